#pragma once
// A colour as hue (a fraction of a full turn), saturation, brightness and alpha, for the
// presentation's colour arithmetic.
#include <string>

#include "core/geometry/EasingFunctions.h"
#include "platform/base/Color.h"

namespace ombrix::gameplay::match3 {

struct HSBColor {
    float _h = 0.0f;
    float _s = 0.0f;
    float _b = 0.0f;
    float _a = 0.0f;

    HSBColor() = default;
    // Stored unchanged, unclamped.
    HSBColor(float h, float s, float b, float a = 1.0f) : _h(h), _s(s), _b(b), _a(a) {}
    explicit HSBColor(const platform::Color& colour) : HSBColor(FromColor(colour)) {}

    float Hue() const { return _h; }
    float Saturation() const { return _s; }
    float Brightness() const { return _b; }
    float Alpha() const { return _a; }
    // Keeps the fraction of the turn; a negative hue becomes 0 rather than wrapping.
    void Hue(float value);
    void Saturation(float value);
    void Brightness(float value);
    void Alpha(float value);

    static HSBColor FromColor(const platform::Color& colour);
    static platform::Color ToColor(const HSBColor& hsb, bool smooth = false);
    platform::Color ToColor(bool smooth = false) const { return ToColor(*this, smooth); }
    // The InOutQuad curve.
    static float Smooth(float x) { return EasingFunctions::InOutQuad(x); }
    // Hue along the shorter arc; t clamped to 0..1.
    static HSBColor Lerp(const HSBColor& a, const HSBColor& b, float t);
    std::string ToString() const;
};

}  // namespace ombrix::gameplay::match3
