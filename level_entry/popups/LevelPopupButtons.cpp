#include "level_entry/popups/LevelPopupButtons.h"

#include <utility>

#include "foundation/common/BehaviourRoutines.h"
#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"

namespace ombrix::systems::levels {

void CloseButtonListener::OnClickListener() {
    if (!_popupManager || !popup) return;
    _popupManager->ClosePopup(popup->name());
}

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
    if (_signalBus) {
        const bool firstInput = _firstInputReceivedGetter && _firstInputReceivedGetter->IsFirstInputReceived();
        const bool won = _gameStateManager && _gameStateManager->CurrentGameState() == gameplay::match3::GameState::Win;
        _signalBus->Fire(signals::SignalLevelQuit{firstInput, won});
    }
    if (_menuPlayPowerUpsToSpawnProvider) _menuPlayPowerUpsToSpawnProvider->ResetData();
    if (_loadingFire) return;
    returnRoutine_ = utilities::common::BehaviourRoutines::StartCoroutine(*this, ReturnMap().share());
    _loadingFire = true;
}

platform::Routine LevelQuitPopupQuitButtonListener::ReturnMap() {
    const auto bus = _signalBus;
    if (!bus) co_return;
    bus->Fire(signals::ILoadingEffectEvent::OnReturnMap{});
    const auto wait = utilities::common::WaitFor::Seconds(ReturnDelaySeconds);
    co_yield wait;
    bus->Fire(signals::OmbSignalLoadScene{});
}

}  // namespace ombrix::systems::levels
