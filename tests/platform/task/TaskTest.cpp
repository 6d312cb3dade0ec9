// Tasks on the frame loop: outcomes and how waiting bodies see them, delays in scaled and real
// time, frame waits, cancellation, and bodies dropped with the task they wait for.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace velmora_test {

namespace {

using platform::CancellationTokenSource;
using platform::DelayType;
using platform::Task;
using platform::TaskCompletionSource;
using platform::TaskStatus;

// The parameter is taken by value, so the coroutine's frame keeps its own handle on the input for
// as long as the body is suspended.
Task<int> doubled(Task<int> input) { co_return 2 * co_await input; }

// "boom" is reached just when `before` succeeds. If `before` is cancelled, the `co_await` itself
// raises and the throw below it is skipped.
Task<> failing(Task<> before) {
    co_await before;
    throw std::runtime_error("boom");
}

// No frame loop takes part: `setResult` resumes the waiting body before it returns, so 2 * 21 = 42
// is ready on the next line. A source completes once; after that `setResult` throws and
// `trySetResult` answers false.
TEST(Task, AWaitingBodyResumesWhenItsTaskCompletesAndHandsOnTheResult) {
    TaskCompletionSource<int> source;
    Task<int> result = doubled(source.task());
    EXPECT_EQ(result.status(), TaskStatus::Running);
    source.setResult(21);
    ASSERT_TRUE(result.isCompletedSuccessfully());
    EXPECT_EQ(result.result(), 42);
    EXPECT_THROW(source.setResult(1), std::logic_error);
    EXPECT_FALSE(source.trySetResult(1));
}

// The same body ends in two ways, decided by what its wait raises. A cancellation passing through
// it leaves the task cancelled rather than faulted, and asking for the result then throws
// `OperationCanceledError`.
TEST(Task, ABodyThatThrowsFaultsAndOneThatIsCancelledEndsCancelled) {
    TaskCompletionSource<> source;
    Task<> faulted = failing(source.task());
    source.setResult();
    EXPECT_TRUE(faulted.isFaulted());
    EXPECT_EQ(platform::describeError(faulted.error()), "boom");

    TaskCompletionSource<> cancelledSource;
    Task<> cancelled = failing(cancelledSource.task());
    cancelledSource.trySetCanceled();
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_THROW(cancelled.result(), platform::OperationCanceledError);
}

// The conversion to `Task<>` drops the result type but shares the state, which the compared
// `state()` values show. Completing the typed source therefore completes the plain view too.
TEST(Task, ATypedTaskSeenAsATaskIsTheSameTask) {
    TaskCompletionSource<int> source;
    Task<> plain = source.task();
    EXPECT_EQ(plain.state(), Task<>(source.task()).state());
    source.setResult(3);
    EXPECT_TRUE(plain.isCompletedSuccessfully());
}

// A failure does not end the wait early: `b` fails first, yet the combined task stays open until
// `a` has finished, and then faults with the error of `b`. An empty list has nothing to wait for
// and is complete on return.
TEST(Task, WhenAllWaitsForEveryTaskAndRaisesTheFirstFailureInInputOrder) {
    TaskCompletionSource<> a, b;
    Task<> all = platform::whenAll({a.task(), b.task()});
    b.trySetError(std::make_exception_ptr(std::runtime_error("second")));
    EXPECT_FALSE(all.isCompleted());
    a.setResult();
    ASSERT_TRUE(all.isFaulted());
    EXPECT_EQ(platform::describeError(all.error()), "second");
    EXPECT_TRUE(platform::whenAll({}).isCompletedSuccessfully());
}

// The order of the members matters: `tasks` is built on `loop`, so `loop` must be declared first,
// which also makes it the last to be destroyed.
struct FrameTasksTest : ::testing::Test {
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
};

// Game time goes 1, then stays at 1 through five steps at scale zero, then reaches 2, where the
// delay ends. Counting real time instead would have ended it during the pause.
TEST_F(FrameTasksTest, AScaledDelayEndsAtItsGameTimeAndStandsStillAtTimeScaleZero) {
    Task<> delay = tasks.delay(2.0);
    loop.step(1.0f);
    EXPECT_FALSE(delay.isCompleted());
    loop.time().setTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) loop.step(1.0f);
    EXPECT_FALSE(delay.isCompleted());
    loop.time().setTimeScale(1.0f);
    loop.step(1.0f);
    EXPECT_TRUE(delay.isCompletedSuccessfully());
    EXPECT_EQ(tasks.pending(), 0u);
}

