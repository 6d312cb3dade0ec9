// The map's pages as a player swipes through them after the boot: a swipe of half the screen
// over the map goes to the next page and back (the camera a page on, the pages' strip against
// it), a short one snaps back; the store page's banner carousel slides by itself only while the
// store page is shown; the events page's info button opens its popover; its list of levels
// scrolls over the parallax layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "economy/lives/LifeController.h"
#include "map/menu/MapPages.h"
#include "offers/banners/BannerCarouselPages.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "tests/support/TempDataFolder.h"
#include "ui/banner/ScrollViewBannerController.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/layout/AnimationHelpers.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {
namespace {

using ombrix::map::menu::MapPages;
// Seconds divides by this to get a number of frames; Frame takes no step of its own here, so a
// wait lasts as long as it says only while the two agree.
constexpr float PagesFrame = 0.02f;

// There is no SetUp: a test calls Boot itself, which lets it change the player's data before the
// map is built from it.
struct MapPagesTest : ::testing::Test {
    void Boot() {
        root.StartBoot();
        // The cap of 1000 frames makes a boot that never reaches the map fail at the check below
        // instead of looping for ever.
        for (int i = 0; i < 1000 && !root.InMapScene(); ++i) game.Frame();
        ASSERT_TRUE(root.InMapScene());
        // The map player runs the frames through the callback while it answers what the map opens
        // for a new player, so the pages are not covered when a test starts.
        ASSERT_TRUE(game.mapPlayer.PassMap([this] { game.Frame(); }, 3000));
        Seconds(0.5f);
    }
    void Seconds(float seconds) {
        // The count is cut to whole frames: 0.5 s runs 25 of them, and a time shorter than one
        // frame runs none.
        for (int i = 0; i < static_cast<int>(seconds / PagesFrame); ++i) game.Frame();
    }
    // The active scene is dereferenced unchecked, so this and the helpers that search through it
    // are for use after Boot.
    platform::Scene& Scene() { return *root.Scenes().activeScene(); }
    platform::GameObject* Find(const std::string& name) { return Scene().find(name); }
    std::shared_ptr<ombrix::ui::slider::ISliderMenuController> Menu() {
        return root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>();
    }
    platform::Transform& Camera() {
        return root.SceneContainer()->resolve<ombrix::ui::UIAndWorldCameraPosExchanger>()->GetMainCamera()->transform();
    }
    // A finger across the map low on the screen (above the bottom bar, below the events page's
    // list, which scrolls on its own), from one share of the screen's width to another.
    void Swipe(float fromShare, float toShare) {
        platform::EventSystem pointer(Scene());
        const float width = static_cast<float>(platform::Screen::width());
        // Heights count up from the bottom edge, so on a screen 1000 high the finger moves at 90.
        const float y = static_cast<float>(platform::Screen::height()) * 0.09f;
        pointer.PointerDown({width * fromShare, y});
        // The finger passes the midpoint first (0.5 of the width for a swipe from 0.75 to 0.25),
        // so the drag arrives as two equal moves rather than one jump.
        pointer.PointerMove({width * (fromShare + toShare) * 0.5f, y});
        pointer.PointerMove({width * toShare, y});
        pointer.PointerUp({width * toShare, y});
        // The menu settles on a page over the frames after the release; callers can read the page
        // and the camera as soon as Swipe returns.
        Seconds(0.5f);
    }
    float StripX() { return Find(MapPages::StripName)->getComponent<platform::RectTransform>()->anchoredPosition.x; }
    ombrix::ui::banner::ScrollViewBannerController& Carousel() {
        return *Find(MapPages::BannerName)->getComponent<ombrix::ui::banner::ScrollViewBannerController>();
    }

