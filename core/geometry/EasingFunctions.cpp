/*
 * Computes the elastic easing curves and maps an Easing value to its curve through one switch.
 * Each elastic curve is a sine wave scaled by a power of two, with the end points answered before
 * the formula runs. Nothing is stored between calls.
 */
#include "core/geometry/EasingFunctions.h"

#include <cmath>

#include "core/geometry/QMath.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr float twoPi = 6.2831855f;

float sinOf(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float pow2(float x) { return static_cast<float>(std::pow(2.0, static_cast<double>(x))); }

}  // namespace

float EasingFunctions::InElastic(float t) {
    if (t == 0 || t == 1) return t;
    return pow2(-10 * t) * sinOf(2 * twoPi * (t + 0.125f));
}

float EasingFunctions::OutElastic(float t) {
    // At t = 1 the formula gives only about 0.999 (1 - 2^-10), so the end point is returned
    // exactly.
    if (t == 0 || t == 1) return t;
    return pow2(-10 * t) * sinOf(2 * twoPi * (t - 0.125f)) + 1;
}

float EasingFunctions::InOutElastic(float t) {
    if (t <= 0 || t >= 1) return brintel::QMath::Clamp01(t);
    const float u = 2 * t - 1;
    // The halves meet at 0.5: at u = 0 this sine would be 1, giving 0.5, and the one below is -1,
    // giving 1 - 0.5.
    if (u < 0) return 0.5f * pow2(10 * u) * sinOf((u + 0.225f) * twoPi / 0.9f);
    return 0.5f * pow2(-10 * u) * sinOf((u - 0.225f) * twoPi / 0.9f) + 1;
}

float EasingFunctions::Evaluate(Easing type, float t) {
    switch (type) {
        case Easing::Linear: return Linear(t);
        case Easing::InQuad: return InQuad(t);
        case Easing::OutQuad: return OutQuad(t);
        case Easing::InOutQuad: return InOutQuad(t);
        case Easing::InCubic: return InCubic(t);
        case Easing::OutCubic: return OutCubic(t);
        case Easing::InOutCubic: return InOutCubic(t);
        case Easing::InQuart: return InQuart(t);
        case Easing::OutQuart: return OutQuart(t);
        case Easing::InOutQuart: return InOutQuart(t);
        case Easing::InQuint: return InQuint(t);
        case Easing::OutQuint: return OutQuint(t);
        case Easing::InOutQuint: return InOutQuint(t);
        case Easing::InElastic: return InElastic(t);
        case Easing::OutElastic: return OutElastic(t);
        case Easing::InOutElastic: return InOutElastic(t);
    }
    // A value outside the listed cases leaves t unchanged.
    return t;
}

}  // namespace ombrix::gameplay::match3
