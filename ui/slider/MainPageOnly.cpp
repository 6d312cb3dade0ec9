/*
 * Shows or hides its own object through a canvas group, once for the page current at start and
 * again whenever a slide begins.
 */
#include "ui/slider/MainPageOnly.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::ui::slider {

void MainPageOnly::start() {
    if (!slider_) return;
    slide_ = slider_->OnScreenSlide.connect([this](int, int target) { Show(target); });
    Show(slider_->CurrentPage());
}

void MainPageOnly::Show(int page) {
    auto* group = gameObject().getComponent<platform::CanvasGroup>();
    if (!group) group = &gameObject().addComponent<platform::CanvasGroup>();
    // Without a slider every page counts as the main one, so the branch stays visible and
    // touchable.
    const bool main = !slider_ || page == slider_->DefaultPage();
    group->setAlpha(main ? 1.0f : 0.0f);
    group->blocksRaycasts = main;
}

}  // namespace ombrix::ui::slider
