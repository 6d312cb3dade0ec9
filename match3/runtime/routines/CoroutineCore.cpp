#include "match3/runtime/routines/CoroutineCore.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/collections/ExtensionsIEnumerator.h"
#include "core/utilities/DelayedAccess.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "platform/base/BlockPool.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Waits.h"
#include "platform/scene/Application.h"

namespace ombrix::gameplay::match3 {

namespace {

// The one 50 ms slice shared by every fast-forwarded routine; the first request is granted.
bool skipFramesAccess() {
    static brintel::utilities::DelayedAccess access(0.05);
    return access.GetAccess();
}

void logFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        platform::Log::exception(e.what());
    } catch (...) {
        platform::Log::exception("Unknown failure in a routine");
    }
}

}  // namespace

namespace {

platform::Routine::Handle frameOf(const platform::Enumerator& logic) {
    const auto* body = platform::Routine::Body::Of(logic.get());
    return body ? body->handle() : platform::Routine::Handle{};
}

}  // namespace

CoroutineCore::Routine::Routine(Key, platform::Enumerator&& logic_, CoroutineOptions options_, Loop loop_)
    : IEnumerator(SchedulerRecordTag{}),
      loop(loop_),
      direct_(frameOf(logic_)),
      frame_(direct_),
      bodyIsRecord_(logic_ && logic_->isSchedulerRecord()),
      options(options_),
      logic(std::move(logic_)) {}

// As the members would go, save that what the body waits on goes innermost first.
CoroutineCore::Routine::~Routine() {
    dying_.reset();
    DropLevels(0);
}

// Most steps resume the body and find it paused: that path is written out where the pass steps
// its routines, the nested routines and the waits they yield are taken out of line.
[[gnu::always_inline]] inline void CoroutineCore::Routine::StepFrame(platform::Routine::Handle frame) {
    inStep_ = true;
    try {
        // A step may destroy this routine (Clear): Destroy then parks the body until the step
        // ends. What the step left is read from its own answer: one call to the body a step,
        // and only a step that left something can have left a wait.
        const platform::Instruction* current = platform::Routine::Body::Resume(frame);
        if (!current) {
            MarkComplete();
        } else if (frame.promise().left && (current->routine || current->operation)) [[unlikely]] {
            WaitOn(0, *current);
        }
    } catch (...) {
        endStep();
        MarkComplete();
        logFailure(std::current_exception());
        return;
    }
    endStep();
}

void CoroutineCore::Routine::StepWaiting() {
    inStep_ = true;
    try {
        if (waits_.size() == 1 && !HasFlag(options, CoroutineOptions::SkipFrames))
            StepWaitingOnOne();
        else
            StepLevel(0);
    } catch (...) {
        endStep();
        MarkComplete();
        logFailure(std::current_exception());
        return;
    }
    endStep();
}

