/*
 * Blends between the bounds and converts the range to and from its text form.
 */
#include "core/ranges/FloatRange.h"

#include <regex>

#include "core/extensions/ExtensionString.h"
#include "core/geometry/QMath.h"

namespace ombrix::gameplay::match3 {

// For 2 to 6, t = 0.25 gives 3, and t = 2 is clamped to give 6.
float FloatRange::Lerp(float t) const { return min + brintel::QMath::Clamp01(t) * (max - min); }

std::string FloatRange::ToString() const {
    using brintel::extensions::ExtensionString;
    return "(" + ExtensionString::TextOf(min) + ";" + ExtensionString::TextOf(max) + ")";
}

FloatRange FloatRange::Parse(std::string_view text) {
    // Accepts ".5" but neither a sign nor a bare trailing point as in "1.".
    static const std::regex parser(R"(\((\d*\.?\d+)[\,\;x](\d*\.?\d+)\))");
    return ParseWith(text, parser, "FloatRange", "(float;float)");
}

}  // namespace ombrix::gameplay::match3
