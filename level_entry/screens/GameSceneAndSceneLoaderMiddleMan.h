#pragma once
// The game scene's exit bridge: the scene's controller asks to leave (to the map, a retry, another
// scene) and this turns the ask into a scene load. Before the load the loading screen closes and
// the lives of the persistent inventory are copied into its UI copy, so the lives shown after the
// load are the real ones; after it the loading screen opens again, unless the next scene is a game
// scene (its name contains "Game"), whose own level start opens it. The load is started, not
// awaited. A missing loading screen or synchroniser leaves out its step; without a loader nothing
// loads. It lives with the game scene and stops listening when the scene's container disposes it.
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"

namespace ombrix::data {
class PlayerData;
class PlayerDataSynchronizer;
}  // namespace ombrix::data

namespace ombrix::gameplay::match3 {
class Controller;
}  // namespace ombrix::gameplay::match3

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::systems::levels {

class LoadingScreenController;

class GameSceneAndSceneLoaderMiddleMan final : public platform::IDisposable {
public:
    // What a scene's name holds when it is a game scene: no open step after its load.
    static constexpr const char* GameSceneMark = "Game";

    // The bus is taken as the other bridges take it, and not used.
    GameSceneAndSceneLoaderMiddleMan(std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<data::PlayerData> playerData,
                                     std::shared_ptr<data::PlayerData> uiPlayerData,
                                     std::shared_ptr<data::PlayerDataSynchronizer> synchronizer,
                                     std::shared_ptr<SceneLoader> sceneLoader, LoadingScreenController* loadingScreen,
                                     gameplay::match3::Controller& controller);
    GameSceneAndSceneLoaderMiddleMan(const GameSceneAndSceneLoaderMiddleMan&) = delete;
    GameSceneAndSceneLoaderMiddleMan& operator=(const GameSceneAndSceneLoaderMiddleMan&) = delete;
    ~GameSceneAndSceneLoaderMiddleMan() override { Dispose(); }

    void Dispose() override;

private:
    void OnLoadSceneFromGame(const std::string& sceneName);

    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<data::PlayerDataSynchronizer> _synchronizer;
    std::shared_ptr<SceneLoader> _sceneLoader;
    // The loading screen outlives the scenes; the reference goes null if it is destroyed.
    platform::Ref<LoadingScreenController> _loadingScreen;
    platform::Connection _loadSceneFromGame;
};

}  // namespace ombrix::systems::levels
