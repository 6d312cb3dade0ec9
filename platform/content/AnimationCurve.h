#pragma once
// The keys of an engine animation curve as designer data carries them. Only the keys travel
// here; evaluating a curve belongs to the animation layer that plays it.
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

    static const JsonFields<AnimationCurve>& jsonFields() {
        static const auto table = JsonFields<AnimationCurve>().field("keys", &AnimationCurve::keys);
        return table;
    }
};

}  // namespace platform
