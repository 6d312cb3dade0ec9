// The map's page strip: pages laid out around the default page, slides with their three events,
// the arrival sound and the main-tab signal, and the swiper's drags and swipes with their limits,
// threshold and store visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/UICanvas.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/UiScene.h"
#include "ui/slider/IStoreOpenEventSender.h"
#include "ui/slider/PageSwiper.h"
#include "ui/slider/SliderMenuController.h"

namespace velmora_test {
namespace {

using ombrix::ui::slider::PageSwiper;
using ombrix::ui::slider::SliderMenuController;

// Holds a pointer to the test's own log, not a copy, so a store visit falls in order among the
// slide notes, the sound and the signal, and one vector can be compared or counted for all of
// them.
class SliderStoreSender final : public ombrix::ui::slider::IStoreOpenEventSender {
public:
    explicit SliderStoreSender(std::vector<std::string>& log) : log_(&log) {}
    void SendStoreOpenEvent(const std::string& source) override { log_->push_back("store_open " + source); }

private:
    std::vector<std::string>* log_;
};

// Three pages around the main tab (page 1) on a canvas of scale 2 over the 800-pixel screen: a
// page is 400 UI units and 800 world units wide.
class SliderMenuTest : public ::testing::Test {
protected:
    static constexpr float kSlide = 0.3f;

    SliderMenuTest() {
        // The scale must be in place before Layout runs below: the 800-pixel screen divided by 2
        // gives the 400-unit pages that the expected positions rest on.
        ui.Canvas().getComponent<platform::UICanvas>()->canvas.scaleFactor = 2.0f;
        camera = &ui.scene.createGameObject("MapCamera");
        camera->transform().setPosition({0.0f, 0.0f, -10.0f});
        platform::GameObject& windows = ui.Rect("Windows");
        for (int i = 0; i < 3; ++i) pages.push_back(&ui.Rect("Page" + std::to_string(i), &windows));
        bar = &ui.Rect("BottomBar", nullptr, {0, 100}, false);
        platform::CanvasSystem::Layout(ui.scene);

        platform::GameObject& object = ui.scene.createGameObject("Menu");
        // Kept inactive while its fields, services and listeners are filled in. The activation
        // near the end of this constructor then starts a controller that already has its pages and
        // default page.
        object.setActive(false);
        auto& controller = object.addComponent<SliderMenuController>();
        controller._mapCanvas = ui.Canvas().getComponent<platform::RectTransform>();
        controller._mapCameraTransform = camera->transform();
        controller._windowsRectTransform = windows.getComponent<platform::RectTransform>();
        controller._bottomBarContainer = bar->getComponent<platform::RectTransform>();
        controller._defaultPage = 1;
        for (auto* page : pages) controller._screenList.emplace_back(page->getComponent<platform::RectTransform>());
        controller._slideDuration = kSlide;
        controller._ease = platform::Ease::Linear;
        // Declared before the test subscribes and before the controller gets the bus, so both ends
        // find the signal known.
        bus->DeclareSignal<ombrix::signals::IShopRewardsTutorialEvent::SlideToMainTab>();
        heard = bus->Subscribe<ombrix::signals::IShopRewardsTutorialEvent::SlideToMainTab>(
            [this] { log.push_back("main tab"); });
        controller.Construct(std::make_shared<RecordingGameAudio>(log), bus);
        listeners += controller.OnScreenStartSlide.connect([this](int from, int to) { Note("start", from, to); });
        listeners += controller.OnScreenSlide.connect([this](int from, int to) { Note("slide", from, to); });
        listeners += controller.OnScreenSlided.connect([this](int from, int to) { Note("slided", from, to); });
        // The scene owns the controller, so this pointer's deleter does nothing. It exists to give
        // the swiper the shared pointer it takes; resetting it destroys nothing, and the
        // controller goes with its game object.
        menu = std::shared_ptr<SliderMenuController>(&controller, [](SliderMenuController*) {});

        auto& swiperObject = ui.Rect("Swiper");
        // Fully transparent, so it draws nothing, yet the pointer test at the end still reaches
        // the swiper on this object.
        swiperObject.addComponent<platform::Image>().setColor(platform::Color::clear());
        swiper = &swiperObject.addComponent<PageSwiper>();
        // A share of the screen's width, not pixels: 0.2 of 800 makes a swipe of 160 pixels the
        // first that changes the page.
        swiper->percentThreshold = 0.2f;
        swiper->_mapCameraTransform = camera->transform();
        swiper->_bottomBarContainer = controller._bottomBarContainer;
        swiper->Construct(menu, std::make_shared<SliderStoreSender>(log));
        object.setActive(true);
        ui.Step();
    }

