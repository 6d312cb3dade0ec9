/*
 * Interpolates between min and max, and turns a range into text and back.
 */
#include "core/FloatRange.h"

#include <regex>

#include "core/ExtensionString.h"
#include "core/QMath.h"

namespace ombrix::gameplay::match3 {

float FloatRange::Lerp(float t) const { return min + brintel::QMath::Clamp01(t) * (max - min); }

std::string FloatRange::ToString() const {
    using brintel::extensions::ExtensionString;
    return "(" + ExtensionString::TextOf(min) + ";" + ExtensionString::TextOf(max) + ")";
}

FloatRange FloatRange::Parse(std::string_view text) {
    // Matches two unsigned numbers such as 12 or .5, separated by a comma, a semicolon (as
    // ToString writes) or an x.
    static const std::regex parser(R"(\((\d*\.?\d+)[\,\;x](\d*\.?\d+)\))");
    return ParseWith(text, parser, "FloatRange", "(float;float)");
}

}  // namespace ombrix::gameplay::match3
