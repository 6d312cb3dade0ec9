/*
 * Turns the controller's request to leave into steps queued on the shared scene loader, then
 * starts the load. The steps are queued anew for each request, and LoadScene comes last so that
 * they are in place when it starts. They capture their own references and not this object, so they
 * can still run after the bridge has gone with its scene.
 */
#include "level_entry/screens/GameSceneAndSceneLoaderMiddleMan.h"

#include <utility>

#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "match3/model/gameplay/Controller.h"

namespace ombrix::systems::levels {

GameSceneAndSceneLoaderMiddleMan::GameSceneAndSceneLoaderMiddleMan(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<data::PlayerData> playerData,
    std::shared_ptr<data::PlayerData> uiPlayerData, std::shared_ptr<data::PlayerDataSynchronizer> synchronizer,
    std::shared_ptr<SceneLoader> sceneLoader, LoadingScreenController* loadingScreen,
    gameplay::match3::Controller& controller)
    : _signalBus(std::move(signalBus)),
      _playerData(std::move(playerData)),
      _uiPlayerData(std::move(uiPlayerData)),
      _synchronizer(std::move(synchronizer)),
      _sceneLoader(std::move(sceneLoader)),
      _loadingScreen(loadingScreen) {
    // The handler holds a raw this, so Dispose must cut the connection before the object goes.
    _loadSceneFromGame = controller.OnLoadSceneFromGame.connect(
        [this](const std::string& sceneName) { OnLoadSceneFromGame(sceneName); });
}

void GameSceneAndSceneLoaderMiddleMan::Dispose() { _loadSceneFromGame.disconnect(); }

void GameSceneAndSceneLoaderMiddleMan::OnLoadSceneFromGame(const std::string& sceneName) {
    if (!_sceneLoader) return;
    const platform::Ref<LoadingScreenController> screen = _loadingScreen;
    if (screen.get())
        _sceneLoader->AppendBeforeLoad([screen]() -> platform::Task<> {
            // The screen is looked up again when the step runs; if it was destroyed meanwhile, the
            // step completes at once.
            if (auto* alive = screen.get()) return alive->CloseAnimationAsync();
            return platform::completedTask();
        });
    if (_synchronizer && _playerData && _uiPlayerData)
        _sceneLoader->AppendBeforeLoad([synchronizer = _synchronizer, target = _uiPlayerData, source = _playerData] {
            return synchronizer->SynchronizeLifeAsTask(*target, *source);
        });
    // The search is case-sensitive and matches anywhere in the name: "LevelCommon" has no "Game"
    // in it, so it gets the open step.
    if (sceneName.find(GameSceneMark) == std::string::npos && screen.get())
        _sceneLoader->AppendAfterLoad([screen]() -> platform::Task<> {
            if (auto* alive = screen.get()) return alive->OpenAnimationAsync();
            return platform::completedTask();
        });
    _sceneLoader->LoadScene(sceneName);
}

}  // namespace ombrix::systems::levels
