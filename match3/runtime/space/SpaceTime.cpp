/*
 * Advances a space's scaled clock and lets routines wait on it, so a scale of 0 also holds up
 * those waits.
 */
#include "match3/runtime/space/SpaceTime.h"

#include <algorithm>

#include "match3/runtime/routines/Wait.h"

namespace ombrix::gameplay::match3 {

void SpaceTime::SetScale(float value) {
    if (value == scale_) return;
    scale_ = value;
    onScaleChanged.raise(value);
}

void SpaceTime::Update() {
    RealDelta = std::min(EngineDeltaTime(), MaxDelta);
    // With the default cap, a 0.2 s frame at scale 0.5 gives RealDelta 0.05 and Delta 0.025.
    Delta = RealDelta * scale_;
    AbsoluteTime += Delta;
}

platform::Routine SpaceTime::Updating() {
    for (;;) {
        Update();
        co_yield nullptr;
    }
}

platform::Routine SpaceTime::Wait(float duration) {
    const float end = AbsoluteTime + duration;
    while (end > AbsoluteTime) co_yield nullptr;
}

}  // namespace ombrix::gameplay::match3
