// The UI canvas as data: rectangles placed by anchors and pivots over a fitted screen, the
// drawing order with its layers and masks, and pointer events that reach the topmost target.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace {

using namespace platform;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

class CanvasFixture : public ::testing::Test {
protected:
    CanvasFixture() : screen(ScreenInfo{kScreenWidth, kScreenHeight}) {
        canvasObject.addComponent<RectTransform>();
        canvasObject.addComponent<UICanvas>();
    }

    // A child rectangle with the given anchors, pivot, size and anchored position.
    GameObject& AddRect(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                        Vector2 at = {}, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject& object = scene.createGameObject(name, &parent);
        auto& rect = object.addComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.sizeDelta = size;
        rect.anchoredPosition = at;
        rect.pivot = pivot;
        return object;
    }
    GameObject& AddImage(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 size, Vector2 at = {}) {
        GameObject& object = AddRect(parent, name, anchorMin, anchorMax, size, at);
        object.addComponent<Image>();
        return object;
    }
    static std::vector<std::string> Names(const CanvasDrawList& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.object->name());
        return names;
    }

    ScopedScreen screen;
    Scene scene{"Ui"};
    GameObject& canvasObject = scene.createGameObject("Canvas");
};

using CanvasLayoutTest = CanvasFixture;

TEST_F(CanvasLayoutTest, AnchorsAndPivotsPlaceRectanglesOnTheScreen) {
    // Stretched over the whole screen with a 10-unit margin, and a 100x50 box pinned to the
    // upper-right corner by its own upper-right corner.
    GameObject& stretched = AddRect(canvasObject, "stretched", {0, 0}, {1, 1}, {-20, -20});
    GameObject& corner = AddRect(canvasObject, "corner", {1, 1}, {1, 1}, {100, 50}, {-5, -5}, {1, 1});
    CanvasSystem::Layout(scene);

    const auto full = stretched.getComponent<RectTransform>()->GetWorldCorners();
    EXPECT_FLOAT_EQ(full[0].x, 10.0f);
    EXPECT_FLOAT_EQ(full[0].y, 10.0f);
    EXPECT_FLOAT_EQ(full[2].x, kScreenWidth - 10.0f);
    EXPECT_FLOAT_EQ(full[2].y, kScreenHeight - 10.0f);
    const auto box = corner.getComponent<RectTransform>()->GetWorldCorners();
    EXPECT_FLOAT_EQ(box[2].x, kScreenWidth - 5.0f);
    EXPECT_FLOAT_EQ(box[2].y, kScreenHeight - 5.0f);
    EXPECT_FLOAT_EQ(box[0].x, kScreenWidth - 105.0f);
    EXPECT_FLOAT_EQ(box[0].y, kScreenHeight - 55.0f);
}

TEST_F(CanvasLayoutTest, AScaleFactorShrinksTheCanvasInUnitsButStillCoversTheScreen) {
    canvasObject.getComponent<UICanvas>()->canvas.scaleFactor = 2.0f;
    GameObject& stretched = AddRect(canvasObject, "stretched", {0, 0}, {1, 1}, {0, 0});
    CanvasSystem::Layout(scene);
    EXPECT_FLOAT_EQ(stretched.getComponent<RectTransform>()->rect().width, kScreenWidth / 2.0f);
    const auto corners = stretched.getComponent<RectTransform>()->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].x, static_cast<float>(kScreenWidth));
    EXPECT_FLOAT_EQ(corners[2].y, static_cast<float>(kScreenHeight));
    // A renderer gets text sizes in pixels, as it gets the corners.
    stretched.addComponent<UIText>().fontSize = 20.0f;
    const CanvasDrawList items = CanvasSystem::BuildDrawList(scene);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].fontSize, 40.0f);
}

TEST_F(CanvasLayoutTest, AnchoredAndLocalPositionsFollowEachOther) {
    GameObject& box = AddRect(canvasObject, "box", {0, 0}, {0, 0}, {10, 10}, {100, 100});
    auto& rect = *box.getComponent<RectTransform>();
    CanvasSystem::Layout(scene);
    // The anchor is the screen's lower-left corner, which is (-400, -300) from the canvas's
    // centre pivot.
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, -300.0f);
    // A tween or a script that moves the transform keeps that place; the anchored position
    // follows.
    box.transform().setLocalPosition({-250.0f, -200.0f, 0.0f});
    CanvasSystem::Layout(scene);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 150.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100.0f);
    // A new anchored position moves the transform.
    rect.anchoredPosition = {0.0f, 0.0f};
    CanvasSystem::Layout(scene);
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, -400.0f);
    EXPECT_FLOAT_EQ(box.transform().localPosition().y, -300.0f);
}

