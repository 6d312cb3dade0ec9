/*
 * Finds the animator on waking, which must come before a start can take effect; with Enable
 * chosen, every further enabling restarts the clip at its offset.
 */
#include "match3/runtime/anim/ContentAnimatorAutoplay.h"

namespace ombrix::gameplay::match3 {

void ContentAnimatorAutoplay::awake() {
    animator = gameObject().getComponent<ContentAnimator>();
    if (eventType == Event::Awake) PlayNow();
}

void ContentAnimatorAutoplay::onEnable() {
    if (eventType == Event::Enable) PlayNow();
}

void ContentAnimatorAutoplay::PlayNow() {
    if (animator) animator->Play(clipName, wrapMode, timeScale, timeOffset);
}

}  // namespace ombrix::gameplay::match3
