/*
 * Implements waits as enumerators whose MoveNext returns true while the wait goes on. They differ
 * in what they measure: a fixed end time, a sum of frame deltas, or how long a condition has held.
 */
#include "match3/runtime/routines/Wait.h"

#include <cmath>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

double EngineGameTime() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().time() : 0.0;
}

float EngineDeltaTime() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().deltaTime() : 0.0f;
}

Wait::Wait(float duration) : end(EngineGameTime() + duration) {}

bool Wait::MoveNext() { return EngineGameTime() < end; }

WaitRel::WaitRel(float duration) : time(std::isnan(duration) || duration < 0.0f ? 0.0f : duration) {}

// Zero still counts as waiting: 0.5 stepped with deltas of 0.25 gives 0.25, 0 and then -0.25, so
// it ends on the third step.
bool WaitRel::MoveNext() {
    time -= EngineDeltaTime();
    return time >= 0.0f;
}

WaitTimeSpan::WaitTimeSpan(double seconds)
    : endTime(platform::ambientClock().wallMicros() + static_cast<int64_t>(std::llround(seconds * 1e6))) {}

bool WaitTimeSpan::MoveNext() { return platform::ambientClock().wallMicros() < endTime; }

WaitWithDelay::WaitWithDelay(std::function<bool()> condition_, float delay_)
    : condition(std::move(condition_)), delay(delay_) {}

bool WaitWithDelay::keepWaiting() {
    if (!condition || !condition()) {
        // One false result discards the start time, so the delay begins again from the next true
        // one.
        lastTrue.reset();
        return true;
    }
    const auto now = static_cast<float>(EngineGameTime());
    if (!lastTrue) lastTrue = now;
    return *lastTrue + delay >= now;
}

}  // namespace ombrix::gameplay::match3
