#pragma once
// The keys of an engine animation curve as designer data carries them, and the curve's value at
// a time: cubic Hermite between neighbouring keys from their out- and in-tangents, held at the
// first and last key outside them.
#include <vector>

#include "platform/json/JsonFields.h"

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 0.0f;
    float outWeight = 0.0f;

    static const JsonFields<Keyframe>& jsonFields() {
        static const auto table = JsonFields<Keyframe>()
                                      .field("time", &Keyframe::time)
                                      .field("value", &Keyframe::value)
                                      .field("inTangent", &Keyframe::inTangent)
                                      .field("outTangent", &Keyframe::outTangent)
                                      .field("inWeight", &Keyframe::inWeight)
                                      .field("outWeight", &Keyframe::outWeight);
        return table;
    }
};

struct AnimationCurve {
    std::vector<Keyframe> keys;

    // 0 for a curve without keys. An infinite tangent on either side of a span makes it a step
    // that keeps the earlier key's value.
    float Evaluate(float time) const;

    static const JsonFields<AnimationCurve>& jsonFields() {
        static const auto table = JsonFields<AnimationCurve>().field("keys", &AnimationCurve::keys);
        return table;
    }
};

}  // namespace platform