TEST_F(CanvasLayoutTest, AStretchedChildFollowsItsParentsNewSize) {
    GameObject& panel = AddRect(canvasObject, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    GameObject& fill = AddRect(panel, "fill", {0, 0}, {1, 1}, {0, 0});
    CanvasSystem::Layout(scene);
    panel.getComponent<RectTransform>()->sizeDelta = {400, 100};
    CanvasSystem::Layout(scene);
    const auto corners = fill.getComponent<RectTransform>()->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 200.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 600.0f);
}

using CanvasDrawTest = CanvasFixture;

TEST_F(CanvasDrawTest, ListsActiveGraphicsInHierarchyOrderWithLayersBySortingOrder) {
    AddImage(canvasObject, "back", {0, 0}, {1, 1}, {0, 0});
    GameObject& hidden = AddImage(canvasObject, "hidden", {0, 0}, {1, 1}, {0, 0});
    AddImage(hidden, "underHidden", {0, 0}, {1, 1}, {0, 0});
    hidden.setActive(false);
    GameObject& disabled = AddImage(canvasObject, "disabledImage", {0, 0}, {1, 1}, {0, 0});
    disabled.getComponent<Image>()->setEnabled(false);
    GameObject& label = AddRect(canvasObject, "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 40});
    auto& text = label.addComponent<UIText>();
    text.text = "Play";
    text.fontSize = 24.0f;

    // A second root canvas drawn first by its lower order, and a nested canvas that overrides
    // the sorting to draw above everything.
    GameObject& lowCanvas = scene.createGameObject("LowCanvas");
    lowCanvas.addComponent<RectTransform>();
    lowCanvas.addComponent<UICanvas>().sortingOrder = -1;
    AddImage(lowCanvas, "board", {0, 0}, {1, 1}, {0, 0});
    GameObject& overlay = AddRect(canvasObject, "overlay", {0, 0}, {1, 1}, {0, 0});
    auto& overlayCanvas = overlay.addComponent<UICanvas>();
    overlayCanvas.overrideSorting = true;
    overlayCanvas.sortingOrder = 5;
    AddImage(overlay, "popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    AddImage(canvasObject, "front", {0, 0}, {0, 0}, {10, 10});

    const CanvasDrawList items = CanvasSystem::BuildDrawList(scene);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"board", "back", "label", "front", "popup"}));
    EXPECT_EQ(items[2].kind, CanvasDrawKind::Text);
    EXPECT_EQ(items[2].text, "Play");
    EXPECT_FLOAT_EQ(items[2].fontSize, 24.0f);
    EXPECT_FLOAT_EQ(items[2].corners[0].x, 300.0f);
    EXPECT_FLOAT_EQ(items[2].corners[0].y, 280.0f);
    EXPECT_EQ(items[4].sortingOrder, 5);
}

TEST_F(CanvasDrawTest, MasksClipTheirDescendantsToTheOverlap) {
    GameObject& outer = AddImage(canvasObject, "outer", {0, 0}, {0, 0}, {200, 200}, {100, 100});
    outer.addComponent<RectMask>();
    GameObject& inner = AddImage(outer, "inner", {1, 1}, {1, 1}, {200, 200});
    inner.addComponent<RectMask>();
    AddImage(inner, "deep", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50});

    const CanvasDrawList items = CanvasSystem::BuildDrawList(scene);
    ASSERT_EQ(Names(items), (std::vector<std::string>{"outer", "inner", "deep"}));
    EXPECT_FALSE(items[0].clipped);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].clip, Rect(0, 0, 200, 200));
    // The inner mask covers (100..300); the overlap with the outer one is (100..200).
    EXPECT_TRUE(items[2].clipped);
    EXPECT_EQ(items[2].clip, Rect(100, 100, 100, 100));
}

