#pragma once
// Where the game's support reports get what they tell beside the player's message: the scene's
// session log, the account ids of the game-server session and the board in play. Builds the
// game scene's support screens (ui/support/SupportScreens.h) over them.
#include <memory>

#include "ui/support/SupportScreens.h"

namespace platform {
class DiContainer;
class FrameLoop;
class Instantiator;
class Scene;
}  // namespace platform

namespace ombrix::nakama {

std::unique_ptr<ombrix::ui::support::SupportScreens> InstallSupportScreens(
    platform::Scene& scene, platform::FrameLoop& loop, platform::DiContainer& project,
    platform::Instantiator& sceneServices, std::shared_ptr<ombrix::ui::popups::PopupManager> popups,
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog);

}  // namespace ombrix::nakama
