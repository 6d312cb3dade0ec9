/*
 * Turns one random draw into a point between the bounds: 0.8 and 1.2 with a draw of 0.25 give 0.9.
 */
#include "match3/presentation/bodies/TeddyIdleAnimationRandomizer.h"

#include "platform/base/Random.h"

namespace ombrix::gameplay::match3 {

void TeddyIdleAnimationRandomizer::onEnable() {
    if (!animator) return;
    const float draw = platform::Random::value();
    animator->SetFloat(animatorRandomMultiplierStr, randomMin + (randomMax - randomMin) * draw);
}

}  // namespace ombrix::gameplay::match3
