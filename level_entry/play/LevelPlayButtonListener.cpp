/*
 * Checks lives on a click, reports the chosen power-ups and then starts one of two delayed
 * routines that lead to the game scene. The start routine drives the scene loader itself, while
 * the retry routine and the light button only fire a load signal. The scene path is cut to a bare
 * name for the loader and for the comparison with the current scene, but travels whole in the
 * signal. A flag set by the first accepted click keeps later ones from starting a second load.
 */
#include "level_entry/play/LevelPlayButtonListener.h"

#include "foundation/common/WaitFor.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::systems::levels {

namespace {

// Returns the first item with this name, skipping null entries. Null means that there is no item
// list or no match, so callers test the result before using it.
std::shared_ptr<data::ConsumableItem> PlayItemNamed(const data::PlayerData& player, const std::string& name) {
    const auto& items = player.consumableData();
    if (!items) return nullptr;
    for (const auto& item : items->ConsumableItems)
        if (item && item->name() == name) return item;
    return nullptr;
}

}  // namespace

// Leaves out the running routine and the loading flag. Members are listed by hand, so a new
// dependency must be added here or copies will lack it.
LevelPlayButtonListener::LevelPlayButtonListener(const LevelPlayButtonListener& other)
    : platform::Cloneable<LevelPlayButtonListener, ui::AbstractButtonListener>(other),
      _gameScene(other._gameScene),
      _sceneLoader(other._sceneLoader),
      _playerData(other._playerData),
      _popupManager(other._popupManager),
      _loadingScreenController(other._loadingScreenController),
      _menuPlayPowerUps(other._menuPlayPowerUps),
      _signalBus(other._signalBus) {}

// The scene loader is not among these arguments; it comes through InjectSceneLoader. Until then a
// click counts as outside the game scene, and the start routine ends after its wait without
// loading.
void LevelPlayButtonListener::Construct(
    std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<ui::popups::PopupManager> popupManager,
    LoadingScreenController* loadingScreenController,
    std::shared_ptr<gameplay::integration::MenuPlayPowerUpsCarrier> menuPlayPowerUps,
    std::shared_ptr<platform::SignalBus> signalBus) {
    _playerData = std::move(playerData);
    _popupManager = std::move(popupManager);
    _loadingScreenController = platform::Ref<LoadingScreenController>(loadingScreenController);
    _menuPlayPowerUps = std::move(menuPlayPowerUps);
    _signalBus = std::move(signalBus);
}

// "Assets/Scenes/Game.unity" is cut after the last slash to "Game.unity", then at the last dot to
// "Game". The folders go first, so a dot in a folder name cannot cut the result short. A name with
// neither slash nor dot comes back unchanged.
std::string LevelPlayButtonListener::SceneNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

// One counted life is enough; the unlimited item is looked up only when the count is zero or the
// item is absent. Without player data the answer is no, which sends the click to the life shop.
bool LevelPlayButtonListener::HasLife() const {
    if (!_playerData) return false;
    const auto energy = PlayItemNamed(*_playerData, data::ConsumableItemNames::Energy);
    if (energy && energy->amount() > 0) return true;
    const auto unlimited = PlayItemNamed(*_playerData, data::ConsumableItemNames::UnlimitedEnergy);
    return unlimited && data::ConsumableItemExtensions::HasUnlimited(*unlimited);
}

void LevelPlayButtonListener::OnClickListener() {
    if (!HasLife()) {
        if (_popupManager) _popupManager->OpenPopup(LifeShopPopup);
        return;
    }
    SendPowerUpUsageEvents();
    const bool inGameScene = _sceneLoader && _sceneLoader->CurrentScene() == SceneNameOf(_gameScene);
    if (_loadingFire) return;
    // The conditional calls just one of the two routines, so only that one is ever created.
    _gameLoad = platform::ComponentRoutines::StartCoroutine(*this, inGameScene ? RetryGameLoad() : StartGameLoad());
    _loadingFire = true;
}

void LevelPlayButtonListener::SendPowerUpUsageEvents() {
    if (!_menuPlayPowerUps || !_menuPlayPowerUps->Data || !_signalBus) return;
    for (const auto& powerUp : *_menuPlayPowerUps->Data) {
        if (powerUp.isUnlimited) continue;
        _signalBus->Fire(signals::ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed{powerUp.ballType.first});
    }
}

platform::Routine LevelPlayButtonListener::StartGameLoad() {
    if (_signalBus) _signalBus->Fire(signals::ILoadingEffectEvent::OnStartGame{});
    auto wait = utilities::common::WaitFor::Seconds(LoadDelaySeconds);
    co_yield wait;
    if (!_sceneLoader) co_return;
    // The hook runs later, when the controller may be gone, so it captures a Ref and asks it again
    // instead of keeping the raw pointer. A vanished controller yields a finished task, and the
    // load has nothing to wait for. The hook has to be queued before LoadScene is called.
    if (auto* controller = _loadingScreenController.get()) {
        platform::Ref<LoadingScreenController> held(controller);
        _sceneLoader->AppendBeforeLoad([held]() -> platform::Task<> {
            if (auto* alive = held.get()) return alive->CloseAnimationAsync();
            return platform::completedTask();
        });
    }
    _sceneLoader->LoadScene(SceneNameOf(_gameScene));
}

void GameLiteLevelPlayButtonListener::OnClickListener() {
    if (_signalBus) _signalBus->Fire(signals::OmbSignalLoadScene{_gameScene});
}

// Needs no scene loader: the load is requested by signal, with the full path. Without a bus the
// routine only waits and ends.
platform::Routine LevelPlayButtonListener::RetryGameLoad() {
    if (_signalBus) _signalBus->Fire(signals::ILoadingEffectEvent::OnRetryGame{});
    auto wait = utilities::common::WaitFor::Seconds(LoadDelaySeconds);
    co_yield wait;
    if (_signalBus) _signalBus->Fire(signals::OmbSignalLoadScene{_gameScene});
}

}  // namespace ombrix::systems::levels
