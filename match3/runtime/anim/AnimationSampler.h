#pragma once
// Shows one clip on its object at a chosen moment (normalised 0..1), for posing an object.
#include <memory>

#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/anim/AnimationClip.h"

namespace ombrix::gameplay::match3 {

class AnimationSampler : public platform::Cloneable<AnimationSampler, BaseBehaviour> {
public:
    std::shared_ptr<const platform::AnimationClip> clip;
    float time = 0.0f;

    float Time() const { return time; }
    // Clamped to 0..1; a change samples the clip.
    void Time(float value);
    float RealTime() const { return time * Length(); }
    void RealTime(float seconds);
    float Length() const { return clip ? clip->length : 0.0f; }
    void Zero() { Time(0.0f); }
    // Just short of the end, so a looping clip shows its last pose and not its first.
    void Sample();
    void OnDidApplyAnimationProperties() { Sample(); }
};

}  // namespace ombrix::gameplay::match3
