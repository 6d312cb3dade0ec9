/*
 * Blends, adds and scales colours channel by channel in float, alpha included, and converts them
 * to and from bytes. The arithmetic does not clamp, so intermediate results may leave 0..1 until
 * FromColor brings them back into range. Equality is tolerant for the float type and exact for the
 * byte type.
 */
#pragma once
// The engine's colour types: Color with four float channels (nominally 0..1, not clamped) and
// Color32 with four bytes.
#include <cstdint>

#include "platform/base/Mathf.h"

namespace platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Three channels alone make an opaque colour, whereas a default-constructed one has alpha 0
    // and equals clear().
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // The engine compares colours like 4-vectors: nearly equal counts as equal.
    bool operator==(Color o) const {
        const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
        // The squared distance is compared, which avoids a root: colours closer than about 0.00001
        // are equal. One channel off by 0.001 gives 0.000001 and counts as different.
        return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
    }
    bool operator!=(Color o) const { return !(*this == o); }
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are clamped to 0..1 and rounded (ties to even) to bytes.
    static Color32 FromColor(Color c) {
        // Clamping comes first because converting a float outside the byte range is undefined. For
        // example 0.5 becomes 127.5 and rounds to 128.
        auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(v) * 255.0f)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

}  // namespace platform
