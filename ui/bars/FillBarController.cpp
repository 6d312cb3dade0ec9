/*
 * Drives the fill fraction of one image, either directly or through a tween whose handle is kept
 * so that the next tween or the object's destruction can kill it. A relative change is turned into
 * an absolute target and handed to the timed setter.
 */
#include "ui/bars/FillBarController.h"

#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::ui::bars {

void FillBarController::onCloned(const platform::CloneMap& map) { fillBar = map.map(fillBar); }

void FillBarController::SetFillBarAmount(float progress) {
    if (fillBar) fillBar->setFillAmount(progress);
}

void FillBarController::SetFillBarAmount(float progress, float time) {
    if (tween_) tween_->kill();
    platform::Ref<platform::Image> bar = fillBar;
    tween_ = platform::TweenManager::main().to<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                                      [bar](const float& value) {
                                                          if (bar) bar->setFillAmount(value);
                                                      },
                                                      progress, time);
    tween_->onComplete([this] {
        if (FillBarAmountChanged) FillBarAmountChanged();
    });
}

void FillBarController::ChangeFillBarAmount(float progress, float time) {
    // With the bar at 0.25, a change of 0.5 targets 0.75. While a tween runs, the sum starts from
    // the fill reached so far, not from that tween's target.
    SetFillBarAmount((fillBar ? fillBar->fillAmount() : 0.0f) + progress, time);
}

void FillBarController::onDestroy() {
    // The completion callback captures this component, so the tween must not outlive it.
    if (tween_) tween_->kill();
}

}  // namespace ombrix::ui::bars
