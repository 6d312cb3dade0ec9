#pragma once
// The small wait routines. Game-time waits read the main frame loop's clock (0 when there is
// no main loop); WaitTimeSpan reads the wall clock.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/routine/IEnumerator.h"

namespace ombrix::gameplay::match3 {

// Waits until the game time reaches its creation time plus the duration.
class Wait final : public platform::IEnumerator {
public:
    explicit Wait(float duration);
    bool MoveNext() override;

private:
    double end;
};

// Waits for a duration counted down by the scaled frame deltas it is stepped with.
class WaitRel final : public platform::IEnumerator {
public:
    explicit WaitRel(float duration);
    bool MoveNext() override;

private:
    float time;
};

// Waits until the wall clock passes its creation time plus the span.
class WaitTimeSpan final : public platform::IEnumerator {
public:
    explicit WaitTimeSpan(double seconds);
    bool MoveNext() override;

private:
    int64_t endTime;
};

// Waits for a number of steps: a parent that yields SkipFrames(n) resumes after n of them.
class SkipFrames final : public platform::IEnumerator {
public:
    explicit SkipFrames(int count) : count(count) {}
    bool MoveNext() override { return --count > 0; }

private:
    int count;
};

// Ends once the condition has held without a break for more than `delay` seconds of game time.
class WaitWithDelay final : public platform::CustomYieldInstruction {
public:
    WaitWithDelay(std::function<bool()> condition, float delay);
    bool keepWaiting() override;

private:
    std::function<bool()> condition;
    float delay;
    std::optional<float> lastTrue;
};

// The main loop's game time and scaled frame delta (0 without a main loop).
double EngineGameTime();
float EngineDeltaTime();

}  // namespace ombrix::gameplay::match3
