/*
 * Poses the object from one clip; both time setters end in the same clamp, and sampling follows
 * only when the clamped value differs from the held one.
 */
#include "match3/runtime/anim/AnimationSampler.h"

#include "platform/base/Mathf.h"

namespace ombrix::gameplay::match3 {

void AnimationSampler::Time(float value) {
    value = platform::Mathf::Clamp01(value);
    if (value == time) return;
    time = value;
    Sample();
}

void AnimationSampler::RealTime(float seconds) {
    const float length = Length();
    Time(length > 0.0f ? seconds / length : 0.0f);
}

void AnimationSampler::Sample() {
    // At time 1 a two-second clip is sampled at 1.9998 s.
    if (clip) clip->sampleAnimation(&gameObject(), platform::Mathf::Clamp(time, 0.0f, 0.9999f) * clip->length);
}

}  // namespace ombrix::gameplay::match3
