/*
 * Builds a strip of pages from templates and moves it with tweens, keeping arrows and dots in step
 * with the current page. Awake fills the page list, and enabling then draws from that list or
 * switches the object off when it is empty. Arrow clicks and the timed loop both go through
 * SlideScroll, which changes the current page only once its tween completes. They share one ready
 * flag: a click clears it, the loop waits on it and a completed slide sets it again. The map
 * variant also drives that flag from menu events.
 */
#include "ui/banner/ScrollViewBannerController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/extensions/ContainerExtensions.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/routine/Waits.h"
#include "platform/routine/YieldInstructions.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::ui::banner {

namespace {

// Gives the template component's position on its object. The same position on a clone holds the
// matching component, which is what the static_casts in Build and CreateDots rely on.
size_t BannerComponentIndex(const platform::Component& component) {
    const platform::GameObject& object = component.gameObject();
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (&object.component(i) == &component) return i;
    throw std::logic_error("a template is named by a component of its object");
}

}  // namespace

ScrollViewBannerController::ScrollViewBannerController(const ScrollViewBannerController& other)
    : RoutineBehaviour(other),
      _bannerElements(other._bannerElements),
      _bannerInstantiateParent(other._bannerInstantiateParent),
      _pageNavigatorInstantiateParent(other._pageNavigatorInstantiateParent),
      _pageNavigatorObject(other._pageNavigatorObject),
      _scrollRect(other._scrollRect),
      _waitDuration(other._waitDuration),
      _leftNavigatorArrowButton(other._leftNavigatorArrowButton),
      _rightNavigatorArrowButton(other._rightNavigatorArrowButton) {}

// The copied references still point at the template's objects until each one is mapped here, so a
// new scene reference needs its own line.
void ScrollViewBannerController::onCloned(const platform::CloneMap& map) {
    RoutineBehaviour::onCloned(map);
    for (auto& element : _bannerElements) element = map.map(element);
    _bannerInstantiateParent = map.map(_bannerInstantiateParent);
    _pageNavigatorInstantiateParent = map.map(_pageNavigatorInstantiateParent);
    _pageNavigatorObject = map.map(_pageNavigatorObject);
    _scrollRect = map.map(_scrollRect);
    _leftNavigatorArrowButton = map.map(_leftNavigatorArrowButton);
    _rightNavigatorArrowButton = map.map(_rightNavigatorArrowButton);
}

// Has to run before awake, because Build reads the container there once. Without one, Build clones
// through the scene instead.
void ScrollViewBannerController::Construct(std::shared_ptr<platform::DiContainer> instantiator) {
    _instantiator = std::move(instantiator);
}

void ScrollViewBannerController::awake() {
    _isReadyForAutoSlide = false;
    Build();
    // Page 0 keeps its content as the template has it; the later pages start hidden until a slide
    // turns them on.
    for (int i = 1; i < PageCount(); ++i) {
        platform::GameObject* page = _bannerObjects[static_cast<size_t>(i)].get();
        if (page && page->childCount() > 0) page->child(0).setActive(false);
    }
}

void ScrollViewBannerController::Build() {
    platform::Scene* scene = gameObject().scene();
    platform::GameObject* strip = _bannerInstantiateParent.get();
    if (!scene || !strip) return;
    for (const platform::Ref<ScrollViewBannerElement>& element : _bannerElements) {
        if (!element) continue;
        ScrollViewBannerElement& made =
            _instantiator
                ? extentionsassembly::ContainerExtensions::InstantiatePrefab(*_instantiator, *element, *scene, strip)
                : static_cast<ScrollViewBannerElement&>(
                      scene->instantiate(element->gameObject(), strip).component(BannerComponentIndex(*element)));
        // The condition is asked of the new instance, not the template. Refused pages leave no
        // gap: if the second of three templates is refused, the third becomes page 1.
        if (!made.BannerOpenCondition()) {
            made.gameObject().destroy();
            continue;
        }
        _bannerObjects.emplace_back(&made.gameObject());
        _pageListeners.push_back(
            made.BannerDestroyed.connect([this](platform::GameObject& page) { UpdateScrollViewUI(page); }));
    }
}

