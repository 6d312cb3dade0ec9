#pragma once
// A banner carousel: a strip of pages shown one at a time, with page dots and left and right
// arrows, that slides on by itself after a pause. Page k is shown when the strip's horizontal
// anchored position is -1060 x k; every slide and every return to the first page takes 0.5 s.
//
// The pages are made once, when the carousel is created: a template whose condition is false
// then is gone for good, and a shown page can only leave later (UpdateScrollViewUI). A page that
// leaves during a slide first ends that slide where it is (the arrows work again), so the strip
// and the shown page agree when the carousel returns to its first page.
//
// The automatic slide keeps its own counter: after a manual slide it still goes on to the page
// it would have gone to. With n pages it shows 1, 2, .., n - 1, then wraps to 0 and starts again.
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/banner/ScrollViewBannerElement.h"
#include "ui/banner/ScrollViewBannerPageNavigator.h"
#include "ui/slider/ISliderMenuController.h"

namespace platform {
class Button;
class DiContainer;
class RectTransform;
class Tween;
}  // namespace platform

namespace ombrix::ui::banner {

class ScrollViewBannerController : public platform::RoutineBehaviour {
public:
    static constexpr float PageWidth = 1060.0f;
    static constexpr float SlideDuration = 0.5f;

    ScrollViewBannerController() = default;
    // A copy keeps the scene data; the pages, dots and routines belong to the original.
    ScrollViewBannerController(const ScrollViewBannerController& other);

    std::vector<platform::Ref<ScrollViewBannerElement>> _bannerElements;
    platform::Ref<platform::GameObject> _bannerInstantiateParent;
    platform::Ref<platform::GameObject> _pageNavigatorInstantiateParent;
    platform::Ref<ScrollViewBannerPageNavigator> _pageNavigatorObject;
    platform::Ref<platform::RectTransform> _scrollRect;
    float _waitDuration = 3.0f;
    platform::Ref<platform::Button> _leftNavigatorArrowButton;
    platform::Ref<platform::Button> _rightNavigatorArrowButton;

    // The container that makes the pages, so that they receive their own services.
    void Construct(std::shared_ptr<platform::DiContainer> instantiator);

    void GoNewPageButtonListener();
    void GoOldPageButtonListener();
    // The map's menu slides (menu page 0 is the map's first page).
    void OnScreenStartSlideControl(int oldMenu, int newMenu);
    void OnScreenSlidedControl(int oldMenu, int newMenu);
    // A shown page went away.
    void UpdateScrollViewUI(platform::GameObject& gameObjectToDelete);

    // Starts the automatic sliding, replacing the one that runs.
    void StartAutoSlide();

    bool IsReadyForAutoSlide() const { return _isReadyForAutoSlide; }
    int CurrentBanner() const { return _currentBanner; }
    int PageCount() const { return static_cast<int>(_bannerObjects.size()); }
    const std::vector<platform::Ref<platform::GameObject>>& BannerObjects() const { return _bannerObjects; }
    const std::vector<platform::Ref<ScrollViewBannerPageNavigator>>& PageNavigators() const {
        return _pageNavigatorList;
    }

protected:
    // A copy made from a template shows on its own strip, dots and arrows.
    void onCloned(const platform::CloneMap& map) override;
    // The start-up: the pages are made and asked whether they show.
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    platform::Routine SlideScroll(int nextBanner);
    platform::Routine AutoSlideScroll();

    void Build();
    void SetArrows(int page);
    void SetArrowsInteractable(bool interactable);
    void CreateDots();
    void DestroyDots();
    void MarkDots();
    // Moves the strip to page k's place over the slide time; the slide's own motion is tagged so
    // that a page leaving mid-slide can end it.
    std::shared_ptr<platform::Tween> MoveStrip(int page, const void* id);
    // The content (first child) of page k; throws when there is none.
    platform::GameObject& ContentOf(int page) const;
    void EndRunningSlide();

    std::shared_ptr<platform::DiContainer> _instantiator;
    bool _isReadyForAutoSlide = false;
    int _currentBanner = 0;
    std::vector<platform::Ref<ScrollViewBannerPageNavigator>> _pageNavigatorList;
    std::vector<platform::Ref<platform::GameObject>> _bannerObjects;
    std::vector<platform::Connection> _pageListeners;
    std::shared_ptr<platform::Coroutine> _autoSlide;
    std::vector<std::shared_ptr<platform::Coroutine>> _slides;
    bool _wired = false;
    // The address tags the running slide's tween.
    char _slideTweenId = 0;
};

// The carousel of the map: it pauses while the map's slider menu is away from its first page and
// starts again each time the menu arrives there.
class MapScrollViewBannerController final
    : public platform::Cloneable<MapScrollViewBannerController, ScrollViewBannerController> {
public:
    MapScrollViewBannerController() = default;
    // A copy follows no menu until it is given one.
    MapScrollViewBannerController(const MapScrollViewBannerController& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<platform::DiContainer> instantiator,
                   std::shared_ptr<slider::ISliderMenuController> sliderMenuController);

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::shared_ptr<slider::ISliderMenuController> _sliderMenuController;
    platform::ConnectionList _menuListeners;
};

// The carousel of the game scene: no menu to follow.
class GameScrollViewBannerController final
    : public platform::Cloneable<GameScrollViewBannerController, ScrollViewBannerController> {};

}  // namespace ombrix::ui::banner