// The argument of `step` is real time. The delay of 1.5 is still open at 1 and ends in the first
// update past its due time, at 2.
TEST_F(FrameTasksTest, ARealtimeDelayIgnoresTheTimeScale) {
    loop.time().setTimeScale(0.0f);
    Task<> delay = tasks.delay(1.5, DelayType::Realtime);
    loop.step(1.0f);
    EXPECT_FALSE(delay.isCompleted());
    loop.step(1.0f);
    EXPECT_TRUE(delay.isCompleted());
}

// The frame in which the wait was asked for does not count: `nextFrame` ends in the first step and
// `delayFrame(3)` in the third. A wait of zero frames is complete when it is returned.
TEST_F(FrameTasksTest, FrameWaitsEndInTheUpdateOfTheFrameThatManyFramesOn) {
    Task<> next = tasks.nextFrame();
    Task<> third = tasks.delayFrame(3);
    EXPECT_TRUE(tasks.delayFrame(0).isCompletedSuccessfully());
    loop.step(0.016f);
    EXPECT_TRUE(next.isCompleted());
    EXPECT_FALSE(third.isCompleted());
    loop.step(0.016f);
    loop.step(0.016f);
    EXPECT_TRUE(third.isCompleted());
}

// `cancel` ends the delay inside the call, with no step needed, and takes it off the pending list.
// A token already cancelled gives back a cancelled task instead of starting a timer.
TEST_F(FrameTasksTest, ACancelledTokenEndsADelayCancelledAndAPreCancelledOneAtOnce) {
    CancellationTokenSource source;
    Task<> delay = tasks.delay(10.0, DelayType::DeltaTime, source.token());
    loop.step(1.0f);
    source.cancel();
    EXPECT_TRUE(delay.isCanceled());
    EXPECT_EQ(tasks.pending(), 0u);
    EXPECT_TRUE(tasks.delay(1.0, DelayType::DeltaTime, source.token()).isCanceled());
}

// The returned connection owns the timer's right to fire, so a caller has to hold on to it.
TEST_F(FrameTasksTest, AScheduledCallbackFiresOnceUnlessItsConnectionEnded) {
    int fired = 0;
    auto kept = tasks.schedule(1.0, DelayType::DeltaTime, [&] { ++fired; });
    {
        // This connection dies at the closing brace, before any step. Were its callback still to
        // run, `fired` would end at 101 instead of 1.
        auto dropped = tasks.schedule(1.0, DelayType::DeltaTime, [&] { fired += 100; });
    }
    for (int i = 0; i < 3; ++i) loop.step(1.0f);
    EXPECT_EQ(fired, 1);
}

// A timer cut off lets go of its callback at the next update, though no other timer fires then.
TEST_F(FrameTasksTest, ACutOffTimerLetsGoOfItsCallbackAtTheNextUpdateWhileTheOthersWait) {
    // Once `held` is reset, the copy captured by the callback of `cut` is the last owner, so
    // `watch` expires exactly when that callback is destroyed.
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    auto waiting = tasks.schedule(100.0, DelayType::DeltaTime, [] {});
    auto cut = tasks.schedule(100.0, DelayType::DeltaTime, [held] {});
    held.reset();
    loop.step(0.1f);
    cut.disconnect();
    // Disconnecting does not destroy the callback on the spot; the next update clears it out, and
    // `waiting` stays as the one pending timer.
    EXPECT_FALSE(watch.expired());
    loop.step(0.1f);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(tasks.pending(), 1u);
}

