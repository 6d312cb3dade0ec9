/*
 * Ties the bar's buttons to the sliding menu. A click only asks the slider for a page; labels and
 * highlight react to the slider's event instead, so a slide started elsewhere updates the bar in
 * the same way. The opening page is handled apart, at start.
 */
#include "map/menu/MapBottomBar.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace ombrix::map::menu {

void BottomBarButtonAnimationController::StartUpSequence() { Start(UpSequence); }
void BottomBarButtonAnimationController::StartDownSequence() { Start(DownSequence); }

void BottomBarButtonAnimationController::Start(int index) {
    auto* tweens = sequence.get();
    // A label whose scene data holds one sequence can play "up" (0 < 1), while "down" (1 >= 1) is
    // quietly ignored.
    if (!tweens || index >= static_cast<int>(tweens->sequences.size())) return;
    tweens->StartSequence(index);
}

void MapBottomBarButtonListener::start() {
    AbstractButtonListener::start();
    if (!sliderMenuController) return;
    slide_ = sliderMenuController->OnScreenSlide.connect(
        [this](int oldPage, int newPage) { OnScreenSlide(oldPage, newPage); });
    // Without a tween to read, the duration stays 0.
    if (const auto* own = gameObject().getComponent<ui::tweens::TweenSequence>())
        if (!own->sequences.empty() && !own->sequences.front().TweenDatas.empty())
            _tweenDuration = own->sequences.front().TweenDatas.front().duration;
    // Only the label plays here; the highlight is not moved and stays where the scene put it.
    if (sliderMenuController->DefaultPage() == screenIndex)
        if (auto* label = textAnimationController.get()) label->StartUpSequence();
}

void MapBottomBarButtonListener::onDestroy() {
    slide_.disconnect();
    // The tween manager was handed this tween too, so it is killed explicitly instead of just
    // dropping the pointer.
    if (highlightMove_) highlightMove_->kill();
}

void MapBottomBarButtonListener::OnClickListener() {
    if (sliderMenuController) sliderMenuController->SlideScreen(screenIndex);
}

void MapBottomBarButtonListener::OnScreenSlide(int oldPage, int newPage) {
    auto* label = textAnimationController.get();
    // A slide from page 0 to 2 plays "down" on button 0 and "up" on button 2, and button 1 does
    // nothing. From 2 to 2 the first test fails, so button 2 takes the second branch.
    if (oldPage != newPage && oldPage == screenIndex) {
        if (label) label->StartDownSequence();
    } else if (newPage == screenIndex) {
        if (label) label->StartUpSequence();
        MoveHighlight();
    }
}

// The highlight and the buttons share the bar, so the button's place in it is where the
// highlight goes.
void MapBottomBarButtonListener::MoveHighlight() {
    auto* own = gameObject().getComponent<platform::RectTransform>();
    if (!own || !background) return;
    // Ends this button's earlier move first, so two of its tweens never write the same x.
    if (highlightMove_) highlightMove_->kill();
    // The closures hold their own reference and test it at each use, so they depend neither on
    // this button nor on the highlight still existing.
    const platform::Ref<platform::RectTransform> moved = background;
    highlightMove_ =
        std::make_shared<platform::ValueTween<float>>([moved] { return moved ? moved->anchoredPosition.x : 0.0f; },
                                                      [moved](const float& x) {
                                                          if (moved) moved->anchoredPosition.x = x;
                                                      },
                                                      own->anchoredPosition.x, _tweenDuration);
    platform::TweenManager::main().add(highlightMove_);
}

void CampaignThemeMapButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopup(CampaignThemePopup, true);
}

}  // namespace ombrix::map::menu