TEST_F(CanvasDrawTest, AnImageThatKeepsItsSpritesShapeIsDrawnCentredAsLargeAsItFits) {
    // A square sprite in a wide rectangle and a tall one (centred on 400, 300), and a sprite twice
    // as wide as high in a square: each drawn in the sprite's shape, the rectangle still the hit.
    struct Case {
        Vector2 rect;
        Vector2 sprite;
        Rect drawn;
    };
    const Case cases[] = {
        {{200, 50}, {1, 1}, {375, 275, 50, 50}},
        {{40, 100}, {1, 1}, {380, 280, 40, 40}},
        {{100, 100}, {2, 1}, {350, 275, 100, 50}},
    };
    for (const Case& c : cases) {
        GameObject& object = AddImage(canvasObject, "cross", {0.5f, 0.5f}, {0.5f, 0.5f}, c.rect);
        auto* image = object.getComponent<Image>();
        image->sprite.size = c.sprite;
        image->preserveAspect = true;
        const CanvasDrawList items = CanvasSystem::BuildDrawList(scene);
        ASSERT_EQ(items.size(), 1u);
        const auto& corners = items[0].corners;
        EXPECT_EQ(Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y), c.drawn);
        EXPECT_EQ(CanvasSystem::Raycast(scene, {400 + c.rect.x / 2 - 1, 300}), &object);
        object.setActive(false);
    }
}

using CanvasPointerTest = CanvasFixture;

TEST_F(CanvasPointerTest, RaycastFindsTheTopmostTargetAndSkipsNonTargetsAndMaskedParts) {
    GameObject& back = AddImage(canvasObject, "back", {0, 0}, {1, 1}, {0, 0});
    GameObject& front = AddImage(canvasObject, "front", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    GameObject& glass = AddImage(canvasObject, "glass", {0, 0}, {1, 1}, {0, 0});
    glass.getComponent<Image>()->raycastTarget = false;
    GameObject& window = AddRect(canvasObject, "window", {0, 0}, {0, 0}, {100, 100}, {350, 50});
    window.addComponent<RectMask>();
    GameObject& wide = AddImage(window, "wide", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 100});

    EXPECT_EQ(CanvasSystem::Raycast(scene, {50, 50}), &front);
    // The lower edge is inside, the upper edge outside, as the engine's rectangles are.
    EXPECT_EQ(CanvasSystem::Raycast(scene, {0, 0}), &front);
    EXPECT_EQ(CanvasSystem::Raycast(scene, {100, 50}), &back);
    EXPECT_EQ(CanvasSystem::Raycast(scene, {350, 50}), &wide);
    // Part of "wide" sticks out of its mask: there the pointer falls through.
    EXPECT_EQ(CanvasSystem::Raycast(scene, {450, 50}), &back);
    back.setActive(false);
    EXPECT_EQ(CanvasSystem::Raycast(scene, {700, 500}), nullptr);
}

TEST_F(CanvasPointerTest, AClickReachesTheButtonAboveTheHitElementOnlyWhenPressAndReleaseAgree) {
    GameObject& buttonObject = AddImage(canvasObject, "button", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    auto& button = buttonObject.addComponent<Button>();
    GameObject& label = AddRect(buttonObject, "label", {0, 0}, {1, 1}, {0, 0});
    label.addComponent<UIText>().text = "OK";
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    EventSystem events(scene);

    events.Tap({400, 300});  // lands on the label, goes up to its button
    EXPECT_EQ(clicks, 1);
    events.PointerDown({400, 300});
    events.PointerUp({10, 10});  // released off the button
    EXPECT_EQ(clicks, 1);
    events.PointerDown({10, 10});
    events.PointerUp({400, 300});  // pressed elsewhere
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    events.Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    // An element drawn above the button takes the pointer.
    AddImage(canvasObject, "cover", {0, 0}, {1, 1}, {0, 0});
    events.Tap({400, 300});
    EXPECT_EQ(clicks, 1);
}

// A press selects the field under it and a press elsewhere lets it go; what is typed meanwhile
// edits the selected field only, a backspace taking back a whole character.
TEST_F(CanvasPointerTest, TypedTextEditsTheFieldAPressSelected) {
    GameObject& emailObject = AddImage(canvasObject, "email", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50});
    GameObject& shown = AddRect(emailObject, "typed", {0, 0}, {1, 1}, {0, 0});
    GameObject& hint = AddRect(emailObject, "hint", {0, 0}, {1, 1}, {0, 0});
    auto& email = emailObject.addComponent<InputField>();
    email.textComponent = &shown.addComponent<UIText>();
    email.placeholder = &hint;
    GameObject& notesObject = AddImage(canvasObject, "notes", {0, 0}, {0, 0}, {200, 100});
    auto& notes = notesObject.addComponent<InputField>();
    notes.multiLine = true;
    EventSystem events(scene);

    events.Type("lost");
    EXPECT_EQ(email.text(), "") << "nothing is selected yet";
    events.Tap({400, 300});
    ASSERT_EQ(events.Selected(), &email);
    events.Type("ab\xc3\xa9\n\x01");
    EXPECT_EQ(email.text(), "ab\xc3\xa9") << "a single line takes no return, control characters drop";
    EXPECT_EQ(email.textComponent->text, email.text());
    EXPECT_FALSE(hint.activeSelf());
    events.Type("\b");
    EXPECT_EQ(email.text(), "ab") << "the backspace takes the whole two-byte character";
    events.Type("\b\b\b");
    EXPECT_EQ(email.text(), "");
    EXPECT_TRUE(hint.activeSelf());

    events.Tap({50, 20});
    ASSERT_EQ(events.Selected(), &notes);
    events.Type("a\nb");
    EXPECT_EQ(notes.text(), "a\nb");
    EXPECT_EQ(email.text(), "");
    events.Tap({600, 500});
    EXPECT_EQ(events.Selected(), nullptr);
    events.Type("c");
    EXPECT_EQ(notes.text(), "a\nb");
}

