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
//      and a failure in its body is logged and ends it.
// Routines resume after the per-frame updates of the frame (update order 1000) and never in the
// frame their wait began, except at its end. Main-thread use only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/routine/IEnumerator.h"

namespace platform {

class FrameLoop;
class RoutineScheduler;

// A running routine's handle. A parent that yields it waits until it has ended.
class Coroutine final : public IEnumerator {
public:
    Coroutine() : IEnumerator(Kind::RunningRoutine) {}
    bool MoveNext() override { return !done_; }
    bool done() const { return done_; }
    // What was started (the handle can be looked up by it); none once the routine ended.
    const Enumerator& body() const { return body_; }
    const void* owner() const { return owner_; }

private:
    friend class RoutineScheduler;
    enum class Wait { NextFrame, Seconds, EndOfFrame, FixedUpdate, Poll, Operation };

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
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(FrameLoop& loop);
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
    void runUpdate();
    void runEndOfFrame();
    void runFixedUpdate();
    bool dueInUpdate(Coroutine& coroutine) const;
    // Steps until the routine waits or ends.
    void advance(Coroutine& coroutine);
    void waitFor(Coroutine& coroutine, const Instruction& instruction);
    void finish(Coroutine& coroutine);
    template <class Due>
    void pass(Due due);

    FrameLoop& loop_;
    std::vector<std::shared_ptr<Coroutine>> running_;
    bool inEndOfFrame_ = false;
    ConnectionList steps_;
};

}  // namespace platform
