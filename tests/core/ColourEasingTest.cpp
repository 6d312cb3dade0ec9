/*
 * Checks easing curves, HSB conversion, hex text, colour arithmetic and gradients against values
 * worked out by hand. Exact comparison is used where floats represent the result precisely, and a
 * tolerance where trigonometry or division rounds. Out-of-range input gets its own cases, since
 * the helpers variously clamp, wrap, pass it through or fall back to a fixed colour.
 */
#include <gtest/gtest.h>

#include "core/color/ColorExtensions.h"
#include "core/color/HSBColor.h"
#include "core/geometry/EasingFunctions.h"
#include "core/ranges/ColorRange.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using platform::Color;
using platform::Color32;
using E = EasingFunctions::Easing;

TEST(Easing, KnownValues) {
    // The first half of InOutQuad is 2 * t * t, so 0.25 gives 0.125. OutCubic is 1 - 0.75^3 =
    // 0.578125.
    EXPECT_EQ(EasingFunctions::Ease(0.25f, E::InOutQuad), 0.125f);
    EXPECT_EQ(EasingFunctions::Ease(0.25f, E::OutCubic), 0.578125f);
    EXPECT_EQ(EasingFunctions::Evaluate(E::InElastic, 0.0f), 0.0f);
    EXPECT_EQ(EasingFunctions::Evaluate(E::InElastic, 1.0f), 1.0f);
    // An undefined curve behaves as linear and returns the time unchanged.
    EXPECT_EQ(EasingFunctions::Evaluate(static_cast<E>(99), 0.3f), 0.3f);
    EXPECT_EQ(EasingFunctions::InOutElastic(1.5f), 1.0f);
    EXPECT_EQ(EasingFunctions::InOutElastic(-0.5f), 0.0f);
    EXPECT_NEAR(EasingFunctions::InOutElastic(0.5f), 0.5f, 1e-6f);
    // Decays toward 0 just before its end, unlike a mirrored OutElastic.
    EXPECT_NEAR(EasingFunctions::InElastic(0.999f), 0.001f, 0.001f);
}

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i <= 15; ++i) {
        const auto type = static_cast<E>(i);
        EXPECT_NEAR(EasingFunctions::Evaluate(type, 0.0f), 0.0f, 1e-6f) << i;
        EXPECT_NEAR(EasingFunctions::Evaluate(type, 1.0f), 1.0f, 1e-6f) << i;
    }
    EXPECT_EQ(EasingFunctions::InOutQuart(0.25f), 8 * 0.25f * 0.25f * 0.25f * 0.25f);
    EXPECT_EQ(EasingFunctions::OutQuint(0.5f), 1 - 0.03125f);
}

TEST(HSBColor, ConversionsBothWays) {
    const auto yellow = HSBColor::FromColor({1, 1, 0, 1});
    EXPECT_FLOAT_EQ(yellow.Hue(), 60.0f / 360.0f);
    EXPECT_EQ(yellow.Saturation(), 1.0f);
    EXPECT_EQ(yellow.Brightness(), 1.0f);
    const auto black = HSBColor::FromColor({-1, -2, 0, 0.4f});
    EXPECT_EQ(black.Hue(), 0.0f);
    EXPECT_EQ(black.Brightness(), 0.0f);
    EXPECT_EQ(black.Alpha(), 0.4f);

    const Color red = HSBColor(1.0f, 1.0f, 1.0f).ToColor();
    EXPECT_EQ(red.r, 1.0f);
    EXPECT_EQ(red.g, 0.0f);
    EXPECT_EQ(red.b, 0.0f);
    // A hue above 1 given to the constructor isn't wrapped to 0.2. It falls outside the colour
    // sectors and all three channels are 0.
    const Color beyond = HSBColor(1.2f, 1.0f, 1.0f).ToColor();
    EXPECT_EQ(beyond.r + beyond.g + beyond.b, 0.0f);

    for (const Color c : {Color(0.2f, 0.6f, 0.4f, 1), Color(0.9f, 0.1f, 0.5f, 0.5f), Color(0.3f, 0.3f, 0.8f, 1)}) {
        const Color back = HSBColor::FromColor(c).ToColor();
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
        EXPECT_EQ(back.a, c.a);
    }
    // Smoothing bends the one interpolated channel through InOutQuad.
    const Color smoothed = HSBColor(30.0f / 360.0f, 1.0f, 1.0f).ToColor(true);
    EXPECT_FLOAT_EQ(smoothed.g, HSBColor::Smooth(0.5f));
}

TEST(HSBColor, SettersClampAndWrapHue) {
    HSBColor c;
    // The two ends differ: 1.25 wraps to 0.25, while -0.25 is clamped to 0 and doesn't become
    // 0.75.
    c.Hue(1.25f);
    EXPECT_EQ(c.Hue(), 0.25f);
    c.Hue(-0.25f);
    EXPECT_EQ(c.Hue(), 0.0f);
    c.Saturation(3.0f);
    EXPECT_EQ(c.Saturation(), 1.0f);
}

