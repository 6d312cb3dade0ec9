// The banner carousel: which pages it shows, its dots and arrows, manual and automatic slides,
// pages that leave, and the map carousel that follows the map's page strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "tests/ui/UiScene.h"
#include "ui/banner/ScrollViewBannerController.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {
namespace {

using ombrix::ui::banner::GameScrollViewBannerController;
using ombrix::ui::banner::MapScrollViewBannerController;
using ombrix::ui::banner::ScrollViewBannerController;
using ombrix::ui::banner::ScrollViewBannerElement;
using ombrix::ui::banner::ScrollViewBannerPageNavigator;

// A page whose open condition is a plain flag. Tests set the flag on the template before the
// carousel opens, and the copies the carousel makes carry it along, so the conditions {true,
// false, true} end in two shown pages.
class ShownIfBannerPage final : public platform::Cloneable<ShownIfBannerPage, ScrollViewBannerElement> {
public:
    bool show = true;
    bool BannerOpenCondition() override { return show; }
};

// A menu that never moves by itself: sliding does nothing and the current page stays 0. Page
// changes reach the carousel only through the events a test raises on this object.
class BannerMenuStandIn final : public ombrix::ui::slider::ISliderMenuController {
public:
    void SlideScreen(int) override {}
    int CurrentPage() const override { return 0; }
};

// Each test calls Make() once and then starts the carousel, either with Open() or, for the map
// carousel, with its own Construct call. The raw pointers below refer to the objects of the latest
// Make() call.
class ScrollBannerTest : public ::testing::Test {
protected:
    // Seconds between automatic slides. Tests wait for this plus 0.6, which also covers the slide
    // that follows.
    static constexpr float kWait = 2.0f;

    // A carousel over one page template per condition, still inactive; Open() starts it.
    template <class Carousel = GameScrollViewBannerController>
    Carousel& Make(const std::vector<bool>& conditions, bool pagesHaveContent = true) {
        object = &ui.Rect("Banner");
        // Kept inactive while the fields are filled in, so that nothing which runs on enabling
        // meets a half-wired carousel.
        object->setActive(false);
        strip = &ui.Rect("Strip", object);
        dots = &ui.Rect("Dots", object);
        auto& carousel = object->template addComponent<Carousel>();
        for (size_t i = 0; i < conditions.size(); ++i) {
            // The reference is into the vector and holds only until the next emplace_back. The
            // page objects themselves stay where they are when the vector grows, so the pointers
            // kept in _bannerElements remain valid.
            auto& page = templates.emplace_back(platform::GameObject::createDetached("Page" + std::to_string(i)));
            page->addComponent<platform::RectTransform>();
            auto& element = page->addComponent<ShownIfBannerPage>();
            element.show = conditions[i];
            // This is the child 0 that ContentShown() reads and that the carousel switches on and
            // off. Without it a slide stops with an error.
            if (pagesHaveContent) page->createChild("Content");
            carousel._bannerElements.emplace_back(&element);
        }
        auto& dot = templates.emplace_back(platform::GameObject::createDetached("Dot"));
        dot->addComponent<platform::RectTransform>();
        auto& navigator = dot->addComponent<ScrollViewBannerPageNavigator>();
        navigator._buttonImage = dot->addComponent<platform::Image>();
        navigator._defaultColor = platform::Color::black();
        navigator._activeColor = platform::Color::white();
        carousel._pageNavigatorObject = navigator;
        carousel._bannerInstantiateParent = *strip;
        carousel._pageNavigatorInstantiateParent = *dots;
        // The strip is both the parent of the pages and the rectangle that moves, so its anchored
        // position tells which page is in view.
        carousel._scrollRect = strip->getComponent<platform::RectTransform>();
        carousel._waitDuration = kWait;
        left = &ui.Rect("Left", object).addComponent<platform::Button>();
        right = &ui.Rect("Right", object).addComponent<platform::Button>();
        carousel._leftNavigatorArrowButton = left;
        carousel._rightNavigatorArrowButton = right;
        return carousel;
    }
    // Construct has to come before activation, and the step then runs the first frame. The map
    // carousel needs the menu as well, so its tests repeat these three lines with their own
    // Construct call.
    void Open(ScrollViewBannerController& carousel) {
        carousel.Construct(container);
        object->setActive(true);
        ui.Step();
    }

    // The strip moves left by 1060 for each page: 0 for page 0, -1060 for page 1, -3180 for page
    // 3.
    float StripX() const { return strip->getComponent<platform::RectTransform>()->anchoredPosition.x; }
    bool LeftShown() const { return left->gameObject().activeSelf(); }
    bool RightShown() const { return right->gameObject().activeSelf(); }
    // The dots' numbers, the marked one in brackets, e.g. "1 [2]".
    static std::string Dots(const ScrollViewBannerController& carousel) {
        // Dots are numbered from 1 while CurrentBanner() counts from 0, so banner 0 of two reads
        // "[1] 2".
        std::string text;
        for (const auto& dot : carousel.PageNavigators()) {
            if (!text.empty()) text += " ";
            const std::string number = std::to_string(dot->PageIndex);
            text += dot->isActive ? "[" + number + "]" : number;
            // Every comparison of the text thus also checks that the colour of each dot agrees
            // with its mark: white for the active one, black for the rest.
            EXPECT_EQ(dot->_buttonImage->color() == platform::Color::white(), dot->isActive);
        }
        return text;
    }
    static bool ContentShown(const ScrollViewBannerController& carousel, size_t page) {
        return carousel.BannerObjects().at(page)->child(0).activeSelf();
    }
    // Clicks an arrow and lets the slide finish.
    void Click(platform::Button* arrow) {
        arrow->onClick.Invoke();
        // A slide is still under way after 0.25 seconds and over after 0.55, so 0.6 is enough for
        // it to end.
        ui.Seconds(0.6f);
    }

