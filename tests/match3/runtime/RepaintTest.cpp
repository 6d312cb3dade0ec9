/*
 * Checks how a repaint component mixes a new colour with the one its target already has, first for
 * a single component and then for a whole object tree. Each test builds a detached object, puts
 * the coloured part and the repaint side by side, paints, and reads the part's colour straight
 * back. No frame runs in between, so the result has to be in place when the call returns. A
 * repaint whose part is missing does nothing and reports a zero colour.
 */
#include <gtest/gtest.h>

#include "match3/runtime/anim/Repaint.h"
#include "platform/scene/GameObject.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Color;
using Type = RepaintColor::Type;

// Inside the class the name Color finds the two methods, so the type has to be written
// platform::Color.
class Tinted : public platform::Cloneable<Tinted>, public IRepaintTarget {
public:
    platform::Color Color() const override { return color; }
    void Color(const platform::Color& c) override { color = c; }
    // Four different values let a result show which side each channel came from.
    platform::Color color{0.1f, 0.2f, 0.3f, 0.4f};
};

// The type is a plain int so that a case can hold a sum of flags: 3 is Alpha, 1, plus Red, 2.
struct RuleCase {
    int type;
    Color expected;
};

class RepaintRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RepaintRule, CombinesTheNewColourWithTheBase) {
    auto object = platform::GameObject::createDetached("Chip");
    auto& target = object->addComponent<Tinted>();
    auto& repaint = object->addComponent<RepaintTargetRepaint>();
    repaint.type = static_cast<Type>(GetParam().type);
    // This paints at once with the rule held at that moment, so the type has to be set before it.
    repaint.SetColor({0.9f, 0.8f, 0.7f, 0.6f});
    EXPECT_EQ(target.color, GetParam().expected)
        << target.color.r << " " << target.color.g << " " << target.color.b << " " << target.color.a;
}

// In case 3, red 0.9 and alpha 0.6 come from the new colour, while green 0.2 and blue 0.3 stay
// with the base. The type also names the test and gtest refuses duplicate names, so a second case
// with the same type would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Repaint, RepaintRule,
                         ::testing::Values(RuleCase{14, {0.9f, 0.8f, 0.7f, 0.4f}},   // RGB keeps the base alpha
                                           RuleCase{15, {0.9f, 0.8f, 0.7f, 0.6f}},   // RGBA
                                           RuleCase{3, {0.9f, 0.2f, 0.3f, 0.6f}},    // Red | Alpha
                                           RuleCase{1, {0.1f, 0.2f, 0.3f, 0.4f}},    // Alpha alone: the base
                                           RuleCase{114, {0.9f, 0.8f, 0.7f, 0.4f}},  // Red with HSB: the HSB rule first
                                           RuleCase{113, {0.9f, 0.8f, 0.7f, 0.6f}}),  // HSBA
                         [](const auto& p) { return "Type" + std::to_string(p.param.type); });

