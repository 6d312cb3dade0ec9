/*
 * Binds the scene's objects into its container, giving the data controller and the level
 * initialiser both their own class and an interface, so that a lookup by either reaches the one
 * shared object. The light variant also binds a factory for a bridge, which resolves what it needs
 * only when it is made.
 */
#include "gameplay/integration/GameSceneManagersInstaller.h"

#include <utility>

#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/Match3LevelInitializerMiddleMan.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"

namespace ombrix::gameplay::integration {

namespace {

void BindGameplayData(platform::DiContainer& container, std::shared_ptr<Match3GameplayDataController> data) {
    // The pointer is copied here and moved only in the next bind; moving it here would leave the
    // interface binding with an empty pointer.
    container.bindInstance<Match3GameplayDataController>(data);
    container.bindInstance<ICanUseBooster>(std::move(data));
}

}  // namespace

void GameSceneManagersInstaller(platform::DiContainer& container, std::shared_ptr<match3::Controller> controller,
                                std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                                std::shared_ptr<Match3LevelInitializer> levelInitializer) {
    container.bindInstance<match3::Controller>(std::move(controller));
    BindGameplayData(container, std::move(gameplayDataController));
    container.bindInstance<Match3LevelInitializer>(levelInitializer);
    container.bindInstance<ILevelInitializer<match3::ScriptableLevel>>(std::move(levelInitializer));
}

void GameLiteSceneManagersInstaller(platform::DiContainer& container,
                                    std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                                    std::shared_ptr<Match3GameLiteLevelInitializer> levelInitializer) {
    BindGameplayData(container, std::move(gameplayDataController));
    container.bindInstance<Match3GameLiteLevelInitializer>(levelInitializer);
    container.bindInstance<ILevelInitializer<match3::ScriptableLevel>>(levelInitializer);
    container.bindFactory<Match3LevelInitializerMiddleMan>(
        [](platform::DiContainer& owner) {
            // The initialiser resolved here is the one bound above under its class. The level
            // carrier is not bound by this installer, so it must be reachable from the container
            // under its id by the time the bridge is made.
            auto bridge = std::make_shared<Match3LevelInitializerMiddleMan>();
            bridge->Constructor(
                owner.resolve<match3::DataCarrier<match3::ScriptableLevel>>(signals::DataCarrierIds::ScriptableLevelId),
                owner.resolve<Match3GameLiteLevelInitializer>());
            return bridge;
        },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

}  // namespace ombrix::gameplay::integration