void ScrollViewBannerController::onEnable() {
    RoutineBehaviour::onEnable();
    DestroyDots();
    if (_bannerObjects.empty()) {
        gameObject().setActive(false);
        return;
    }
    // Enabling can happen many times, but the listeners are added once; a second set would start
    // two slides per click.
    if (!_wired) {
        _wired = true;
        if (auto* left = _leftNavigatorArrowButton.get())
            left->onClick.AddListener([this] { GoOldPageButtonListener(); });
        if (auto* right = _rightNavigatorArrowButton.get())
            right->onClick.AddListener([this] { GoNewPageButtonListener(); });
    }
    SetArrows(_currentBanner);
    CreateDots();
    MarkDots();
}

void ScrollViewBannerController::onDestroy() {
    // The page listeners capture this, so they are dropped before the base class tears down.
    _pageListeners.clear();
    RoutineBehaviour::onDestroy();
}

// With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left. A
// single page shows neither.
void ScrollViewBannerController::SetArrows(int page) {
    auto* left = _leftNavigatorArrowButton.get();
    auto* right = _rightNavigatorArrowButton.get();
    const int count = PageCount();
    if (left) left->gameObject().setActive(count > 1 && page != 0);
    if (right) right->gameObject().setActive(count > 1 && page != count - 1);
}

void ScrollViewBannerController::SetArrowsInteractable(bool interactable) {
    if (auto* left = _leftNavigatorArrowButton.get()) left->interactable = interactable;
    if (auto* right = _rightNavigatorArrowButton.get()) right->interactable = interactable;
}

void ScrollViewBannerController::DestroyDots() {
    if (platform::GameObject* parent = _pageNavigatorInstantiateParent.get())
        for (size_t i = 0; i < parent->childCount(); ++i) parent->child(i).destroy();
}

void ScrollViewBannerController::CreateDots() {
    _pageNavigatorList.clear();
    platform::Scene* scene = gameObject().scene();
    platform::GameObject* parent = _pageNavigatorInstantiateParent.get();
    const ScrollViewBannerPageNavigator* dot = _pageNavigatorObject.get();
    if (!scene || !parent || !dot) return;
    const size_t index = BannerComponentIndex(*dot);
    for (int i = 1; i <= PageCount(); ++i) {
        auto& made =
            static_cast<ScrollViewBannerPageNavigator&>(scene->instantiate(dot->gameObject(), parent).component(index));
        // Dots count from 1 while pages count from 0, so MarkDots lights the dot numbered 1 for
        // page 0.
        made.PageIndex = i;
        _pageNavigatorList.emplace_back(&made);
    }
}

void ScrollViewBannerController::MarkDots() {
    // Dots already being destroyed can still be referenced here, so they are dropped before the
    // rest are marked.
    std::erase_if(_pageNavigatorList, [](const platform::Ref<ScrollViewBannerPageNavigator>& dot) {
        return !dot || dot->gameObject().isDestroying();
    });
    for (const auto& dot : _pageNavigatorList) dot->SetIsActive(dot->PageIndex == _currentBanner + 1);
}

platform::GameObject& ScrollViewBannerController::ContentOf(int page) const {
    // A negative page becomes a huge index in the cast, so at() throws for it just as for a page
    // past the end.
    platform::GameObject* object = _bannerObjects.at(static_cast<size_t>(page)).get();
    if (!object) throw std::out_of_range("banner page " + std::to_string(page) + " is gone");
    return object->child(0);
}

