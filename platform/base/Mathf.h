/*
 * Stateless float and integer helpers, most of the more involved ones built from the simpler ones.
 * Repeat wraps a value into a range and carries PingPong, DeltaAngle and LerpAngle, so its
 * handling of negative input decides theirs. The trigonometric functions take or return radians,
 * while the two angle helpers work in degrees.
 */
#pragma once
// The engine's single-precision math helpers, with the engine's own edge behaviour
// (Approximately's relative epsilon, Repeat and PingPong over negative input, Round to even).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive subnormal float, as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f) { return std::fabs(f); }
    static int32_t Abs(int32_t v) { return v < 0 ? -v : v; }
    // Zero counts as positive and gives 1, not 0.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Ties go to the even neighbour, as in the engine.
    static float Round(float f) { return std::nearbyint(f); }
    // Floors before the cast, which alone would cut toward zero: -1.5 gives -2, not -1.
    static int32_t FloorToInt(float f) { return static_cast<int32_t>(std::floor(f)); }
    static int32_t CeilToInt(float f) { return static_cast<int32_t>(std::ceil(f)); }
    static int32_t RoundToInt(float f) { return static_cast<int32_t>(std::nearbyint(f)); }

    // A NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    static int32_t Clamp(int32_t v, int32_t min, int32_t max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends would divide by zero, so they give 0.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Flooring makes negative input wrap upward: Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // catches rounding that would leave the range.
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // For t = 5 and length 3, the wrap over 6 keeps 5, and 3 - |5 - 3| gives 1, on the way
        // back down.
        return length - Abs(t - length);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing exactly on the target prevents overshoot. A negative maxDelta moves away from
        // it.
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The weight 3t² - 2t³ is flat at both ends; t = 0.25 gives 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        // Takes the shorter way round: from 10 to 350 the wrap gives 340, which becomes -20.
        // Exactly 180 stays positive.
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        // The result is not wrapped: from 350 to 10 with t = 1 it is 370.
        return a + delta * Clamp01(t);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude, about 0.001 at 1000; the Epsilon term
        // keeps it above zero, so 0 matches 0.
        return Abs(b - a) < Max(1e-06f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
};

}  // namespace platform
