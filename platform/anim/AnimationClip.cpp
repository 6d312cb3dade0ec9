/*
 * Keeps a clip's events in time order and passes sampling on to its callback.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {

void AnimationClip::addEvent(AnimationEvent event) {
    // upper_bound lands after events of equal time, which preserves their order of adding.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::sampleAnimation(GameObject* target, float time) const {
    if (sampler) sampler(target, time);
}

}  // namespace platform
