#pragma once
// What every tutorial and step is handed when it runs: the popups, the player's inventory, the
// shown-tutorial record, the signal bus and the container's instantiator. The game scene binds a
// richer kind of its own in its place, for the board's steps.
#include <memory>

#include "foundation/data/PlayerData.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/di/SignalBus.h"

namespace platform {
class Instantiator;
}
namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::map::tutorials {

class Match3TutorialReferences;

class TutorialReferences {
public:
    virtual ~TutorialReferences() = default;

    // The richer bundle the scenes bind, when this is one; steps that drive the map's features
    // ask here rather than by a cast.
    virtual Match3TutorialReferences* AsMatch3() { return nullptr; }

    std::shared_ptr<ui::popups::PopupManager> popupManager;
    std::shared_ptr<data::PlayerData> playerData;
    std::shared_ptr<map::tutorials::TutorialDataModel> TutorialDataModel;
    std::shared_ptr<platform::SignalBus> signalBus;
    platform::Instantiator* instantiator = nullptr;
};

}  // namespace ombrix::map::tutorials
