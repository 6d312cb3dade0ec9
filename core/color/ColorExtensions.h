#pragma once
// Colour operations of the presentation: products, alpha, brightness, saturation, overlay and
// the eight-digit hexadecimal text (RRGGBBAA).
#include <string>
#include <string_view>

#include "core/color/HSBColor.h"
#include "platform/base/Color.h"

namespace ombrix::gameplay::match3 {

struct ColorExtensions {
    static platform::Color Multiply(const platform::Color& c, const platform::Color& c2);
    static platform::Color32 Multiply(const platform::Color32& c, const platform::Color32& c2);
    static platform::Color Transparent(platform::Color c, float alpha) {
        c.a = alpha;
        return c;
    }
    static platform::Color32 Transparent(platform::Color32 c, uint8_t alpha) {
        c.a = alpha;
        return c;
    }
    static platform::Color TransparentMultiply(platform::Color c, float alpha) {
        c.a *= alpha;
        return c;
    }
    static float GetBrightness(const platform::Color& c);
    // Sets the mean of r, g and b (not the largest) to the brightness.
    static platform::Color Brightness(const platform::Color& c, float brightness);
    static float GetSaturate(const platform::Color& c);
    static platform::Color MultiplySaturation(const platform::Color& c, float saturation);
    // The second argument chooses the branch.
    static float Overlay(float a, float b) { return b < 0.5f ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); }
    static platform::Color Overlay(const platform::Color& a, const platform::Color& b);
    static platform::Color OverlayNatural(const platform::Color& a, const platform::Color& b);
    static HSBColor ToHSB(const platform::Color& c) { return HSBColor::FromColor(c); }
    static std::string ToHex(const platform::Color& c);
    // Opaque white for a text that is not eight hexadecimal digits (more are ignored).
    static platform::Color FromHex(std::string_view text);
};

}  // namespace ombrix::gameplay::match3
