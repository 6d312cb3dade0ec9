// The canvas's layout and look widgets: a grid that places its children by its constraint, a
// fitter that sizes a rectangle to its text or grid, a canvas group that fades what is below it,
// a filled image drawn to its share, a text fitted to its box, a slider's change event, and the
// particle system's play state kept as data.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/ContentSizeFitter.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/TextMeasure.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace {

using namespace platform;

// Puts a canvas on an 800 x 600 screen, so a rectangle added with default anchors is centred at
// 400,300 and the expected corners can be worked out by hand.
class LayoutWidgetsFixture : public ::testing::Test {
protected:
    LayoutWidgetsFixture() : screen(ScreenInfo{800, 600}) {
        canvasObject.addComponent<RectTransform>();
        canvasObject.addComponent<UICanvas>();
    }
    // The size goes into sizeDelta, which equals the rectangle's size while its two anchors
    // coincide; a test that stretches the anchors changes what this number means.
    GameObject& AddRect(GameObject& parent, const std::string& name, Vector2 size) {
        GameObject& object = scene.createGameObject(name, &parent);
        object.addComponent<RectTransform>().sizeDelta = size;
        return object;
    }
    // Corner 0 is the lower left, with y growing upward. The object must have a RectTransform,
    // since the pointer is used unchecked.
    static Vector3 LowerLeft(const GameObject& object) {
        return object.getComponent<RectTransform>()->GetWorldCorners()[0];
    }

    // The order of these members matters: the scene must exist before canvasObject's initialiser
    // calls it, and the constructor body then adds components through that reference.
    ScopedScreen screen;
    Scene scene{"Widgets"};
    GameObject& canvasObject = scene.createGameObject("Canvas");
};

TEST_F(LayoutWidgetsFixture, AGridPlacesItsActiveChildrenByItsConstraintAndAFitterTakesItsSize) {
    // A 300x300 grid in the screen's middle (corners 250,150 .. 550,450), cells of 50 with 10 apart.
    GameObject& gridObject = AddRect(canvasObject, "Grid", {300, 300});
    auto& grid = gridObject.addComponent<GridLayoutGroup>();
    grid.cellSize = {50, 50};
    grid.spacing = {10, 10};
    // With the rows fixed at 2, the columns follow from the active children: 5 / 2 rounded up is
    // 3.
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 2;
    for (int i = 0; i < 5; ++i) AddRect(gridObject, "Cell" + std::to_string(i), {1, 1});
    // An inactive child must take no cell. Two rows cannot show this, as 6 children would also
    // make 3 columns; the one-row check further down can, by expecting 5 and not 6.
    AddRect(gridObject, "Hidden", {1, 1}).setActive(false);
    // The cells are placed here, so the corners are read after this call.
    CanvasSystem::Layout(scene);

    // Two rows: three columns, filled row by row from the upper left.
    EXPECT_EQ(grid.CellCounts().columns, 3);
    EXPECT_EQ(grid.CellCounts().rows, 2);
    // The first cell hangs from the grid's upper left corner at 250,450, so its lower edge is at
    // 450 - 50 = 400.
    EXPECT_FLOAT_EQ(LowerLeft(gridObject.child(0)).x, 250.0f);
    EXPECT_FLOAT_EQ(LowerLeft(gridObject.child(0)).y, 400.0f);
    // Two steps of cell plus spacing: 250 + 2 * (50 + 10) = 370.
    EXPECT_FLOAT_EQ(LowerLeft(gridObject.child(2)).x, 370.0f);
    // The fourth child wraps to the second row: back at x 250, and one step of 60 lower, 400 - 60
    // = 340.
    EXPECT_FLOAT_EQ(LowerLeft(gridObject.child(3)).x, 250.0f);
    EXPECT_FLOAT_EQ(LowerLeft(gridObject.child(3)).y, 340.0f);

    grid.constraintCount = 1;
    // Read before the next layout: the counts follow the constraint as it stands now, not the last
    // placement.
    EXPECT_EQ(grid.CellCounts().columns, 5);
    auto& fitter = gridObject.addComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    CanvasSystem::Layout(scene);
    // The fitter replaces the 300 x 300 set at the start: five cells and the four gaps between
    // them make 290, with no gap after the last, and one row is 50 high.
    EXPECT_FLOAT_EQ(gridObject.getComponent<RectTransform>()->rect().width, 5 * 50 + 4 * 10);
    EXPECT_FLOAT_EQ(gridObject.getComponent<RectTransform>()->rect().height, 50.0f);
}

