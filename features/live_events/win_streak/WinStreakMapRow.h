#pragma once
// The win streak on the map scene: its button on the map's canvas, its three screens in the
// map's catalogue, and its two steps of the map's button group under their step names; the map
// step plays the button's entrance.
#include <memory>

#include "features/live_events/win_streak/WinStreakTower.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {
class FeaturesWithFlyerSequenceElement;
}

namespace ombrix::features::liveevents {

class LevelResultDataModel;
class WinStreakMapButtonUI;

struct WinStreakMapSteps {
    std::shared_ptr<map::sequence::FeaturesWithFlyerSequenceElement> map;
    std::shared_ptr<map::sequence::FeaturesWithFlyerSequenceElement> session;
};

struct WinStreakMapParts {
    WinStreakMapButtonUI* button = nullptr;
    WinStreakMapSteps steps;
};

// The button under `canvas`, the screens into `catalog` (when there is one) and the steps over
// the button.
WinStreakMapParts BuildWinStreakMapParts(platform::GameObject& canvas, ui::popups::PopupCatalog* catalog,
                                         const WinStreakScreenServices& services,
                                         std::shared_ptr<LevelResultDataModel> levelResults,
                                         std::shared_ptr<platform::SignalBus> signalBus);

}  // namespace ombrix::features::liveevents
