/*
 * Grows a box around the points and rectangles given to Set, then hands it out as a corner and a
 * size.
 */
#pragma once
// Running minimum and maximum, as value types so the mesh passes measure without collections.
#include <limits>

#include "platform/base/Rect.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

struct BoundDetector2D {
    platform::Vector2 min;
    platform::Vector2 max;
    bool initialized = false;

    void Clear() {
        // The limits start inverted, so the first point replaces both: after Set of (2, 3) min and
        // max are (2, 3).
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
    void Set(const platform::Rect& rect) {
        Set(platform::Vector2(rect.x, rect.y));
        Set(platform::Vector2(rect.x + rect.width, rect.y + rect.height));
    }
    // Describes a real area only after at least one Set since the last Clear.
    platform::Rect GetBound() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

}  // namespace ombrix::gameplay::match3
