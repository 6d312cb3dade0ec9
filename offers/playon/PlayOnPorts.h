#pragma once
// What the play-on bar asks of features this build may not have: the live events, the win
// streak, the crowns, the one-day tournament, the battle pass, the seven-level challenge and the
// play-on offer banner. Each is a small interface; the Absent* classes answer as for a player to
// whom the feature is not open (nothing to lose, nothing shown, no banner to count).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/ConsumableData.h"

namespace platform {
class GameObject;
}

namespace ombrix::playon {

// The player's current daily-event step as the play-on bar shows it.
struct PlayOnDailyEventStep {
    // The stored progress plus this level's items, at most the target.
    int32_t progress = 0;
    int32_t target = 0;
    std::shared_ptr<const data::ConsumableData> gift;
};

// The daily event: whether it runs, what this level collected so far, whether that would
// complete the player's current step, the picture of what it collects and that step.
class IPlayOnDailyEvent {
public:
    virtual ~IPlayOnDailyEvent() = default;
    virtual bool IsEventAvailable() const = 0;
    virtual int32_t TempProgress() const = 0;
    // currentProgress + TempProgress reaches the target of the step at the player's index.
    virtual bool WouldCompleteCurrentStep() const = 0;
    // The sprite of the current type's icon; empty without a type.
    virtual std::string EventIcon() const = 0;
    // None once every step is done (or without an event).
    virtual std::optional<PlayOnDailyEventStep> CurrentStep() const = 0;
};

// The lives of the win streak (0 when it does not run), and the streak's own view of what the
// loss costs it, placed among the bar's lose objects (none shows nothing of it).
class IPlayOnWinStreak {
public:
    virtual ~IPlayOnWinStreak() = default;
    virtual int32_t Life() const = 0;
    virtual std::shared_ptr<const platform::GameObject> LoseItemTemplate() const { return nullptr; }
};

// The crown stage the level would cost (0 none).
class IPlayOnCrownStage {
public:
    virtual ~IPlayOnCrownStage() = default;
    virtual int32_t Stage() const = 0;
};

// The one-day tournament's multiplier (a loss from 5 on costs it).
class IPlayOnTournamentMultiplier {
public:
    virtual ~IPlayOnTournamentMultiplier() = default;
    virtual int32_t GetCurrentMultiplier() const = 0;
};

// The battle pass: running with steps still to complete.
class IPlayOnBattlePass {
public:
    virtual ~IPlayOnBattlePass() = default;
    virtual bool IsActiveWithStepsLeft() const = 0;
};

// The seven-level challenge's state (Playing is 3) and stage, and the challenge's own view of
// what the loss costs it, placed on the bar's challenge object during a run (none shows nothing).
class IPlayOnChallenge {
public:
    static constexpr int32_t PlayingState = 3;
    virtual ~IPlayOnChallenge() = default;
    virtual int32_t State() const = 0;
    virtual int32_t Stage() const = 0;
    bool IsPlaying() const { return State() == PlayingState; }
    virtual std::shared_ptr<const platform::GameObject> LoseItemTemplate() const { return nullptr; }
};

// The play-on offer banner's record: bought, and how often the offer was seen after a give-up.
class IPlayOnBannerViews {
public:
    // The banners' limit of counted views.
    static constexpr int32_t MaxShowCount = 2;
    virtual ~IPlayOnBannerViews() = default;
    virtual bool IsBought() const = 0;
    virtual int32_t NumberOfViews() const = 0;
    // Stores and saves the count.
    virtual void SetNumberOfViews(int32_t value) = 0;
};

class AbsentDailyEvent final : public IPlayOnDailyEvent {
public:
    bool IsEventAvailable() const override { return false; }
    int32_t TempProgress() const override { return 0; }
    bool WouldCompleteCurrentStep() const override { return false; }
    std::string EventIcon() const override { return {}; }
    std::optional<PlayOnDailyEventStep> CurrentStep() const override { return std::nullopt; }
};

class AbsentWinStreak final : public IPlayOnWinStreak {
public:
    int32_t Life() const override { return 0; }
};

class AbsentTournamentMultiplier final : public IPlayOnTournamentMultiplier {
public:
    int32_t GetCurrentMultiplier() const override { return 0; }
};

class AbsentBattlePass final : public IPlayOnBattlePass {
public:
    bool IsActiveWithStepsLeft() const override { return false; }
};

class AbsentChallenge final : public IPlayOnChallenge {
public:
    // Not started (0): never Playing.
    int32_t State() const override { return 0; }
    int32_t Stage() const override { return 0; }
};

}  // namespace ombrix::playon
