#pragma once
// The coarse state of the level in play, for every service of the game scene that asks whether
// the level plays, pauses, is won or lost. A change stores the new state first and then tells
// the observers. `Win` is final: nothing changes the state after it. The level pauses on the
// pause signal and resumes when every popup has closed; only a paused level resumes, and the
// continue signal follows the change event, so its listeners already read `Resume`.
#include <memory>

#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::gameplay::integration {

using GameState = match3::GameState;

class GameStateManager final : public match3::GameStateManager {
public:
    GameStateManager() = default;
    ~GameStateManager() override;
    GameStateManager(const GameStateManager&) = delete;
    GameStateManager& operator=(const GameStateManager&) = delete;

    // Listens to the bus's pause signal and to the popup stack's all-closed event; either may be
    // absent (a scene without popups never resumes by them).
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ui::popups::PopupManager> popupManager);
    // The scene has started: the level enters `Start` unless it is there already or won.
    void Start();
    // Ends both subscriptions; the scene object is gone.
    void OnDestroy();

    GameState CurrentGameState() const override { return state_; }
    GameState GetGameState() const { return state_; }
    // Nothing happens when the state is the same or the level is won.
    void SetGameState(GameState state) override;

private:
    void Change(GameState state);
    void OnPause();
    void OnAllPopupClosed();

    GameState state_ = GameState::Blank;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::SignalSubscription pause_;
    platform::Connection allClosed_;
};

}  // namespace ombrix::gameplay::integration
