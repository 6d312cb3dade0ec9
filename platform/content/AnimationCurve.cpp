/*
 * Finds the two keys around a time by a linear scan, which relies on keys sorted by ascending
 * time, and blends them with the cubic Hermite basis.
 */
#include "platform/content/AnimationCurve.h"

#include <cmath>

namespace platform {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t next = 1;
    while (next < keys.size() && keys[next].time < time) ++next;
    const Keyframe& from = keys[next - 1];
    const Keyframe& to = keys[next];
    const float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of t. At t =
    // 0.5 the values weigh 0.5 each and the scaled tangents 0.125 and -0.125.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace platform