TEST_F(LayoutWidgetsFixture, AFitterOnAStretchedTextTakesTheMeasuredWidth) {
    GameObject& label = AddRect(canvasObject, "Label", {0, 40});
    auto& rect = *label.getComponent<RectTransform>();
    // Stretched over the canvas's width: the size delta must make up for the anchors.
    rect.anchorMin = {0, 0.5f};
    // With anchors at 0 and 1 the width is the canvas's 800 plus sizeDelta.x, so a width of 40
    // needs a delta of -760. Writing the measured 40 straight into the delta would give 840.
    rect.anchorMax = {1, 0.5f};
    auto& text = label.addComponent<UIText>();
    // The tags must not be measured: 4 visible characters * 0.5 * 20 = 40, while all 11 characters
    // would give 110.
    text.text = "<b>abcd</b>";
    text.fontSize = 20;
    label.addComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    CanvasSystem::Layout(scene);
    // Four visible characters of half the font size each.
    EXPECT_FLOAT_EQ(rect.rect().width, 40.0f);
    // This 40 is the height given to AddRect, not a measurement: no vertical fit was set, and a
    // measured line would be 1.2 * 20 = 24.
    EXPECT_FLOAT_EQ(rect.rect().height, 40.0f);
}

// Outer and Inner both span x 300 to 500, so a fill share can be read off the right-hand corners.
TEST_F(LayoutWidgetsFixture, CanvasGroupsMultiplyTheAlphaAndAFilledImageShowsItsShare) {
    GameObject& outer = AddRect(canvasObject, "Outer", {200, 100});
    outer.addComponent<CanvasGroup>().setAlpha(0.5f);
    GameObject& inner = AddRect(outer, "Inner", {200, 100});
    inner.addComponent<CanvasGroup>().setAlpha(0.5f);
    auto& bar = inner.addComponent<Image>();
    bar.type = Image::Type::Filled;
    bar.setFillAmount(0.25f);
    GameObject& beside = AddRect(canvasObject, "Beside", {10, 10});
    beside.addComponent<Image>();

    CanvasRegistry registry(scene);
    const CanvasDrawList& items = registry.BuildDrawList();
    // Two images make two items; the groups add none of their own. The assertion stops the test
    // before the list is indexed.
    ASSERT_EQ(items.size(), 2u);
    // Both groups above the bar count: 0.5 * 0.5 = 0.25. Beside sits outside them and keeps its
    // full alpha.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(items[0].corners[0].x, 300.0f);
    // A quarter of 200 is 50, so corners 2 and 3, the right edge, move in from 500 to 350 while
    // the left edge stays at 300.
    EXPECT_FLOAT_EQ(items[0].corners[2].x, 350.0f);
    EXPECT_FLOAT_EQ(items[0].corners[3].x, 350.0f);
    EXPECT_FLOAT_EQ(items[1].color.a, 1.0f);

    // A share above 1 is held at 1, so the right edge returns to 500 and goes no further.
    bar.setFillAmount(7.0f);
    outer.getComponent<CanvasGroup>()->setAlpha(1.0f);
    const CanvasDrawList& again = registry.BuildDrawList();
    EXPECT_FLOAT_EQ(again[0].corners[2].x, 500.0f);
    EXPECT_FLOAT_EQ(again[0].color.a, 0.5f);
}

