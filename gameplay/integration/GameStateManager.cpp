/*
 * Turns the scene's start, the pause signal, the closing of popups and outside requests into state
 * changes. Each path checks the current state first, then goes through Change, which writes the
 * state and raises the event.
 */
#include "gameplay/integration/GameStateManager.h"

#include "foundation/signals/GameSignals.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::integration {

// The handlers capture a raw this, so both subscriptions have to end before the object goes.
GameStateManager::~GameStateManager() { OnDestroy(); }

void GameStateManager::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<ui::popups::PopupManager> popupManager) {
    // Dropping the old subscriptions first lets Construct run again without the previous bus or
    // popup stack still reaching this object.
    OnDestroy();
    _signalBus = std::move(signalBus);
    _popupManager = std::move(popupManager);
    if (_popupManager) allClosed_ = _popupManager->AllPopupClosed.connect([this] { OnAllPopupClosed(); });
    if (_signalBus) pause_ = _signalBus->Subscribe<signals::SignalPauseGameplay>([this] { OnPause(); });
}

void GameStateManager::OnDestroy() {
    allClosed_.disconnect();
    pause_.unsubscribe();
}

void GameStateManager::Start() {
    if (state_ == GameState::Start || state_ == GameState::Win) return;
    Change(GameState::Start);
}

void GameStateManager::SetGameState(GameState state) {
    if (state == state_ || state_ == GameState::Win) return;
    Change(state);
}

void GameStateManager::Change(GameState state) {
    state_ = state;
    OnGameStateChange.raise(state);
}

void GameStateManager::OnPause() {
    // A repeated pause signal while already paused raises no second event.
    if (state_ == GameState::Pause || state_ == GameState::Win) return;
    Change(GameState::Pause);
}

void GameStateManager::OnAllPopupClosed() {
    if (state_ != GameState::Pause) return;
    Change(GameState::Resume);
    if (_signalBus) _signalBus->Fire(signals::SignalContinueGameplay{});
}

}  // namespace ombrix::gameplay::integration