    UiScene ui;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    // Owns the page and dot templates, which belong to no scene and must live as long as the
    // carousel may copy them.
    std::vector<std::unique_ptr<platform::GameObject>> templates;
    platform::GameObject* object = nullptr;
    platform::GameObject* strip = nullptr;
    platform::GameObject* dots = nullptr;
    platform::Button* left = nullptr;
    platform::Button* right = nullptr;
};

TEST_F(ScrollBannerTest, OnlyPagesWhoseConditionHoldsAreShownWithADotEachAndArrowsAtTheEnds) {
    auto& carousel = Make({true, false, true});
    Open(carousel);
    // Asserted rather than expected, because the checks below index pages 0 and 1.
    ASSERT_EQ(carousel.PageCount(), 2);
    EXPECT_EQ(strip->childCount(), 2u) << "the refused page is destroyed";
    EXPECT_EQ(Dots(carousel), "[1] 2");
    EXPECT_FALSE(LeftShown());
    EXPECT_TRUE(RightShown());
    EXPECT_TRUE(ContentShown(carousel, 0));
    EXPECT_FALSE(ContentShown(carousel, 1));

    // Invoked directly instead of through Click(), which would run the slide to its end and skip
    // the states in between.
    right->onClick.Invoke();
    EXPECT_FALSE(right->interactable) << "no second slide while one runs";
    // The incoming page is shown as soon as the slide starts, while the outgoing one is hidden by
    // the time it has ended, so both can be seen during the movement.
    EXPECT_TRUE(ContentShown(carousel, 1));
    ui.Seconds(0.25f);
    EXPECT_LT(StripX(), 0.0f);
    EXPECT_GT(StripX(), -1060.0f);
    ui.Seconds(0.3f);
    EXPECT_FLOAT_EQ(StripX(), -1060.0f);
    EXPECT_EQ(carousel.CurrentBanner(), 1);
    EXPECT_EQ(Dots(carousel), "1 [2]");
    EXPECT_TRUE(LeftShown());
    EXPECT_FALSE(RightShown());
    EXPECT_TRUE(right->interactable);
    EXPECT_FALSE(ContentShown(carousel, 0));
}

TEST_F(ScrollBannerTest, ACarouselWithoutAPageToShowHidesItself) {
    auto& carousel = Make({false, false});
    Open(carousel);
    EXPECT_EQ(carousel.PageCount(), 0);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(dots->childCount(), 0u);
}

TEST_F(ScrollBannerTest, TheLeftArrowGoesBackOneButFromTheLastPageToTheFirst) {
    auto& carousel = Make({true, true, true, true});
    Open(carousel);
    Click(right);
    Click(right);
    EXPECT_EQ(carousel.CurrentBanner(), 2);
    Click(left);
    EXPECT_EQ(carousel.CurrentBanner(), 1);
    EXPECT_FLOAT_EQ(StripX(), -1060.0f);
    Click(right);
    Click(right);
    EXPECT_EQ(carousel.CurrentBanner(), 3);
    EXPECT_FLOAT_EQ(StripX(), -3180.0f);
    Click(left);
    // From index 3, the last of four, the left arrow leads to 0 and not to 2. Earlier, from index
    // 2, it led to 1.
    EXPECT_EQ(carousel.CurrentBanner(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_EQ(Dots(carousel), "[1] 2 3 4");
}

TEST_F(ScrollBannerTest, EnablingAgainMakesTheDotsAnewWithTheShownPageMarked) {
    auto& carousel = Make({true, true, true});
    Open(carousel);
    Click(right);
    // Disabling and enabling must keep the current page and replace the dots. Had the old ones
    // stayed, there would be six children instead of three.
    object->setActive(false);
    object->setActive(true);
    ui.Step();
    EXPECT_EQ(Dots(carousel), "1 [2] 3");
    EXPECT_EQ(dots->childCount(), 3u) << "the old dots are gone";
}

TEST_F(ScrollBannerTest, PagesThatLeaveAreTakenOutAndTheLastOneHidesTheCarousel) {
    auto& carousel = Make({true, true});
    Open(carousel);
    Click(right);
    // The page in view is the one that leaves, so the carousel has to fall back from index 1 to
    // index 0 and bring the strip along.
    carousel.BannerObjects()[1]->destroy();
    ui.Step();
    ASSERT_EQ(carousel.PageCount(), 1);
    EXPECT_EQ(carousel.CurrentBanner(), 0);
    EXPECT_FALSE(LeftShown());
    EXPECT_FALSE(RightShown());
    EXPECT_TRUE(ContentShown(carousel, 0));
    // The strip is checked only after the time of a slide, while the page index is right after a
    // single step.
    ui.Seconds(0.6f);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_EQ(Dots(carousel), "[1]");

    carousel.BannerObjects()[0]->destroy();
    ui.Step();
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(ScrollBannerTest, APageLeavingDuringASlideEndsTheSlideSoStripAndPageAgree) {
    auto& carousel = Make({true, true, true});
    Open(carousel);
    right->onClick.Invoke();
    ui.Seconds(0.25f);
    carousel.BannerObjects()[2]->destroy();
    ui.Step();
    // Longer than the rest of the interrupted slide, so a slide that had gone on would have left
    // the strip at -1060 by now.
    ui.Seconds(1.0f);
    EXPECT_EQ(carousel.CurrentBanner(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_TRUE(right->interactable);
    EXPECT_EQ(Dots(carousel), "[1] 2");
    // Another full slide shows that the interruption left nothing behind that blocks the next one.
    Click(right);
    EXPECT_EQ(carousel.CurrentBanner(), 1);
    EXPECT_FLOAT_EQ(StripX(), -1060.0f);
}

TEST_F(ScrollBannerTest, APageWithoutContentIsReportedAndTheSlideStops) {
    auto& carousel = Make({true, true}, false);
    platform::LogCapture log;
    Open(carousel);
    right->onClick.Invoke();
    ui.Seconds(0.6f);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "nextBannerParentObject or currentBannerObject missing"), 1u);
    EXPECT_EQ(carousel.CurrentBanner(), 0);
    // The arrow is locked when a slide starts and unlocked when one completes. This slide stops
    // before its end, so the lock remains.
    EXPECT_FALSE(right->interactable);
}

TEST_F(ScrollBannerTest, TheMapCarouselSlidesByItselfOnlyWhileTheMenuIsOnItsFirstPage) {
    auto menu = std::make_shared<BannerMenuStandIn>();
    auto& carousel = Make<MapScrollViewBannerController>({true, true, true});
    carousel.Construct(container, menu);
    object->setActive(true);
    ui.Step();
    ui.Seconds(kWait + 1.0f);
    EXPECT_EQ(carousel.CurrentBanner(), 0) << "no automatic slide before the first permission";

    // The arguments are the page left and the page reached. The start of a slide towards page 0
    // gives no permission yet; its end does.
    menu->OnScreenStartSlide.raise(1, 0);
    EXPECT_FALSE(carousel.IsReadyForAutoSlide());
    menu->OnScreenSlided.raise(1, 0);
    EXPECT_TRUE(carousel.IsReadyForAutoSlide());
    ui.Seconds(kWait + 0.6f);
    EXPECT_EQ(carousel.CurrentBanner(), 1);

    menu->OnScreenStartSlide.raise(0, 2);
    EXPECT_TRUE(carousel.IsReadyForAutoSlide()) << "a slide that leaves page 0 changes nothing at its start";
    // The pause comes with the end of the slide away from page 0. The three waiting times that
    // follow would otherwise have moved the banner on.
    menu->OnScreenSlided.raise(0, 2);
    ui.Seconds(3 * kWait);
    EXPECT_EQ(carousel.CurrentBanner(), 1) << "paused while the menu is away";

    menu->OnScreenSlided.raise(2, 0);
    ui.Seconds(kWait + 0.6f);  // the new run starts again at page 1
    EXPECT_EQ(carousel.CurrentBanner(), 1);
    ui.Seconds(kWait + 0.6f);
    EXPECT_EQ(carousel.CurrentBanner(), 2);
    ui.Seconds(kWait + 0.6f);  // the slide past the last page wraps to the first
    EXPECT_EQ(carousel.CurrentBanner(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_EQ(Dots(carousel), "[1] 2 3");
}

TEST_F(ScrollBannerTest, ASinglePageHasNoArrowsAndItsAutomaticSlideWrapsInPlace) {
    auto menu = std::make_shared<BannerMenuStandIn>();
    auto& carousel = Make<MapScrollViewBannerController>({true});
    carousel.Construct(container, menu);
    object->setActive(true);
    ui.Step();
    EXPECT_FALSE(LeftShown());
    EXPECT_FALSE(RightShown());
    EXPECT_EQ(Dots(carousel), "[1]");
    menu->OnScreenSlided.raise(1, 0);
    // With one page, each automatic slide goes past the last page and back to the first, which is
    // the same one. Several rounds show that the strip does not drift and the content stays
    // visible.
    for (int round = 0; round < 3; ++round) {
        ui.Seconds(kWait + 0.6f);
        EXPECT_EQ(carousel.CurrentBanner(), 0);
        EXPECT_FLOAT_EQ(StripX(), 0.0f);
        EXPECT_TRUE(ContentShown(carousel, 0));
    }
    EXPECT_TRUE(carousel.IsReadyForAutoSlide()) << "the wrap completed as a slide";
}

}  // namespace
}  // namespace velmora_test