    void Note(const char* what, int from, int to) {
        log.push_back(std::string(what) + " " + std::to_string(from) + "->" + std::to_string(to));
    }
    // A drag from the screen's middle by dx pixels (positive: the finger moves right), lifted.
    void Swipe(float dx) {
        // The event carries the current position first and the press position last; the swiper
        // gets its distance from the two. For dx = -100 they are 300 and 400. OnDrag comes before
        // OnEndDrag, as it does with a real pointer, so the camera has already moved when the
        // finger lifts.
        const platform::Vector2 press{400.0f, 300.0f};
        const platform::PointerEventData data{{press.x + dx, press.y}, nullptr, press};
        swiper->OnDrag(data);
        swiper->OnEndDrag(data);
    }
    // Leaves out the lift, so no slide starts and the camera and bar stay where the drag put them
    // for the test to read.
    void Drag(float dx) {
        const platform::Vector2 press{400.0f, 300.0f};
        swiper->OnDrag({{press.x + dx, press.y}, nullptr, press});
    }
    // A tenth of a second more than the slide lasts, so its end, with the sound and the last
    // event, has also happened on return.
    void Settle() { ui.Seconds(kSlide + 0.1f); }
    // World units, while the two helpers below read UI units. At scale 2 the same move shows here
    // as twice the number: one page is 800 here and 400 there.
    float CameraX() const { return camera->transform().position().x; }
    float BarX() const { return bar->getComponent<platform::RectTransform>()->anchoredPosition.x; }
    float WindowsX() const { return menu->_windowsRectTransform->anchoredPosition.x; }

    UiScene ui;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::vector<std::string> log;
    // Members are destroyed in reverse order, so this handle and the list below, whose callbacks
    // write to the log, are gone before the log is.
    platform::SignalSubscription heard;
    platform::ConnectionList listeners;
    platform::GameObject* camera = nullptr;
    platform::GameObject* bar = nullptr;
    std::vector<platform::GameObject*> pages;
    std::shared_ptr<SliderMenuController> menu;
    PageSwiper* swiper = nullptr;
};

TEST_F(SliderMenuTest, PagesStandOneWidthAndOneUnitApartAroundTheDefaultPage) {
    EXPECT_EQ(menu->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(menu->WindowSlideWidth(), 800.0f);
    EXPECT_FLOAT_EQ(menu->WindowSlideWidthUI(), 400.0f);
    // Each step is the page's 400 units plus a gap of 1, counted from the default page: (0 - 1) *
    // 401 = -401 for the first, 0 for page 1 and 401 for the last.
    const float expected[] = {-401.0f, 0.0f, 401.0f};
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_FLOAT_EQ(pages[i]->getComponent<platform::RectTransform>()->anchoredPosition.x, expected[i]) << i;

    menu->SlideScreen(2);
    Settle();
    // The gap between pages plays no part in the slide: one page on is exactly 800 world units, or
    // 400 UI units for the windows and the bar.
    EXPECT_FLOAT_EQ(CameraX(), 800.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f);  // a slide moves only x
    EXPECT_FLOAT_EQ(WindowsX(), 400.0f);
    EXPECT_FLOAT_EQ(BarX(), 400.0f);
    EXPECT_EQ(menu->CurrentPage(), 2);
}

TEST_F(SliderMenuTest, AShortSwipeSnapsBackWithEqualPagesAndTheSoundMarksTheArrival) {
    Swipe(-100.0f);  // an eighth of the screen, below the fifth that changes the page
    // Both events are raised inside OnEndDrag, before any frame has run. Since 100 / 800 = 0.125
    // stays under 0.2, the target is the page it came from.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1->1", "slide 1->1"}));
    ui.Step(3);
    EXPECT_EQ(log.size(), 2u) << "nothing more before the bar arrives";
    Settle();
    // On arrival the sound comes first, then the signal, then the last event. The signal is here
    // because the page reached is 1, even though the page did not change.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1->1", "slide 1->1", "sound UISounds/mapSliderSlideSound",
                                             "main tab", "slided 1->1"}));
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    EXPECT_FLOAT_EQ(BarX(), 0.0f);
}

TEST_F(SliderMenuTest, TheThresholdItselfChangesThePageAndOnlyASwipeToTheStoreCountsAsAVisit) {
    struct Case {
        float dx;
        int page;
        bool storeClick;
    };
    // 160 pixels is exactly a fifth of the screen.
    const Case cases[] = {{-159.0f, 1, false}, {-160.0f, 2, false}, {160.0f, 0, true}, {159.0f, 1, false}};
    for (const Case& swipe : cases) {
        // The case before may have ended on page 2 or 0, so each starts again from 1. The log is
        // cleared afterwards so that the count below covers just this swipe.
        menu->SetCurrentPage(1);
        log.clear();
        Swipe(swipe.dx);
        Settle();
        EXPECT_EQ(menu->CurrentPage(), swipe.page) << swipe.dx;
        EXPECT_EQ(std::count(log.begin(), log.end(), "store_open store_click"), swipe.storeClick ? 1 : 0) << swipe.dx;
    }
    log.clear();
    menu->SetCurrentPage(1);
    menu->SlideScreen(0);
    Settle();
    EXPECT_EQ(menu->CurrentPage(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "store_open store_click"), 0) << "a button's slide is no visit";
    EXPECT_EQ(std::count(log.begin(), log.end(), "main tab"), 0);
}