[[gnu::always_inline]] inline std::shared_ptr<CoroutineCore::Routine> CoroutineCore::Routine::Make(
    platform::Enumerator&& logic, CoroutineOptions options, Loop loop) {
    // Without a time slice the flattening runs the whole body, nested routines included, in
    // its first step.
    if (HasFlag(options, CoroutineOptions::Complete) && logic)
        logic = brintel::extensions::ExtensionsIEnumerator::Complete(std::move(logic));
    auto routine =
        std::allocate_shared<Routine>(platform::PoolAllocator<Routine>{}, Key{}, std::move(logic), options, loop);
    if (HasFlag(options, CoroutineOptions::Immediate)) {
        // Update's step, written out: no scheduler holds the new record yet, so it keeps no
        // promise of a pause to let go.
        if (const platform::Routine::Handle frame = routine->direct_) {
            if (!platform::Routine::Body::Idle(frame)) routine->StepFrame(frame);
        } else if (!routine->isComplete) {
            routine->StepWaiting();
        }
    }
    return routine;
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::Routine::Create(platform::Enumerator logic,
                                                                       CoroutineOptions options, Loop loop) {
    return Make(std::move(logic), options, loop);
}

// A step from outside the pass (the first one inside Run, a parent's): the pass lets go of what
// a pause promised itself when it steps the routine.
void CoroutineCore::Routine::Update() {
    if (const platform::Routine::Handle frame = direct_) {
        if (platform::Routine::Body::Idle(frame)) return;
        LetGoOfHold();
        StepFrame(frame);
    } else if (!isComplete) {
        LetGoOfHold();
        StepWaiting();
    }
}

void CoroutineCore::Routine::StepLevel(size_t depth) {
    if (waits_.size() > depth && StepNested(depth)) return;
    StepOwn(depth);
}

// The nested step as UpdateLevel(1) takes it (a failure logged and ending the nested routine
// alone), then what StepNested(0) and StepLevel(0) do with its outcome.
[[gnu::always_inline]] inline void CoroutineCore::Routine::StepWaitingOnOne() {
    if (!waits_[0].complete) {
        try {
            Level& level = waits_[0];
            const platform::Instruction* current =
                level.frame ? platform::Routine::Body::Resume(level.frame) : level.logic->Step();
            if (!current)
                waits_[0].complete = true;
            else if (current->routine || current->operation) [[unlikely]]
                WaitOn(1, *current);
        } catch (...) {
            waits_[0].complete = true;
            logFailure(std::current_exception());
        }
        if (!waits_[0].complete) {
            // The nested routine may have led back here and destroyed this one: what it waited on
            // goes with the step.
            if (isComplete) DropLevels(0);
            return;
        }
    }
    DropLevels(0);
    StepOwn(0);
}

[[gnu::always_inline]] inline void CoroutineCore::Routine::StepOwn(size_t depth) {
    const platform::Instruction* current = nullptr;
    if (depth == 0) {
        if (frame_)
            current = platform::Routine::Body::Resume(frame_);
        else if (logic)
            current = logic->Step();
        else
            throw std::runtime_error("The routine has no body");
    } else {
        // Held here while it steps: nothing else takes a level away during its own step.
        Level& level = waits_[depth - 1];
        current = level.frame ? platform::Routine::Body::Resume(level.frame) : level.logic->Step();
    }
    if (!current) {
        if (depth == 0)
            MarkComplete();
        else
            waits_[depth - 1].complete = true;
    } else if (current->routine || current->operation) [[unlikely]] {
        WaitOn(depth, *current);
    }
}

[[gnu::always_inline]] inline void CoroutineCore::Routine::UpdateLevel(size_t depth) {
    if (waits_[depth - 1].complete) return;
    try {
        StepLevel(depth);
    } catch (...) {
        waits_[depth - 1].complete = true;
        logFailure(std::current_exception());
    }
}

[[gnu::always_inline]] inline bool CoroutineCore::Routine::MoveNextLevel(size_t depth) {
    UpdateLevel(depth);
    if (HasFlag(options, CoroutineOptions::SkipFrames)) {
        while (!waits_[depth - 1].complete && !skipFramesAccess()) UpdateLevel(depth);
    }
    return !waits_[depth - 1].complete;
}

[[gnu::always_inline]] inline bool CoroutineCore::Routine::StepNested(size_t depth) {
    if (MoveNextLevel(depth + 1)) {
        // The nested routine may have led back here and destroyed this one: what it waited on
        // goes with the step.
        if (depth == 0 && isComplete) DropLevels(0);
        return true;
    }
    DropLevels(depth);
    return false;
}

void CoroutineCore::Routine::WaitOn(size_t depth, const platform::Instruction& current) {
    platform::Enumerator waited;
    if (current.routine) {
        waited = current.routine;
    } else {
        auto operation = current.operation;
        waited = platform::waitUntil([operation] { return operation->isDone(); });
    }
    if (HasFlag(options, CoroutineOptions::Complete))
        waited = brintel::extensions::ExtensionsIEnumerator::Complete(std::move(waited));
    DropLevels(depth);
    waits_.push_back(Level{frameOf(waited), std::move(waited), false});
    direct_ = nullptr;
    if (HasFlag(options, CoroutineOptions::Immediate)) UpdateLevel(depth + 1);
}

bool CoroutineCore::Routine::MoveNext() {
    Update();
    if (HasFlag(options, CoroutineOptions::SkipFrames)) {
        while (!isComplete && !skipFramesAccess()) Update();
    }
    return !isComplete;
}

void CoroutineCore::Routine::Complete() {
    while (MoveNext()) {
    }
}

// During a step the levels below the body are still being stepped: that step lets them go.
void CoroutineCore::Routine::Destroy() {
    frame_ = nullptr;
    direct_ = nullptr;
    LetGoOfHold();
    if (inStep_ && logic)
        dying_ = std::move(logic);
    else
        logic.reset();
    if (!inStep_) DropLevels(0);
    isComplete = true;
    if (registrar_) registrar_->NoteEnded(*this);
}

CoroutineCore::CoroutineCore() : token(std::make_shared<CoroutineCore*>(this)) {}

// A record that outlives the scheduler (a handle kept elsewhere) no longer points to it.
CoroutineCore::~CoroutineCore() {
    for (const auto* list : {&sortedRoutines, &routines})
        for (const Entry& entry : *list)
            if (entry.routine) Released(*entry.routine);
}

[[gnu::always_inline]] inline void CoroutineCore::Register(RoutinePtr&& routine) {
    ++registeredIn[LoopIndex(routine->loop)];
    if (routine->bodyIsRecord_) ++recordBodies;
    routine->registrar_ = this;
    if (routine->order != 0) {
        RegisterSorted(std::move(routine));
        return;
    }
    const Loop loop = routine->loop;
    routine->slot_ = routines.size();
    // One that ended in its first step is taken off after the pass that meets it.
    if (routine->isComplete) NoteEnded(*routine);
    // Made in its place rather than moved there: a start files many routines a frame.
    Entry& entry = routines.emplace_back();
    entry.routine = std::move(routine);
    entry.loop = loop;
}

void CoroutineCore::RegisterSorted(RoutinePtr&& routine) {
    const Loop loop = routine->loop;
    // The sort reads every routine's order: the places stops left empty go first.
    if (vacantSlots > 0) vacantSlots -= CloseUp(sortedRoutines, [](const RoutinePtr& r) { return !r; });
    sortedRoutines.push_back(Entry{std::move(routine), nullptr, 0.0f, loop});
    std::stable_sort(sortedRoutines.begin(), sortedRoutines.end(),
                     [](const Entry& a, const Entry& b) { return a.routine->order < b.routine->order; });
    Renumber(sortedRoutines);
    NoteMoved(sortedRoutines, 0);
    for (const Entry& entry : sortedRoutines)
        if (entry.routine->isComplete) NoteEnded(*entry.routine);
}

CoroutineCore::RoutinePtr CoroutineCore::Run(platform::Enumerator routine, CoroutineOptions options, Loop loop,
                                             int order) {
    auto created = Routine::Make(std::move(routine), options, loop);
    created->order = order;
    if (inUpdate)
        onUpdate.emplace_back().registered = created;
    else
        Register(RoutinePtr(created));
    return created;
}

void CoroutineCore::Stop(const platform::Enumerator& routine) {
    if (inUpdate)
        onUpdate.push_back({nullptr, routine});
    else
        StopAll(routine);
}

void CoroutineCore::Stop(platform::Enumerator&& routine) {
    if (inUpdate)
        onUpdate.push_back(Deferred{nullptr, std::move(routine)});
    else
        StopAll(routine);
}

void CoroutineCore::StopAll(const platform::Enumerator& routine) {
    if (!routine) return;
    // A record of this scheduler is the only one it matches while no registered routine runs a
    // record as its body: the place it was given in the list its order puts it in is all there is
    // to look at.
    if (routine->isSchedulerRecord() && recordBodies == 0) {
        const auto* record = static_cast<const Routine*>(routine.get());
        auto& list = record->order == 0 ? routines : sortedRoutines;
        // Every change of the lists gives the routines that move their new place, so a record
        // that is not at its place is not registered here (most stops are of routines that have
        // ended already): no search is needed either way.
        const size_t slot = record->slot_;
        if (slot >= list.size() || list[slot].routine.get() != record) return;
        --registeredIn[LoopIndex(record->loop)];
        Released(*list[slot].routine);
        // Out of a pass the place is emptied and closed up later: the share goes here, as the
        // erase would let it go.
        if (!stepping) {
            const RoutinePtr taken = std::move(list[slot].routine);
            ++vacantSlots;
            KeepWhileStepping(taken);
            return;
        }
        KeepWhileStepping(list[slot].routine);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(slot));
        for (size_t i = slot; i < list.size(); ++i)
            if (list[i].routine) list[i].routine->slot_ = i;
        NoteMoved(list, slot);
        return;
    }
    Unregister([&](const RoutinePtr& r) {
        if (r.get() != routine.get() && r->logic.get() != routine.get()) return false;
        KeepWhileStepping(r);
        return true;
    });
}

