/*
 * Drives frames on the calling thread: each step moves the clocks, catches up the fixed steps,
 * drains the queue, then runs the update phases. Steps sit in one sorted list per phase, and a
 * pass walks a shared snapshot of that list, which lets steps insert or disconnect others while it
 * runs. A file-level pointer names the main loop; it is not owned and is cleared when that loop
 * dies.
 */
#include "platform/loop/FrameLoop.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/LogRecord.h"

namespace platform {

namespace {
FrameLoop* mainLoop = nullptr;
uint64_t nextLoopId = 1;
}  // namespace

FrameLoop::FrameLoop(MainThreadQueue* queue) : id_(nextLoopId++) {
    if (!queue) ownQueue_ = std::make_unique<MainThreadQueue>();
    queue_ = queue ? queue : ownQueue_.get();
}

FrameLoop::~FrameLoop() {
    if (mainLoop == this) mainLoop = nullptr;
}

FrameLoop* FrameLoop::main() { return mainLoop; }

void FrameLoop::makeMain() { mainLoop = this; }

Connection FrameLoop::insertStep(LoopPhase phase, std::function<void()> step, int order) {
    auto state = std::make_shared<detail::ConnectionState>();
    if (!step) {
        state->connected = false;
        return Connection(std::move(state));
    }
    auto& list = steps_[static_cast<int>(phase)];
    // Only the loop's own hold on the snapshot is dropped; a pass under way keeps its copy alive.
    passSteps_[static_cast<int>(phase)].reset();
    // Disconnected steps are swept out here, on the next insertion into the phase; until then a
    // pass just skips them.
    std::erase_if(list, [](const auto& e) { return !e->state->connected; });
    auto entry = std::make_shared<StepEntry>(StepEntry{std::move(step), state, order, nextSequence_++});
    // The upper bound puts a new step behind its equals: with orders 0, 0, 5 in the list, another
    // 0 lands third.
    const auto at =
        std::upper_bound(list.begin(), list.end(), order, [](int o, const auto& e) { return o < e->order; });
    list.insert(at, std::move(entry));
    return Connection(std::move(state));
}

void FrameLoop::runPhase(LoopPhase phase) {
    // A snapshot: steps inserted meanwhile wait for the next pass of the phase. The phases run
    // every frame and steps are seldom inserted, so the snapshot is taken again only after an
    // insertion.
    auto& kept = passSteps_[static_cast<int>(phase)];
    if (!kept) {
        const auto& steps = steps_[static_cast<int>(phase)];
        kept = std::make_shared<const StepList>(steps.begin(), steps.end());
    }
    const auto snapshot = kept;
    for (const auto& entry : *snapshot) {
        // Tested right before the call, so a step disconnected by an earlier one in the same pass
        // does not run.
        if (!entry->state->connected) continue;
        // As in the engine, one failing step is logged and the frame goes on.
        try {
            entry->step();
        } catch (const std::exception& e) {
            Log::exception(std::string("FrameLoop | ") + e.what());
        } catch (...) {
            Log::exception("FrameLoop | unknown exception");
        }
    }
}

void FrameLoop::step(float dt) {
    // Written as a negated comparison so that NaN becomes 0 as well.
    if (!(dt > 0.0f)) dt = 0.0f;
    ++time_.frameCount_;
    LogRecords::publishFrame(time_.frameCount_);
    time_.unscaledDeltaTime_ = dt;
    time_.deltaTime_ = dt * time_.timeScale_;
    time_.unscaledTime_ += dt;
    time_.time_ += time_.deltaTime_;

    time_.inFixedStep_ = true;
    // With a fixed delta of 0.02 and 0.05 of game time, passes run at 0.02 and 0.04, and the
    // remaining 0.01 carries over to later frames. The small tolerance keeps rounding from
    // delaying a step that is just due.
    while (time_.fixedTime_ + time_.fixedDeltaTime_ <= time_.time_ + 1e-9) {
        // Advanced before the pass, so steps see the time of their own fixed step.
        time_.fixedTime_ += time_.fixedDeltaTime_;
        runPhase(LoopPhase::FixedUpdate);
    }
    time_.inFixedStep_ = false;

    queue_->drain();
    runPhase(LoopPhase::Update);
    runPhase(LoopPhase::LateUpdate);
}

bool FrameLoop::runUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (pred()) return true;
        step(dt);
    }
    // A last test, so a predicate made true by the final frame counts; with maxFrames 0 it is
    // tested once and no frame runs.
    return pred();
}

ScopedMainLoop::ScopedMainLoop(FrameLoop& loop) : previous_(FrameLoop::main()) { loop.makeMain(); }

// Set directly, because the previous loop may be null.
ScopedMainLoop::~ScopedMainLoop() { mainLoop = previous_; }

}  // namespace platform