    // Members are built in this order and destroyed in reverse: the data folder and the log
    // capture are in place before the game and outlive it, and `root` refers into `game`, so it
    // must come after it.
    TempDataFolder data;
    platform::LogCapture log;
    velmora::app::GameComposition game{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1};
    velmora::app::GameRoot& root = *game.root;
};

TEST_F(MapPagesTest, HalfAScreenSwipesToTheNextPageAndBackAShortOneSnapsBack) {
    Boot();
    ASSERT_EQ(Menu()->CurrentPage(), MapPages::DefaultPage);
    EXPECT_FLOAT_EQ(Camera().position().x, 0.0f);

    Swipe(0.75f, 0.25f);
    EXPECT_EQ(Menu()->CurrentPage(), 2) << "half the width to the left: the events page";
    // The camera's distance for a page is kept as measured, since it is in world units while the
    // strip moves in canvas units.
    const float page = Camera().position().x;
    EXPECT_GT(page, 0.0f);
    // The strip rests at one canvas width per page from the default one: -width on page 2, 0 on
    // page 1, +width on page 0.
    const float width = Find(MapPages::CanvasName)->getComponent<platform::RectTransform>()->rect().width;
    EXPECT_NEAR(StripX(), -width, 0.5f) << "the strip moved a page against the camera";

    Swipe(0.6f, 0.5f);
    EXPECT_EQ(Menu()->CurrentPage(), 2) << "a tenth of the width snaps back";
    EXPECT_FLOAT_EQ(Camera().position().x, page);

    Swipe(0.25f, 0.75f);
    EXPECT_EQ(Menu()->CurrentPage(), 1);
    // Near zero a float comparison by relative precision would demand almost the exact value, so
    // the way back is checked with an absolute tolerance.
    EXPECT_NEAR(Camera().position().x, 0.0f, 1e-4f);
    Swipe(0.25f, 0.75f);
    EXPECT_EQ(Menu()->CurrentPage(), 0) << "the store page";
    EXPECT_NEAR(StripX(), width, 0.5f);
}

TEST_F(MapPagesTest, TheCarouselSlidesOnlyWhileTheStorePageIsShown) {
    // A life missing when the map opens adds the life-shop banner after the theme's; the play-on
    // packs' page is always there.
    ASSERT_TRUE(root.Project().resolve<ombrix::economy::lives::LifeController>()->TrySpendLife(true));
    Boot();
    auto& carousel = Carousel();
    // At least the theme's, the life shop's and the play-on packs' banners.
    ASSERT_GE(carousel.PageCount(), 3);
    const auto page = [&](size_t index) { return carousel.BannerObjects()[index]->name(); };
    EXPECT_NE(page(1).find(ombrix::offers::CarouselPageNames::LifeShop), std::string::npos) << page(1);
    // The packs' banner is looked for at every index because its place, unlike the life shop's at
    // index 1, is not fixed by this test.
    bool packs = false;
    for (size_t i = 0; i < carousel.BannerObjects().size(); ++i)
        packs |= page(i).find(ombrix::offers::CarouselPageNames::PlayOnPacks) != std::string::npos;
    EXPECT_TRUE(packs);
    EXPECT_FALSE(carousel.IsReadyForAutoSlide()) << "the map opens on its main page";
    // A second more than one wait: a running carousel would have left banner 0 by now, so staying
    // there shows that it is held.
    Seconds(MapPages::BannerWaitSeconds + 1.0f);
    EXPECT_EQ(carousel.CurrentBanner(), 0);

    Menu()->SlideScreen(0);
    Seconds(0.5f);
    EXPECT_TRUE(carousel.IsReadyForAutoSlide());
    // Long enough for one slide and too short for two, hence exactly banner 1 below.
    Seconds(MapPages::BannerWaitSeconds + 1.0f);
    EXPECT_EQ(carousel.CurrentBanner(), 1) << "on the store page it slides by itself";

    Menu()->SlideScreen(1);
    Seconds(0.5f);
    EXPECT_FALSE(carousel.IsReadyForAutoSlide());
    // Two whole waits pass here, so a pause that merely delayed the next slide would be noticed
    // too.
    Seconds(2.0f * MapPages::BannerWaitSeconds + 1.0f);
    EXPECT_EQ(carousel.CurrentBanner(), 1) << "paused off the store page";

    // A tap on the shown banner opens its popup.
    Menu()->SlideScreen(0);
    // Half a second brings the store page in without a further slide: the shown banner is still 1,
    // the life shop's, which decides the popup expected at the end.
    Seconds(0.5f);
    auto* banner = carousel.BannerObjects()[static_cast<size_t>(carousel.CurrentBanner())].get();
    ASSERT_TRUE(banner);
    // The button sits on the banner's first child, not on the banner object that the carousel
    // lists.
    banner->child(0).getComponent<platform::Button>()->OnPointerClick({});
    Seconds(1.0f);
    const auto top = root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>()->ActivePopup();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->name(), "Popup_LifeShop");
}

TEST_F(MapPagesTest, TheEventsPageOpensItsPopoverAndItsListScrollsOverTheParallaxLayer) {
    Boot();
    Menu()->SlideScreen(2);
    Seconds(0.5f);
    const auto provider = root.SceneContainer()->resolve<ombrix::ui::popovers::PopoverProvider>();
    // Nothing is open before the tap, so the popover found afterwards is the one the info button
    // opened.
    EXPECT_EQ(provider->current(), nullptr);
    Find(MapPages::InfoButtonName)->getComponent<platform::Button>()->OnPointerClick({});
    Seconds(0.1f);
    ASSERT_NE(provider->current(), nullptr);
    EXPECT_TRUE(provider->current()->isTextPopover());

    auto* list = Find(MapPages::EventsListName);
    auto& scroll = *list->getComponent<platform::ScrollRect>();
    auto& layer = Find(MapPages::ParallaxName)->transform();
    // A recycling scroller reuses its row views as the list moves, so the first row is read before
    // the scroll position is changed.
    const auto& rows = list->getComponent<platform::RecyclingScroller>()->ActiveCellViews();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->gameObject().getComponentInChildren<platform::UIText>()->text, "Level 1: next");
    // The normalized position is 0 at the bottom and 1 at the top, and the layer's y runs with it
    // from 0 to -ParallaxSpeed. Setting both ends in turn makes the check independent of where the
    // list opened.
    scroll.setNormalizedPosition({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(layer.localPosition().y, 0.0f) << "the list's bottom";
    scroll.setNormalizedPosition({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(layer.localPosition().y, -MapPages::ParallaxSpeed) << "the list's top";
}

TEST_F(MapPagesTest, TheStorePageShowsTheVersionTheLevelTextIsForTestUsersAndButtonsGiveUnderAPress) {
    Boot();
    auto* version = Find(MapPages::VersionName)->getComponent<platform::UIText>();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix;
    // the next check then asks for some text after its nine characters.
    EXPECT_EQ(version->text.rfind("Version: ", 0), 0u) << version->text;
    EXPECT_GT(version->text.size(), std::string("Version: ").size());
    auto* level = Find(MapPages::LevelDebugName)->getComponent<platform::UIText>();
    // The text component is what is switched off; its object is still found in the scene.
    EXPECT_FALSE(level->enabled()) << "a player who is no test user";

    Menu()->SlideScreen(2);
    Seconds(0.5f);
    auto* info = Find(MapPages::InfoButtonName);
    info->getComponent<ombrix::ui::layout::ButtonAnimationsController>()->OnPointerDown({});
    // The scale is animated, so each check waits for its end; the press is held meanwhile, and the
    // button must stay at 0.9 until the pointer goes up.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(info->transform().localScale().x, 0.9f);
    info->getComponent<ombrix::ui::layout::ButtonAnimationsController>()->OnPointerUp({});
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(info->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace velmora_test