template <class Test>
void CoroutineCore::Unregister(Test test, bool sinceEnded) {
    const auto counted = [&](const RoutinePtr& routine) {
        // A place a stop emptied goes with the others.
        if (!routine) {
            --vacantSlots;
            return true;
        }
        if (!test(routine)) return false;
        --registeredIn[LoopIndex(routine->loop)];
        if (routine->bodyIsRecord_) --recordBodies;
        Released(*routine);
        return true;
    };
    // Read for each list as its turn comes: what the close-up of the first lets go of may end
    // routines of the second. A place a stop emptied may be anywhere.
    const auto from = [&](std::vector<Entry>& list) -> size_t {
        if (!sinceEnded) return 0;
        const size_t noted = std::exchange(EndedFrom(list), noneEnded);
        return vacantSlots > 0 ? 0 : noted;
    };
    CloseUp(sortedRoutines, counted, from(sortedRoutines));
    CloseUp(routines, counted, from(routines));
}

template <class Test>
size_t CoroutineCore::CloseUp(std::vector<Entry>& list, Test test, size_t from) {
    if (from >= list.size()) return 0;
    auto kept = std::find_if(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(),
                             [&](const Entry& entry) { return test(entry.routine); });
    if (kept == list.end()) return 0;
    const auto first = static_cast<size_t>(kept - list.begin());
    for (auto next = std::next(kept); next != list.end(); ++next) {
        if (test(next->routine)) continue;
        *kept = std::move(*next);
        if (kept->routine) kept->routine->slot_ = static_cast<size_t>(kept - list.begin());
        ++kept;
    }
    const auto removed = static_cast<size_t>(list.end() - kept);
    list.erase(kept, list.end());
    // What ended before, or while the list closed up (a released routine's locals may end
    // others), was noted at places that moved.
    NoteMoved(list, first);
    return removed;
}

