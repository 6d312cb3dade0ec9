/*
 * Checks the time and locking helpers: an access gate that opens once per delay, a lock that can
 * be waited for, and a timer that reports checkpoints. Gate and timer take their clock from
 * outside, so the tests move a fake clock by exact steps and never sleep. The lock tests use real
 * threads and are arranged so that their outcome does not depend on scheduling.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/log/Log.h"
#include "core/random/QRandom.h"
#include "core/utilities/CodeLocker.h"
#include "core/utilities/DelayedAccess.h"
#include "core/utilities/ExecutionTimer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"

namespace velmora_test {

using namespace brintel::utilities;
using platform::FakeClock;

TEST(DelayedAccess, GrantsOncePerDelay) {
    FakeClock clock;
    // In this mode the first request is granted at once, and each grant starts the delay for the
    // next one.
    DelayedAccess gate(0.5, DelayedAccess::AccessMoment::Delayed, clock);
    EXPECT_TRUE(gate.GetAccess());
    clock.advanceSeconds(0.499);
    EXPECT_FALSE(gate.GetAccess());
    // Brings the total to exactly 0.5 s: the limit itself already grants.
    clock.advanceSeconds(0.001);
    EXPECT_TRUE(gate.GetAccess());
    // Opens the gate ahead of time, but for one request only, since that grant starts a new delay.
    gate.Break();
    EXPECT_TRUE(gate.GetAccess());
    EXPECT_FALSE(gate.GetAccess());

    // Here the delay runs from construction, so even the first request has to wait.
    DelayedAccess later(0.5, DelayedAccess::AccessMoment::ThisMoment, clock);
    EXPECT_FALSE(later.GetAccess());
    clock.advanceSeconds(0.5);
    EXPECT_TRUE(later.GetAccess());
}

TEST(DelayedAccess, WallClockSetBackDoesNotStallIt) {
    FakeClock clock;
    DelayedAccess gate(1.0, DelayedAccess::AccessMoment::Delayed, clock);
    EXPECT_TRUE(gate.GetAccess());
    // Only wall time moves back. A gate measuring by it would stay shut for another hour.
    clock.setWallMicros(clock.wallMicros() - 3'600'000'000);  // the device clock an hour back
    clock.advanceSeconds(1.0);
    EXPECT_TRUE(gate.GetAccess());
}

TEST(DelayedAccess, UnsyncWaitsPartOfOneDelay) {
    FakeClock clock;
    QRandom random(5);
    // The same seed yields the same sequence, so this twin foretells the part of the delay that
    // the gate will draw.
    QRandom copy(5);
    const float part = copy.Range(0.0f, 2.0f);
    DelayedAccess gate(2.0, DelayedAccess::AccessMoment::Unsync, clock, &random);
    EXPECT_EQ(random.last(), copy.last());  // one draw
    // Stops one millisecond short of the drawn moment. The fixed seed matters: a draw below 0.001
    // s would make this step negative.
    clock.advanceMicros(static_cast<int64_t>(part * 1e6) - 1000);
    EXPECT_FALSE(gate.GetAccess());
    clock.advanceMicros(1000);
    EXPECT_TRUE(gate.GetAccess());
}

TEST(DelayedAccess, WaitEndsOnTheGrantedStep) {
    FakeClock clock;
    DelayedAccess gate(1.0, DelayedAccess::AccessMoment::Delayed, clock);
    auto open = gate.Wait();
    // False means the wait is over, and that same step uses up the access, so the direct request
    // that follows is refused.
    EXPECT_FALSE(open->MoveNext());  // open gate: ends at once and closes it
    EXPECT_FALSE(gate.GetAccess());
    auto closed = gate.Wait();
    EXPECT_TRUE(closed->MoveNext());
    clock.advanceSeconds(1.0);
    EXPECT_FALSE(closed->MoveNext());
    // A finished wait stays finished, although its own grant has just shut the gate again.
    EXPECT_FALSE(closed->MoveNext());
}

TEST(CodeLocker, TryLockAndRelease) {
    CodeLocker locker;
    locker.Unlock();  // free: nothing happens
    EXPECT_FALSE(locker.Locked());
    EXPECT_TRUE(locker.TryLock());
    EXPECT_FALSE(locker.TryLock());
    EXPECT_TRUE(locker.Locked());
    // Releases like Unlock; without it the Lock below would wait forever on this same thread.
    locker.Dispose();
    {
        auto held = locker.Lock();
        EXPECT_TRUE(locker.Locked());
    }
    EXPECT_FALSE(locker.Locked());
}

TEST(CodeLocker, LockWaitsForTheHolder) {
    CodeLocker locker;
    ASSERT_TRUE(locker.TryLock());
    std::atomic<bool> taken{false};
    // The guard lives until the end of the lambda, so after the join the locker must be free
    // again.
    std::thread waiter([&] {
        auto held = locker.Lock();
        taken = true;
    });
    // The waiter either queues up behind the holder or, were Lock not to wait, takes the locker
    // at once: both end this loop, and only waiting leaves the locker untaken by it.
    while (locker.Waiting() == 0 && !taken.load()) std::this_thread::yield();
    EXPECT_FALSE(taken.load());
    EXPECT_EQ(locker.Waiting(), 1u);
    // Has to come before the join, since the waiter cannot end until the locker is released.
    locker.Unlock();
    waiter.join();
    EXPECT_TRUE(taken.load());
    EXPECT_FALSE(locker.Locked());
    EXPECT_EQ(locker.Waiting(), 0u);
}

// Threads that take the locker by turns never hold it together and never sleep through a
// release: every increment of the unguarded counter survives and every thread finishes.
TEST(CodeLocker, ThreadsTakingItByTurnsNeverOverlap) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    CodeLocker locker;
    int counter = 0;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop variable changes while the thread runs.
        // In the parity test it makes neighbouring threads use different ways in the same round.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                // Half the rounds wait in Lock, half spin on TryLock: both ways of taking it.
                if ((i + t) % 2 == 0) {
                    auto held = locker.Lock();
                    // fetch_add returns the count from before the call, so anything but zero means
                    // another thread is inside as well.
                    if (inside.fetch_add(1) != 0) overlapped = true;
                    ++counter;
                    inside.fetch_sub(1);
                } else {
                    while (!locker.TryLock()) std::this_thread::yield();
                    if (inside.fetch_add(1) != 0) overlapped = true;
                    ++counter;
                    inside.fetch_sub(1);
                    locker.Unlock();
                }
            }
        });
    }
    // All threads must have ended before the plain counter is read.
    for (auto& thread : threads) thread.join();
    EXPECT_FALSE(overlapped.load());
    EXPECT_EQ(counter, kThreads * kRounds);
    EXPECT_FALSE(locker.Locked());
    EXPECT_EQ(locker.Waiting(), 0u);
}

TEST(ExecutionTimer, TimeUnitsTable) {
    struct Case {
        double ms;
        const char* text;
    };
    // Input is in milliseconds. 1234.5 is 1.2345 s and shows as 1.23. A value of exactly one
    // microsecond, 0.001, still uses the smaller unit and shows 1000.00ns. Too small for two
    // decimals gives ~0, distinct from a true zero.
    for (const Case c :
         {Case{1500, "1.50s."}, Case{0.5, "500.00mcs."}, Case{-2, "-2.00ms."}, Case{0, "0"}, Case{1234.5, "1.23s."},
          Case{0.001, "1000.00ns."}, Case{0.0005, "500.00ns."}, Case{1e-9, "~0"}}) {
        EXPECT_EQ(ExecutionTimer::TimeUnits(c.ms), c.text) << c.ms;
    }
}

TEST(ExecutionTimer, ReportsCheckpointsToItsReceiver) {
    FakeClock clock;
    std::string report;
    {
        // The report arrives when the timer is destroyed, so the string it captures by reference
        // must outlive this scope.
        ExecutionTimer timer(
            "Load", [&](const std::string& r) { report = r; }, clock);
        clock.advanceMicros(10'000);
        timer.Flash("A");
        clock.advanceMicros(15'000);
        timer.Flash();
        clock.advanceMicros(5'000);
    }
    // Each checkpoint counts from the one before it. The last 5 ms follow the final checkpoint and
    // appear only in the total: 10 + 15 + 5 = 30.
    EXPECT_EQ(report, "Load:\nTotal: 30.00ms.\nA: 10.00ms.\nCheckpoint1: 15.00ms.");
}

TEST(ExecutionTimer, WithoutReceiverLogsPlain) {
    FakeClock clock;
    platform::LogCapture capture;
    ExecutionTimer timer("Execution", nullptr, clock);
    clock.advanceMicros(2'000'000);
    timer.Dispose();
    // A second call adds no record, which the count of one confirms.
    timer.Dispose();
    EXPECT_EQ(capture.count(platform::LogLevel::Info, "Execution: 2.00s."), 1u);
}

}  // namespace velmora_test
