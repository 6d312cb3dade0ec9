// The start-up contract on the frame loop's clock: one start for every caller, the time-limited
// wait with its late success, and the task extensions it stands on (bounded waits, tasks handed
// over unawaited, work run on the main thread).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "foundation/async/InitializeSystemAsync.h"
#include "foundation/async/SyncContextUtil.h"
#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"

namespace {

using ombrix::utilities::common::InitializeSystemAsync;
using ombrix::utilities::common::SyncContextUtil;
using ombrix::utilities::common::extensions::async::TaskExtensions;
using platform::LogLevel;
using platform::Task;
using platform::TaskCompletionSource;

// Time in these tests is the loop's own. Nothing sleeps, and a limit of several seconds is reached
// by stepping that many frames.
struct Loop : ::testing::Test {
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::LogCapture log;

    // The main-thread context is static, so it is bound to this test's queue here and released
    // before the loop is destroyed.
    Loop() { SyncContextUtil::Initialize(loop.queue()); }
    ~Loop() override { SyncContextUtil::Reset(); }
    void seconds(int count) {
        // Steps of exactly one second add up without float error, so limits that fall on whole
        // seconds are reached in a known step.
        for (int i = 0; i < count; ++i) loop.step(1.0f);
    }
};

// A service whose own start is the time-limited wait on a start it is handed.
class SlowService final : public InitializeSystemAsync {
public:
    // The base class needs the timers for its time limit. The start handed in may already be
    // running, or even finished, when the service is first asked to initialise.
    SlowService(platform::FrameTasks& timers, Task<> start) : InitializeSystemAsync(timers), start_(std::move(start)) {}
    bool IsInitialized() const override { return initialized_; }
    int starts = 0;

protected:
    void SetIsInitialized(bool value) override { initialized_ = value; }
    Task<> InitializeInternalAsync() override {
        ++starts;
        // The wait from the base class puts the time limit on the start, logs a failure and sets
        // the ready flag when the start succeeds.
        return InitializeInternalWithCancellationAsync(start_);
    }

private:
    Task<> start_;
    bool initialized_ = false;
};

TEST_F(Loop, TwoEarlyCallsMakeOneStartAndGetTheSameTask) {
    SlowService service(tasks, tasks.delay(1.0));
    Task<> first = service.InitializeAsync();
    Task<> second = service.InitializeAsync();
    EXPECT_EQ(service.starts, 1);
    // A second caller during the start shares the task of the first.
    EXPECT_TRUE(first == second);
    seconds(1);
    EXPECT_TRUE(service.IsInitialized());
    Task<> ready = service.InitializeAsync();
    EXPECT_TRUE(ready.isCompletedSuccessfully());
    // Once the service is ready, a call no longer returns the task of the start but another one
    // that is already complete. Code must not rely on always getting the same task.
    EXPECT_FALSE(ready == first);
    EXPECT_EQ(service.starts, 1);
}

TEST_F(Loop, ASlowStartIsCutAtItsLimitAndStillMarksTheServiceReadyWhenItEnds) {
    // The start takes 5 s and the limit is 3 s. The wait is still open after 2 steps, is cut at
    // the third, and the start itself ends at the fifth.
    SlowService service(tasks, tasks.delay(5.0));
    Task<> wait = service.InitializeAsync();
    seconds(2);
    EXPECT_FALSE(wait.isCompleted());
    seconds(1);
    // The cut wait counts as a success and not as cancelled. A caller that needs the service has
    // to look at IsInitialized afterwards, which is still false here.
    EXPECT_TRUE(wait.isCompletedSuccessfully());
    EXPECT_FALSE(service.IsInitialized());
    EXPECT_EQ(log.count(LogLevel::Error, "Operation canceled: "), 1u);
    EXPECT_EQ(log.countAny("Operation status after cancel"), 0u);
    seconds(2);
    // The limit ends only the waiting. The start runs on, and its late success still sets the flag
    // and writes the status line that was missing before.
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(log.countAny("Operation status after cancel: RanToCompletion"), 1u);
    EXPECT_EQ(log.countAny("Fire & Forget"), 0u);
}

TEST_F(Loop, AStartThatFailsInTimeIsLoggedAndTheWaitStillCompletes) {
    TaskCompletionSource<> start;
    SlowService service(tasks, start.task());
    Task<> wait = service.InitializeAsync();
    start.trySetError(std::make_exception_ptr(std::runtime_error("no network")));
    // No frame is stepped in between: the failure goes through the wait during the call that sets
    // the error. It ends up in the log, and callers see a completed task.
    EXPECT_TRUE(wait.isCompletedSuccessfully());
    EXPECT_FALSE(service.IsInitialized());
    EXPECT_EQ(log.count(LogLevel::Error, "An error occurred during services initialization. no network"), 1u);
    // The task of the failed start is kept, so asking again does not try again. A new start needs
    // the stored task cleared first.
    EXPECT_TRUE(service.InitializeAsync() == wait);
    EXPECT_EQ(service.starts, 1);
}

TEST_F(Loop, ClearingTheStartStartsTheServiceAgainAndWaitingNeverStartsIt) {
    SlowService service(tasks, platform::completedTask());
    // Nothing has been started yet, so there is nothing to wait for. The call returns a completed
    // task and starts no service by itself.
    EXPECT_TRUE(service.WaitInitializationAsync().isCompletedSuccessfully());
    EXPECT_EQ(service.starts, 0);
    service.InitializeAsync();
    EXPECT_TRUE(service.IsInitialized());
    // Clearing drops the ready flag together with the stored task. If the flag stayed up, the next
    // call would count the service as ready and not start it.
    service.ClearInitializeTask();
    EXPECT_FALSE(service.IsInitialized());
    service.InitializeAsync();
    EXPECT_EQ(service.starts, 2);
}

TEST_F(Loop, FireAndForgetWritesOneLineForATaskThatFailsOrIsCancelledLater) {
    TaskExtensions::FireAndForget(Task<>::fromError(std::make_exception_ptr(std::runtime_error("early"))));
    // A task that had already failed when it was handed over writes nothing. Only an end that
    // comes later is reported.
    EXPECT_TRUE(log.entries().empty());

    TaskCompletionSource<> failing, cancelled, succeeding;
    TaskExtensions::FireAndForget(failing.task());
    TaskExtensions::FireAndForget(cancelled.task());
    TaskExtensions::FireAndForget(succeeding.task());
    failing.trySetError(std::make_exception_ptr(std::runtime_error("late")));
    cancelled.trySetCanceled();
    succeeding.setResult();
    // Three tasks ended but only two lines are written, in the order in which the tasks ended.
    // Success is silent.
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].text, "Fire & Forget task was unsuccessful (Faulted): late");
    // A cancelled task has no error to describe, so the line ends after the colon and its space.
    EXPECT_EQ(log.entries()[1].text, "Fire & Forget task was unsuccessful (Canceled): ");
    EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
}

