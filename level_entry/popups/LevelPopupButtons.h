#pragma once
// The buttons of the level popups that close a popup or leave the level:
// - CloseButtonListener closes the popup it names, when the stack and the popup are both set
//   (the stack closes only its top popup and logs otherwise);
// - CloseThenOpenButtonListener replaces one popup by another, with the shared background;
// - PrePlayCloseButtonListener closes the top popup only while the rewarded-ads record in force
//   lets the pre-level offer be closed;
// - LevelQuitPopupQuitButtonListener, the confirm button of "Popup_LevelQuit": the player gives
//   the level up. The first click fires SignalLevelQuit (whether the first move was made, whether
//   the level is won), forgets the chosen pre-level power-ups and starts the return to the map:
//   the loading cover fades in, 0.2 s later the load-scene signal without a name asks for "Map".
//   Every hearer of the signal counts one more quit (a life, a loss, a lost challenge), so a
//   button quits once: later clicks do nothing;
// - RetryLevelPopupCloseButtonListener, the close button of the retry popup after a lost level:
//   the same return to the map, once;
// - RetryLevelPopupRetryButtonListener, its retry button: the loading cover closes before and
//   opens after the load of the scene "LevelCommon", which enters the level again. It has no
//   guard of its own: while a load runs the scene loader refuses the two steps ("Scene load in
//   progress", once each) and starts no second load.
#include <memory>
#include <string>

#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/ports/RewardedAdsConfigPort.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/ports/PreLevelPowerUps.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::systems::levels {

class LoadingScreenController;

// The road back to the map of the leaving buttons: the loading cover fades in, and after
// `delaySeconds` of scaled game time the load-scene signal without a name asks for "Map".
platform::Routine ReturnToMapRoutine(std::shared_ptr<platform::SignalBus> signalBus, float delaySeconds);
// Loads `sceneName` through the scene loader, not awaited, with the loading cover's close
// animation before the load and its open animation after it. While a load runs the loader
// refuses both steps (logged) and starts no second load.
void LoadSceneBehindCover(SceneLoader& sceneLoader, LoadingScreenController* loadingScreen,
                          const std::string& sceneName);

class CloseButtonListener : public platform::Cloneable<CloseButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

    // The popup this button closes, set in the template.
    std::shared_ptr<ui::popups::Popup> popup;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class CloseThenOpenButtonListener final
    : public platform::Cloneable<CloseThenOpenButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

    // Set in the template.
    std::shared_ptr<ui::popups::Popup> _willClosePopup;
    std::shared_ptr<ui::popups::Popup> _willOpenPopup;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class PrePlayCloseButtonListener final
    : public platform::Cloneable<PrePlayCloseButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<gameplay::integration::RewardedAdsRemoteConfigManager> rewardedAds,
                   std::shared_ptr<ui::popups::PopupManager> popupManager) {
        _rewardedAds = std::move(rewardedAds);
        _popupManager = std::move(popupManager);
    }
    void OnClickListener() override;

private:
    std::shared_ptr<gameplay::integration::RewardedAdsRemoteConfigManager> _rewardedAds;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class LevelQuitPopupQuitButtonListener final
    : public platform::Cloneable<LevelQuitPopupQuitButtonListener, ui::AbstractButtonListener> {
public:
    // The loading cover has begun to fade in after this long (scaled game time).
    static constexpr float ReturnDelaySeconds = 0.2f;

    LevelQuitPopupQuitButtonListener() = default;
    // A copy starts no return of its own.
    LevelQuitPopupQuitButtonListener(const LevelQuitPopupQuitButtonListener& other);

    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<gameplay::match3::GameStateManager> gameStateManager,
                   std::shared_ptr<gameplay::integration::IFirstInputReceivedGetter> firstInputReceivedGetter,
                   std::shared_ptr<gameplay::match3::MPPowerUpsToSpawnProviderBase> menuPlayPowerUpsToSpawnProvider);
    void OnClickListener() override;
    platform::Routine ReturnMap();

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<gameplay::match3::GameStateManager> _gameStateManager;
    std::shared_ptr<gameplay::integration::IFirstInputReceivedGetter> _firstInputReceivedGetter;
    std::shared_ptr<gameplay::match3::MPPowerUpsToSpawnProviderBase> _menuPlayPowerUpsToSpawnProvider;
    std::shared_ptr<platform::Coroutine> returnRoutine_;
    bool _loadingFire = false;
};

class RetryLevelPopupCloseButtonListener final
    : public platform::Cloneable<RetryLevelPopupCloseButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr float ReturnDelaySeconds = LevelQuitPopupQuitButtonListener::ReturnDelaySeconds;

    RetryLevelPopupCloseButtonListener() = default;
    // A copy starts no return of its own.
    RetryLevelPopupCloseButtonListener(const RetryLevelPopupCloseButtonListener& other)
        : platform::Cloneable<RetryLevelPopupCloseButtonListener, ui::AbstractButtonListener>(other),
          _signalBus(other._signalBus) {}

    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    void OnClickListener() override;
    platform::Routine ReturnMap();
    bool LoadingFired() const { return _loadingFire; }

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<platform::Coroutine> returnRoutine_;
    bool _loadingFire = false;
};

class RetryLevelPopupRetryButtonListener final
    : public platform::Cloneable<RetryLevelPopupRetryButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* RetrySceneName = "LevelCommon";

    void Construct(std::shared_ptr<SceneLoader> sceneLoader, LoadingScreenController* loadingScreenController);
    void OnClickListener() override;

private:
    std::shared_ptr<SceneLoader> _sceneLoader;
    platform::Ref<LoadingScreenController> _loadingScreenController;
};

}  // namespace ombrix::systems::levels
