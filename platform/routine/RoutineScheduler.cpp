#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/SpareList.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/YieldInstructions.h"

namespace platform {

namespace {

// After every per-frame update of the scene (order 0), as the engine resumes routines.
constexpr int UpdateOrder = 1000;
// Last of the frame, yet before the scene tears down the objects destroyed in it.
constexpr int EndOfFrameOrder = std::numeric_limits<int>::max() - 1;

}  // namespace

RoutineScheduler::RoutineScheduler(FrameLoop& loop) : loop_(loop) {
    steps_ += loop.insertStep(
        LoopPhase::Update, [this] { runUpdate(); }, UpdateOrder);
    steps_ += loop.insertStep(
        LoopPhase::LateUpdate, [this] { runEndOfFrame(); }, EndOfFrameOrder);
    steps_ += loop.insertStep(
        LoopPhase::FixedUpdate, [this] { runFixedUpdate(); }, UpdateOrder);
}

RoutineScheduler::~RoutineScheduler() {
    // A routine still waiting here never goes on: its body goes now, so what it holds (often the
    // object that keeps its handle) is freed with the scheduler instead of keeping itself alive.
    auto running = std::move(running_);
    running_.clear();
    for (const auto& coroutine : running) {
        coroutine->scheduler_ = nullptr;
        finish(*coroutine);
    }
}

void WakeSignal::wake() {
    // Taken first: a woken routine's scheduler may hold it here again later in this frame.
    std::vector<std::weak_ptr<Coroutine>> woken;
    woken.swap(held_);
    for (const auto& weak : woken)
        if (const auto coroutine = weak.lock();
            coroutine && !coroutine->done_ && coroutine->wait_ == Coroutine::Wait::Held && coroutine->scheduler_)
            coroutine->scheduler_->release(*coroutine);
}

// Goes on as a routine that had waited for the end of every frame: this frame's end, unless
// the end-of-frame pass is past its place already (then the next).
void RoutineScheduler::release(Coroutine& coroutine) {
    --held_;
    coroutine.wait_ = Coroutine::Wait::EndOfFrame;
    coroutine.waitFrame_ = loop_.time().frameCount() - 1;
}

RoutineScheduler* RoutineScheduler::Main() {
    static std::unique_ptr<RoutineScheduler> scheduler;
    static uint64_t loopId = 0;
    FrameLoop* loop = FrameLoop::main();
    if (!loop) return nullptr;
    if (!scheduler || loopId != loop->id()) {
        scheduler = std::make_unique<RoutineScheduler>(*loop);
        loopId = loop->id();
    }
    return scheduler.get();
}

std::shared_ptr<Coroutine> RoutineScheduler::Start(Enumerator routine, std::function<bool()> alive, const void* owner) {
    auto coroutine = std::make_shared<Coroutine>();
    coroutine->body_ = routine;
    coroutine->alive_ = std::move(alive);
    coroutine->owner_ = owner;
    coroutine->scheduler_ = this;
    if (!routine) {
        coroutine->done_ = true;
        return coroutine;
    }
    coroutine->stack_.push_back(std::move(routine));
    running_.push_back(coroutine);
    advance(*coroutine);
    return coroutine;
}

void RoutineScheduler::Stop(const std::shared_ptr<Coroutine>& coroutine) {
    if (coroutine) finish(*coroutine);
}

void RoutineScheduler::Stop(const void* owner, const Enumerator& body) {
    for (const auto& coroutine : running_)
        if (coroutine->owner_ == owner && coroutine->body_ == body) finish(*coroutine);
}

void RoutineScheduler::StopAll(const void* owner) {
    for (const auto& coroutine : running_)
        if (coroutine->owner_ == owner) finish(*coroutine);
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& c) { return !c->done_; }));
}

size_t RoutineScheduler::runningCount(const void* owner) const {
    return static_cast<size_t>(std::count_if(running_.begin(), running_.end(),
                                             [owner](const auto& c) { return !c->done_ && c->owner_ == owner; }));
}

// The body goes with the stack: an ended routine's frame is destroyed now, not when the last
// handle goes, so what its locals hold (a pending task's guard, a lock) is released at its end.
void RoutineScheduler::finish(Coroutine& coroutine) {
    if (coroutine.wait_ == Coroutine::Wait::Held && !coroutine.done_) {
        --held_;
        coroutine.wait_ = Coroutine::Wait::NextFrame;
    }
    coroutine.done_ = true;
    coroutine.body_.reset();
    coroutine.stack_.clear();
    coroutine.poll_.reset();
    coroutine.operation_.reset();
}

