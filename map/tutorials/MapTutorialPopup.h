#pragma once
// The popup of the map's soft tutorials: a panel that shows the running tutorial's localized
// title and description and a continue button, the tap-to-continue button its steps wait for.
#include "platform/di/DiContainer.h"
#include "platform/scene/Scene.h"

namespace ombrix::map::tutorials {

struct MapTutorialPopupParts {
    static constexpr const char* Popup = "Popup_Tutorial_MapIntro";
    static constexpr const char* Title = "Title";
    static constexpr const char* Description = "Description";
    static constexpr const char* Continue = "Continue";
};

// Adds the popup to the map's catalogue; it reads the running tutorial from the map's controller.
void AddMapTutorialPopup(platform::DiContainer& sceneContainer);

}  // namespace ombrix::map::tutorials
