#pragma once
// The win streak's rules, one instance for the whole run.
//
// 1. The streak counts from the level of the tutorial "WinStreak" on, while the schedule has a
//    streak running. Each new level result (the level-result history's change) climbs one step
//    for a win, or costs one of the three lives for a loss; a loss before the first counted win
//    of a streak costs nothing. Every result that reaches the rules raises
//    OnLevelFinishSendWinStreakEventAction once it is applied.
// 2. Reaching a checkpoint (any step's total) gives the three lives back; the last life lost
//    sends the progress back to the last checkpoint reached, with three lives. The ladder's last
//    total completes the streak; nothing counts after that, nor after its time ran out.
// 3. Leaving a level through the quit popup unwon records a loss for the current level, whether
//    or not a streak runs.
// 4. Claims pay through one transaction on the inventory. A refused transaction (logged) marks
//    nothing and ends nothing, so the rewards stay claimable. A committed claim raises the earn
//    event (source "win_streak"). Claiming the last reward of an ended streak ends it: the
//    schedule sets up the next streak if a window holds now.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakDataController.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::liveevents {

class WinStreakSystemController;

// What the views last showed, so that they animate the difference.
class TempDataModel {
public:
    TempDataModel(const WinStreakDataModel& model, const WinStreakDataController& schedule)
        : model_(model), schedule_(schedule) {}

    int32_t TempProgress = 0;
    int32_t TempLife = WinStreakDataModel::FullLife;
    int32_t TempMapProgress = 0;
    int32_t TempMapLife = WinStreakDataModel::FullLife;
    int32_t TempMapUnclaimedRewardCount = 0;

    void SyncTempDataModel();
    void SyncTempMapData();
    void SyncTempMapDataProgress() { TempMapProgress = model_.Progress(); }
    void SyncTempMapDataLife() { TempMapLife = model_.Life(); }
    void SyncTempMapDataUnclaimedRewardCount() {
        TempMapUnclaimedRewardCount = schedule_.GetAllUnclaimedRewardsCount();
    }
    void ResetAllTempData();

private:
    const WinStreakDataModel& model_;
    const WinStreakDataController& schedule_;
};

struct WinStreakServices {
    std::shared_ptr<WinStreakDataController> winStreakDataController;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeManager;
    std::shared_ptr<LevelResultDataModel> levelResultDataModel;
    std::shared_ptr<WinStreakDataModel> winStreakDataModel;
    std::shared_ptr<data::PlayerData> playerData;
    std::shared_ptr<const data::CoreDataModel> coreDataModel;
    // The level of the tutorial "WinStreak" in the tutorial schedule (0 when it has none).
    std::function<int32_t()> openingLevel;
    // Optional: without one, a level left through the quit popup is not heard.
    std::shared_ptr<platform::SignalBus> signalBus;
};

class WinStreakSystemController final : public platform::IDisposable {
public:
    static constexpr const char* TutorialName = "WinStreak";
    static constexpr const char* RewardSource = "win_streak";

    explicit WinStreakSystemController(WinStreakServices services);
    ~WinStreakSystemController() override { Dispose(); }
    WinStreakSystemController(const WinStreakSystemController&) = delete;
    WinStreakSystemController& operator=(const WinStreakSystemController&) = delete;
    void Dispose() override;

    bool IsWinStreakActive() const;
    bool CanWinStreakShow() const;
    int64_t GetActiveWinStreakDuration() const;
    int64_t RemainingTimeSeconds(int64_t value) const;
    TempDataModel& GetTempDataModel() { return *_tempDataModel; }

    void OnLevelResultDataModelChanged(const LevelResultDataModel& current);
    void OnLevelExit(bool isGameWin);
    void SetLevelResult();

    // False when the inventory refused the reward: nothing marked.
    bool ClaimReward(int32_t rewardIndex, const data::ConsumableData& consumableData);
    bool ClaimAllRewards(const data::ConsumableData& consumableData);
    void OnWinStreakWhileActiveDurationTimerFinished();

    void OnPopupAnimationFinished() { OnPopupAnimationFinishedAction.raise(); }
    void OnSequenceControlWinStreakMapButtonState() { OnSequenceControlWinStreakMapButtonStateAction.raise(); }

    const WinStreakDataController& Schedule() const { return *_services.winStreakDataController; }
    WinStreakDataController& Schedule() { return *_services.winStreakDataController; }
    const WinStreakDataModel& Model() const { return *_services.winStreakDataModel; }
    WinStreakDataModel& Model() { return *_services.winStreakDataModel; }

    platform::Event<> OnLevelFinishSendWinStreakEventAction;
    platform::Event<> OnAfterWinStreakStepClaimedAction;
    platform::Event<const std::string&, const data::ConsumableData&, const signals::EventListsDataPtr&>
        OnWinStreakEarnVirtualCurrencyAction;
    platform::Event<> OnPopupAnimationFinishedAction;
    platform::Event<> OnSequenceControlWinStreakMapButtonStateAction;

private:
    void IncreaseCurrenWinStreakProgress();
    void DecreaseWinStreakLife();
    bool PayReward(const data::ConsumableData& consumableData, const char* operation, int64_t rewardStep);
    void EndStreak();

    WinStreakServices _services;
    std::unique_ptr<TempDataModel> _tempDataModel;
    platform::Connection levelResults_;
    platform::SignalSubscription levelQuit_;
};

}  // namespace ombrix::features::liveevents
