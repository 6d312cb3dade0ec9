#pragma once
// The in-level booster's signals on the scene's bus: the ones a use fires in the written order,
// and the three it hears while the player chooses a target. They are the board's own types; the
// game declares them on its bus with the rest of its signals. The use's one question that needs
// an answer, whether a unit could be taken, goes through the stock port (ports/IBoosterStock.h).
// Also the one game-state step a use takes.
#include <cstdint>
#include <string>

#include "match3/pieces/ports/IBoosterStock.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

// Fired by a use.
struct OmbSignalBoosterSelected {
    int32_t boosterType = -1;
};
struct OmbSignalBoosterTargetSelected {};
struct OmbSignalBoosterUsageAborted {};
struct OmbSignalBoosterUsageCompleted {};

// Heard while the player chooses a target: a pause and a forced abort end the selection, the
// forced target lets the booster pick one itself.
struct SignalPauseGameplay {};
struct OmbSignalForceAbortBoosterUsage {};
struct OmbSignalForceSetTargetSlotRandomly {};

// A stock that only counts: the board's default where the game binds no inventory.
class CountedBoosterStock final : public IBoosterStock {
public:
    explicit CountedBoosterStock(int32_t units = 0) : units(units) {}
    bool TryTake(const std::string&) override {
        if (units <= 0) return false;
        --units;
        return true;
    }
    void GiveBack(const std::string&) override { ++units; }

    int32_t units = 0;
};

// The coarse state of a level in play; `Win` is final.
enum class GameState : int32_t {
    Blank = 0,
    Start = 1,
    Play = 2,
    Resume = 3,
    Pause = 4,
    Win = 5,
    Lose = 6,
    Tutorial = 7,
    Booster = 8,
};

class GameStateManager {
public:
    virtual ~GameStateManager() = default;
    virtual GameState CurrentGameState() const = 0;
    // No change when the state is the same or the game is won.
    virtual void SetGameState(GameState state) = 0;
    // Raised with the new state after each change.
    platform::Event<GameState> OnGameStateChange;
};

class PlainGameState final : public GameStateManager {
public:
    GameState CurrentGameState() const override { return state; }
    void SetGameState(GameState value) override {
        if (value == state || state == GameState::Win) return;
        state = value;
        OnGameStateChange.raise(value);
    }
    GameState state = GameState::Play;
};

}  // namespace ombrix::gameplay::match3
