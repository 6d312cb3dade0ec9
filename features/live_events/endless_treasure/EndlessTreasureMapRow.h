#pragma once
// The endless treasure on the map scene, built in code: its button on the map's canvas (the
// treasure's remaining time, the layout's background, the marker of a free current step),
// hidden while no treasure is open; the two chain popups in the map's catalog; and the two map
// steps bound in the scene's container under their names, where the map's lists find them.
#include <memory>

#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"

namespace ombrix::features::liveevents {

struct EndlessTreasureMapNames {
    static constexpr const char* Button = "EndlessTreasureMapButton";
    static constexpr const char* Timer = "EndlessTreasureTimer";
    static constexpr const char* Marker = "EndlessTreasureFreeMarker";
    static constexpr const char* Background = "EndlessTreasureMapButtonBg";
};

// The button's parts under `canvas`, the popups in `catalog` and the steps in `sceneContainer`;
// the rules learn the scene's popup stack.
EndlessTreasureMapButtonController& BuildEndlessTreasureMapRow(platform::GameObject& canvas,
                                                               ui::popups::PopupCatalog& catalog,
                                                               platform::DiContainer& sceneContainer,
                                                               const EndlessTreasureViewServices& services);

}  // namespace ombrix::features::liveevents