TEST_F(Loop, WithCancellationHandsBackTheTaskItselfWhenNothingCanCutIt) {
    TaskCompletionSource<int> running;
    // A default token can never be cancelled, so no wrapper is needed and the task itself comes
    // back. A task that is already complete is treated the same way below, even with a token that
    // can be cancelled.
    EXPECT_TRUE(TaskExtensions::WithCancellation(running.task(), platform::CancellationToken()) == running.task());
    platform::CancellationTokenSource source;
    auto done = platform::fromResult(7);
    EXPECT_TRUE(TaskExtensions::WithCancellation(done, source.token()) == done);
    source.cancel();
    auto cut = TaskExtensions::WithCancellation(running.task(), source.token());
    // The token was cancelled before the call, so the wait is over at once. Only the wait is cut,
    // and the task behind it goes on running.
    EXPECT_TRUE(cut.isCanceled());
    EXPECT_FALSE(running.task().isCompleted());
}

TEST_F(Loop, WithCancellationPassesOnWhatEndsFirst) {
    TaskCompletionSource<int> quick, failing, slow;
    auto quickWait = TaskExtensions::WithCancellation(quick.task(), 2.0, tasks);
    auto failingWait = TaskExtensions::WithCancellation(failing.task(), 2.0, tasks);
    auto slowWait = TaskExtensions::WithCancellation(slow.task(), 2.0, tasks);
    quick.setResult(5);
    failing.trySetError(std::make_exception_ptr(std::runtime_error("own error")));
    // These two end before any frame is stepped, well inside their 2 s, and pass on the task's own
    // result or error.
    EXPECT_EQ(quickWait.result(), 5);
    EXPECT_EQ(platform::describeError(failingWait.error()), "own error");
    seconds(2);
    EXPECT_TRUE(slowWait.isCanceled());
    slow.setResult(1);
    // The result comes after the limit. It completes the inner task but cannot change a wait that
    // has already been cancelled.
    EXPECT_TRUE(slowWait.isCanceled());
}

TEST_F(Loop, WorkFromAnotherThreadRunsOnTheMainThreadAndAFailureFaultsItsTask) {
    int ranHere = 0;
    SyncContextUtil::RunOnMainScheduler([&] { ++ranHere; });
    // On the main thread the work is done within the call, without waiting for a frame.
    EXPECT_EQ(ranHere, 1);

    Task<int> value;
    Task<int> failing;
    // The worker fills both tasks and the test reads them only after the join, so the two threads
    // never touch them at the same time.
    std::thread worker([&] {
        value = SyncContextUtil::RunOnMainScheduler([] { return 4; });
        failing = SyncContextUtil::RunOnMainScheduler([]() -> int { throw std::runtime_error("posted"); });
    });
    worker.join();
    // The worker has only queued its work. It runs when the loop takes its next step, on the
    // thread that steps the loop.
    EXPECT_FALSE(value.isCompleted());
    loop.step(0.016f);
    EXPECT_EQ(value.result(), 4);
    // The exception ends up in the task and does not come out of the loop's step, so the work of
    // one caller cannot break the frame.
    ASSERT_TRUE(failing.isFaulted());
    EXPECT_EQ(platform::describeError(failing.error()), "posted");
}

}  // namespace
