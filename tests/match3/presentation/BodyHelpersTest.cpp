// The small parts of board bodies: a random sprite drawn on each enable, the board's screen area
// and its change notices, the particle object a body names, and the idle speed drawn for a
// character.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PresentationScene.h"
#include "core/random/QRandom.h"
#include "match3/presentation/UIAreaRect.h"
#include "match3/presentation/bodies/SetRandomSprite.h"
#include "match3/presentation/bodies/TeddyIdleAnimationRandomizer.h"
#include "match3/presentation/effects/ParticleObjectHolder.h"
#include "platform/anim/Animator.h"
#include "platform/base/Random.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/RectTransform.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using brintel::utilities::QRandom;
using platform::GameObject;
using platform::Sprite;
using platform::SpriteRenderer;
using platform::Vector2;

// Small components are switched on and off or stepped with the loop, and what they did is read
// back from the scene. Random results are foretold by repeating the same seed, so the number and
// order of draws matter as much as the values. Where the first enable counts, the object is made
// inactive, given its components and settings, and only then switched on. The board area tests
// share a helper that builds a canvas with an area inside it.
constexpr float dt = 0.02f;

using BodyHelpers = PresentationScene;

// ---- Random sprite ----

TEST_F(BodyHelpers, ARandomSpriteIsDrawnFromTheSharedGeneratorOnEveryEnable) {
    const std::vector<Sprite> sprites{{"Leaf"}, {"Twig"}, {"Stone"}};
    GameObject& object = scene.createGameObject("Decoration");
    // Off before the picker is added, so its first enable falls inside the loop, when the list is
    // already filled and the seed is set.
    object.setActive(false);
    auto& renderer = object.addComponent<SpriteRenderer>();
    object.addComponent<SetRandomSprite>().sprites = sprites;
    // The shared generator and the local one start from the same seed and stay in step only while
    // each enable takes exactly one draw from the shared one.
    QRandom::SeedMain(7);
    QRandom expected(7);
    std::set<std::string> worn;
    for (int i = 0; i < 12; ++i) {
        object.setActive(true);
        // Range includes its upper bound here: 0 to 2 covers all three indexes, and the last check
        // needs index 2 to come up.
        const Sprite& drawn = sprites[static_cast<size_t>(expected.Range(0, 2))];
        EXPECT_EQ(renderer.sprite.name, drawn.name) << "enable " << i;
        worn.insert(renderer.sprite.name);
        object.setActive(false);
    }
    // With a fixed seed the twelve draws are the same on each run, so this does not hang on luck.
    EXPECT_EQ(worn.size(), sprites.size()) << "every sprite of the list comes up";
    // The main generator is shared beyond this test, so the seed must not stay behind for the next
    // one.
    QRandom::ResetMain();
}

TEST_F(BodyHelpers, ARandomSpriteUsesTheRendererItNamesAndDoesNothingWithoutOne) {
    GameObject& shown = scene.createGameObject("Shown");
    auto& elsewhere = shown.addComponent<SpriteRenderer>();
    elsewhere.sprite = {"Old"};
    GameObject& object = scene.createGameObject("Decoration");
    object.setActive(false);
    auto& picker = object.addComponent<SetRandomSprite>();
    picker.sprites = {{"Only"}};
    object.setActive(true);  // no renderer anywhere: nothing to draw on, nothing breaks
    // The object called Shown has a renderer, but the picker must not take one from an unrelated
    // object.
    EXPECT_FALSE(picker.renderer);
    object.setActive(false);
    // A renderer named outright is used even though it sits on another object.
    picker.renderer = &elsewhere;
    object.setActive(true);
    EXPECT_EQ(elsewhere.sprite.name, "Only");
    // An empty list leaves the renderer blank.
    object.setActive(false);
    picker.sprites.clear();
    object.setActive(true);
    EXPECT_EQ(elsewhere.sprite.name, "");
}

