#pragma once
// The scaled clock of one space: every update takes the engine's frame delta, caps it at
// MaxDelta (a long frame counts as 50 ms) and scales it by the space's own scale.
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class SpaceTime {
public:
    platform::Event<float> onScaleChanged;
    float AbsoluteTime = 0.0f;
    float MaxDelta = 0.05f;
    float Delta = 0.0f;
    float RealDelta = 0.0f;

    float Scale() const { return scale_; }
    void SetScale(float value);

    void Update();
    // Update, then one empty yield, forever. Refers to this clock: it must not outlive it.
    platform::Routine Updating();
    void SetTime(float time) { AbsoluteTime = time; }
    void Break() { AbsoluteTime = 0.0f; }
    // Ends once `duration` seconds of this clock have passed from its first step.
    platform::Routine Wait(float duration);

private:
    float scale_ = 1.0f;
};

}  // namespace ombrix::gameplay::match3
