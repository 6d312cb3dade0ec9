#pragma once
// Turns the weekly schedule and the game clock into the player's unlocked level. The schedule
// opens initialLevelCount levels from its start date and levelsPerWeek more for every whole week
// after it, never past maximumLevelCount; the weekly part applies only while the clock uses
// network time, so moving the device clock forward opens nothing. The unlocked level only rises
// here; a player whose current level has run past it gets the whole block of 20 holding it.
//
// It unlocks when made and once more when the remote record has settled.
#include <cstdint>
#include <memory>

#include "gameplay/integration/ports/ILevelUnlockManager.h"
#include "gameplay/integration/unlock/LevelUnlockConfig.h"
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"
#include "platform/task/Task.h"

namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::utilities::common {
class INetworkTimeManager;
}

namespace ombrix::gameplay::integration {

class LevelUnlockManager {
public:
    // The clock is the game's network-time manager unless one is handed in.
    LevelUnlockManager(std::shared_ptr<LevelUnlockConfigInitializer> initializer,
                       std::shared_ptr<data::CoreDataModel> coreDataModel,
                       utilities::common::INetworkTimeManager* nowProvider = nullptr);

    // Repairs a stored value below 1 first.
    int32_t UnlockedLevel();
    void SetUnlockedLevel(int32_t value);

    void UnlockLevels(const LevelUnlockConfig& config);
    int32_t GetMaxUnlockableLevel() const { return GetMaxUnlockableLevel(*_levelUnlockConfig); }
    int32_t GetMaxUnlockableLevel(const LevelUnlockConfig& config) const;
    // The boundary of the block of 20 that holds the level; the level itself when none does.
    int32_t GetUnlockedLevelFor(int32_t level) const;

    bool CanUnlockNewLevels();
    bool AreAllLevelsUnlocked();
    bool AllUnlockedLevelPlayed() const;

    // The start of the schedule; now when the record's date does not read.
    platform::DateTime LevelUnlockStart() const;
    platform::DateTime PreviousUnlock() const;
    platform::DateTime NextUnlock() const { return PreviousUnlock().AddDays(7); }
    platform::TimeSpan NextUnlockRemainingTime() const;
    int32_t GetMaximumLevelCount() const { return _levelUnlockConfig->maximumLevelCount; }

    // Whole weeks from `from` to `now`, rounded toward zero (negative before `from`).
    static int64_t GetElapsedWeekCount(const platform::DateTime& from, const platform::DateTime& now);

    utilities::common::INetworkTimeManager* NowProvider;

    // The second look at the record, once its initializer has settled it.
    void LoadData();
    // The record in force.
    const LevelUnlockConfig& CurrentConfig() const { return *_levelUnlockConfig; }

private:
    std::shared_ptr<LevelUnlockConfigInitializer> _initializer;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<const LevelUnlockConfig> _levelUnlockConfig;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The weekly schedule as the level gate of level entry: the unlock it asks for uses the record in
// force, and the unlock times are the schedule's.
class WeeklyLevelUnlock final : public ILevelUnlockManager {
public:
    explicit WeeklyLevelUnlock(std::shared_ptr<LevelUnlockManager> manager);

    int UnlockedLevel() const override { return manager_->UnlockedLevel(); }
    bool AreAllLevelsUnlocked() const override { return manager_->AreAllLevelsUnlocked(); }
    bool CanUnlockNewLevels() const override { return manager_->CanUnlockNewLevels(); }
    platform::TimeSpan NextUnlockRemainingTime() const override { return manager_->NextUnlockRemainingTime(); }
    std::optional<platform::DateTime> PreviousUnlockTime() const override { return manager_->PreviousUnlock(); }
    std::optional<platform::DateTime> NextUnlockTime() const override { return manager_->NextUnlock(); }
    void UnlockLevels() override { manager_->UnlockLevels(manager_->CurrentConfig()); }

private:
    // Its answers may repair a stored level below 1, which the gate's questions allow.
    std::shared_ptr<LevelUnlockManager> manager_;
};

}  // namespace ombrix::gameplay::integration