TEST_F(BodyHelpers, ACloneOfABodyDrawsOnItsOwnRenderer) {
    GameObject& original = scene.createGameObject("Decoration");
    auto& renderer = original.addComponent<SpriteRenderer>();
    auto& picker = original.addComponent<SetRandomSprite>();
    picker.renderer = &renderer;
    picker.sprites = {{"Only"}};
    // Blanked before cloning, so the name found on the copy must come from the copy's own enable
    // and not from a copied sprite.
    renderer.sprite = {};
    GameObject& copy = scene.instantiate(original);
    auto* copied = copy.getComponent<SetRandomSprite>();
    ASSERT_TRUE(copied);
    // The original named its own renderer. In the clone that reference must point to the clone's
    // renderer, or the copy would draw on the original.
    EXPECT_EQ(copied->renderer.get(), copy.getComponent<SpriteRenderer>());
    EXPECT_EQ(copy.getComponent<SpriteRenderer>()->sprite.name, "Only");
}

// ---- Particle object ----

TEST_F(BodyHelpers, AClonedBodyNamesItsOwnParticleObjectAndKeepsOneOutsideIt) {
    GameObject& outside = scene.createGameObject("SharedSparks");
    GameObject& body = scene.createGameObject("Body");
    GameObject& sparks = body.createChild("Sparks");
    auto& holder = body.addComponent<ParticleObjectHolder>();
    holder.particleObject = &sparks;
    EXPECT_EQ(holder.GetParticleObject(), &sparks);
    GameObject& copy = scene.instantiate(body);
    // Sparks lies inside the cloned body, so the reference moves to the copy's matching child, its
    // first and only one.
    EXPECT_EQ(copy.getComponent<ParticleObjectHolder>()->GetParticleObject(), &copy.child(0));
    holder.particleObject = &outside;
    // The holder now names an object outside the body, which is not cloned with it, so the copy
    // keeps pointing at the same one.
    GameObject& second = scene.instantiate(body);
    EXPECT_EQ(second.getComponent<ParticleObjectHolder>()->GetParticleObject(), &outside);
}

// ---- Idle speed ----

TEST_F(BodyHelpers, AnIdleCharacterGetsASpeedBetweenItsBoundsFromTheEnginesGenerator) {
    GameObject& teddy = scene.createGameObject("Teddy");
    teddy.setActive(false);
    auto& animator = teddy.addComponent<platform::Animator>();
    // The parameter is found by name, so this string must agree with animatorRandomMultiplierStr
    // below.
    animator.addParameter("IdleSpeed", platform::AnimatorControllerParameterType::Float);
    auto& randomizer = teddy.addComponent<TeddyIdleAnimationRandomizer>();
    randomizer.animator = &animator;
    randomizer.randomMin = 0.8f;
    randomizer.randomMax = 1.2f;
    randomizer.animatorRandomMultiplierStr = "IdleSpeed";
    platform::Random::InitState(11);
    std::vector<float> expected;
    // The speed is the lower bound plus the width of the range times a draw: 1.2 - 0.8 = 0.4, so a
    // draw of 0.5 would give 1.0.
    for (int i = 0; i < 5; ++i) expected.push_back(0.8f + 0.4f * platform::Random::value());
    // Seeded again because the predictions used up the first five draws. The component must now
    // meet the same five, one per enable.
    platform::Random::InitState(11);
    std::set<float> drawn;
    for (int i = 0; i < 5; ++i) {
        teddy.setActive(true);
        const float speed = animator.GetFloat("IdleSpeed");
        EXPECT_FLOAT_EQ(speed, expected[static_cast<size_t>(i)]);
        EXPECT_GE(speed, 0.8f);
        EXPECT_LE(speed, 1.2f);
        drawn.insert(speed);
        teddy.setActive(false);
    }
    EXPECT_GT(drawn.size(), 1u) << "each enable draws anew";
    // Without an animator there is nothing to set.
    randomizer.animator = nullptr;
    teddy.setActive(true);
}

// ---- Board area ----

struct BoardArea : PresentationScene {
    // A canvas at (500, 1000) of 1000 x 2000 with the area 600 x 800 placed at (100, -50) in it,
    // its placeholder image added first so the area finds it at creation.
    UIAreaRect& MakeArea(bool hideImage) {
        GameObject& root = scene.createGameObject("Canvas");
        root.addComponent<platform::UICanvas>();
        root.addComponent<platform::RectTransform>().sizeDelta = {1000.0f, 2000.0f};
        root.transform().setLocalPosition({500.0f, 1000.0f, 0.0f});
        GameObject& object = root.createChild("BoardArea");
        // The area measures itself and deals with its image on enable, so the object stays off
        // until the size, position, image and hideImage are all in place.
        object.setActive(false);
        object.addComponent<platform::RectTransform>().sizeDelta = {600.0f, 800.0f};
        object.transform().setLocalPosition({100.0f, -50.0f, 0.0f});
        // The scene object owns the image. This pointer only lets the test look at it, and a later
        // call to MakeArea turns it to the newest one.
        image = &object.addComponent<platform::Image>();
        auto& area = object.addComponent<UIAreaRect>();
        area.hideImage = hideImage;
        object.setActive(true);
        return area;
    }
    platform::Image* image = nullptr;
};