TEST_F(SliderMenuTest, DragsFollowTheFingerButNotBeforeTheFirstOrPastTheLastPage) {
    // The camera moves against the finger, so the map seems to follow it: 50 pixels to the left
    // put the camera at +100.
    Drag(-50.0f);
    EXPECT_FLOAT_EQ(CameraX(), 100.0f);  // 50 pixels at canvas scale 2
    EXPECT_FLOAT_EQ(BarX(), 50.0f);
    EXPECT_FLOAT_EQ(WindowsX(), 0.0f) << "the windows move only in a slide";

    menu->SlideScreen(0);
    Settle();
    Drag(120.0f);
    // From -800, a drag of 120 pixels would lead to -800 - 240 = -1040; the first page's place
    // holds it back. The bar is held in the same way at -400.
    EXPECT_FLOAT_EQ(CameraX(), -800.0f);
    EXPECT_FLOAT_EQ(BarX(), -400.0f);

    menu->SlideScreen(2);
    Settle();
    Drag(-120.0f);
    EXPECT_FLOAT_EQ(CameraX(), 800.0f);
    EXPECT_FLOAT_EQ(BarX(), 400.0f);
    Drag(120.0f);  // back towards the middle still follows
    // Counted from the last page's place, 800 - 120 * 2 = 560. The blocked drag before it left no
    // hidden distance to make up first.
    EXPECT_FLOAT_EQ(CameraX(), 560.0f);
}

// The slide's tweens go with the menu: a map torn down mid-slide moves nothing more and plays no
// arrival sound into a scene that has gone.
TEST_F(SliderMenuTest, AMenuDestroyedMidSlideStopsItsSlide) {
    menu->SlideScreen(2);
    // Three frames are enough to set the camera moving but not to finish. The two assertions below
    // stop the test if that is no longer so, as the rest would then prove nothing.
    ui.Step(3);
    const float cameraAt = CameraX();
    ASSERT_GT(cameraAt, 0.0f);
    ASSERT_LT(cameraAt, 800.0f);
    // Drops the test's handle, and destroyImmediate then removes the controller itself. From here
    // on WindowsX must not be called, since it reads through this pointer; CameraX goes to the
    // camera directly.
    menu.reset();
    ui.scene.destroyImmediate(*ui.scene.find("Menu"));
    log.clear();
    Settle();
    EXPECT_FLOAT_EQ(CameraX(), cameraAt);
    // The streamed message is evaluated just when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(SliderMenuTest, AnIndexOutOfRangeRaisesOnlyTheStartAndMovesNothing) {
    // The nearest indices outside the range on both sides: -1 and, with three pages, 3. The start
    // event is raised before the range is checked, so it still names the refused page.
    for (const int page : {-1, menu->ScreenCount()}) {
        log.clear();
        menu->SlideScreen(page);
        Settle();
        EXPECT_EQ(log, (std::vector<std::string>{"start 1->" + std::to_string(page)}));
        EXPECT_EQ(menu->CurrentPage(), 1);
        EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    }
    // A swipe past the last page asks for a page out of range too.
    menu->SlideScreen(2);
    Settle();
    log.clear();
    // 300 of 800 pixels is 0.375, well over the threshold, so the swiper asks for page 2 + 1 = 3,
    // and the controller's range check is what stops it.
    Swipe(-300.0f);
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"start 2->3"}));
}

TEST_F(SliderMenuTest, WithSlidingLockedDragsMoveNothingButCallsStillSlide) {
    // The flag holds back the swiper's gestures, so not even the start event is raised below.
    // SlideScreen does not heed it, which the second half shows.
    menu->canSlide = false;
    Drag(-200.0f);
    Swipe(-300.0f);
    Settle();
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    EXPECT_FLOAT_EQ(BarX(), 0.0f);

    menu->SlideScreen(0);
    Settle();
    EXPECT_EQ(menu->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(CameraX(), -800.0f);
}

TEST_F(SliderMenuTest, APointerDraggedAcrossTheSwiperSlidesThePage) {
    platform::EventSystem pointer(ui.scene);
    // The press point stays at 600 for the whole gesture. At 500 the drag is 100 pixels, so the
    // camera stands at 200; at 400 it is 200 pixels, a quarter of the screen, and the lift goes on
    // to page 2.
    pointer.PointerDown({600.0f, 300.0f});
    pointer.PointerMove({500.0f, 300.0f});
    EXPECT_FLOAT_EQ(CameraX(), 200.0f);
    pointer.PointerMove({400.0f, 300.0f});
    pointer.PointerUp({400.0f, 300.0f});
    Settle();
    EXPECT_EQ(menu->CurrentPage(), 2);
    EXPECT_EQ(log.back(), "slided 1->2");
}

}  // namespace
}  // namespace velmora_test