std::shared_ptr<platform::Tween> ScrollViewBannerController::MoveStrip(int page, const void* id) {
    // The tween holds its own reference to the strip rather than this, and does nothing once the
    // strip is gone. Page 2 gives a target of -1060 x 2 = -2120.
    platform::Ref<platform::RectTransform> strip = _scrollRect;
    auto tween = platform::TweenManager::main().to<float>([strip] { return strip ? strip->anchoredPosition.x : 0.0f; },
                                                          [strip](const float& x) {
                                                              if (strip) strip->anchoredPosition.x = x;
                                                          },
                                                          -PageWidth * static_cast<float>(page), SlideDuration);
    tween->setId(id);
    return tween;
}

platform::Routine ScrollViewBannerController::SlideScroll(int nextBanner) {
    const int count = PageCount();
    // The page count itself is accepted and means a wrap to page 0. With three pages, 0 to 3 pass,
    // while -1 and 4 return before anything changes.
    if (nextBanner < 0 || nextBanner > count) co_return;
    SetArrowsInteractable(false);
    if (nextBanner == count) nextBanner = 0;
    const int current = _currentBanner;
    platform::Ref<platform::GameObject> next;
    platform::Ref<platform::GameObject> shown;
    try {
        next = &ContentOf(nextBanner);
        shown = &ContentOf(current);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("nextBannerParentObject or currentBannerObject missing ") + error.what());
    }
    if (!next || !shown) co_return;
    // The next page's content is turned on before the strip moves, so both pages are visible
    // during the slide.
    if (nextBanner != current && !next->activeSelf()) next->setActive(true);
    auto tween = MoveStrip(nextBanner, &_slideTweenId);
    // A killed tween also ends the wait. The slide then returns without touching the current page,
    // dots or flag.
    auto moved = platform::waitUntil([tween] { return tween->isComplete() || tween->isKilled(); });
    co_yield moved;
    if (!tween->isComplete()) co_return;

    SetArrowsInteractable(true);
    _isReadyForAutoSlide = true;
    // Both references are tested again because the objects may have gone during the wait. When the
    // slide ends on the page it began from, as a wrap with one page does, hiding it would leave
    // nothing on show.
    if (nextBanner != current && next && next->activeSelf() && shown) shown->setActive(false);
    _currentBanner = nextBanner;
    MarkDots();
    SetArrows(_currentBanner);
}

void ScrollViewBannerController::GoNewPageButtonListener() {
    _isReadyForAutoSlide = false;
    // Finished slides are dropped on each click, so the list holds only those EndRunningSlide may
    // still have to stop.
    std::erase_if(_slides, [](const std::shared_ptr<platform::Coroutine>& slide) { return !slide || slide->done(); });
    if (auto slide = StartCoroutine(SlideScroll(_currentBanner + 1))) _slides.push_back(std::move(slide));
}

void ScrollViewBannerController::GoOldPageButtonListener() {
    _isReadyForAutoSlide = false;
    const int target = _currentBanner == PageCount() - 1 ? 0 : _currentBanner - 1;
    std::erase_if(_slides, [](const std::shared_ptr<platform::Coroutine>& slide) { return !slide || slide->done(); });
    if (auto slide = StartCoroutine(SlideScroll(target))) _slides.push_back(std::move(slide));
}

platform::Routine ScrollViewBannerController::AutoSlideScroll() {
    // A loop started while the flag is false ends at once instead of waiting, so it takes another
    // StartAutoSlide to get it going.
    if (!_isReadyForAutoSlide) co_return;
    int page = 1;
    while (true) {
        // With three pages the counter runs 1, 2, 3, where SlideScroll turns 3 into page 0. At 4
        // it returns to 1, and the strip is sent to page 0 again.
        if (page > PageCount()) {
            MoveStrip(0, nullptr);
            _currentBanner = 0;
            MarkDots();
            page = 1;
        }
        // The flag is tested after the pause, so a click during the pause holds the next slide
        // until the manual one completes.
        auto pause = std::make_shared<platform::WaitForSeconds>(_waitDuration);
        co_yield pause;
        while (!_isReadyForAutoSlide) co_yield nullptr;
        auto slide = SlideScroll(page);
        co_yield slide;
        ++page;
    }
}