TEST_F(BoardArea, OnEnableItMeasuresItselfInTheCanvasAndHidesItsPlaceholderWhenAsked) {
    // Each pass builds a canvas and area of its own, so the second one starts with an image that
    // nothing has hidden.
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden placeholder" : "placeholder kept");
        const UIAreaRect& area = MakeArea(hide);
        EXPECT_EQ(image->enabled(), !hide);
        // The position is measured within the canvas, so the canvas's own place at (500, 1000)
        // does not enter it.
        EXPECT_EQ(area.position(), Vector2(100.0f, -50.0f));
        EXPECT_EQ(area.screenSize(), Vector2(1000.0f, 2000.0f));
        EXPECT_EQ(area.size(), Vector2(600.0f, 800.0f));
        // What the board fits itself into: the world box around its centre at (600, 950).
        const IFieldArea& given = area;
        // The centre is 500 + 100 = 600 across and 1000 - 50 = 950 up. Taking off half the size,
        // 300 and 400, gives the corner at (300, 550).
        const platform::Rect box = given.WorldRect();
        EXPECT_FLOAT_EQ(box.x, 300.0f);
        EXPECT_FLOAT_EQ(box.y, 550.0f);
        EXPECT_FLOAT_EQ(box.width, 600.0f);
        EXPECT_FLOAT_EQ(box.height, 800.0f);
        EXPECT_TRUE(given.IsActiveAndEnabled());
    }
}

// Position and screen size need a canvas to refer to and stay zero without one, even though the
// object stands at (40, 40). The size comes from its own rectangle.
TEST_F(BoardArea, AnAreaOutsideAnyCanvasKnowsOnlyItsOwnSize) {
    GameObject& object = scene.createGameObject("BoardArea");
    object.addComponent<platform::RectTransform>().sizeDelta = {300.0f, 200.0f};
    object.transform().setLocalPosition({40.0f, 40.0f, 0.0f});
    const auto& area = object.addComponent<UIAreaRect>();
    EXPECT_EQ(area.position(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(area.screenSize(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(area.size(), Vector2(300.0f, 200.0f));
}

TEST_F(BoardArea, ItTellsOfEachChangeOfItsDimensionsAndOfEachAnimatedFrameWhileItTakesPart) {
    UIAreaRect& area = MakeArea(true);
    int told = 0;
    const auto listening = area.onChanged.connect([&] { ++told; });
    // Enabling has already measured the area, so the first step finds nothing different.
    loop.step(dt);
    EXPECT_EQ(told, 0) << "an unchanged rectangle is no news";
    area.rectTransform()->sizeDelta = {700.0f, 800.0f};
    loop.step(dt);
    EXPECT_EQ(told, 1);
    loop.step(dt);
    EXPECT_EQ(told, 1) << "one change, one notice";
    // The notice comes at once, with no loop step and no change of size, so listeners can follow
    // an animation frame by frame.
    area.OnAnimate();
    EXPECT_EQ(told, 2);
    // Switched off, it says nothing; switched on again, changes made meanwhile are not news.
    area.setEnabled(false);
    EXPECT_FALSE(area.IsActiveAndEnabled()) << "the board does not fit into an area that is off";
    area.OnAnimate();
    // Changed while the area is off: the step must neither report it now nor save it up for later.
    area.rectTransform()->sizeDelta = {500.0f, 800.0f};
    loop.step(dt);
    EXPECT_EQ(told, 2);
    area.setEnabled(true);
    // Switching on took 500 x 800 as the new starting point, so this step has no difference to
    // report and the count stays at 2.
    loop.step(dt);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(area.size(), Vector2(500.0f, 800.0f)) << "measured again when switched on";
}

}  // namespace
}  // namespace velmora_test
