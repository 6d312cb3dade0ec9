/*
 * Shows the tournament's map-button bar on a canvas of its own: the first successful Play builds
 * canvas, holder and bar, and later ones find the bar in bar_ and only start its animation again.
 */
#include "apps/window/OneDayBarPreview.h"

#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DMapRow.h"
#include "features/tournaments/one_day/TE1DProgressBarMapButton.h"
#include "platform/canvas/UICanvas.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenParts.h"

namespace velmora::window {

bool OneDayBarPreview::Play() {
    namespace oneday = ombrix::features::tournaments::endless1d;
    if (!bar_) {
        // Asked before any object is created, so a refused press leaves the scene as it was and
        // the next press tries again.
        if (!project_->tryResolve<oneday::TE1DController>()) return false;
        platform::GameObject& root = scene_->createGameObject("OneDayBarPreviewCanvas");
        root.addComponent<platform::RectTransform>();
        root.addComponent<platform::UICanvas>().sortingOrder = sortingOrder;
        platform::GameObject& holder = scene_->createGameObject("OneDayBarPreviewPlace", &root);
        ombrix::ui::PinScreenPart(holder, {0, 0}, {110, 260}, {150, 150});
        bar_ = &oneday::BuildTE1DProgressBarMapButton(holder, *project_, *sceneContainer_);
    }
    // A bar in mid-animation is not restarted.
    if (!bar_ || bar_->animating()) return false;
    bar_->StartProgressBarAnimation();
    return true;
}

}  // namespace velmora::window
