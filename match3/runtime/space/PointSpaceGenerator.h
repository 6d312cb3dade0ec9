#pragma once
// Scatters points in the plane by growing them from seeds at random distances while keeping a
// minimum spacing, and fits or turns a point set.
#include <optional>
#include <string_view>
#include <vector>

#include "core/random/QRandom.h"
#include "core/ranges/FloatRange.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

struct PointSpaceGenerator {
    struct Point {
        platform::Vector2 position;
        int childs = 0;
    };

    // Tries per new point before the space counts as full; the points grown so far are then
    // the answer (fewer than asked for).
    static constexpr int kMaxAttempts = 1000;

    static std::vector<platform::Vector2> GeneratePoints(const std::vector<platform::Vector2>& existed, int count,
                                                         int relax, int inheriting, const FloatRange& distanceRange,
                                                         brintel::utilities::QRandom* random = nullptr,
                                                         brintel::utilities::QRandom::Key key = std::nullopt);
    // An empty point set is an argument error.
    static std::vector<platform::Vector2> PutIntoRect(const std::vector<platform::Vector2>& points,
                                                      const platform::Rect& rect);
    static std::vector<platform::Vector2> AlignToVector(const std::vector<platform::Vector2>& points,
                                                        platform::Vector2 vector);
};

}  // namespace ombrix::gameplay::match3
