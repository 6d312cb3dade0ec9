/*
 * Wires the chain that pays coins for a win: the plan for the leftover moves feeds the coin
 * calculator, and the calculator feeds the object that grants the coins. Each factory looks up its
 * inputs in the container it is handed when it runs, not when it is bound. The second installer
 * relies on the first, because its calculator resolves the plan that the first one binds.
 */
#include "gameplay/loop/GameWinInstallers.h"

#include <memory>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/win/WinCoins.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/OnGameWinGiveCoins.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "platform/di/DiContainer.h"

namespace ombrix::gameplay::loop {

namespace {

// The id is left empty, so these objects are asked for by type alone.
platform::BindOptions MadeWithTheWinScene() {
    return platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true};
}

}  // namespace

void LevelWinRemainingMovesToPowerUpConvertControllerInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<integration::GameWinRemainingMovesToPowerUpConvertController>(
        [](platform::DiContainer& owner) {
            // The spawner is looked up with tryResolve because a scene may have none; the gameplay
            // data is required.
            return std::make_shared<integration::GameWinRemainingMovesToPowerUpConvertController>(
                owner.resolve<integration::Match3GameplayDataController>(), owner.tryResolve<match3::PowerUpSpawner>());
        },
        MadeWithTheWinScene());
}

void GameWinRewardsInstaller::InstallBindings(platform::DiContainer& container) {
    // Not eager itself, yet still made with the scene, because the eager OnGameWinGiveCoins below
    // resolves it. Resolve it with the same id to reach the list that the grant fills.
    container.bindFactory<data::ConsumableData>(
        [](platform::DiContainer&) { return std::make_shared<data::ConsumableData>(); },
        platform::BindOptions{.id = signals::DataCarrierIds::GameWinRewardsId,
                              .lifetime = platform::BindLifetime::Single,
                              .eager = false});
    container.bindFactory<integration::ICalculateCoinsToGiveOnWin>(
        [](platform::DiContainer& owner) {
            return std::make_shared<integration::CalculateCoinsToGiveOnWin>(
                owner.resolve<integration::GameWinRemainingMovesToPowerUpConvertController>());
        },
        MadeWithTheWinScene());
    container.bindFactory<OnGameWinGiveCoins>(
        [](platform::DiContainer& owner) {
            auto give = std::make_shared<OnGameWinGiveCoins>();
            // Without a level-end carrier the grant still works; TryGiveCoins then skips writing
            // the record.
            give->Construct(owner.resolve<integration::GameStateManager>(),
                            owner.resolve<integration::ICalculateCoinsToGiveOnWin>(),
                            owner.tryResolve<match3::DataCarrier<LevelEndData>>());
            give->SetGameWinRewards(owner.resolve<data::ConsumableData>(signals::DataCarrierIds::GameWinRewardsId));
            give->SetPlayerData(owner.resolve<data::PlayerData>());
            return give;
        },
        MadeWithTheWinScene());
}

}  // namespace ombrix::gameplay::loop
