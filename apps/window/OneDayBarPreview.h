#pragma once
// The window's preview of the one-day tournament's map-button bar on the map, played by the
// map-button key (F3) there: the bar slides out of its button in the lower left, fills once for
// each of its two sample rewards, settles, pulses the streak, slides back and opens the claim
// screen of the tournament's reached steps. Its canvas is made in the map's scene at the first
// press, above the map's screens; a press while it plays does nothing. Without the tournament's
// controller (game server off) there is nothing to preview.
#include "platform/scene/Ref.h"

namespace platform {
class DiContainer;
class Scene;
}  // namespace platform

namespace ombrix::features::tournaments::endless1d {
class TE1DProgressBarMapButton;
}  // namespace ombrix::features::tournaments::endless1d

namespace velmora::window {

class OneDayBarPreview {
public:
    static constexpr int sortingOrder = 900;

    OneDayBarPreview(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer& sceneContainer)
        : scene_(&scene), project_(&project), sceneContainer_(&sceneContainer) {}
    OneDayBarPreview(const OneDayBarPreview&) = delete;
    OneDayBarPreview& operator=(const OneDayBarPreview&) = delete;

    // Starts the animation; false when there is no tournament to preview or it still plays.
    bool Play();
    ombrix::features::tournaments::endless1d::TE1DProgressBarMapButton* bar() const { return bar_.get(); }

private:
    platform::Scene* scene_;
    platform::DiContainer* project_;
    platform::DiContainer* sceneContainer_;
    platform::Ref<ombrix::features::tournaments::endless1d::TE1DProgressBarMapButton> bar_;
};

}  // namespace velmora::window