// A group that does not block raycasts lets the pointer through everything below it, and fades it;
// a group below it that ignores the groups above starts afresh, at its own alpha and blocking.
TEST_F(CanvasPointerTest, AGroupThatDoesNotBlockLetsPressesThroughButForAGroupIgnoringIt) {
    GameObject& back = AddImage(canvasObject, "back", {0, 0}, {1, 1}, {0, 0});
    GameObject& panel = AddRect(canvasObject, "panel", {0, 0}, {1, 1}, {0, 0});
    auto& fade = panel.addComponent<CanvasGroup>();
    fade.setAlpha(0.5f);
    fade.blocksRaycasts = false;
    GameObject& cover = AddImage(panel, "cover", {0, 0}, {0.5f, 1}, {0, 0});
    GameObject& own = AddRect(panel, "own", {0.5f, 0}, {1, 1}, {0, 0});
    own.addComponent<CanvasGroup>().ignoreParentGroups = true;
    GameObject& button = AddImage(own, "button", {0, 0}, {1, 1}, {0, 0});

    EXPECT_EQ(CanvasSystem::Raycast(scene, {200, 300}), &back);
    EXPECT_EQ(CanvasSystem::Raycast(scene, {600, 300}), &button);
    for (const auto& item : CanvasSystem::BuildDrawList(scene)) {
        if (item.object == &cover) {
            EXPECT_FLOAT_EQ(item.color.a, 0.5f);
        }
        if (item.object == &button) {
            EXPECT_FLOAT_EQ(item.color.a, 1.0f);
        }
    }
    fade.blocksRaycasts = true;
    EXPECT_EQ(CanvasSystem::Raycast(scene, {200, 300}), &cover);
}

// The field a press selects has the focus until a press elsewhere; a return submits a single line,
// and a number field takes only what makes its kind of number.
TEST_F(CanvasPointerTest, TheSelectedFieldHasTheFocusAndAReturnSubmitsIt) {
    GameObject& object = AddImage(canvasObject, "count", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50});
    auto& field = object.addComponent<InputField>();
    field.contentType = InputField::ContentType::IntegerNumber;
    std::vector<std::string> submitted;
    field.onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
    EventSystem events(scene);

    events.Tap({400, 300});
    EXPECT_TRUE(field.isFocused());
    events.Type("-1-2.x3\n");
    EXPECT_EQ(field.text(), "-123");
    EXPECT_EQ(submitted, (std::vector<std::string>{"-123"}));
    field.contentType = InputField::ContentType::DecimalNumber;
    events.Type("\b.5.5");
    EXPECT_EQ(field.text(), "-12.55");
    events.Tap({10, 10});
    EXPECT_FALSE(field.isFocused());
    events.Tap({400, 300});
    events.Deselect();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(events.Selected(), nullptr);
}

