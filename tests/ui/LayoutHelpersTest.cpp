// The layout and animation helpers: a fitter held within its limits, a height copied after
// layout, the map buttons' offset below the bar, a parallax that follows its scroll view, a
// distance probe, the press animation of buttons, a random start frame and matching particle
// seeds, the last two on the engine's seeded source.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/UnityEvent.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/ParticleSystem.h"
#include "tests/ui/UiScene.h"
#include "ui/layout/AnimationHelpers.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/LayoutHelpers.h"
#include "ui/layout/ScreenParts.h"

namespace velmora_test {
namespace {

using namespace ombrix::ui::layout;

TEST(ContentSizeFitterExTest, TheFittedWidthStaysWithinItsLimits) {
    struct Case {
        int characters;
        float minimum;
        float expected;
    };
    // 50-unit text: 25 units a character with the fixed measurer.
    for (const Case& c : {Case{100, 0, 1920}, Case{40, 0, 1000}, Case{2, 300, 300}}) {
        SCOPED_TRACE(c.characters);
        UiScene ui;
        // Only the horizontal fit is switched on below, so the width of 10 is replaced while the
        // height of 60 has to survive.
        platform::GameObject& object = ui.Rect("Fitted", nullptr, {10, 60}, false);
        auto& text = object.addComponent<platform::UIText>();
        text.text = std::string(static_cast<size_t>(c.characters), 'a');
        text.fontSize = 50;
        auto& fitter = object.addComponent<ContentSizeFitterEx>();
        fitter.horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
        fitter.sizeMin = {c.minimum, 0};
        platform::CanvasSystem::Layout(ui.scene);
        EXPECT_FLOAT_EQ(object.getComponent<platform::RectTransform>()->rect().width, c.expected);
        EXPECT_FLOAT_EQ(object.getComponent<platform::RectTransform>()->rect().height, 60.0f);
    }
}

TEST(GenericContentSizeFixerTest, TakesTheTargetsHeightAfterLayoutOrLogsWithoutARectangle) {
    UiScene ui;
    platform::GameObject& target = ui.Rect("Target", nullptr, {50, 150}, false);
    platform::GameObject& own = ui.Rect("Own", nullptr, {80, 10}, false);
    auto& fixer = own.addComponent<GenericContentSizeFixer>();
    fixer._targetContent = target.getComponent<platform::RectTransform>();
    // Added to the target's height: 150 + 20 = 170. The width of 80 stays the object's own.
    fixer._offset = 20;
    ui.Step();
    EXPECT_FLOAT_EQ(own.getComponent<platform::RectTransform>()->sizeDelta.x, 80.0f);
    EXPECT_FLOAT_EQ(own.getComponent<platform::RectTransform>()->sizeDelta.y, 170.0f);

    platform::LogCapture log;
    // Made straight in the scene and not through Rect, so it has no rectangle. The component has
    // to log one error instead of failing on the missing transform.
    ui.scene.createGameObject("NoRect").addComponent<GenericContentSizeFixer>();
    ui.Step();
    EXPECT_EQ(log.count(platform::LogLevel::Error, "GenericContentSizeFixer | Rect not found!"), 1u);
}

TEST(MapCanvasBarControllerTest, TheButtonsTopOffsetFollowsWhetherTheBarShows) {
    for (const bool barShown : {false, true}) {
        UiScene ui;
        platform::GameObject& bar = ui.Rect("Bar");
        bar.setActive(barShown);
        platform::GameObject& buttons = ui.Rect("Buttons");
        // The x of -7 is there to show that only the y part is rewritten; the -1 must be gone
        // afterwards.
        buttons.getComponent<platform::RectTransform>()->setOffsetMax({-7, -1});
        platform::GameObject& holder = ui.Rect("Controller");
        // Kept inactive until both references and both offsets are set, so the controller cannot
        // act on half-filled fields.
        holder.setActive(false);
        auto& controller = holder.addComponent<MapCanvasBarController>();
        controller.barContainer = &bar;
        controller.mapButtonsContainer = buttons.getComponent<platform::RectTransform>();
        controller.normalOffset = 40;
        controller.hasBarOffset = 160;
        holder.setActive(true);
        ui.Step();
        const auto offset = buttons.getComponent<platform::RectTransform>()->offsetMax();
        // offsetMax is measured from the top anchor with y pointing up, so moving the buttons' top
        // edge down by 160 gives -160.
        EXPECT_FLOAT_EQ(offset.y, barShown ? -160.0f : -40.0f);
        EXPECT_FLOAT_EQ(offset.x, -7.0f);
    }
}

TEST(ScrollRectParallaxEffectTest, FollowsTheScrollViewAtMinusSpeedAtTheTopAndTakesOnlyItsOwnListenerOff) {
    UiScene ui;
    platform::GameObject& viewObject = ui.Rect("View");
    viewObject.getComponent<platform::RectTransform>()->sizeDelta = {100.0f, 100.0f};
    platform::GameObject& content = viewObject.createChild("Content");
    auto& contentRect = content.addComponent<platform::RectTransform>();
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.0f, 1.0f};
    // The content is 400 high in a view of 100, so there is a real range to scroll. Without it the
    // normalized position would have nothing to move.
    contentRect.sizeDelta = {100.0f, 400.0f};
    auto& view = viewObject.addComponent<platform::ScrollRect>();
    view.content = &contentRect;
    view.viewport = viewObject.getComponent<platform::RectTransform>();
    int others = 0;
    // A second listener on the same event, there to show that destroying the parallax removes its
    // own connection and nobody else's.
    platform::Connection other = view.onValueChanged.connect([&](platform::Vector2) { ++others; });
    platform::GameObject& layer = ui.scene.createGameObject("Layer");
    // The layer is activated only after the scroll view and speed are set, so the effect has a
    // view to listen to when it is enabled.
    layer.setActive(false);
    auto& parallax = layer.addComponent<ScrollRectParallaxEffect>();
    parallax._scrollRect = &view;
    parallax._scrollSpeed = 100;
    layer.setActive(true);
    ui.Step();
    // The layer's y is the normalized position times minus the speed: 0 at the bottom, -100 at the
    // top and -50 halfway.
    view.setNormalizedPosition({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(layer.transform().localPosition().y, 0.0f) << "the bottom";
    view.setNormalizedPosition({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(layer.transform().localPosition().y, -100.0f) << "the top";
    view.setNormalizedPosition({0.0f, 0.5f});
    EXPECT_FLOAT_EQ(layer.transform().localPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(layer.transform().localPosition().x, 0.0f);

    layer.destroy();
    // The step lets the destruction take effect before the listeners are counted.
    ui.Step();
    EXPECT_EQ(view.onValueChanged.size(), 1u) << "only the other listener is left";
    view.setNormalizedPosition({0.0f, 0.0f});
    // One call for each of the four positions set in this test, the last of them after the layer
    // was destroyed.
    EXPECT_EQ(others, 4);
}

TEST(DistanceCalculatorTest, MeasuresAcrossAllThreeAxes) {
    UiScene ui;
    auto& probe = ui.scene.createGameObject("Probe").addComponent<DistanceCalculator>();
    platform::GameObject& a = ui.Rect("A");
    platform::GameObject& b = ui.Rect("B");
    a.transform().setPosition({0, 0, 0});
    // The squares 9 + 16 + 144 add up to 169, whose root is 13. Leaving out z would give 5, so the
    // result shows that depth counts.
    b.transform().setPosition({3, 4, 12});
    probe.firstObject = a.getComponent<platform::RectTransform>();
    probe.secondObject = b.getComponent<platform::RectTransform>();
    EXPECT_FLOAT_EQ(probe.CalculateDistance(), 13.0f);
}

// A button with a separate background child. The press scales that child and not the button, so
// the checks read the background's scale.
class ButtonAnimationsTest : public ::testing::Test {
protected:
    ButtonAnimationsTest() {
        platform::GameObject& object = ui.Rect("Button", nullptr, {200, 80}, false);
        object.addComponent<platform::Image>();
        button = &object.addComponent<platform::Button>();
        background = &ui.Rect("Background", &object).transform();
        animations = &object.addComponent<ButtonAnimationsController>();
        animations->buttonBackground = background;
        animations->scaleSize = 0.8f;
        // The tests wait 0.2 seconds after each pointer event, twice this duration, so they see
        // the finished scale and not a value on the way.
        animations->animationDuration = 0.1f;
        ui.Step();
    }
    UiScene ui;
    // Built on the scene of the member above, so it must be declared after ui, which also makes it
    // go first on destruction.
    platform::EventSystem events{ui.scene};
    platform::Button* button = nullptr;
    platform::Transform* background = nullptr;
    ButtonAnimationsController* animations = nullptr;
};

TEST_F(ButtonAnimationsTest, APressScalesTheBackgroundAndTheReleaseScalesItBack) {
    events.PointerDown({400, 300});
    ui.Seconds(0.2f);
    EXPECT_FLOAT_EQ(background->localScale().x, 0.8f);
    events.PointerUp({400, 300});
    ui.Seconds(0.2f);
    EXPECT_FLOAT_EQ(background->localScale().x, 1.0f);
    events.PointerDown({400, 300});
    ui.Seconds(0.2f);
    // The finger slides off the button: the canvas tells it, and it stands up again.
    events.PointerMove({20, 20});
    ui.Seconds(0.2f);
    // No PointerUp was sent: leaving the button is enough to bring the background back. The y
    // scale is read here, so both axes are covered across the test.
    EXPECT_FLOAT_EQ(background->localScale().y, 1.0f);
}

TEST_F(ButtonAnimationsTest, APressedButtonThatIsNotInteractableKeepsItsScale) {
    // Switched off before the press. The pointer still lands on the button, but the background
    // must not react.
    button->interactable = false;
    events.PointerDown({400, 300});
    ui.Seconds(0.2f);
    EXPECT_FLOAT_EQ(background->localScale().x, 1.0f);
}

TEST(AnimRandomFrameTest, PlaysTheCurrentStateAgainFromADrawOfTheSeededSource) {
    platform::Random::InitState(11);
    // Takes the first draw after seeding, then the same seed is set again so that the component
    // gets the same number. Any other draw between the second seeding and the component's own
    // would shift the sequence and break the test.
    const float expected = platform::Random::value();
    platform::Random::InitState(11);
    UiScene ui;
    platform::GameObject& object = ui.scene.createGameObject("Looping");
    auto& animator = object.addComponent<platform::Animator>();
    animator.addState("Loop", 2.0f);
    object.addComponent<AnimRandomFrame>();
    ui.Step();
    const auto state = animator.GetCurrentAnimatorStateInfo(0);
    // The state is replayed, not changed: only its start point is random.
    EXPECT_EQ(state.name, "Loop");
    // Started from the draw, then advanced by one frame of a two-second state.
    EXPECT_NEAR(state.normalizedTime, expected, kFrame / 2.0f + 1e-4f);
}

// Each effect has a shadow effect at the same index of the other list, and the two must run on the
// same seed to look alike.
TEST(ParticleShadowSeedTest, PairsShareOneNewSeedPerEnableAndUnequalListsDoNothing) {
    UiScene ui;
    std::vector<platform::ParticleSystem*> effects;
    // Records each system in creation order. Braced lists are evaluated from left to right, so
    // effects holds e0, e1, e2, s0, s1 at indices 0 to 4, which the checks below rely on.
    const auto system = [&](const std::string& name) {
        auto& made = ui.scene.createGameObject(name).addComponent<platform::ParticleSystem>();
        effects.push_back(&made);
        return platform::Ref<platform::ParticleSystem>(&made);
    };
    platform::GameObject& unequalHolder = ui.scene.createGameObject("Unequal");
    unequalHolder.setActive(false);
    auto& unequal = unequalHolder.addComponent<ParticleShadowSeed>();
    unequal.particles = {system("e0"), system("e1"), system("e2")};
    unequal.shadowParticles = {system("s0"), system("s1")};
    unequalHolder.setActive(true);
    // Three effects against two shadows: the component leaves even the first two pairs alone, so
    // nothing has been played.
    for (const auto* effect : effects) EXPECT_EQ(effect->playCount(), 0);

    platform::Random::InitState(3);
    // The two draws are repeated here in the order the component makes them, one per pair, and the
    // seed is then set again. Drawing one seed per system instead would give the shadows different
    // values.
    const auto first = static_cast<uint32_t>(platform::Random::Range(0, std::numeric_limits<int32_t>::max()));
    const auto second = static_cast<uint32_t>(platform::Random::Range(0, std::numeric_limits<int32_t>::max()));
    platform::Random::InitState(3);
    platform::GameObject& holder = ui.scene.createGameObject("Paired");
    holder.setActive(false);
    auto& paired = holder.addComponent<ParticleShadowSeed>();
    paired.particles = {unequal.particles[0], unequal.particles[1]};
    paired.shadowParticles = {unequal.shadowParticles[0], unequal.shadowParticles[1]};
    // One effect is already playing when the component is enabled. It must get its new seed like
    // the idle ones, and be cleared exactly once like them.
    effects[0]->Play();
    holder.setActive(true);
    EXPECT_EQ(effects[0]->randomSeed(), first);
    // Index 3 is s0, the shadow of e0, and index 4 below is s1, the shadow of e1.
    EXPECT_EQ(effects[3]->randomSeed(), first);
    EXPECT_EQ(effects[1]->randomSeed(), second);
    EXPECT_EQ(effects[4]->randomSeed(), second);
    // Index 2 is left out: e2 belongs only to the unequal lists and has no partner.
    for (const size_t i : {0u, 1u, 3u, 4u}) {
        EXPECT_TRUE(effects[i]->isPlaying());
        // With the automatic seed left on, the engine could pick a seed of its own at the next
        // play, and the pair would drift apart.
        EXPECT_FALSE(effects[i]->useAutoRandomSeed);
        EXPECT_EQ(effects[i]->clearCount(), 1);
    }
    // Switching the holder off and on enables the component again: the seed changes, but the pair
    // still shares it.
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_NE(effects[0]->randomSeed(), first);
    EXPECT_EQ(effects[0]->randomSeed(), effects[3]->randomSeed());
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// A button of the map's column: it draws itself.
platform::GameObject& ColumnButton(platform::GameObject& canvas, FeatureSide side, const std::string& name) {
    // The side picks the column the part goes into. The Image makes it a part that draws
    // something, which is what earns it a cell.
    auto& button = ombrix::ui::layout::FeatureColumnPart(canvas, side, name);
    button.addComponent<platform::Image>();
    return button;
}

TEST(FeatureColumnsTest, ShownButtonsStackFromTheTopAndAHiddenOneGivesItsCellUp) {
    // No UiScene steps this canvas, so the tests call SetLayout themselves after changing the
    // parts. The returned pointer owns the whole tree and has to stay alive for the references
    // taken from it.
    auto canvas = platform::GameObject::createDetached("MapCanvas");
    canvas->addComponent<platform::RectTransform>();
    auto& first = ColumnButton(*canvas, FeatureSide::Left, "First");
    // A holder drawing nothing, whose button hides: no cell either.
    auto& holder = ombrix::ui::layout::FeatureColumnPart(*canvas, FeatureSide::Left, "Holder");
    // The holder itself stays active; only its child is off. Counting active parts alone would
    // wrongly give it a cell.
    ombrix::ui::AnchoredScreenPart(holder, "HiddenButton", {0, 0}, {1, 1}).setActive(false);
    auto& second = ColumnButton(*canvas, FeatureSide::Left, "Second");
    auto& third = ColumnButton(*canvas, FeatureSide::Left, "Third");
    auto& right = ColumnButton(*canvas, FeatureSide::Right, "Right");
    ASSERT_EQ(canvas->childCount(), 2u) << "one column a side";
    // The column is the part's direct parent, so any button of a side leads to that side's layout.
    auto& column = *first.transform().parent()->gameObject().getComponent<FeatureColumnLayout>();
    column.cellShare = 0.2f;
    column.gapShare = 0.05f;
    second.setActive(false);
    column.SetLayout();
    const auto* a = first.getComponent<platform::RectTransform>();
    const auto* c = third.getComponent<platform::RectTransform>();
    EXPECT_FLOAT_EQ(a->anchorMax.y, 1.0f);
    EXPECT_FLOAT_EQ(a->anchorMin.y, 0.8f);
    // The first cell runs from 1.0 down to 0.8, and a gap of 0.05 puts the next top at 0.75. Had
    // the holder or the hidden second kept a cell, the third would start at 0.5 or lower.
    EXPECT_FLOAT_EQ(c->anchorMax.y, 0.75f) << "the third takes the hidden second's place";
    EXPECT_FLOAT_EQ(c->anchorMin.y, 0.55f);
    // The right side stacks on its own, so its first button starts at the top whatever the left
    // column holds.
    EXPECT_FLOAT_EQ(right.getComponent<platform::RectTransform>()->anchorMax.y, 1.0f);
}

TEST(FeatureColumnsTest, MoreButtonsThanTheColumnTakesShrinkAlikeAndStayInside) {
    auto canvas = platform::GameObject::createDetached("MapCanvas");
    canvas->addComponent<platform::RectTransform>();
    std::vector<platform::GameObject*> buttons;
    for (int i = 0; i < 6; ++i) buttons.push_back(&ColumnButton(*canvas, FeatureSide::Right, std::to_string(i)));
    auto& column = *buttons[0]->transform().parent()->gameObject().getComponent<FeatureColumnLayout>();
    // Six cells of 0.3 and five gaps of 0.02 would need 1.9 of a column that is 1 high, so the
    // cells have to shrink.
    column.cellShare = 0.3f;
    column.gapShare = 0.02f;
    column.SetLayout();
    float previousBottom = 1.0f;
    for (auto* button : buttons) {
        const auto* rect = button->getComponent<platform::RectTransform>();
        // Starting from 1, this shows that the first button stays below the column's top and that
        // no button overlaps the one above it.
        EXPECT_LE(rect->anchorMax.y, previousBottom);
        // The gaps keep their size and take 5 x 0.02 = 0.1. The remaining 0.9 shared by six
        // buttons gives 0.15 each.
        EXPECT_NEAR(rect->anchorMax.y - rect->anchorMin.y, 0.15f, 1e-5f);
        previousBottom = rect->anchorMin.y;
    }
    EXPECT_NEAR(previousBottom, 0.0f, 1e-5f) << "the last fills the column to its bottom";
}

}  // namespace
}  // namespace velmora_test
