/*
 * Lays the pages out side by side and slides between them by moving the camera, the windows and
 * the bottom bar together. SlideScreen announces the request and starts a coroutine, which checks
 * the range, switches the current page, builds one tween sequence and waits for it before raising
 * the arrival event. The widths and the current page are set in start, so slides and drags depend
 * on it having run.
 */
#include "ui/slider/SliderMenuController.h"

#include <utility>

#include "foundation/audio/AudioController.h"
#include "foundation/signals/GameSignals.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Waits.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::ui::slider {

namespace {

std::shared_ptr<platform::Tween> SliderAnchoredXTween(platform::RectTransform& rect, float x, float duration,
                                                      platform::Ease ease) {
    // The tween's callbacks hold a handle instead of the reference, so they can test whether the
    // rect still exists on each call.
    platform::Ref<platform::RectTransform> target = rect;
    auto tween =
        std::make_shared<platform::ValueTween<float>>([target] { return target ? target->anchoredPosition.x : 0.0f; },
                                                      [target](const float& value) {
                                                          if (target) target->anchoredPosition.x = value;
                                                      },
                                                      x, duration);
    tween->setEase(ease);
    return tween;
}

}  // namespace

SliderMenuController::SliderMenuController(const SliderMenuController& other)
    : Cloneable(other),
      ISliderMenuController(),
      _mapCanvas(other._mapCanvas),
      _mapCameraTransform(other._mapCameraTransform),
      _bottomBarContainer(other._bottomBarContainer),
      _windowsRectTransform(other._windowsRectTransform),
      _defaultPage(other._defaultPage),
      _screenList(other._screenList),
      _slideDuration(other._slideDuration),
      _ease(other._ease) {
    // The interface base is built afresh, which leaves the source's event subscribers behind; this
    // flag lives in the same base and so has to be copied by hand.
    canSlide = other.canSlide;
}

void SliderMenuController::Construct(std::shared_ptr<audio::AudioController> audioController,
                                     std::shared_ptr<platform::SignalBus> signalBus) {
    _audioController = std::move(audioController);
    _signalBus = std::move(signalBus);
}

float SliderMenuController::CanvasScaleX() const { return _mapCanvas ? _mapCanvas->transform().localScale().x : 1.0f; }

void SliderMenuController::start() {
    const float width = _mapCanvas ? _mapCanvas->rect().width : 0.0f;
    // The camera moves in scaled units and the interface in canvas units: a canvas 1000 wide at
    // scale 0.01 gives 10 and 1000.
    _windowSlideWidth = width * CanvasScaleX();
    _windowSlideWidthUI = width;
    _currentPage = _defaultPage;
    for (int i = 0; i < ScreenCount(); ++i) {
        platform::RectTransform* page = _screenList[static_cast<size_t>(i)].get();
        if (!page) continue;
        // With width 1000 and default page 1, pages 0, 1 and 2 land at -1001, 0 and 1001. An empty
        // entry is skipped but keeps its index.
        const int step = i - _defaultPage;
        // One unit of gap between neighbours keeps their edges from sharing a pixel column.
        page->anchoredPosition = {width * static_cast<float>(step) + static_cast<float>(step), 0.0f};
    }
}

void SliderMenuController::onDestroy() {
    RoutineBehaviour::onDestroy();
    // The list holds weak pointers, so sequences already released fail to lock and only those
    // still alive are killed.
    for (const auto& slide : _slides)
        if (const auto running = slide.lock()) running->kill();
    _slides.clear();
}

void SliderMenuController::SlideScreen(int pageIndex) {
    OnScreenStartSlide.raise(_currentPage, pageIndex);
    // Stored before the coroutine starts, because its first step reads it, and after the event, so
    // a handler that itself calls SlideScreen cannot replace this request's page.
    _slideToPage = pageIndex;
    StartCoroutine(SlideRoutine());
}

platform::Routine SliderMenuController::SlideRoutine() {
    // The first step runs inside SlideScreen, so the target is the one just asked for.
    const int target = _slideToPage;
    // The current page is a valid target: a drag that was too short uses it to glide back, and all
    // the slide events are raised for it too.
    if (target < 0 || target >= ScreenCount()) co_return;
    OnScreenSlide.raise(_currentPage, target);
    const int previous = _currentPage;
    // Switched before anything moves, so CurrentPage already gives the target during the motion;
    // the old page is kept for the arrival event.
    _currentPage = target;

    const float step = static_cast<float>(target - _defaultPage);
    auto sequence = platform::TweenManager::main().sequence();
    // Sequences that have been released are dropped here, so the list does not grow with every
    // slide.
    std::erase_if(_slides, [](const std::weak_ptr<platform::Sequence>& slide) { return slide.expired(); });
    _slides.push_back(sequence);
    if (platform::Transform* camera = _mapCameraTransform.get()) {
        platform::Ref<platform::Transform> moved = camera;
        auto cameraTween =
            std::make_shared<platform::ValueTween<float>>([moved] { return moved ? moved->position().x : 0.0f; },
                                                          [moved](const float& x) {
                                                              if (!moved) return;
                                                              // Only x is animated; y and z are read again at each
                                                              // step, so other changes to them survive.
                                                              const platform::Vector3 at = moved->position();
                                                              moved->setPosition({x, at.y, at.z});
                                                          },
                                                          _windowSlideWidth * step, _slideDuration);
        cameraTween->setEase(_ease);
        sequence->append(cameraTween);
    }
    // Windows and bar are joined to run alongside the camera. For page 2 with default page 1 and
    // width 1000 at scale 0.01, they go to 1000 while the camera goes to 10.
    const float uiX = _windowSlideWidthUI * step;
    if (platform::RectTransform* windows = _windowsRectTransform.get())
        sequence->join(SliderAnchoredXTween(*windows, uiX, _slideDuration, _ease));
    auto sound = _audioController;
    auto arrived = [sound] {
        if (sound) sound->PlayOneShot(SoundBank, SlideSound);
    };
    if (platform::RectTransform* bar = _bottomBarContainer.get()) {
        auto barTween = SliderAnchoredXTween(*bar, uiX, _slideDuration, _ease);
        barTween->onComplete(arrived);
        sequence->join(barTween);
    } else {
        // Without a bar the sound still marks the arrival of the other two motions.
        sequence->insertCallback(_slideDuration, arrived);
    }
    // A killed sequence must end the wait too, or the coroutine would hang on a slide that can no
    // longer complete. The captured pointer keeps the sequence alive while it is polled.
    auto done = platform::waitUntil([sequence] { return sequence->isComplete() || sequence->isKilled(); });
    co_yield done;

    if (target == MainTabPage && _signalBus) _signalBus->Fire(signals::IShopRewardsTutorialEvent::SlideToMainTab{});
    OnScreenSlided.raise(previous, _currentPage);
}

}  // namespace ombrix::ui::slider
