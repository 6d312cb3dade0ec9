/*
 * Two accumulators, one for numbers and one for points, that widen a minimum and a maximum with
 * each Set. Clear starts them from inverted extremes, so the first value fed becomes both bounds.
 * Set does this by itself on a fresh detector, and an explicit Clear makes a used one ready for
 * another pass.
 */
#pragma once
// Running minimum and maximum, as value types so the mesh passes measure without collections.
#include <algorithm>
#include <limits>

#include "core/ranges/FloatRange.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

struct BoundDetector {
    float min = 0.0f;
    float max = 0.0f;
    bool initialized = false;

    void Clear() {
        min = std::numeric_limits<float>::max();
        // Negated max, since numeric_limits<float>::min() is a tiny positive number: feeding only
        // -3 must leave max at -3.
        max = -std::numeric_limits<float>::max();
        initialized = true;
    }
    void Set(float value) {
        if (!initialized) Clear();
        min = std::min(min, value);
        max = std::max(max, value);
    }
    // Ordered even when nothing was fed (min still above max).
    FloatRange GetBound() const { return FloatRange(min, max); }
};

struct BoundDetector2D {
    platform::Vector2 min;
    platform::Vector2 max;
    bool initialized = false;

    void Clear() {
        constexpr float big = std::numeric_limits<float>::max();
        min = {big, big};
        max = {-big, -big};
        initialized = true;
    }
    void Set(platform::Vector2 point) {
        if (!initialized) Clear();
        min = platform::Vector2::Min(min, point);
        max = platform::Vector2::Max(max, point);
    }
    // Two opposite corners are enough, and a negative width or height still widens the bounds
    // correctly.
    void Set(const platform::Rect& rect) {
        Set(platform::Vector2(rect.x, rect.y));
        Set(platform::Vector2(rect.x + rect.width, rect.y + rect.height));
    }
    platform::Rect GetBound() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

}  // namespace ombrix::gameplay::match3