TEST_F(CanvasLayoutTest, AScalerSizesTheCanvasFromItsReferenceResolution) {
    auto& scaler = canvasObject.addComponent<CanvasScaler>();
    scaler.referenceResolution = {400, 300};
    CanvasSystem::Layout(scene);
    EXPECT_FLOAT_EQ(canvasObject.getComponent<UICanvas>()->canvas.scaleFactor, 2.0f);
    // Between width (x1) and height (x4) in log space: x2.
    scaler.referenceResolution = {800, 150};
    scaler.matchWidthOrHeight = 0.5f;
    CanvasSystem::Layout(scene);
    EXPECT_FLOAT_EQ(canvasObject.getComponent<UICanvas>()->canvas.scaleFactor, 2.0f);
    EXPECT_FLOAT_EQ(canvasObject.getComponent<RectTransform>()->rect().width, 400.0f);
}

using CanvasRegistryTest = CanvasFixture;

// The kept list must follow every change of what is drawn or in which order, and read the tree
// again for nothing else.
TEST_F(CanvasRegistryTest, TheKeptDrawListFollowsEveryChangeOfTheTreeAndReadsTheTreeOnlyThen) {
    GameObject& back = AddImage(canvasObject, "back", {0, 0}, {1, 1}, {0, 0});
    GameObject& label = AddRect(canvasObject, "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40});
    auto& text = label.addComponent<UIText>();
    GameObject& front = AddImage(canvasObject, "front", {0, 0}, {0, 0}, {10, 10});
    CanvasRegistry registry(scene);
    using Names_ = std::vector<std::string>;
    EXPECT_EQ(Names(registry.BuildDrawList()), (Names_{"back", "label", "front"}));
    const uint64_t collected = registry.collections();

    // Values change every frame without a new collection.
    text.text = "Score 10";
    front.getComponent<RectTransform>()->anchoredPosition = {40, 30};
    back.getComponent<Image>()->setColor(Color{1, 0, 0, 1});
    const CanvasDrawList& moved = registry.BuildDrawList();
    EXPECT_EQ(registry.collections(), collected);
    EXPECT_EQ(moved[1].text, "Score 10");
    EXPECT_FLOAT_EQ(moved[2].corners[0].x, 35.0f);
    EXPECT_EQ(moved[0].color, (Color{1, 0, 0, 1}));

    struct Change {
        const char* what;
        std::function<void()> apply;
        Names_ drawn;
    };
    GameObject* late = nullptr;
    const std::vector<Change> changes{
        {"a sibling moved to the front", [&] { back.setSiblingIndex(2); }, {"label", "front", "back"}},
        {"an object switched off", [&] { label.setActive(false); }, {"front", "back"}},
        {"a graphic disabled", [&] { front.getComponent<Image>()->setEnabled(false); }, {"back"}},
        {"an object switched on again", [&] { label.setActive(true); }, {"label", "back"}},
        {"a new element",
         [&] {
             late = &AddImage(canvasObject, "late", {0, 0}, {0, 0}, {5, 5});
         },
         {"label", "back", "late"}},
        {"a graphic re-parented", [&] { late->setParent(&label); }, {"label", "late", "back"}},
        {"a nested canvas overriding the sorting",
         [&] {
             auto& own = label.addComponent<UICanvas>();
             own.sortingOrder = 3;
             own.overrideSorting = true;
         },
         {"back", "label", "late"}},
        {"the nested canvas's order dropped below the root's",
         [&] { label.getComponent<UICanvas>()->sortingOrder = -1; },
         {"label", "late", "back"}},
        {"the override switched off",
         [&] { label.getComponent<UICanvas>()->overrideSorting = false; },
         {"label", "late", "back"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        EXPECT_EQ(Names(registry.BuildDrawList()), change.drawn);
        EXPECT_EQ(Names(registry.BuildDrawList()), Names(CanvasSystem::BuildDrawList(scene)))
            << "the same as a fresh reading";
    }

    // A destroyed element goes at the end of the frame.
    late->destroy();
    scene.endFrame();
    EXPECT_EQ(Names(registry.BuildDrawList()), (Names_{"label", "back"}));
    const uint64_t settled = registry.collections();
    registry.BuildDrawList();
    EXPECT_EQ(registry.collections(), settled);
}

}  // namespace
