/*
 * Works back from a discounted price to the advertised one: check the percentage, divide, then
 * keep a whole result or go a cent below its whole part.
 */
#include "store/PriceBeforeDiscount.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/base/Log.h"

namespace ombrix::store {

namespace {

// Below a cent: whatever remains of a whole price after the division's rounding.
constexpr float kCent = 0.01f;
constexpr float kPercent = 100.0f;

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    // The comparison is strict, so the tiny floor on the tolerance is what makes 0 equal to 0.
    return std::fabs(b - a) < tolerance;
}

std::optional<float> GetPriceBeforeDiscount(float discountPercentage, float price) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(discountPercentage >= 0.0f && discountPercentage < kPercent)) {
        platform::Log::error("PriceBeforeDiscount | A discount of " + std::to_string(discountPercentage) +
                             " % has no price before it; none is shown.");
        return std::nullopt;
    }
    const float before = price / (1.0f - discountPercentage / kPercent);
    const float whole = std::floor(before);
    if (Approximately(before - whole, 0.0f)) return before;
    return whole - kCent;
}

}  // namespace ombrix::store