void ScrollViewBannerController::StartAutoSlide() {
    if (_autoSlide) StopCoroutine(_autoSlide);
    _autoSlide = StartCoroutine(AutoSlideScroll());
}

// The routines are stopped before the tween is killed. A stopped slide never reaches its own line
// that re-enables the arrows, so that is done here. The tag is shared by manual and automatic
// slides, so the kill reaches either kind.
void ScrollViewBannerController::EndRunningSlide() {
    for (const auto& slide : _slides)
        if (slide) StopCoroutine(slide);
    _slides.clear();
    platform::TweenManager::main().kill(&_slideTweenId);
    SetArrowsInteractable(true);
}

void ScrollViewBannerController::UpdateScrollViewUI(platform::GameObject& gameObjectToDelete) {
    // Pages going down with the carousel itself change nothing.
    if (isDestroying() || gameObject().isDestroying()) return;
    // The leaving page may still be a live object at this point, so it is matched by address as
    // well as by empty reference.
    std::erase_if(_bannerObjects, [&](const platform::Ref<platform::GameObject>& page) {
        return !page || page.get() == &gameObjectToDelete;
    });
    if (_autoSlide) StopCoroutine(_autoSlide);
    _autoSlide.reset();
    EndRunningSlide();
    DestroyDots();
    if (_bannerObjects.empty()) {
        gameObject().setActive(false);
        return;
    }
    // The arrows and dots are computed from the current page and the shortened list, so both must
    // be up to date first.
    _currentBanner = 0;
    SetArrows(0);
    CreateDots();
    MarkDots();
    // This move carries no tag, so a later EndRunningSlide does not stop the return to the first
    // page.
    MoveStrip(0, nullptr);
    // The new first page may have been hidden: when page 0 leaves, the former page 1 takes its
    // place with the content awake turned off.
    if (_bannerObjects.front()->childCount() > 0) _bannerObjects.front()->child(0).setActive(true);
    if (gameObject().activeInHierarchy()) StartAutoSlide();
}

void MapScrollViewBannerController::Construct(std::shared_ptr<platform::DiContainer> instantiator,
                                              std::shared_ptr<slider::ISliderMenuController> sliderMenuController) {
    // The menu is only stored here; awake connects to it, so this too must come before awake.
    ScrollViewBannerController::Construct(std::move(instantiator));
    _sliderMenuController = std::move(sliderMenuController);
}

void MapScrollViewBannerController::awake() {
    ScrollViewBannerController::awake();
    if (!_sliderMenuController) return;
    _menuListeners += _sliderMenuController->OnScreenStartSlide.connect(
        [this](int oldMenu, int newMenu) { OnScreenStartSlideControl(oldMenu, newMenu); });
    _menuListeners += _sliderMenuController->OnScreenSlided.connect(
        [this](int oldMenu, int newMenu) { OnScreenSlidedControl(oldMenu, newMenu); });
}

void MapScrollViewBannerController::onDestroy() {
    _menuListeners.clear();
    ScrollViewBannerController::onDestroy();
}

// Only a move that starts away from menu page 0 clears the flag here. Going from 0 to 2 leaves it
// alone until OnScreenSlidedControl reports the arrival.
void ScrollViewBannerController::OnScreenStartSlideControl(int oldMenu, int) {
    if (oldMenu != 0) _isReadyForAutoSlide = false;
}

void ScrollViewBannerController::OnScreenSlidedControl(int, int newMenu) {
    if (newMenu != 0) {
        _isReadyForAutoSlide = false;
        return;
    }
    // The flag is set before the loop starts, since AutoSlideScroll would otherwise end on its
    // first check.
    _isReadyForAutoSlide = true;
    if (gameObject().activeInHierarchy()) StartAutoSlide();
}

}  // namespace ombrix::ui::banner
