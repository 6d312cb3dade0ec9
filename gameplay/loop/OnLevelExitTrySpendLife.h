#pragma once
// Playing a level costs one life: it is spent at the player's first move of the level, from the
// persistent inventory only (the on-screen counter keeps the old count until the map), or, when
// the player quits through the level-quit popup before any move and without a win, at that
// moment from both copies. Quitting after the first move or after a win costs nothing more.
#include <memory>

#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/NoPossibleMovesController.h"
#include "gameplay/integration/ports/LifePort.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"

namespace ombrix::signals {
struct SignalLevelQuit;
}  // namespace ombrix::signals

namespace ombrix::gameplay::loop {

class OnLevelExitTrySpendLife {
public:
    OnLevelExitTrySpendLife(std::shared_ptr<integration::LifeController> lifeController,
                            std::shared_ptr<platform::SignalBus> signalBus,
                            std::shared_ptr<integration::NoPossibleMovesController> noPossibleMovesController,
                            std::shared_ptr<integration::GameInputManager> gameInputManager);
    ~OnLevelExitTrySpendLife();
    OnLevelExitTrySpendLife(const OnLevelExitTrySpendLife&) = delete;
    OnLevelExitTrySpendLife& operator=(const OnLevelExitTrySpendLife&) = delete;

    void OnFirstInputReceived();
    void OnLevelExit(const signals::SignalLevelQuit& data);
    void Dispose();

private:
    std::shared_ptr<integration::LifeController> _lifeController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<integration::NoPossibleMovesController> _noPossibleMovesController;
    std::shared_ptr<integration::GameInputManager> _gameInputManager;
    platform::Connection firstInput_;
    platform::SignalSubscription levelQuit_;
};

}  // namespace ombrix::gameplay::loop
