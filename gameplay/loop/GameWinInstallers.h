#pragma once
// The game scene's installers of what a win pays, each a row of the scene's build:
//   LevelWinRemainingMovesToPowerUpConvertControllerInstaller  the plan that turns the moves left
//       into power-ups and coins, one for the scene, made from the scene's gameplay data and its
//       power-up spawner (none on a scene without boards).
//   GameWinRewardsInstaller  the scene's own rewards list under "GameWinRewards": a new, empty
//       `ConsumableData` in every game scene, which the application's carrier of that id (a
//       `DataCarrier`, another type) does not replace; `ICalculateCoinsToGiveOnWin` as
//       `CalculateCoinsToGiveOnWin` over the plan; and `OnGameWinGiveCoins`, which grants the coins
//       into that list and the player's inventory once the game state reports the win.
// Every object is single and made with the scene (eager), from the scene's container and those
// above it: the game state, the "LevelEndData" carrier and the player's data must be bound there.
#include "platform/di/Installer.h"

namespace ombrix::gameplay::loop {

class LevelWinRemainingMovesToPowerUpConvertControllerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class GameWinRewardsInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::gameplay::loop
