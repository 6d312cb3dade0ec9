// Drags and pointer exits through the event system, and the scroll view's position: dragged or
// set, held inside its range, reported on every change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace {

// Notes every pointer event it hears as "<kind> <x>,<y> from <press x>,<press y>".
class DragNotes final : public platform::Cloneable<DragNotes>,
                        public platform::IBeginDragHandler,
                        public platform::IDragHandler,
                        public platform::IEndDragHandler,
                        public platform::IPointerExitHandler {
public:
    void OnBeginDrag(const platform::PointerEventData& data) override { Note("begin", data); }
    void OnDrag(const platform::PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(const platform::PointerEventData& data) override { Note("end", data); }
    void OnPointerExit(const platform::PointerEventData& data) override { Note("exit", data); }

    std::vector<std::string> notes;

private:
    // Coordinates are cut to whole pixels, which keeps the expected strings exact, such as "begin
    // 400,310 from 400,300".
    void Note(const char* kind, const platform::PointerEventData& data) {
        notes.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(data.position.x)) + "," +
                        std::to_string(static_cast<int>(data.position.y)) + " from " +
                        std::to_string(static_cast<int>(data.pressPosition.x)) + "," +
                        std::to_string(static_cast<int>(data.pressPosition.y)));
    }
};

// The same 800 x 600 canvas for pointer tests: a Box left at its default place is centred at
// 400,300, where the presses land.
class ScrollWidgetsTest : public ::testing::Test {
protected:
    ScrollWidgetsTest() {
        canvas.addComponent<platform::RectTransform>();
        canvas.addComponent<platform::UICanvas>();
    }
    // A rectangle of that size centred at a point of the 800 x 600 screen.
    platform::GameObject& Box(const std::string& name, platform::GameObject& parent, platform::Vector2 size,
                              platform::Vector2 at = {}) {
        platform::GameObject& object = scene.createGameObject(name, &parent);
        auto& rect = object.addComponent<platform::RectTransform>();
        rect.sizeDelta = size;
        // An offset from the parent's centre under the default anchors, so a nested box left at {}
        // shares its parent's middle.
        rect.anchoredPosition = at;
        return object;
    }

    // The scene is declared before canvas because canvas is created from it; all three are ready
    // when the constructor body runs.
    platform::ScopedScreen screen{platform::ScreenInfo{800, 600}};
    platform::Scene scene{"ScrollWidgets"};
    platform::GameObject& canvas = scene.createGameObject("Canvas");
};

TEST_F(ScrollWidgetsTest, APressBecomesADragPastTheThresholdAndThenIsNoClick) {
    // A button inside a draggable panel, as a row inside a list.
    platform::GameObject& panel = Box("Panel", canvas, {400, 400});
    panel.addComponent<platform::Image>();
    // The notes sit on the panel while the press lands on the button, so what is heard here has
    // passed from the child up to its parent.
    auto& notes = panel.addComponent<DragNotes>();
    platform::GameObject& buttonObject = Box("Button", panel, {100, 100});
    buttonObject.addComponent<platform::Image>();
    auto& button = buttonObject.addComponent<platform::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    platform::EventSystem pointer(scene);

    pointer.PointerDown({400, 300});
    pointer.PointerMove({406, 300});  // inside the 10-pixel threshold: still a press
    pointer.PointerUp({406, 300});
    EXPECT_EQ(clicks, 1);
    // The release alone sends an exit, and no begin, drag or end comes with it.
    EXPECT_EQ(notes.notes, (std::vector<std::string>{"exit 406,300 from 400,300"}));

    notes.notes.clear();
    pointer.PointerDown({400, 300});
    // Exactly 10 pixels already starts the drag. This one move sends both the begin and the first
    // drag, at the same position.
    pointer.PointerMove({400, 310});
    pointer.PointerMove({400, 330});
    EXPECT_TRUE(pointer.IsDragging());
    // Still over the button, which reaches up to y 350, so it is the drag and not the position
    // that prevents the click.
    pointer.PointerUp({400, 335});
    EXPECT_EQ(clicks, 1) << "a drag is no click";
    // The end comes before the exit, and the press position stays at 400,300 throughout.
    EXPECT_EQ(notes.notes, (std::vector<std::string>{"begin 400,310 from 400,300", "drag 400,310 from 400,300",
                                                     "drag 400,330 from 400,300", "end 400,335 from 400,300",
                                                     "exit 400,335 from 400,300"}));
    pointer.PointerMove({500, 500});
    EXPECT_EQ(notes.notes.size(), 5u) << "a move without a press sends nothing";
}

