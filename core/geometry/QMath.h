/*
 * Provides stateless arithmetic for float and int32_t: limiting, interpolation, rounding,
 * wrapping, extremes and trigonometry. The Clamp overloads share one private template that accepts
 * its bounds in either order, and the wrapping functions lean on Clamp to hold their result in
 * range. The three- and four-value Max and Min go through the span forms. Degree and half-turn
 * trigonometry converts the angle first and then calls the radian functions.
 */
#pragma once
// Scalar helpers shared by chip physics, waves, highlights and generators. Everything is in
// single precision like the board's own arithmetic; rounding is ties-to-even.
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace brintel {

struct QMath {
    static constexpr float PI = 3.1415927f;

    static float Sqrt(float x) { return std::sqrt(x); }
    static float Abs(float x) { return x < 0 ? -x : x; }
    // The most negative int stays itself rather than overflowing.
    static int32_t Abs(int32_t x) { return x < 0 && x != INT32_MIN ? -x : x; }
    static int32_t Sign(int32_t x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }
    // NaN gives 0, because both comparisons fail.
    static int32_t Sign(float x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

    static float Clamp(float value, float min, float max) { return clampOrdered(value, min, max); }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) { return clampOrdered(value, min, max); }
    static float ClampMin(float value, float min) { return value < min ? min : value; }
    static int32_t ClampMin(int32_t value, int32_t min) { return value < min ? min : value; }
    static float ClampMax(float value, float max) { return value > max ? max : value; }
    static int32_t ClampMax(int32_t value, int32_t max) { return value > max ? max : value; }
    static float Clamp01(float x) { return x < 0 ? 0.0f : (x > 1 ? 1.0f : x); }

    // time is not limited, so values outside 0..1 extrapolate: Lerp(10, 20, 1.5) is 25. LerpClamp
    // stops at the ends.
    static float Lerp(float a, float b, float time) { return (b - a) * time + a; }
    static float LerpClamp(float a, float b, float time) { return Lerp(a, b, Clamp01(time)); }
    static float Multiply(float value, float multiplier) { return value * multiplier; }

    static float Floor(float x) { return std::floor(x); }
    static float Ceil(float x) { return std::ceil(x); }
    // Rounds toward minus infinity, so -0.5 gives -1 where a bare cast would give 0. The result
    // must fit in int32_t, because the cast is undefined otherwise.
    static int32_t FloorToInt(float x) { return static_cast<int32_t>(std::floor(x)); }
    static int32_t CeilToInt(float x) { return static_cast<int32_t>(std::ceil(x)); }

    // nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives
    // 4.
    static float Round(float x) { return static_cast<float>(std::nearbyint(static_cast<double>(x))); }
    // Rounds to a multiple of step, which must not be zero. Ties go to the even multiple: with
    // step 5, both 7.5 (q = 1.5) and 12.5 (q = 2.5) give 10.
    static float Round(float x, float step) {
        const float q = x / step;
        return static_cast<float>(std::nearbyint(static_cast<double>(q))) * step;
    }
    static int32_t RoundToInt(float x) { return static_cast<int32_t>(std::nearbyint(static_cast<double>(x))); }
    // step must not be zero: the quotient would be infinite or NaN, and casting that to an integer
    // is undefined.
    static int32_t RoundToInt(float x, int32_t step) {
        const float q = x / static_cast<float>(step);
        return step * static_cast<int32_t>(std::nearbyint(static_cast<double>(q)));
    }

    // Floor makes negative values wrap upward: Repeat(-1, 4) is -1 + 4 = 3. Rounding can yield
    // length itself for a tiny negative value, so the range is closed at both ends.
    static float Repeat(float value, float length) {
        return Clamp(value - Floor(value / length) * length, 0.0f, length);
    }
    // The quotient is a float, so for large values it can be off by one; Clamp then holds the
    // result to 0..length, length included. A caller that needs a strict index has to reduce it
    // once more. Example: Repeat(-3, 8) is -3 + 8 = 5.
    static int32_t Repeat(int32_t value, int32_t length) {
        const int32_t r = value - length * FloorToInt(static_cast<float>(value) / static_cast<float>(length));
        return Clamp(r, 0, length);
    }

    static float MoveTowards(float current, float target, float maxStep) {
        // Returning target itself prevents overshoot and rounding drift: from 9 to 10 with a step
        // of 3 the result is exactly 10, while from 2 it is 5.
        if (maxStep >= Abs(target - current)) return target;
        return current + static_cast<float>(Sign(target - current)) * maxStep;
    }

    // On a tie the second argument wins here, but the earliest in the longer forms.
    template <class T>
    static T Max(const T& a, const T& b) {
        return a > b ? a : b;
    }
    template <class T>
    static T Min(const T& a, const T& b) {
        return a < b ? a : b;
    }
    template <class T>
    static T Max(const T& a, const T& b, const T& c) {
        // The braced list is a temporary that lives until the end of this expression. The span
        // form returns a copy, so nothing refers to the list afterwards.
        return Max(std::span<const T>({a, b, c}));
    }
    template <class T>
    static T Max(const T& a, const T& b, const T& c, const T& d) {
        return Max(std::span<const T>({a, b, c, d}));
    }
    template <class T>
    static T Min(const T& a, const T& b, const T& c) {
        return Min(std::span<const T>({a, b, c}));
    }
    template <class T>
    static T Min(const T& a, const T& b, const T& c, const T& d) {
        return Min(std::span<const T>({a, b, c, d}));
    }
    template <class T>
    static T Max(std::span<const T> values) {
        // An empty span gives a value-initialized T, which for numbers is 0 and cannot be told
        // from a real 0.
        if (values.empty()) return T{};
        T best = values[0];
        for (size_t i = 1; i < values.size(); ++i)
            if (values[i] > best) best = values[i];
        return best;
    }
    template <class T>
    static T Min(std::span<const T> values) {
        if (values.empty()) return T{};
        T best = values[0];
        for (size_t i = 1; i < values.size(); ++i)
            if (values[i] < best) best = values[i];
        return best;
    }

    static float DegToRad(float angle) { return angle * 0.01745329f; }
    static float RadToDeg(float angle) { return angle * 57.29578f; }
    // Computed in double and rounded to float once, at the end.
    static float SinRad(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
    static float CosRad(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
    static float TanRad(float angle) { return static_cast<float>(std::tan(static_cast<double>(angle))); }
    static float SinDeg(float angle) { return SinRad(DegToRad(angle)); }
    static float CosDeg(float angle) { return CosRad(DegToRad(angle)); }
    static float TanDeg(float angle) { return TanRad(DegToRad(angle)); }
    // Angles in half turns: 1 is 180 degrees.
    static float SinNatural(float angle) { return SinRad(angle * PI); }
    static float CosNatural(float angle) { return CosRad(angle * PI); }
    static float TanNatural(float angle) { return TanRad(angle * PI); }

private:
    template <class T>
    static T clampOrdered(T value, T min, T max) {
        // Reversed bounds are swapped in the local copies, so Clamp(5, 10, 0) works on 0..10 and
        // returns 5. A NaN value fails both tests below and comes back unchanged.
        if (min > max) std::swap(min, max);
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
};

}  // namespace brintel
