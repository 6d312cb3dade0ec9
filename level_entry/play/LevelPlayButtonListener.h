#pragma once
// The play button of the level-play popup. A click, in this order:
//   1. no life and no running unlimited lives: "Popup_LifeShop", nothing else;
//   2. one OnMenuPlayPowerUpUsed per chosen power-up that is not unlimited, in list order, on
//      every click that passes the lives (a click the next step ignores too);
//   3. already in the game scene the button names: the retry routine, else the start routine;
//      only the first accepted click starts one (the button dies with its scene).
// Start: OnStartGame, 0.25 s, the close animation queued before the next load, the game scene's
// load started. Retry: OnRetryGame, 0.25 s, OmbSignalLoadScene with the scene's path.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Coroutine;
class SignalBus;
}  // namespace platform

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::systems::levels {

class LoadingScreenController;

class LevelPlayButtonListener final : public platform::Cloneable<LevelPlayButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* LifeShopPopup = "Popup_LifeShop";
    static constexpr float LoadDelaySeconds = 0.25f;

    LevelPlayButtonListener() = default;
    // A copy has not begun loading.
    LevelPlayButtonListener(const LevelPlayButtonListener& other);

    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<ui::popups::PopupManager> popupManager,
                   LoadingScreenController* loadingScreenController,
                   std::shared_ptr<gameplay::integration::MenuPlayPowerUpsCarrier> menuPlayPowerUps,
                   std::shared_ptr<platform::SignalBus> signalBus);
    void InjectSceneLoader(std::shared_ptr<SceneLoader> sceneLoader) { _sceneLoader = std::move(sceneLoader); }

    void OnClickListener() override;
    void SendPowerUpUsageEvents();
    platform::Routine StartGameLoad();
    platform::Routine RetryGameLoad();

    // The scene's name out of a path: the last segment after "/" or "\", without its extension.
    static std::string SceneNameOf(const std::string& path);

    // Folder, scene name and the scene-file extension.
    std::string _gameScene = "Assets/Scenes/Game.unity";
    bool IsLoading() const { return _loadingFire; }

private:
    bool HasLife() const;

    std::shared_ptr<SceneLoader> _sceneLoader;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Ref<LoadingScreenController> _loadingScreenController;
    std::shared_ptr<gameplay::integration::MenuPlayPowerUpsCarrier> _menuPlayPowerUps;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<platform::Coroutine> _gameLoad;
    bool _loadingFire = false;
};

// The light game scene's play button: no lives check, no power-up events, only the load.
class GameLiteLevelPlayButtonListener final
    : public platform::Cloneable<GameLiteLevelPlayButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    void OnClickListener() override;

    std::string _gameScene = "Assets/Scenes/GameLite.unity";

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

}  // namespace ombrix::systems::levels
