#pragma once
// The in-level booster's side of the game's signal bus and of the game state: the signals it
// fires in the written order of a use, the three it hears while it is selected, and the one
// game-state step it takes. The game's typed bus binds to these ports; a game without one gets
// the recording stand-ins, which keep the order of what was fired.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

struct OmbSignalBoosterSelected {
    int32_t boosterType = -1;
};
struct OmbSignalGPBoosterTryDecrement {
    std::string boosterType;
};
// A use whose hit did not land gives its unit back.
struct OmbSignalGPBoosterRefund {
    std::string boosterType;
};
struct OmbSignalBoosterTargetSelected {};
struct OmbSignalBoosterUsageAborted {};
struct OmbSignalBoosterUsageCompleted {};

class BoosterSignalBus {
public:
    virtual ~BoosterSignalBus() = default;
    virtual void Fire(const OmbSignalBoosterSelected& signal) = 0;
    // Whether a unit was taken from the player's stock.
    virtual bool Fire(const OmbSignalGPBoosterTryDecrement& signal) = 0;
    virtual void Fire(const OmbSignalGPBoosterRefund& signal) = 0;
    virtual void Fire(const OmbSignalBoosterTargetSelected& signal) = 0;
    virtual void Fire(const OmbSignalBoosterUsageAborted& signal) = 0;
    virtual void Fire(const OmbSignalBoosterUsageCompleted& signal) = 0;

    platform::Event<> SignalPauseGameplay;
    platform::Event<> OmbSignalForceAbortBoosterUsage;
    platform::Event<> OmbSignalForceSetTargetSlotRandomly;
};

// The bus of a game without the typed bus: it writes each fired signal's name, in order, and
// takes units from a stock it holds.
class RecordingBoosterSignals final : public BoosterSignalBus {
public:
    void Fire(const OmbSignalBoosterSelected&) override { fired.emplace_back("OmbSignalBoosterSelected"); }
    bool Fire(const OmbSignalGPBoosterTryDecrement&) override {
        fired.emplace_back("OmbSignalGPBoosterTryDecrement");
        if (stock <= 0) return false;
        --stock;
        return true;
    }
    void Fire(const OmbSignalGPBoosterRefund&) override {
        fired.emplace_back("OmbSignalGPBoosterRefund");
        ++stock;
    }
    void Fire(const OmbSignalBoosterTargetSelected&) override { fired.emplace_back("OmbSignalBoosterTargetSelected"); }
    void Fire(const OmbSignalBoosterUsageAborted&) override { fired.emplace_back("OmbSignalBoosterUsageAborted"); }
    void Fire(const OmbSignalBoosterUsageCompleted&) override { fired.emplace_back("OmbSignalBoosterUsageCompleted"); }

    std::vector<std::string> fired;
    int32_t stock = 0;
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