void RoutineScheduler::advance(Coroutine& coroutine) {
    while (!coroutine.done_) {
        if (coroutine.alive_ && !coroutine.alive_()) return finish(coroutine);
        const Enumerator top = coroutine.stack_.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (const std::exception& error) {
            Log::error(std::string("Coroutine failed: ") + error.what());
            return finish(coroutine);
        }
        if (coroutine.done_) return;  // stopped from inside its own step
        if (!more) {
            coroutine.stack_.pop_back();
            if (coroutine.stack_.empty()) return finish(coroutine);
            continue;  // the parent goes on in the same pass
        }
        const Instruction& instruction = top->Current();
        if (instruction.routine && instruction.routine->kind() == IEnumerator::Kind::Routine) {
            coroutine.stack_.push_back(instruction.routine);  // a nested routine runs in place
            continue;
        }
        return waitFor(coroutine, instruction);
    }
}

// The kind of wait is read once, when the routine yields it; the passes read only the kind.
void RoutineScheduler::waitFor(Coroutine& coroutine, const Instruction& instruction) {
    coroutine.waitFrame_ = loop_.time().frameCount();
    coroutine.poll_.reset();
    coroutine.operation_.reset();
    if (instruction.operation) {
        coroutine.wait_ = Coroutine::Wait::Operation;
        coroutine.operation_ = instruction.operation;
        return;
    }
    if (!instruction.routine) {
        coroutine.wait_ = Coroutine::Wait::NextFrame;
        return;
    }
    if (instruction.routine->kind() == IEnumerator::Kind::BuiltInWait) {
        const auto* wait = static_cast<const YieldInstruction*>(instruction.routine.get());
        switch (wait->yieldKind()) {
            case YieldKind::Seconds:
                coroutine.wait_ = Coroutine::Wait::Seconds;
                coroutine.resumeAt_ = loop_.time().time() + static_cast<const WaitForSeconds*>(wait)->seconds();
                return;
            case YieldKind::EndOfFrame:
                coroutine.wait_ = Coroutine::Wait::EndOfFrame;
                // Yielded at the end of a frame: the end of the next one.
                if (inEndOfFrame_)
                    coroutine.waitFrame_ = loop_.time().frameCount();
                else
                    coroutine.waitFrame_ = loop_.time().frameCount() - 1;
                return;
            case YieldKind::FixedUpdate: coroutine.wait_ = Coroutine::Wait::FixedUpdate; return;
            case YieldKind::Wake: {
                auto* signal = static_cast<WakeSignal*>(instruction.routine.get());
                coroutine.wait_ = Coroutine::Wait::Held;
                ++held_;
                // Routines stopped while held leave their marks until a wake; a signal that is
                // never woken drops them here instead of growing with every hold.
                std::erase_if(signal->held_, [](const std::weak_ptr<Coroutine>& weak) {
                    const auto held = weak.lock();
                    return !held || held->done_;
                });
                signal->held_.push_back(coroutine.weak_from_this());
                return;
            }
        }
    }
    coroutine.wait_ = Coroutine::Wait::Poll;
    coroutine.poll_ = instruction.routine;
}

bool RoutineScheduler::dueInUpdate(Coroutine& coroutine) const {
    if (loop_.time().frameCount() <= coroutine.waitFrame_) return false;
    switch (coroutine.wait_) {
        case Coroutine::Wait::NextFrame: return true;
        case Coroutine::Wait::Seconds: return loop_.time().time() >= coroutine.resumeAt_;
        case Coroutine::Wait::Poll: return !coroutine.poll_->MoveNext();
        case Coroutine::Wait::Operation: return coroutine.operation_->isDone();
        case Coroutine::Wait::EndOfFrame:
        case Coroutine::Wait::FixedUpdate:
        case Coroutine::Wait::Held: return false;
    }
    return false;
}

template <class Due>
void RoutineScheduler::pass(Due due) {
    // Nothing to walk while every routine is held (or there is none).
    if (running_.size() == held_) return;
    // Routines started during the pass wait for the next one. The snapshot is taken into a list
    // an earlier pass grew: three passes run every frame.
    SpareList<std::shared_ptr<Coroutine>> snapshot;
    snapshot.items.assign(running_.begin(), running_.end());
    for (const auto& coroutine : snapshot.items) {
        if (coroutine->done_) continue;
        if (coroutine->alive_ && !coroutine->alive_()) {
            finish(*coroutine);
            continue;
        }
        if (due(*coroutine)) advance(*coroutine);
    }
    std::erase_if(running_, [](const auto& c) { return c->done_; });
}

void RoutineScheduler::runUpdate() {
    pass([this](Coroutine& c) { return dueInUpdate(c); });
}

void RoutineScheduler::runEndOfFrame() {
    inEndOfFrame_ = true;
    const int64_t frame = loop_.time().frameCount();
    pass([frame](Coroutine& c) { return c.wait_ == Coroutine::Wait::EndOfFrame && c.waitFrame_ < frame; });
    inEndOfFrame_ = false;
}

void RoutineScheduler::runFixedUpdate() {
    pass([](Coroutine& c) { return c.wait_ == Coroutine::Wait::FixedUpdate; });
}

}  // namespace platform
