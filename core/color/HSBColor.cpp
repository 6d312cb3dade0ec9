/*
 * Converts between RGB and hue, saturation and brightness, and blends colours in that space. Hue
 * is stored as a fraction of a turn, while FromColor, ToColor and Lerp calculate in degrees and
 * convert at their edges. The setters clamp, but results built through the constructor are stored
 * as computed, so ToColor clamps its RGB channels at the end.
 */
#include "core/color/HSBColor.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/ExtensionString.h"
#include "core/geometry/QMath.h"

namespace ombrix::gameplay::match3 {

using brintel::QMath;

// Only the fraction survives, so 1.25 becomes 0.25 and exactly 1 becomes 0.
void HSBColor::Hue(float value) { _h = QMath::Clamp01(value - std::trunc(value)); }
void HSBColor::Saturation(float value) { _s = QMath::Clamp01(value); }
void HSBColor::Brightness(float value) { _b = QMath::Clamp01(value); }
void HSBColor::Alpha(float value) { _a = QMath::Clamp01(value); }

HSBColor HSBColor::FromColor(const platform::Color& c) {
    const float M = std::max(c.r, std::max(c.g, c.b));
    // Leaves before the division by M below; black gets hue and saturation 0.
    if (M <= 0) return {0, 0, 0, c.a};
    const float m = std::min(c.r, std::min(c.g, c.b));
    const float d = M - m;
    float degrees = 0;
    if (M > m) {
        if (c.g == M) {
            degrees = 60 * (c.b - c.r) / d + 120;
        } else if (c.b == M) {
            degrees = 60 * (c.r - c.g) / d + 240;
        } else {
            // Red is largest here; with blue above green the angle would be negative, so a turn is
            // added: (1, 0, 0.5) gives -30 + 360 = 330.
            degrees = 60 * (c.g - c.b) / d + (c.g < c.b ? 360.0f : 0.0f);
        }
        if (degrees < 0) degrees += 360;
    }
    return {degrees / 360, d / M, M, c.a};
}

platform::Color HSBColor::ToColor(const HSBColor& hsb, bool smooth) {
    const float v = hsb._b;
    float r = v, g = v, b = v;
    if (hsb._s != 0) {
        const float C = v * hsb._s;
        const float m = v - C;
        const float H = hsb._h * 360;
        // Takes the distance in degrees, 0 to 60, from the sector edge where the channel equals m,
        // and climbs to v. At full saturation and brightness, H = 30 gives 0.5. Smoothing bends
        // the finished channel, not the distance.
        auto rise = [&](float x) {
            const float channel = m + x * C / 60;
            return smooth ? Smooth(channel) : channel;
        };
        if (H < 60) {
            r = v;
            g = rise(H);
            b = m;
        } else if (H < 120) {
            r = rise(120 - H);
            g = v;
            b = m;
        } else if (H < 180) {
            r = m;
            g = v;
            b = rise(H - 120);
        } else if (H < 240) {
            r = m;
            g = rise(240 - H);
            b = v;
        } else if (H < 300) {
            r = rise(H - 240);
            g = m;
            b = v;
        } else if (H <= 360) {
            r = v;
            g = m;
            b = rise(360 - H);
        } else {
            // Reached by a hue above 1, which the constructor lets through.
            r = g = b = 0;
        }
    }
    return {QMath::Clamp01(r), QMath::Clamp01(g), QMath::Clamp01(b), hsb._a};
}

HSBColor HSBColor::Lerp(const HSBColor& a, const HSBColor& b, float t) {
    t = QMath::Clamp01(t);
    float h = 0, s = 0;
    // Black carries no useful hue or saturation, so the other end supplies both and the blend
    // changes only brightness and alpha.
    if (a._b == 0) {
        h = b._h;
        s = b._s;
    } else if (b._b == 0) {
        h = a._h;
        s = a._s;
    } else {
        s = a._s + (b._s - a._s) * t;
        if (a._s == 0) {
            h = b._h;
        } else if (b._s == 0) {
            h = a._h;
        } else {
            const float h0 = a._h * 360, h1 = b._h * 360;
            // Wraps the difference into 0..360, then takes the shorter way round: from 350 to 10
            // the raw -340 becomes 20, and t = 0.75 gives 365, brought back to 5.
            float d = QMath::Clamp((h1 - h0) - 360 * std::floor((h1 - h0) / 360), 0.0f, 360.0f);
            if (d > 180) d -= 360;
            float deg = h0 + d * t;
            while (deg < 0) deg += 360;
            while (deg > 360) deg -= 360;
            h = deg / 360;
        }
    }
    return {h, s, a._b + (b._b - a._b) * t, a._a + (b._a - a._a) * t};
}

std::string HSBColor::ToString() const {
    using brintel::extensions::ExtensionString;
    return "H:" + ExtensionString::TextOf(_h) + " S:" + ExtensionString::TextOf(_s) +
           " B:" + ExtensionString::TextOf(_b);
}

}  // namespace ombrix::gameplay::match3
