#pragma once
// The map's strip of full-screen pages (store, main map, further tabs). Page i sits
// (i - default page) canvas widths plus one unit per step away from the default page, so
// neighbours stand w + 1 units apart. A slide moves the map camera, the panel of page windows and
// the bottom bar together in one tween sequence:
//   1. SlideScreen raises OnScreenStartSlide (current, requested), also for a page out of range;
//   2. a requested page out of range ends there;
//   3. OnScreenSlide (current, target), and the current page becomes the target at once;
//   4. the three motions run; the bar's arrival plays "mapSliderSlideSound" of "UISounds";
//   5. arriving on page 1 (the main tab) fires SlideToMainTab, then OnScreenSlided
//      (previous, new).
// Sliding to the current page runs every step (a too-short swipe snaps back that way), and a
// slide asked for while another runs is not refused: both run.
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "ui/slider/ISliderMenuController.h"

namespace platform {
class RectTransform;
class SignalBus;
class Transform;
}  // namespace platform

namespace ombrix::audio {
class AudioController;
}

namespace ombrix::ui::slider {

class SliderMenuController final : public platform::Cloneable<SliderMenuController, platform::RoutineBehaviour>,
                                   public ISliderMenuController {
public:
    static constexpr const char* SoundBank = "UISounds";
    static constexpr const char* SlideSound = "mapSliderSlideSound";
    static constexpr int MainTabPage = 1;

    SliderMenuController() = default;
    // A copy keeps the scene data; the services and the listeners belong to the original.
    SliderMenuController(const SliderMenuController& other);

    platform::Ref<platform::RectTransform> _mapCanvas;
    platform::Ref<platform::Transform> _mapCameraTransform;
    platform::Ref<platform::RectTransform> _bottomBarContainer;
    platform::Ref<platform::RectTransform> _windowsRectTransform;
    int _defaultPage = 0;
    std::vector<platform::Ref<platform::RectTransform>> _screenList;
    float _slideDuration = 0.3f;
    platform::Ease _ease = platform::Ease::OutQuad;

    void Construct(std::shared_ptr<audio::AudioController> audioController,
                   std::shared_ptr<platform::SignalBus> signalBus);

    void SlideScreen(int pageIndex) override;

    int CurrentPage() const override { return _currentPage; }
    void SetCurrentPage(int page) { _currentPage = page; }
    int DefaultPage() const override { return _defaultPage; }
    int ScreenCount() const { return static_cast<int>(_screenList.size()); }
    platform::RectTransform* MapCanvas() const { return _mapCanvas.get(); }
    float WindowSlideWidth() const { return _windowSlideWidth; }
    void SetWindowSlideWidth(float width) { _windowSlideWidth = width; }
    float WindowSlideWidthUI() const { return _windowSlideWidthUI; }
    void SetWindowSlideWidthUI(float width) { _windowSlideWidthUI = width; }
    // The canvas's horizontal scale: world units per UI unit.
    float CanvasScaleX() const;

protected:
    void start() override;
    // The slide's tweens live in the process-wide tween manager: they go with the menu, so none
    // calls into a scene (or a sound) that has gone.
    void onDestroy() override;

private:
    platform::Routine SlideRoutine();

    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::vector<std::weak_ptr<platform::Sequence>> _slides;
    float _windowSlideWidth = 0.0f;
    float _windowSlideWidthUI = 0.0f;
    int _slideToPage = 0;
    int _currentPage = 0;
};

}  // namespace ombrix::ui::slider
