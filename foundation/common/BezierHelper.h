#pragma once
// The point of a quadratic curve, for flying effects and arrows. t is not clamped.
#include "platform/base/Vector.h"

namespace ombrix::utilities::common {

class BezierHelper {
public:
    static platform::Vector2 QuadraticBezier(platform::Vector2 point0, platform::Vector2 point1,
                                             platform::Vector2 point2, float t) {
        const float u = 1.0f - t;
        return {u * u * point0.x + 2.0f * u * t * point1.x + t * t * point2.x,
                u * u * point0.y + 2.0f * u * t * point1.y + t * t * point2.y};
    }
};

}  // namespace ombrix::utilities::common