// The fixed measurer: 0.5 x size a character, 1.2 x size a line.
TEST_F(LayoutWidgetsFixture, AutomaticSizingFitsTheLongestSizeInItsBoxWithinItsLimits) {
    struct Case {
        std::string text;
        Vector2 box;
        float expected;
    };
    const Case cases[] = {
        {"abcdefgh", {200, 100}, 50.0f},  // 8 characters across 200: 50 (height allows 83)
        {"ab", {200, 100}, 72.0f},        // fits at the largest size
        {"abcdefghijklmnopqrstuvwxyz0123456789abcdefghijkl", {200, 100}, 18.0f},  // held at the smallest
        {"abc", {400, 30}, 25.0f},                                                // the line's height decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameObject& label = AddRect(canvasObject, "Fit", c.box);
        auto& text = label.addComponent<UIText>();
        text.text = c.text;
        text.enableAutoSizing = true;
        // The size is chosen during this call, so fontSize is read after it.
        text.ForceMeshUpdate();
        EXPECT_NEAR(text.fontSize, c.expected, 0.05f);
        // Measured as the installed measurer does, not by a fixed rule.
        struct WideMeasurer final : ITextMeasurer {
            // Here a character is as wide as the font size, twice the fixed rule, so a fitter with
            // the fixed rule built in would pick sizes that overflow the box.
            Vector2 Measure(std::string_view t, float size) const override {
                return {static_cast<float>(t.size()) * size, size};
            }
        } wide;
        // Declared after the measurer it refers to, so it is destroyed first. It ends with the
        // loop body, and the next case starts under the fixed measurer again.
        ScopedTextMeasurer scoped(wide);
        text.ForceMeshUpdate();
        const bool fits = static_cast<float>(text.GetParsedText().size()) * text.fontSize <= c.box.x + 0.01f;
        // The 8 characters now fit at 25, as 8 * 25 = 200. The 48 characters need 864 even at 18,
        // so that case passes by resting exactly on fontSizeMin.
        EXPECT_TRUE(fits || text.fontSize == text.fontSizeMin) << text.fontSize;
    }
}

TEST(SliderEventTest, AChangeOfValueIsAnnouncedOnceAndAClonePointsAtItsOwnFill) {
    Scene scene{"Slider"};
    GameObject& object = scene.createGameObject("Slider");
    object.addComponent<RectTransform>();
    GameObject& fill = scene.createGameObject("Fill", &object);
    auto& slider = object.addComponent<Slider>();
    slider.fillRect = &fill.addComponent<RectTransform>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    slider.setValue(0.2f);
    slider.setValue(0.2f);
    slider.setValue(-3.0f);
    // Three calls, two reports: the repeated 0.2 is silent, and -3 is held at 0 before it is
    // announced.
    EXPECT_EQ(heard, (std::vector<float>{0.2f, 0.0f}));

    GameObject& copy = scene.instantiate(object);
    auto* cloned = copy.getComponent<Slider>();
    // The clone's pointer must lead to the copied child; if it still held the original's, moving
    // the clone would redraw the first slider's fill.
    EXPECT_EQ(cloned->fillRect, copy.child(0).getComponent<RectTransform>());
    cloned->setValue(0.5f);
    // The clone's change does not reach the listener added to the original, so the count stays at
    // 2.
    EXPECT_EQ(heard.size(), 2u);
}

TEST(ParticleSystemDataTest, StopClearAndPlayReachTheChildrenAndTheSeedChangesOnlyWhenStopped) {
    LogCapture log;
    Scene scene{"Particles"};
    GameObject& root = scene.createGameObject("Effect");
    auto& effect = root.addComponent<ParticleSystem>();
    auto& child = scene.createGameObject("Sparks", &root).addComponent<ParticleSystem>();
    effect.Play();
    EXPECT_TRUE(child.isPlaying());
    // Refused while playing: the seed stays 0 and one error is logged.
    effect.setRandomSeed(42);
    EXPECT_EQ(effect.randomSeed(), 0u);
    EXPECT_EQ(log.count(LogLevel::Error, "random seed"), 1u);

    // With false the stop stays on this system, and the child plays on.
    effect.Stop(false);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    // The default reaches the children even though the parent itself has already stopped.
    effect.Stop();
    effect.Clear();
    EXPECT_FALSE(child.isPlaying());
    // Exactly one clear: it came from Clear, and neither Stop added to it.
    EXPECT_EQ(child.clearCount(), 1);
    effect.setRandomSeed(42);
    EXPECT_EQ(effect.randomSeed(), 42u);
}

}  // namespace
