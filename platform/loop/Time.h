#pragma once
// The frame loop's clock: game time advances by the scaled frame delta, real time by the
// unscaled one. While the fixed-step loop runs, deltaTime() answers the fixed delta, as game
// code in a fixed step expects.
#include <cstdint>

namespace platform {

class Time {
public:
    // Seconds of game time since the loop started (scaled).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    // Seconds of real time since the loop started (not scaled).
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Frames begun so far; the first frame is frame 1.
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Negative scales are taken as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    // Non-positive deltas are refused (the fixed loop would never catch up).
    void setFixedDeltaTime(float delta) {
        if (delta > 0.0f) fixedDeltaTime_ = delta;
    }

private:
    friend class FrameLoop;

    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace platform
