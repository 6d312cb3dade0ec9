#pragma once
// The managers of the game scene and of its light variant, handed to the scene's container:
//   GameSceneManagersInstaller      the scene's controller, its gameplay data controller (also its
//                                   `ICanUseBooster`) and its level initialiser (also its
//                                   `ILevelInitializer` of `ScriptableLevel`);
//   GameLiteSceneManagersInstaller  the gameplay data controller and the light initialiser, under
//                                   its own class and `ILevelInitializer` only: no controller and no
//                                   `Match3LevelInitializer`, so the bridges that ask for them are
//                                   not made there. The light scene's initialiser gets the record of
//                                   the application's "ScriptableLevel" carrier all the same: this
//                                   installer binds the level-start bridge over the light
//                                   initialiser itself, made when the container is complete, before
//                                   the scene's components start.
// The objects are the scene's: the container answers them and does not dispose them.
#include <memory>

#include "gameplay/integration/LevelInitializer.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "match3/model/gameplay/Controller.h"
#include "platform/di/DiContainer.h"

namespace ombrix::gameplay::integration {

void GameSceneManagersInstaller(platform::DiContainer& container, std::shared_ptr<match3::Controller> controller,
                                std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                                std::shared_ptr<Match3LevelInitializer> levelInitializer);

void GameLiteSceneManagersInstaller(platform::DiContainer& container,
                                    std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                                    std::shared_ptr<Match3GameLiteLevelInitializer> levelInitializer);

}  // namespace ombrix::gameplay::integration