TEST(HSBColor, LerpTakesTheShorterArc) {
    const auto red = HSBColor::FromColor({1, 0, 0, 1});
    const auto blue = HSBColor::FromColor({0, 0, 1, 1});
    // Red lies at 0 and blue at 240 degrees. The short way is 120 degrees through 360, so the
    // midpoint is 300 and not 120, in either direction.
    EXPECT_NEAR(HSBColor::Lerp(red, blue, 0.5f).Hue(), 300.0f / 360.0f, 1e-6f);
    EXPECT_NEAR(HSBColor::Lerp(blue, red, 0.5f).Hue(), 300.0f / 360.0f, 1e-6f);
    // With zero brightness a hue has no visible meaning, so the result takes the other colour's
    // hue even at t = 0.1.
    const HSBColor dark(0.5f, 0.5f, 0.0f);
    EXPECT_EQ(HSBColor::Lerp(dark, blue, 0.1f).Hue(), blue.Hue());
    EXPECT_EQ(HSBColor::Lerp(red, blue, 2.0f).Brightness(), 1.0f);
}

TEST(ColorExtensions, HexTable) {
    EXPECT_EQ(ColorExtensions::ToHex({1, 0.5f, 0, 1}), "FF8000FF");
    EXPECT_EQ(ColorExtensions::ToHex({0, 0, 0, 0}), "00000000");
    const Color c = ColorExtensions::FromHex("FF8000FF");
    EXPECT_EQ(c.r, 1.0f);
    // 0.5 * 255 = 127.5 is written as 80, which is 128, so reading it back gives 128 / 255 and not
    // 0.5.
    EXPECT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(ColorExtensions::ToHex(ColorExtensions::FromHex("12ab34cd")), "12AB34CD");
    // Wrong length, no text, a letter outside the hex digits, and a sign that a number parser
    // might accept: each gives opaque white.
    for (const char* bad : {"FF8000", "", "FF80G0FF", "+F8000FF"}) {
        const Color w = ColorExtensions::FromHex(bad);
        EXPECT_TRUE(w.r == 1 && w.g == 1 && w.b == 1 && w.a == 1) << bad;
    }
}

TEST(ColorExtensions, Arithmetic) {
    EXPECT_EQ(ColorExtensions::Multiply(Color32(255, 255, 255, 255), Color32(255, 255, 255, 255)),
              Color32(255, 255, 255, 255));
    // Channels multiply as fractions of 255, so 10 * 10 / 255 drops to 0 and 255 * 128 / 255 stays
    // 128.
    EXPECT_EQ(ColorExtensions::Multiply(Color32(255, 0, 10, 255), Color32(128, 9, 10, 0)), Color32(128, 0, 0, 0));
    // Black has no channel ratios to scale, so it becomes a grey of the requested brightness.
    const Color grey = ColorExtensions::Brightness({0, 0, 0, 0.3f}, 0.5f);
    EXPECT_EQ(grey.r, 0.5f);
    EXPECT_EQ(grey.a, 0.3f);
    const Color lit = ColorExtensions::Brightness({0.2f, 0.4f, 0.6f, 1}, 0.8f);
    EXPECT_FLOAT_EQ((lit.r + lit.g + lit.b) / 3, 0.8f);
    // Saturation here is the plain spread of the channels, 0.6 - 0.2, not divided by the largest.
    EXPECT_FLOAT_EQ(ColorExtensions::GetSaturate({0.2f, 0.4f, 0.6f, 1}), 0.4f);
    const Color flat = ColorExtensions::MultiplySaturation({0.2f, 0.4f, 0.6f, 1}, 0);
    // Removing saturation lifts red to the largest channel, 0.6, and not to the mean, 0.4.
    EXPECT_EQ(flat.r, 0.6f);
    // A base of 0.5 is neutral in an overlay: the other value comes back unchanged.
    EXPECT_EQ(ColorExtensions::Overlay(0.5f, 0.25f), 0.25f);
    EXPECT_EQ(ColorExtensions::Overlay(0.5f, 0.75f), 0.75f);
    EXPECT_EQ(ColorExtensions::TransparentMultiply({1, 1, 1, 0.5f}, 0.5f).a, 0.25f);
}

TEST(ColorRange, GradientHasBothEnds) {
    const ColorRange range(Color(1, 0, 0, 0.5f), Color(0, 0, 1, 1));
    const auto g = range.ToGradient();
    ASSERT_EQ(g.colorKeys().size(), 2u);
    EXPECT_EQ(g.colorKeys()[1].color, Color(0, 0, 1, 1));
    EXPECT_EQ(g.alphaKeys()[0].alpha, 0.5f);
    EXPECT_EQ(g.alphaKeys()[1].time, 1.0f);
}

}  // namespace velmora_test
