// Grouped task factories: when each factory is called, how a failing, a cancelled and a
// throwing group are reported with their numbers, and that no failure stops the sequence.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/async/TaskSequence.h"
#include "platform/base/Log.h"
#include "platform/task/Cancellation.h"

namespace {

using ombrix::utilities::common::TaskSequence;
using platform::LogLevel;
using platform::Task;
using platform::TaskCompletionSource;

// No clock is involved: a test ends a group by completing its sources by hand, and called shows
// how far the sequence has come.
struct Sequence : ::testing::Test {
    TaskSequence sequence;
    std::vector<std::string> called;
    platform::LogCapture log;

    // A factory that notes its call and hands out the source's task.
    TaskSequence::TaskFactory step(const std::string& name, TaskCompletionSource<>& source) {
        // The source is captured by copy, yet a test completes the task through its own variable,
        // so copies of a source must refer to the same task. The name is copied as well, because
        // the parameter is only a reference and the factory is called later.
        return [this, name, source] {
            called.push_back(name);
            return source.task();
        };
    }
    TaskSequence::TaskFactory done(const std::string& name) {
        return [this, name] {
            called.push_back(name);
            // The task is complete when handed out, so such a step does not hold up its group.
            return platform::completedTask();
        };
    }
};

TEST_F(Sequence, AJoinedFactoryRunsWithItsGroupAndTheNextGroupWaitsForBoth) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    sequence.Join(step("a", a));  // joining an empty sequence opens group 0
    sequence.Join(step("b", b));
    sequence.Append(done("c"));
    const Task<> run = sequence.RunAsync();
    EXPECT_EQ(called, (std::vector<std::string>{"a", "b"}));
    a.setResult();
    // Half of group 0 is done, and c must not have been called yet.
    EXPECT_EQ(called.size(), 2u);
    b.setResult();
    // The sequence goes on inside setResult itself, so c is already noted when that call returns.
    EXPECT_EQ(called, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(run.isCompletedSuccessfully());
    sequence.RunAsync();  // running again calls every factory again
    // Both sources stay completed, so the second run passes group 0 without waiting: three calls
    // from the first run and three from the second.
    EXPECT_EQ(called.size(), 6u);
}

TEST_F(Sequence, AFailedGroupIsLoggedWithItsNumberAndTheNextGroupStillRuns) {
    TaskCompletionSource<> failing;
    sequence.Append(step("a", failing));
    sequence.Join(done("b"));
    sequence.Append(done("c"));
    const Task<> run = sequence.RunAsync();
    // b is already complete, so group 0 is held by a alone, and its failure is what lets the run
    // move on to c.
    failing.trySetError(std::make_exception_ptr(std::runtime_error("store closed")));
    EXPECT_TRUE(run.isCompletedSuccessfully());
    EXPECT_EQ(called.back(), "c");
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception for task group #0: "), 1u);
    EXPECT_EQ(log.count(LogLevel::Error, "store closed"), 1u);
    // Together the three counts show a single error line that carries both the group's number and
    // the exception's text.
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

TEST_F(Sequence, ACancelledTokenEndsTheRunningGroupAndReplacesEveryLaterTaskEachLoggedWithItsNumber) {
    TaskCompletionSource<> first;
    TaskCompletionSource<> second;
    TaskCompletionSource<> later;
    sequence.Append(step("a", first));
    sequence.Append(step("b", second));  // group 1, running when the token is cancelled
    sequence.Append(step("c", later));
    sequence.Append(step("d", later));
    platform::CancellationTokenSource cancel;
    const Task<> run = sequence.RunAsync(cancel.token());
    first.setResult();
    // Group 0 is finished by now and gets no line. Group 1 is waiting on second, which nobody
    // completes, so only the token can end it.
    cancel.cancel();
    EXPECT_TRUE(run.isCompletedSuccessfully());
    // Cancelling does not skip factories: c and d are still called, but their tasks, which would
    // not end by themselves, are not waited for.
    EXPECT_EQ(called, (std::vector<std::string>{"a", "b", "c", "d"}));
    for (const char* group : {"#1: ", "#2: ", "#3: "})
        EXPECT_EQ(log.count(LogLevel::Error, std::string("Operation(s) timed out for task group ") + group), 1u);
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
}

TEST_F(Sequence, AFaultOutweighsACancellationInOneGroup) {
    // The cancelled task comes first in the group and the failed one second, so the fault is not
    // reported merely for being met first.
    sequence.Append([] { return Task<>::fromCanceled(); });
    sequence.Join([] { return Task<>::fromError(std::make_exception_ptr(std::runtime_error("bad record"))); });
    sequence.RunAsync();
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception for task group #0: "), 1u);
    EXPECT_EQ(log.count(LogLevel::Error, "bad record"), 1u);
}

TEST_F(Sequence, AFactoryThatThrowsEndsItsGroupWithoutCallingTheRest) {
    TaskCompletionSource<> running;
    sequence.Append(step("a", running));
    // The throw happens while a is still running. The group ends there, b is not called, and the
    // sequence goes straight on to c.
    sequence.Join([]() -> Task<> { throw std::runtime_error("factory broke"); });
    sequence.Join(done("b"));
    sequence.Append(done("c"));
    const Task<> run = sequence.RunAsync();
    EXPECT_TRUE(run.isCompletedSuccessfully());  // not waiting for "a"
    EXPECT_EQ(called, (std::vector<std::string>{"a", "c"}));
    // The number belongs to the group whose factory threw; c's group succeeds and logs nothing.
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception for task group #0: "), 1u);
}

}  // namespace
