#pragma once
// Helpers for tests whose work crosses a worker thread (UDP, HTTP): frames of zero
// length are stepped until the condition holds, so the frame loop's real time, which the code's
// own time-outs read, does not move while the test waits for the network. The wait is bounded in
// wall time: a reply that never comes fails the test instead of hanging it.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/base/MainThreadQueue.h"
#include "platform/loop/FrameLoop.h"

namespace velmora_test {

// Wall-clock bound of one wait; loopback replies take well under a millisecond.
constexpr std::chrono::seconds NetworkWaitLimit{10};

inline bool stepUntilNetwork(platform::FrameLoop& loop, const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + NetworkWaitLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::yield();
        loop.step(0.0f);
    }
    return true;
}

// Steps the loop without moving game time while the condition holds, for at most `limit` of wall
// time: a play whose game clock runs ahead of a server that answers in wall time gives it that
// long each frame.
inline void stepWhileNetwork(platform::FrameLoop& loop, const std::function<bool()>& condition,
                             std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (condition() && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
        loop.step(0.0f);
    }
}

// Drains the main-thread queue until the condition holds, bounded in wall time like the frames.
inline bool drainQueueUntil(platform::MainThreadQueue& queue, const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + NetworkWaitLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::yield();
        queue.drain();
    }
    return true;
}

}  // namespace velmora_test
