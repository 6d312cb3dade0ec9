/*
 * Listens for the two moments that can cost a life, the first input and the level-quit signal, and
 * passes each to the life controller. The two do not charge twice, because the quit handler relies
 * on the flags carried by the signal.
 */
#include "gameplay/loop/OnLevelExitTrySpendLife.h"

#include <utility>

#include "foundation/signals/GameSignals.h"

namespace ombrix::gameplay::loop {

OnLevelExitTrySpendLife::OnLevelExitTrySpendLife(
    std::shared_ptr<integration::LifeController> lifeController, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<integration::NoPossibleMovesController> noPossibleMovesController,
    std::shared_ptr<integration::GameInputManager> gameInputManager)
    : _lifeController(std::move(lifeController)),
      _signalBus(std::move(signalBus)),
      _noPossibleMovesController(std::move(noPossibleMovesController)),
      _gameInputManager(std::move(gameInputManager)) {
    // Both handlers capture this, so they must be cut before the object goes; the destructor does
    // that through Dispose.
    if (_gameInputManager) firstInput_ = _gameInputManager->OnFirstInput.connect([this] { OnFirstInputReceived(); });
    if (_signalBus)
        levelQuit_ = _signalBus->Subscribe<signals::SignalLevelQuit>(
            [this](const signals::SignalLevelQuit& data) { OnLevelExit(data); });
}

OnLevelExitTrySpendLife::~OnLevelExitTrySpendLife() { Dispose(); }

void OnLevelExitTrySpendLife::OnFirstInputReceived() {
    if (_lifeController) _lifeController->TrySpendLife(false);
}

void OnLevelExitTrySpendLife::OnLevelExit(const signals::SignalLevelQuit& data) {
    // After a first move the life was already charged with false, so only a quit with both flags
    // unset reaches the call with true.
    if (data.isFirstInputReceived || data.isGameWin) return;
    if (_lifeController) _lifeController->TrySpendLife(true);
}

void OnLevelExitTrySpendLife::Dispose() {
    levelQuit_.unsubscribe();
    firstInput_.disconnect();
}

}  // namespace ombrix::gameplay::loop
