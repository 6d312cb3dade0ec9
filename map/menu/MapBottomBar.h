#pragma once
// The bar under the map's sliding pages, one button a page:
// - BottomBarButtonAnimationController holds a button label's two animations on the label's
//   tween sequence: sequence 0 "up" (its page is selected), sequence 1 "down" (its page is left);
// - MapBottomBarButtonListener: a click slides the menu to its page. As pages change, the button
//   of the page left plays "down"; the button of the page arrived at plays "up" and moves the
//   highlight shared by the bar's buttons under itself (horizontally, over the duration of the
//   first tween of its own first sequence). A slide to the page already shown plays no "down":
//   its "up" replays. The button of the menu's default page plays "up" when the map opens;
// - CampaignThemeMapButtonListener opens "Popup_CampaignTheme" with the shared background.
#include <memory>

#include "platform/base/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/tweens/TweenSequence.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace ombrix::map::menu {

class BottomBarButtonAnimationController final : public platform::Cloneable<BottomBarButtonAnimationController> {
public:
    static constexpr int UpSequence = 0;
    static constexpr int DownSequence = 1;

    void StartUpSequence();
    void StartDownSequence();

    // The label's animations (scene data).
    platform::Ref<ui::tweens::TweenSequence> sequence;

private:
    void Start(int index);
};

class MapBottomBarButtonListener final
    : public platform::Cloneable<MapBottomBarButtonListener, ui::AbstractButtonListener> {
public:
    MapBottomBarButtonListener() = default;
    // A copy keeps the scene data; the slider and its subscription belong to the original.
    MapBottomBarButtonListener(const MapBottomBarButtonListener& other)
        : platform::Cloneable<MapBottomBarButtonListener, ui::AbstractButtonListener>(other),
          textAnimationController(other.textAnimationController),
          screenIndex(other.screenIndex),
          background(other.background) {}

    void Construct(std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController) {
        this->sliderMenuController = std::move(sliderMenuController);
    }
    void OnClickListener() override;
    float TweenDuration() const { return _tweenDuration; }

    std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController;
    platform::Ref<BottomBarButtonAnimationController> textAnimationController;
    int screenIndex = 0;
    platform::Ref<platform::RectTransform> background;

protected:
    void start() override;
    void onDestroy() override;

private:
    void OnScreenSlide(int oldPage, int newPage);
    void MoveHighlight();

    float _tweenDuration = 0.0f;
    platform::Connection slide_;
    std::shared_ptr<platform::Tween> highlightMove_;
};

class CampaignThemeMapButtonListener final
    : public platform::Cloneable<CampaignThemeMapButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* CampaignThemePopup = "Popup_CampaignTheme";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

}  // namespace ombrix::map::menu
