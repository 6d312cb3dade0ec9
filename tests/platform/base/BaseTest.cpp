/*
 * Covers three base services: logging with a threshold and a capture, clocks that a test can move
 * by hand, and a queue that takes work from other threads and runs it when drained. LogCapture and
 * ScopedClock change global state while they live and put it back when destroyed, hence the inner
 * scopes.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"

namespace velmora_test {

using namespace platform;

TEST(Log, CaptureSeesEveryLevelAndRestoresThreshold) {
    Log::setThreshold(LogLevel::Warning);
    {
        LogCapture capture;
        // Below the Warning threshold set above, yet captured, because a live capture lets every
        // level through.
        Log::debug("d");
        Log::exception("EXCEPTION! x");
        ASSERT_EQ(capture.entries().size(), 2u);
        EXPECT_EQ(capture.entries()[0].level, LogLevel::Debug);
        EXPECT_EQ(capture.count(LogLevel::Exception, "EXCEPTION! "), 1u);
        EXPECT_EQ(capture.count(LogLevel::Error), 0u);
    }
    EXPECT_EQ(Log::threshold(), LogLevel::Warning);
    LogCapture after;
    // Set after the capture was made, the threshold filters what it sees, so only the error
    // remains.
    Log::setThreshold(LogLevel::Warning);
    Log::info("dropped");
    Log::error("kept");
    EXPECT_EQ(after.entries().size(), 1u);
    Log::setThreshold(LogLevel::Info);
}

TEST(Clock, FakeMovesOnlyWhenTold) {
    FakeClock clock(1'000'000);
    EXPECT_EQ(clock.monotonicMicros(), 0);
    clock.advanceMicros(250);
    EXPECT_EQ(clock.monotonicMicros(), 250);
    EXPECT_EQ(clock.wallMicros(), 1'000'250);
    clock.setWallMicros(5);  // the device date set back
    EXPECT_EQ(clock.monotonicMicros(), 250);
    EXPECT_EQ(clock.wallMicros(), 5);
}

TEST(Clock, ScopedClockReplacesAndRestoresTheAmbientOne) {
    Clock* before = &ambientClock();
    {
        FakeClock fake;
        ScopedClock scope(fake);
        EXPECT_EQ(&ambientClock(), &fake);
    }
    EXPECT_EQ(&ambientClock(), before);
}

TEST(MainThreadQueue, RunsPostedWorkInOrderOnDrain) {
    MainThreadQueue queue;
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) queue.post([&seen, i] { seen.push_back(i); });
    });
    // All posts are finished here and nothing has run, so posting alone never executes work.
    worker.join();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(queue.drain(), 100u);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_TRUE(queue.isMainThread());
}

TEST(MainThreadQueue, ThrowingWorkIsLoggedAndOthersRun) {
    MainThreadQueue queue;
    LogCapture capture;
    int ran = 0;
    queue.post([] { throw std::runtime_error("boom"); });
    queue.post([&] { ++ran; });
    queue.post([&] { queue.post([&] { ++ran; }); });  // posted while draining: next drain
    // The throwing item counts as run. The nested post waits for the second drain, so work that
    // reposts itself cannot keep one drain going forever.
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(capture.count(LogLevel::Exception, "boom"), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, 2);
}

}  // namespace velmora_test