TEST(Repaint, BrightnessAloneKeepsTheBaseHue) {
    auto object = platform::GameObject::createDetached("Chip");
    auto& target = object->addComponent<Tinted>();
    target.color = {1.0f, 0.0f, 0.0f, 1.0f};
    auto& repaint = object->addComponent<RepaintTargetRepaint>();
    repaint.type = Type::Brightness;
    // Only the brightness 0.5 of this green is used. Hue and full saturation stay those of the
    // base red, so red falls from 1 to 0.5 and no green appears.
    repaint.SetColor({0.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(target.color, Color(0.5f, 0.0f, 0.0f, 1.0f));
}

TEST(Repaint, OverlayCombinesEveryColourWithTheFirstBaseItRead) {
    auto object = platform::GameObject::createDetached("Chip");
    auto& target = object->addComponent<Tinted>();
    target.color = {0.5f, 0.25f, 1.0f, 1.0f};
    auto& repaint = object->addComponent<RepaintTargetRepaint>();
    repaint.type = Type::Overlay;
    repaint.SetColor({0.2f, 0.2f, 0.2f, 1.0f});
    // Overlay(colour, base): the base picks the branch per channel.
    EXPECT_EQ(target.color, Color(1.0f - 2.0f * 0.8f * 0.5f, 2.0f * 0.2f * 0.25f, 1.0f, 1.0f));
    // The first paint left 0.2, 0.1, 1 in the target. Mixing with that would give red 2 * 0.6 *
    // 0.2 = 0.24, but the base kept from the first paint gives 1 - 2 * 0.4 * 0.5 = 0.6.
    repaint.SetColor({0.6f, 0.6f, 0.6f, 1.0f});
    EXPECT_EQ(target.color, Color(1.0f - 2.0f * 0.4f * 0.5f, 2.0f * 0.6f * 0.25f, 1.0f, 1.0f));
}

TEST(Repaint, TreeRepaintReachesInactiveChildrenAndTrailsAndSkipsMissingTargets) {
    auto root = platform::GameObject::createDetached("Piece");
    auto& sprite = root->addComponent<platform::SpriteRenderer>();
    root->addComponent<SpriteColorRepaint>();
    auto& child = root->createChild("Trail");
    child.setActive(false);
    auto& trail = child.addComponent<platform::TrailRenderer>();
    trail.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // The two ends differ in alpha alone, so a repaint that copied one end over the other would
    // show.
    trail.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    auto& trailRepaint = child.addComponent<TrailColorRepaint>();
    auto& bare = root->createChild("Bare");
    auto& orphan = bare.addComponent<SpriteColorRepaint>();

    // The tint's alpha 0.5 reaches none of the parts: the sprite keeps 1 and the trail's ends keep
    // 1 and 0.
    RepaintExtensions::Repaint(*root, {0.0f, 1.0f, 0.0f, 0.5f});
    EXPECT_EQ(sprite.color, Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(trail.startColor, Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(trail.endColor, Color(0.0f, 1.0f, 0.0f, 0.0f));
    // The trail was painted, yet its repaint reports the zero colour, so a zero from GetColor does
    // not prove that the target is missing.
    EXPECT_EQ(trailRepaint.GetColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(orphan.GetColor(), Color(0, 0, 0, 0));
}

TEST(Repaint, UIGraphicsAndParticleSystemsTakeTheTint) {
    auto object = platform::GameObject::createDetached("Badge");
    auto& image = object->addComponent<platform::Image>();
    auto& particles = object->addComponent<platform::ParticleSystem>();
    // Starting from a gradient gives the later check of the mode its meaning: the repaint has to
    // replace it with a single colour.
    particles.startColor = platform::Gradient();
    image.setColor({0.1f, 0.2f, 0.3f, 0.4f});
    // Rebuilding here settles the change made by setColor, so that the dirty mark checked below
    // comes from the repaint.
    image.rebuild();
    auto& forGraphic = object->addComponent<GraphicUIColorRepaint>();
    auto& forParticles = object->addComponent<ParticlesColorRepaint>();
    RepaintExtensions::Repaint(*object, {0.9f, 0.8f, 0.7f, 0.6f});
    EXPECT_EQ(image.color(), Color(0.9f, 0.8f, 0.7f, 0.4f)) << "RGB keeps the graphic's alpha";
    EXPECT_TRUE(image.verticesDirty()) << "a new colour rebuilds the element";
    EXPECT_EQ(particles.startColor.mode, platform::MinMaxGradient::Mode::Color);
    EXPECT_EQ(forParticles.GetColor(), Color(0.9f, 0.8f, 0.7f, 1.0f));
    EXPECT_EQ(forGraphic.GetColor(), image.color());

    auto bare = platform::GameObject::createDetached("Bare");
    auto& missing = bare->addComponent<ParticlesColorRepaint>();
    missing.SetColor({1, 1, 1, 1});
    EXPECT_EQ(missing.GetColor(), Color(0, 0, 0, 0));
}

}  // namespace
}  // namespace velmora_test