void CoroutineCore::CloseVacant() {
    const auto vacant = [](const RoutinePtr& r) { return !r; };
    vacantSlots -= CloseUp(sortedRoutines, vacant);
    vacantSlots -= CloseUp(routines, vacant);
}

void CoroutineCore::SingleCall(std::function<void()> call) {
    if (call) singleCallEvents.push_back(std::move(call));
}

void CoroutineCore::Update(Loop loop) {
    if (!Enable) return;
    if (playModeOnly && !platform::Application::isPlaying()) return;

    while (!singleCallEvents.empty()) {
        auto call = std::move(singleCallEvents.front());
        singleCallEvents.pop_front();
        try {
            call();
        } catch (...) {
            logFailure(std::current_exception());
        }
    }

    // The pass walks the lists by place: none is left empty under it.
    if (vacantSlots > 0) CloseVacant();

    struct Pass {
        bool& flag;
        explicit Pass(bool& f) : flag(f) { flag = true; }
        ~Pass() { flag = false; }
    } pass(inUpdate);

    bool anyComplete = false;
    // Clear or a stop from a step (not allowed, but not fatal) empties the lists: the routine in
    // its step is then kept aside until the step has ended. The walk goes by place and reads the
    // list's bounds again at every place, since a step may run a pass of this scheduler that
    // changes the list; the place is compared with the list's end as read, not with its size.
    // The places it passes over (another loop's, held) are read in the list alone.
    const auto stepEach = [&](std::vector<Entry>& list, auto&& take) {
        for (size_t place = 0;; ++place) {
            Entry* const at = list.data() + place;
            if (at >= std::to_address(list.end())) break;
            if (at->loop != loop || !take(*at) || at->Held()) continue;
            Routine& routine = *at->routine;
            if (const platform::Routine::Handle frame = routine.direct_) {
                // An idle step changes nothing: neither the routine's end nor what is kept aside.
                // The test only reads, so the place still holds the routine after it.
                if (platform::Routine::Body::Idle(frame)) {
                    const platform::IdleWhile& idle = frame.promise().idle;
                    at->holdClock = idle.clock;
                    at->holdUntil = idle.until;
                    continue;
                }
                at->holdClock = nullptr;
                routine.StepFrame(frame);
            } else if (!routine.isComplete) {
                at->holdClock = nullptr;
                routine.StepWaiting();
            }
            // One that ended before its turn (stepped by a parent, destroyed) is taken off too.
            anyComplete |= routine.isComplete;
            if (!keptWhileStepping.empty()) ReleaseStepped();
        }
    };
    if (registeredIn[LoopIndex(loop)] > 0) {
        // Put back as it was after the walk: a step may run a pass of this scheduler again.
        const bool outer = std::exchange(stepping, true);
        stepEach(sortedRoutines, [](const Entry& e) { return e.routine->order < 0; });
        stepEach(routines, [](const Entry&) { return true; });
        stepEach(sortedRoutines, [](const Entry& e) { return e.routine->order > 0; });
        stepping = outer;
    }

    // Every routine that ended since the last close-up stands at or after the first place noted.
    if (anyComplete) Unregister([](const RoutinePtr& r) { return r->isComplete; }, true);

    // Most passes put nothing off: the call is taken only when there is something.
    if (!onUpdate.empty()) RunDeferred();
}

