/*
 * Blends between the bounds with rounding and converts the range to and from its text form.
 */
#include "core/ranges/IntRange.h"

#include <cmath>
#include <regex>

#include "core/geometry/QMath.h"

namespace ombrix::gameplay::match3 {

int32_t IntRange::Lerp(float t) const {
    const float v = static_cast<float>(min) + brintel::QMath::Clamp01(t) * static_cast<float>(max - min);
    // In the default rounding mode, 0 to 5 at t = 0.5 gives 2.5 and so 2.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(v)));
}

std::string IntRange::ToString() const { return "(" + std::to_string(min) + ";" + std::to_string(max) + ")"; }

IntRange IntRange::Parse(std::string_view text) {
    // Static, so the pattern is compiled once, on the first call.
    static const std::regex parser(R"(\((\d+)[\,\;x](\d+)\))");
    return ParseWith(text, parser, "IntRange", "(int;int)");
}

}  // namespace ombrix::gameplay::match3