TEST_F(FrameTasksTest, TimersAddedWhileOthersFireWaitForTheNextUpdateAndTheRestStillFire) {
    // The first callback adds more timers than the list has room for, so the list moves while
    // the update walks it; the timer after it must still fire in this update, and the added
    // ones (already due) in the next one only, each once.
    std::vector<std::string> fired;
    // Kept outside the callback, because a connection that died with the callback's locals would
    // cut its timer off before the next update.
    std::vector<platform::Connection> added;
    auto adder = tasks.schedule(1.0, DelayType::DeltaTime, [&] {
        fired.push_back("adder");
        for (int i = 0; i < 40; ++i)
            added.push_back(tasks.schedule(0.0, DelayType::DeltaTime,
                                           [&fired, i] { fired.push_back("added" + std::to_string(i)); }));
    });
    auto after = tasks.schedule(1.0, DelayType::DeltaTime, [&] { fired.push_back("after"); });
    loop.step(1.0f);
    ASSERT_EQ(fired, (std::vector<std::string>{"adder", "after"}));
    // The added timers have zero delay and are already due, yet all 40 are still pending after the
    // step that created them.
    EXPECT_EQ(tasks.pending(), 40u);
    loop.step(1.0f);
    ASSERT_EQ(fired.size(), 42u);
    // The first two entries are "adder" and "after", hence the offset of 2. The added timers fire
    // in the order they were scheduled.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(fired[static_cast<size_t>(i) + 2], "added" + std::to_string(i));
    loop.step(1.0f);
    EXPECT_EQ(fired.size(), 42u);
    EXPECT_EQ(tasks.pending(), 0u);
}

// Counts its destruction, to see a waiting body's locals released.
struct Probe {
    // Shared with the test, since the count has to outlive the coroutine frame in which the probe
    // is destroyed.
    std::shared_ptr<int> destroyed;
    ~Probe() { ++*destroyed; }
};

Task<> waitsWithProbe(Task<> awaited, std::shared_ptr<int> destroyed) {
    // Built in place from the pointer, with no temporary `Probe` whose destructor would add to the
    // count. It lives in the coroutine's frame across the wait, so it is destroyed when the body
    // ends or when its frame is dropped.
    Probe probe{destroyed};
    co_await awaited;
}

// `source` and `copy` share one state, and both are gone at the end of the block, so nothing can
// complete the task any more. The suspended body is destroyed, which counts one probe, without
// being resumed with an error: the task itself keeps reading `Running`.
TEST(Task, ATaskWhoseLastCompletionSourceGoesIsAbandonedWithWhatWaitsOnIt) {
    auto destroyed = std::make_shared<int>(0);
    Task<> waiting;
    {
        TaskCompletionSource<> source;
        TaskCompletionSource<> copy = source;
        waiting = waitsWithProbe(source.task(), destroyed);
    }
    EXPECT_EQ(*destroyed, 1);
    EXPECT_EQ(waiting.status(), TaskStatus::Running);
}

// The timers are held by a `unique_ptr` so that they can go while the loop is still alive.
TEST(FrameTasks, WaitsStillPendingWhenTheTimersGoAreAbandonedWithWhatWaitsOnThem) {
    platform::FrameLoop loop;
    auto tasks = std::make_unique<platform::FrameTasks>(loop);
    Task<> delay = tasks->delay(5.0);
    Task<> frame = tasks->nextFrame();
    auto destroyed = std::make_shared<int>(0);
    Task<> waiting = waitsWithProbe(tasks->delay(1.0), destroyed);
    // Waits on another waiting body rather than on a timer, so dropping the timers must release
    // the whole chain: the frame of `waiting` and then this one, two probes in all.
    Task<> outer = waitsWithProbe(waiting, destroyed);
    tasks.reset();
    EXPECT_EQ(delay.status(), TaskStatus::Running);
    EXPECT_EQ(frame.status(), TaskStatus::Running);
    EXPECT_EQ(waiting.status(), TaskStatus::Running);
    EXPECT_EQ(*destroyed, 2);
}

}  // namespace

}  // namespace velmora_test
