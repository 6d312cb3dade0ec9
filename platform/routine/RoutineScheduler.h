#pragma once
// Runs routines the way the engine runs a behaviour's routines, on one frame loop:
//   1. Start takes the routine's first step at once, inside the call;
//   2. a routine that yields nothing (or a plain value) goes on in the next frame's update;
//   3. WaitForSeconds: in the first update whose scaled game time has reached the time of the
//      yield plus the seconds; WaitForEndOfFrame: at the end of the same frame (the next one
//      when yielded at the end of a frame); WaitForFixedUpdate: in the next fixed step;
//   4. a nested routine is run in place to its end, then its parent goes on in the same pass;
//      a running Coroutine, a custom wait or an asynchronous operation is tested each update;
//   5. a routine whose owner is gone (its `alive` test fails) is dropped before its next step,
//      and a failure in its body is logged and ends it;
//   6. a WakeSignal holds its routine out of every pass, at no cost a frame, until the signal's
//      wake(): the routine then goes on at the end of that frame, in its place among the others,
//      as a routine that had waited for the end of every frame would (at the next frame's end
//      when its place in this frame's end has passed). A pass in which every routine is held
//      walks nothing, so a held routine whose owner went is dropped at the next pass that walks.
// Routines resume after the per-frame updates of the frame (update order 1000) and never in the
// frame their wait began, except at its end. Main-thread use only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/routine/IEnumerator.h"
#include "platform/routine/YieldInstructions.h"

namespace platform {

class FrameLoop;
class RoutineScheduler;

// A running routine's handle. A parent that yields it waits until it has ended.
class Coroutine final : public IEnumerator, public std::enable_shared_from_this<Coroutine> {
public:
    Coroutine() : IEnumerator(Kind::RunningRoutine) {}
    bool MoveNext() override { return !done_; }
    bool done() const { return done_; }
    // What was started (the handle can be looked up by it); none once the routine ended.
    const Enumerator& body() const { return body_; }
    const void* owner() const { return owner_; }

private:
    friend class RoutineScheduler;
    friend class WakeSignal;
    enum class Wait { NextFrame, Seconds, EndOfFrame, FixedUpdate, Poll, Operation, Held };

    Enumerator body_;
    std::vector<Enumerator> stack_;
    std::function<bool()> alive_;
    const void* owner_ = nullptr;
    Wait wait_ = Wait::NextFrame;
    double resumeAt_ = 0.0;
    int64_t waitFrame_ = 0;
    Enumerator poll_;
    std::shared_ptr<AsyncOperation> operation_;
    bool done_ = false;
    // The scheduler it runs on; cleared when that scheduler goes first.
    RoutineScheduler* scheduler_ = nullptr;
};

// What a routine yields to wait, without being visited each frame, until something it watches
// happens: the watcher keeps one signal and calls wake() when it happens. Waking with nothing
// held does nothing; one signal may hold several routines, and all of them go on at the wake.
class WakeSignal final : public YieldInstruction {
public:
    WakeSignal() : YieldInstruction(YieldKind::Wake) {}
    void wake();
    bool holdsAny() const { return !held_.empty(); }

private:
    friend class RoutineScheduler;
    std::vector<std::weak_ptr<Coroutine>> held_;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(FrameLoop& loop);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // `owner` only tags the routine for StopAll and lookups; `alive` (none: always) tells
    // whether the owner still runs routines.
    std::shared_ptr<Coroutine> Start(Enumerator routine, std::function<bool()> alive = {}, const void* owner = nullptr);
    void Stop(const std::shared_ptr<Coroutine>& coroutine);
    // Stops the routines of the owner that were started with this body.
    void Stop(const void* owner, const Enumerator& body);
    void StopAll(const void* owner);
    size_t runningCount() const;
    // The routines of this owner that have not ended.
    size_t runningCount(const void* owner) const;

    // The scheduler of the main frame loop (made for the loop on first use, and anew for a new
    // main loop); none while there is no main loop.
    static RoutineScheduler* Main();

private:
    friend class WakeSignal;
    void runUpdate();
    void runEndOfFrame();
    void runFixedUpdate();
    bool dueInUpdate(Coroutine& coroutine) const;
    // Steps until the routine waits or ends.
    void advance(Coroutine& coroutine);
    void waitFor(Coroutine& coroutine, const Instruction& instruction);
    void finish(Coroutine& coroutine);
    void release(Coroutine& coroutine);
    template <class Due>
    void pass(Due due);

    FrameLoop& loop_;
    std::vector<std::shared_ptr<Coroutine>> running_;
    bool inEndOfFrame_ = false;
    // How many of the running routines a WakeSignal holds.
    size_t held_ = 0;
    ConnectionList steps_;
};

}  // namespace platform