void CoroutineCore::RunDeferred() {
    if (onUpdate.empty()) return;
    // A routine that a stop destroys may start or stop others from its locals' destructors:
    // those go to the fresh list, for the next pass.
    auto deferred = std::exchange(onUpdate, std::move(spareDeferred));
    onUpdate.clear();
    for (auto& action : deferred) {
        if (action.registered)
            Register(std::move(action.registered));
        else
            StopAll(action.stopped);
    }
    deferred.clear();
    spareDeferred = std::move(deferred);
}

void CoroutineCore::ReleaseStepped() {
    std::erase_if(keptWhileStepping, [](const RoutinePtr& routine) { return !routine->inStep_; });
}

void CoroutineCore::Clear() {
    for (auto* list : {&sortedRoutines, &routines}) {
        for (Entry& entry : *list) {
            if (!entry.routine) continue;
            Released(*entry.routine);
            entry.routine->Destroy();
            KeepWhileStepping(entry.routine);
        }
    }
    sortedRoutines.clear();
    routines.clear();
    sortedEndedFrom = endedFrom = noneEnded;
    registeredIn.fill(0);
    recordBodies = 0;
    vacantSlots = 0;
    singleCallEvents.clear();
    onUpdate.clear();
}

CoroutineCore::RoutinePtr CoroutineCore::RunConsistently(std::vector<platform::Enumerator> list) {
    return Run(CoroutineExtensions::CoroutineConsistently(std::move(list)));
}

CoroutineCore::RoutinePtr CoroutineCore::RunParallel(std::vector<platform::Enumerator> list) {
    return Run(CoroutineExtensions::Parallel(std::move(list)));
}

}  // namespace ombrix::gameplay::match3
