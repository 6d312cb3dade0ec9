#pragma once
// Puts the level-reach chest screen into a game scene: a hidden screen on the scene's popup
// layer, made from the reward flights' chest screen and chest, which the win screen's tap shows
// instead of going to the map when the win has paid a level-reach chest.
#include <memory>

#include "platform/di/DiContainer.h"

namespace platform {
class GameObject;
class SignalBus;
}  // namespace platform
namespace ombrix::economy::flights {
class InOutAssets;
class InOutScreenAssets;
}  // namespace ombrix::economy::flights
namespace ombrix::gameplay::integration {
class LevelReachController;
}
namespace ombrix::ui::popups {
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::features::challenges {

struct LevelReachChestScreenParts {
    static constexpr const char* Screen = "LevelReachChestScreen";
};

// The hidden chest screen under the popup layer, made from the flights' chest screen and chest.
platform::GameObject& MakeLevelReachChestScreen(
    platform::GameObject& layer, const economy::flights::InOutAssets& visuals,
    const std::shared_ptr<const economy::flights::InOutScreenAssets>& screens,
    std::shared_ptr<gameplay::integration::LevelReachController> levelReach,
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ui::popups::PopupManager> popups);

// Needs the win screen in the catalog and the level-reach controller in the scene; without
// either the win screen keeps its own claim content.
void AddLevelReachChestScreen(ui::popups::PopupCatalog& catalog,
                              const std::shared_ptr<ui::popups::PopupManager>& popups, platform::DiContainer& project,
                              platform::DiContainer& sceneContainer);

}  // namespace ombrix::features::challenges
