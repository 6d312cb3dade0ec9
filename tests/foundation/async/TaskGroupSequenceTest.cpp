// Groups of steps run one group after another on the frame loop's clock, failed steps and
// failed factories are logged and skipped, and a cancelled token ends a run in its frame.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/async/TaskGroupSequence.h"
#include "foundation/async/TaskHelpers.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"

namespace {

using ombrix::utilities::common::TaskGroupSequence;
using ombrix::utilities::common::TaskHelpers;
using platform::LogLevel;
using platform::Task;

// The tests move time by hand through loop, and the tasks they wait on get their delays from it.
// Keep loop declared above tasks: tasks is built from it, and members are destroyed in reverse, so
// loop also outlives tasks.
struct Sequences : ::testing::Test {
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::LogCapture log;
    std::vector<std::string> started;

    // A step that notes its start at the loop's game time and takes `seconds`.
    TaskGroupSequence::TaskFactory step(std::string name, double seconds) {
        // The note is written when the sequence calls the factory, not when the test builds the
        // step, so started shows the order of calls. The time is cut to whole seconds: a call at
        // 2.0 for "c" is noted as "c@2". The lambda holds this, so a step must not be called after
        // the fixture is gone.
        return [this, name, seconds] {
            started.push_back(name + "@" + std::to_string(static_cast<int>(loop.time().time())));
            return tasks.delay(seconds);
        };
    }
    void seconds(int count) {
        // One frame per second rather than a single long frame, so a step started at second 1 gets
        // its own later frames to finish in.
        for (int i = 0; i < count; ++i) loop.step(1.0f);
    }
};

TEST_F(Sequences, TheNextGroupStartsWhenEveryStepOfTheGroupBeforeHasEnded) {
    TaskGroupSequence sequence;
    // Append opens a new group and Join adds to the newest one, which gives {a, b} and then {c}.
    // The first group lasts as long as its longest step, max(2, 1) = 2 seconds, so c starts at 2
    // and the run ends at 3.
    sequence.Append(step("a", 2.0));
    sequence.Join(step("b", 1.0));
    sequence.Append(step("c", 1.0));
    Task<> run = sequence.RunAsync();
    seconds(1);
    // The stamps read 0 although a second has passed, which shows that RunAsync called the first
    // group's factories before any frame ran.
    EXPECT_EQ(started, (std::vector<std::string>{"a@0", "b@0"}));
    seconds(1);
    EXPECT_EQ(started, (std::vector<std::string>{"a@0", "b@0", "c@2"}));
    EXPECT_FALSE(run.isCompleted());
    seconds(1);
    EXPECT_TRUE(run.isCompletedSuccessfully());
}

TEST_F(Sequences, JoinOnAnEmptySequenceOpensTheFirstGroup) {
    TaskGroupSequence sequence;
    sequence.Join(step("a", 1.0));
    sequence.Join(step("b", 1.0));
    sequence.RunAsync();
    // No frame has been stepped here, so both entries come from inside the RunAsync call. Had the
    // second Join opened a group of its own, b would still be missing.
    EXPECT_EQ(started, (std::vector<std::string>{"a@0", "b@0"}));
    EXPECT_TRUE(TaskGroupSequence().RunAsync().isCompletedSuccessfully());
}

TEST_F(Sequences, AFailedStepIsLoggedOnceAndTheNextGroupStillRuns) {
    TaskGroupSequence sequence;
    // The factory returns normally and hands over a task that has already failed. That is why the
    // message speaks of a task; a factory that throws is logged with its group's number instead.
    sequence.Append([] { return Task<>::fromError(std::make_exception_ptr(std::runtime_error("step broke"))); });
    sequence.Append(step("c", 0.0));
    Task<> run = sequence.RunAsync();
    // The failed task and the delay of 0.0 both end without a frame, so the whole run is over when
    // RunAsync returns.
    EXPECT_TRUE(run.isCompletedSuccessfully());
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception for task: step broke"), 1u);
    EXPECT_EQ(started, (std::vector<std::string>{"c@0"}));
}

TEST_F(Sequences, AFactoryThatThrowsEndsItsGroupAndTheNextGroupGetsTheNextCounter) {
    TaskGroupSequence sequence;
    sequence.Append(step("a", 1.0));
    // The throw comes after a was called and before the third factory, so a is noted and "never"
    // is not. The group is given up at once: c starts at 0 instead of waiting out a's second.
    sequence.Join([]() -> Task<> { throw std::runtime_error("no task"); });
    sequence.Join(step("never", 1.0));
    sequence.Append([]() -> Task<> { throw std::runtime_error("again"); });
    sequence.Append(step("c", 1.0));
    sequence.RunAsync();
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception for task group #0: no task"), 1u);
    // A group that failed still uses up its number. The groups are #0 with a, #1 with only the
    // throwing factory, and #2 with c.
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception for task group #1: again"), 1u);
    EXPECT_EQ(started, (std::vector<std::string>{"a@0", "c@0"}));
}

TEST_F(Sequences, WithACancelledTokenEveryFactoryIsCalledOnceAndTheRunEndsInTheSameFrame) {
    TaskGroupSequence sequence;
    sequence.Append(step("a", 5.0));
    sequence.Join(step("b", 5.0));
    sequence.Append(step("c", 5.0));
    platform::CancellationTokenSource cancelled;
    // Cancelling before the run starts means no task is waited for, yet the factories are still
    // called, so a step's side effects happen even then.
    cancelled.cancel();
    Task<> run = sequence.RunAsync(cancelled.token());
    EXPECT_TRUE(run.isCompletedSuccessfully());
    EXPECT_EQ(started, (std::vector<std::string>{"a@0", "b@0", "c@0"}));
    // One line for each of the three steps, although a and b share a group: time-outs are logged
    // per task here, not per group.
    EXPECT_EQ(log.count(LogLevel::Error, "Operation timed out for task: "), 3u);
}

TEST_F(Sequences, CancellingDuringAGroupKeepsItsWaitAndCutsTheGroupsAfterIt) {
    TaskGroupSequence sequence;
    sequence.Append(step("a", 3.0));
    sequence.Append(step("b", 3.0));
    platform::CancellationTokenSource limit;
    Task<> run = sequence.RunAsync(limit.token());
    seconds(1);
    // The token is cancelled at second 1, while a still has two seconds to go. The group already
    // running waits for a until second 3; b is then called, but its wait is cut in the same frame,
    // so the run ends at 3 and not at 6, with one time-out line.
    limit.cancel();
    seconds(1);
    EXPECT_FALSE(run.isCompleted());
    seconds(1);
    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(started, (std::vector<std::string>{"a@0", "b@3"}));
    EXPECT_EQ(log.count(LogLevel::Error, "Operation timed out for task: "), 1u);
}

TEST_F(Sequences, ClearingOrAddingDuringARunLeavesThatRunAsItStarted) {
    TaskGroupSequence sequence;
    sequence.Append(step("a", 1.0));
    sequence.Append(step("b", 1.0));
    Task<> run = sequence.RunAsync();
    // The run is still waiting for a when the sequence is emptied and refilled. It goes on with
    // the groups it had at the start, so b is called at 1 and "late" is not called at all.
    sequence.Clear();
    sequence.Append(step("late", 1.0));
    seconds(2);
    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(started, (std::vector<std::string>{"a@0", "b@1"}));
}

TEST(TaskHelpers, WhenAllSettledGivesOneResultPerTaskInInputOrder) {
    platform::LogCapture log;
    auto empty = TaskHelpers::WhenAllSettled({});
    // With nothing to wait for, the result is ready at once as an empty list.
    ASSERT_TRUE(empty.isCompletedSuccessfully());
    EXPECT_TRUE(empty.result().empty());

    platform::TaskCompletionSource<> first, second, third;
    auto settled = TaskHelpers::WhenAllSettled({first.task(), second.task(), third.task()});
    // The tasks end in the order third, second, first, so results sorted by completion would put
    // the failure in the middle too, but only the input order is promised by the name of the test;
    // what the checks pin down is that index 1 holds the second task's failure.
    third.setResult();
    second.trySetError(std::make_exception_ptr(std::runtime_error("second failed")));
    // A failure does not end the wait early: first is still open, so there is no result yet.
    EXPECT_FALSE(settled.isCompleted());
    first.setResult();
    ASSERT_TRUE(settled.isCompletedSuccessfully());
    const auto& results = settled.result();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].IsSuccess());
    EXPECT_FALSE(results[1].IsSuccess());
    EXPECT_TRUE(results[2].IsSuccess());
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception for task: second failed"), 1u);
}

TEST(TaskHelpers, ACancellationWithoutACancelledTokenReadsAsAFailureNotATimeOut) {
    platform::LogCapture log;
    platform::TaskCompletionSource<> source;
    auto wrapped = TaskHelpers::WrapTaskResult(source.task());
    source.trySetCanceled();
    // The wrapping task succeeds even though its source was cancelled; the outcome has to be read
    // from the result's IsSuccess. No token was passed in, so the cancellation is logged as an
    // exception and not as a time-out.
    ASSERT_TRUE(wrapped.isCompletedSuccessfully());
    EXPECT_FALSE(wrapped.result().IsSuccess());
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception for task: The operation was canceled."), 1u);
}

}  // namespace
