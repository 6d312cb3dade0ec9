/*
 * Works on RGBA colours channel by channel, without clamping float results, and converts them to
 * and from hex text. GetBrightness, the largest channel, is the anchor for GetSaturate,
 * MultiplySaturation and OverlayNatural, which chains an overlay with a saturation change. Alpha
 * passes unchanged through brightness and saturation changes but is multiplied and overlaid like a
 * colour channel.
 */
#include "core/color/ColorExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/geometry/QMath.h"

namespace ombrix::gameplay::match3 {

using brintel::QMath;
using platform::Color;
using platform::Color32;

Color ColorExtensions::Multiply(const Color& c, const Color& c2) {
    return {c.r * c2.r, c.g * c2.g, c.b * c2.b, c.a * c2.a};
}

Color32 ColorExtensions::Multiply(const Color32& c, const Color32& c2) {
    auto product = [](uint8_t x, uint8_t y) {
        // Rounds to nearest: 200 and 128 give 100.39, so 100. The quotient cannot exceed 255, so
        // the cast fits.
        return static_cast<uint8_t>(std::nearbyint(static_cast<double>(x) * y / 255.0));
    };
    return {product(c.r, c2.r), product(c.g, c2.g), product(c.b, c2.b), product(c.a, c2.a)};
}

float ColorExtensions::GetBrightness(const Color& c) { return std::max(c.r, std::max(c.g, c.b)); }

Color ColorExtensions::Brightness(const Color& c, float brightness) {
    const float v = QMath::Clamp01(brightness);
    const float mean = (c.r + c.g + c.b) / 3;
    if (mean == 0) return {v, v, v, c.a};
    // Keeps the channel ratios, which can push one past 1: pure red at 0.5 has mean 1/3 and gets r
    // = 1.5.
    return {c.r * v / mean, c.g * v / mean, c.b * v / mean, c.a};
}

// An absolute spread, not divided by the largest channel: (0.5, 0.25, 0.25) gives 0.25, where
// HSBColor's saturation is 0.5.
float ColorExtensions::GetSaturate(const Color& c) { return GetBrightness(c) - std::min(c.r, std::min(c.g, c.b)); }

Color ColorExtensions::MultiplySaturation(const Color& c, float saturation) {
    const float M = GetBrightness(c);
    return {M - (M - c.r) * saturation, M - (M - c.g) * saturation, M - (M - c.b) * saturation, c.a};
}

Color ColorExtensions::Overlay(const Color& a, const Color& b) {
    return {Overlay(a.r, b.r), Overlay(a.g, b.g), Overlay(a.b, b.b), Overlay(a.a, b.a)};
}

Color ColorExtensions::OverlayNatural(const Color& a, const Color& b) {
    // Full saturation when b's brightness is 0.5, falling to 0 (grey) at 0 or 1.
    const float k = 1 - 2 * std::fabs(GetBrightness(b) - 0.5f);
    return MultiplySaturation(Overlay(a, b), k);
}

std::string ColorExtensions::ToHex(const Color& c) {
    // Not clamped: an out-of-range channel prints as its 32-bit two's complement.
    auto channel = [](float v) {
        return fmt::format(
            "{:02X}", static_cast<uint32_t>(static_cast<int32_t>(std::nearbyint(static_cast<double>(v * 255.0f)))));
    };
    return channel(c.r) + channel(c.g) + channel(c.b) + channel(c.a);
}

Color ColorExtensions::FromHex(std::string_view text) {
    if (text.size() < 8) return Color::white();
    float channels[4];
    for (size_t i = 0; i < 4; ++i) {
        const char* first = text.data() + i * 2;
        int value = 0;
        const auto result = std::from_chars(first, first + 2, value, 16);
        // The end pointer check rejects half-read pairs such as "1G", where parsing stops after
        // one digit.
        if (result.ec != std::errc() || result.ptr != first + 2) return Color::white();
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace ombrix::gameplay::match3
