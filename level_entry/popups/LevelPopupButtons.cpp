/*
 * Handles the buttons that close popups, leave a level or retry it. Closing goes through the popup
 * manager by name, and the two ways back to the map share one delayed routine that announces the
 * return and then asks for the load by signal. A retry uses the scene loader directly, with the
 * loading screen closing before the load and opening after it. The two return buttons each keep a
 * flag so that only their first click counts.
 */
#include "level_entry/popups/LevelPopupButtons.h"

#include <utility>

#include "foundation/common/BehaviourRoutines.h"
#include "foundation/common/WaitFor.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/screens/LoadingScreenController.h"

namespace ombrix::systems::levels {

// The bus is taken by value, so the coroutine holds its own share across the wait and reads
// nothing from the button that started it. Without a bus it ends at once, with neither signal nor
// wait.
platform::Routine ReturnToMapRoutine(std::shared_ptr<platform::SignalBus> signalBus, float delaySeconds) {
    if (!signalBus) co_return;
    signalBus->Fire(signals::ILoadingEffectEvent::OnReturnMap{});
    const auto wait = utilities::common::WaitFor::Seconds(delaySeconds);
    co_yield wait;
    // No path is set in the signal here, unlike the play buttons, which name their scene.
    signalBus->Fire(signals::OmbSignalLoadScene{});
}

// Closes the popup set in `popup` by its own name, so the same listener serves different popups.
void CloseButtonListener::OnClickListener() {
    if (!_popupManager || !popup) return;
    _popupManager->ClosePopup(popup->name());
}

// Both popup names have to be set; with one missing, nothing is closed either.
void CloseThenOpenButtonListener::OnClickListener() {
    if (!_popupManager || !_willClosePopup || !_willOpenPopup) return;
    _popupManager->CloseThenOpenPopup(_willClosePopup, _willOpenPopup, true);
}

// Closes whichever popup is active, but only while the ads object allows it. A missing ads object
// counts as a refusal, and with no active popup the click does nothing.
void PrePlayCloseButtonListener::OnClickListener() {
    if (!_popupManager || !_rewardedAds || !_rewardedAds->PrePlayCanClose()) return;
    if (const auto top = _popupManager->ActivePopup()) _popupManager->ClosePopup(top);
}

// The loading flag and the return routine are left out, so a copy does not take over a return
// already under way.
LevelQuitPopupQuitButtonListener::LevelQuitPopupQuitButtonListener(const LevelQuitPopupQuitButtonListener& other)
    : platform::Cloneable<LevelQuitPopupQuitButtonListener, ui::AbstractButtonListener>(other),
      _signalBus(other._signalBus),
      _gameStateManager(other._gameStateManager),
      _firstInputReceivedGetter(other._firstInputReceivedGetter),
      _menuPlayPowerUpsToSpawnProvider(other._menuPlayPowerUpsToSpawnProvider) {}

void LevelQuitPopupQuitButtonListener::Construct(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<gameplay::match3::GameStateManager> gameStateManager,
    std::shared_ptr<gameplay::integration::IFirstInputReceivedGetter> firstInputReceivedGetter,
    std::shared_ptr<gameplay::match3::MPPowerUpsToSpawnProviderBase> menuPlayPowerUpsToSpawnProvider) {
    _signalBus = std::move(signalBus);
    _gameStateManager = std::move(gameStateManager);
    _firstInputReceivedGetter = std::move(firstInputReceivedGetter);
    _menuPlayPowerUpsToSpawnProvider = std::move(menuPlayPowerUpsToSpawnProvider);
}

void LevelQuitPopupQuitButtonListener::OnClickListener() {
    // Tested before anything else, so a second click neither reports another quit nor resets the
    // power-ups again.
    if (_loadingFire) return;
    if (_signalBus) {
        // A missing getter or state manager counts as false: the quit is then reported as before
        // the first input, or as not won.
        const bool firstInput = _firstInputReceivedGetter && _firstInputReceivedGetter->IsFirstInputReceived();
        const bool won = _gameStateManager && _gameStateManager->CurrentGameState() == gameplay::match3::GameState::Win;
        _signalBus->Fire(signals::SignalLevelQuit{firstInput, won});
    }
    // Comes after the quit signal has been fired, and runs even when there is no bus.
    if (_menuPlayPowerUpsToSpawnProvider) _menuPlayPowerUpsToSpawnProvider->ResetData();
    returnRoutine_ = utilities::common::BehaviourRoutines::StartCoroutine(*this, ReturnMap().share());
    _loadingFire = true;
}

// An ordinary function, not a coroutine: it passes the bus on at the call and returns the shared
// routine.
platform::Routine LevelQuitPopupQuitButtonListener::ReturnMap() {
    return ReturnToMapRoutine(_signalBus, ReturnDelaySeconds);
}

// Takes the same way back as the quit button, but fires no quit signal and leaves the power-up
// data alone.
void RetryLevelPopupCloseButtonListener::OnClickListener() {
    if (_loadingFire) return;
    returnRoutine_ = utilities::common::BehaviourRoutines::StartCoroutine(*this, ReturnMap().share());
    _loadingFire = true;
}

platform::Routine RetryLevelPopupCloseButtonListener::ReturnMap() {
    return ReturnToMapRoutine(_signalBus, ReturnDelaySeconds);
}

void RetryLevelPopupRetryButtonListener::Construct(std::shared_ptr<SceneLoader> sceneLoader,
                                                   LoadingScreenController* loadingScreenController) {
    _sceneLoader = std::move(sceneLoader);
    _loadingScreenController = platform::Ref<LoadingScreenController>(loadingScreenController);
}

// Only the loader is required. With the loading screen gone the scene still loads, just without
// the animations.
void RetryLevelPopupRetryButtonListener::OnClickListener() {
    if (_sceneLoader) LoadSceneBehindCover(*_sceneLoader, _loadingScreenController.get(), RetrySceneName);
}

// Both hooks must be queued before LoadScene is called. Each captures the Ref by value and asks it
// again when it runs, as the screen may disappear in between; the hook then returns a finished
// task. The loader itself is not captured, so the hooks do not depend on the reference passed in.
void LoadSceneBehindCover(SceneLoader& sceneLoader, LoadingScreenController* loadingScreen,
                          const std::string& sceneName) {
    const platform::Ref<LoadingScreenController> screen(loadingScreen);
    sceneLoader.AppendBeforeLoad([screen]() -> platform::Task<> {
        if (auto* alive = screen.get()) return alive->CloseAnimationAsync();
        return platform::completedTask();
    });
    sceneLoader.AppendAfterLoad([screen]() -> platform::Task<> {
        if (auto* alive = screen.get()) return alive->OpenAnimationAsync();
        return platform::completedTask();
    });
    sceneLoader.LoadScene(sceneName);
}

}  // namespace ombrix::systems::levels
