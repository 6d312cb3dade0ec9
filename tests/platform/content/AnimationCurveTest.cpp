/*
 * Evaluates curves built from a few keys and compares them with known results. Between two keys
 * the value is a cubic set by the left key's outgoing and the right key's incoming tangent; beyond
 * the keys the end values hold, and a curve without keys gives 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/content/AnimationCurve.h"

namespace velmora_test {

namespace {

using platform::AnimationCurve;
using platform::Keyframe;

Keyframe Key(float time, float value, float inTangent, float outTangent) {
    return Keyframe{time, value, inTangent, outTangent, 0.0f, 0.0f};
}

// The swap's curves: flat keys give the smooth step, a steep start the ease-out, a steep end the
// ease-in.
TEST(AnimationCurve, TwoKeysFollowTheirTangents) {
    const AnimationCurve smooth{{Key(0, 0, 0, 0), Key(1, 1, 0, 0)}};
    // With an outgoing tangent of 2 and an incoming one of 0 the cubic terms cancel and leave 2t -
    // t², so t = 0.5 gives 0.75.
    const AnimationCurve easeOut{{Key(0, 0, 0, 2), Key(1, 1, 0, 0)}};
    const AnimationCurve easeIn{{Key(0, 0, 0, 0), Key(1, 1, 2, 2)}};
    for (const float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        EXPECT_NEAR(smooth.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
        EXPECT_NEAR(easeOut.Evaluate(t), 2 * t - t * t, 1e-6f) << t;
        EXPECT_NEAR(easeIn.Evaluate(t), t * t, 1e-6f) << t;
    }
}

TEST(AnimationCurve, OutsideItsKeysACurveHoldsTheEndValues) {
    const AnimationCurve curve{{Key(0.5f, 2, 1, 1), Key(1, 4, 1, 1), Key(2, -1, 0, 0)}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-3.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), -1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 4.0f) << "a key's own time gives its value";
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.0f);
    // An infinite outgoing tangent turns the segment into a step: at 0.9 the value is still the
    // left key's 1, with no blend towards 3.
    const AnimationCurve step{{Key(0, 1, 0, std::numeric_limits<float>::infinity()), Key(1, 3, 0, 0)}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.0f);
}

}  // namespace

}  // namespace velmora_test
