/*
 * Maps a progress value t to an eased value through stateless static functions. Evaluate picks the
 * curve by its enumerator, and Ease is the same call with the arguments swapped. The polynomial
 * curves send 0 to 0 and 1 to 1, and their InOut forms change formula at t = 0.5, where both
 * halves meet at 0.5.
 */
#pragma once
// The sixteen timing curves of the presentation's movements and highlights; t is not clamped.
#include <cstdint>

namespace ombrix::gameplay::match3 {

struct EasingFunctions {
    enum class Easing : int32_t {
        Linear = 0,
        InQuad = 1,
        OutQuad = 2,
        InOutQuad = 3,
        InCubic = 4,
        OutCubic = 5,
        InOutCubic = 6,
        InQuart = 7,
        OutQuart = 8,
        InOutQuart = 9,
        InQuint = 10,
        OutQuint = 11,
        InOutQuint = 12,
        InElastic = 13,
        OutElastic = 14,
        InOutElastic = 15,
    };

    // A type outside the enumeration leaves t unchanged.
    static float Evaluate(Easing type, float t);
    static float Ease(float t, Easing type) { return Evaluate(type, t); }

    static float Linear(float t) { return t; }
    static float InQuad(float t) { return t * t; }
    static float OutQuad(float t) { return (2 - t) * t; }
    // The halves mirror each other: t = 0.25 gives 0.125, and t = 0.75 gives (4 - 1.5) * 0.75 - 1
    // = 0.875.
    static float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }
    static float InCubic(float t) { return t * t * t; }
    static float OutCubic(float t) {
        const float u = t - 1;
        return u * u * u + 1;
    }
    static float InOutCubic(float t) {
        if (t < 0.5f) return 4 * t * t * t;
        const float u = t - 1;
        return 4 * u * u * u + 1;
    }
    static float InQuart(float t) { return t * t * t * t; }
    // An even power of u is positive, so it is subtracted from 1, where the odd powers are added;
    // t = 0.5 gives 1 - 0.0625 = 0.9375.
    static float OutQuart(float t) {
        const float u = t - 1;
        return 1 - u * u * u * u;
    }
    static float InOutQuart(float t) {
        if (t < 0.5f) return 8 * t * t * t * t;
        const float u = t - 1;
        return 1 - 8 * u * u * u * u;
    }
    static float InQuint(float t) { return t * t * t * t * t; }
    static float OutQuint(float t) {
        const float u = t - 1;
        return u * u * u * u * u + 1;
    }
    static float InOutQuint(float t) {
        if (t < 0.5f) return 16 * t * t * t * t * t;
        const float u = t - 1;
        return 16 * u * u * u * u * u + 1;
    }
    static float InElastic(float t);
    static float OutElastic(float t);
    static float InOutElastic(float t);
};

}  // namespace ombrix::gameplay::match3