TEST_F(ScrollWidgetsTest, MovingOffTheElementSendsItsExitOnce) {
    platform::GameObject& target = Box("Target", canvas, {100, 100});
    target.addComponent<platform::Image>();
    auto& notes = target.addComponent<DragNotes>();
    platform::EventSystem pointer(scene);
    pointer.PointerDown({400, 300});
    // The target spans x 350 to 450, so this move leaves it and also passes the drag threshold;
    // the exit is noted first.
    pointer.PointerMove({600, 300});
    pointer.PointerMove({400, 300});
    pointer.PointerUp({400, 300});
    // The drag itself goes on wherever the pointer is; the exit is sent once, when it left.
    ASSERT_GE(notes.notes.size(), 2u);
    EXPECT_EQ(notes.notes[0], "exit 600,300 from 400,300");
    // Coming back and releasing over the target must not send a second exit, unlike a release with
    // no earlier one.
    EXPECT_EQ(std::count(notes.notes.begin(), notes.notes.end(), "exit 400,300 from 400,300"), 0);
}

TEST_F(ScrollWidgetsTest, TheScrollViewFollowsTheFingerInsideItsRangeAndReportsItsPosition) {
    // A 200 x 200 viewport over 600 x 1000 content: 400 units of range across, 800 down.
    canvas.getComponent<platform::UICanvas>()->canvas.scaleFactor = 2.0f;
    platform::GameObject& view = Box("View", canvas, {200, 200});
    view.addComponent<platform::Image>();
    auto& scroll = view.addComponent<platform::ScrollRect>();
    platform::GameObject& content = Box("Content", view, {600, 1000});
    auto& contentRect = *content.getComponent<platform::RectTransform>();
    // Anchored and pivoted at the upper left, the content has position 0,0 when its top left
    // corner meets the viewport's. Scrolling right makes x negative, scrolling down makes y
    // positive.
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0, 1};
    scroll.viewport = view.getComponent<platform::RectTransform>();
    scroll.content = contentRect;
    scroll.horizontal = true;
    std::vector<platform::Vector2> reported;
    auto listening = scroll.onValueChanged.connect([&](platform::Vector2 at) { reported.push_back(at); });
    platform::CanvasSystem::Layout(scene);

    EXPECT_EQ(scroll.range(), (platform::Vector2{400, 800}));
    // Across, 0 is the left end; down, 1 is the top and 0 the bottom.
    EXPECT_EQ(scroll.normalizedPosition(), (platform::Vector2{0, 1}));
    platform::EventSystem pointer(scene);
    pointer.PointerDown({400, 300});
    pointer.PointerMove({200, 500});  // 200 pixels are 100 units at scale 2
    // The whole way from the press counts, including the pixels spent reaching the threshold.
    EXPECT_EQ(contentRect.anchoredPosition, (platform::Vector2{-100, 100}));
    // The move that starts the drag changes the position once, so it reports once.
    ASSERT_EQ(reported.size(), 1u);
    // 100 of 400 units across is 0.25; 100 of 800 down from the top is 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(reported[0].x, 0.25f);
    EXPECT_FLOAT_EQ(reported[0].y, 0.875f);
    pointer.PointerMove({2000, -5000});  // past both ends: held at the start across and the top
    EXPECT_EQ(contentRect.anchoredPosition, (platform::Vector2{0, 0}));
    pointer.PointerUp({2000, -5000});

    reported.clear();
    // Held to {1, 0}, the right and bottom ends: -400 across and 800 down.
    scroll.setNormalizedPosition({2.0f, -1.0f});
    EXPECT_EQ(contentRect.anchoredPosition, (platform::Vector2{-400, 800}));
    // This is where the held position already stands, so the one report is from the call before.
    scroll.setNormalizedPosition({1.0f, 0.0f});
    EXPECT_EQ(reported.size(), 1u) << "no report when nothing moved";
}

}  // namespace
