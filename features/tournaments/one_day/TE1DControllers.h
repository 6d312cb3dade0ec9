#pragma once
// The one-day tournament's application-wide services over its record and model.
//
// TE1DDataController: the reward steps of the record in use and their cumulative targets (step i
// is reached once the points come to the sum of the targets up to i). It takes the record the
// initializer holds when it is made and again once the initializer has settled (a remote record
// may have replaced the shipped one). Without a usable record there are no steps, and nothing
// moves the progress index.
//
// TE1DMultiplierController: the win streak. Its multiplier list is copied once, when it is made:
// a record that arrives later applies to the streak from the next start. The streak index goes 0,
// 1, 2, 3, 4, 4 ... over consecutive counted wins and back to 0 on a loss or a quit; the UI copies
// are left for the map button, which sees a fall as MultiplierIndex below MultiplierIndexUI.
//
// TE1DLevelQuitMiddleman: breaks the streak when the player quits a level that was not won,
// whatever the first move or the tournament's state; it lives for the whole run.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/tournaments/one_day/TE1DData.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "offers/playon/PlayOnPorts.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"

namespace ombrix::signals {
struct SignalLevelQuit;
}  // namespace ombrix::signals

namespace ombrix::features::tournaments::endless1d {

class TE1DDataController {
public:
    TE1DDataController(std::shared_ptr<TE1DDataInitializer> initializer, std::shared_ptr<TE1DDataModel> model);
    // Over a record of its own (tests, test panels).
    TE1DDataController(std::shared_ptr<const TE1DData> record, std::shared_ptr<TE1DDataModel> model);

    const std::vector<int32_t>& Multipliers() const;
    const std::vector<TE1DProgressBarRewards>& ProgressBarRewards() const;
    const std::vector<int32_t>& CumulativeTargets() const { return _cumulativeTargets; }
    // The reward of step `index`; an empty bundle outside the list.
    const data::ConsumableData& GetConsumableReward(int32_t index) const;
    const std::shared_ptr<TE1DDataModel>& Model() const { return _model; }

    // CurrentProgressIndex to the step the points have reached (the last step once they pass
    // every target), then the claimable steps recounted.
    void SetCurrentProgressBarIndex();
    // ClaimableRewardAmount = CurrentProgressIndex - RewardIndex, or 0 below that.
    void CalculateClaimableRewardAmount();
    void ResetData();

private:
    void TakeRecord(std::shared_ptr<const TE1DData> record);

    std::shared_ptr<TE1DDataInitializer> _initializer;
    std::shared_ptr<TE1DDataModel> _model;
    std::shared_ptr<const TE1DData> _data;
    std::vector<int32_t> _cumulativeTargets;
    platform::Connection initialized_;
};

class TE1DMultiplierController final : public playon::IPlayOnTournamentMultiplier {
public:
    TE1DMultiplierController(std::shared_ptr<TE1DDataModel> model, const TE1DDataController& dataController);

    void TryIncreaseStreak();
    void ResetStreak();
    // MultiplierIndex only; MultiplierIndexButton stays (the test panels' setter).
    void SetStreak(int32_t index);
    void LevelQuitActions() { ResetStreak(); }

    // The multiplier at MultiplierIndex, at MultiplierIndexButton, at `index`; 1 (points
    // unmultiplied) outside the list, which only a missing record leaves empty.
    int32_t GetCurrentMultiplier() const override;
    int32_t GetCurrentMultiplierButton() const;
    int32_t GetAtIndexMultiplier(int32_t index) const;
    const std::vector<int32_t>& Multipliers() const { return _multipliers; }

private:
    std::shared_ptr<TE1DDataModel> _model;
    std::vector<int32_t> _multipliers;
};

class TE1DLevelQuitMiddleman {
public:
    TE1DLevelQuitMiddleman(std::shared_ptr<platform::SignalBus> signalBus,
                           std::shared_ptr<TE1DMultiplierController> multiplierController);
    ~TE1DLevelQuitMiddleman() { levelQuit_.unsubscribe(); }
    TE1DLevelQuitMiddleman(const TE1DLevelQuitMiddleman&) = delete;
    TE1DLevelQuitMiddleman& operator=(const TE1DLevelQuitMiddleman&) = delete;

    void OnLevelExit(const signals::SignalLevelQuit& signal);

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<TE1DMultiplierController> _multiplierController;
    platform::SignalSubscription levelQuit_;
};

}  // namespace ombrix::features::tournaments::endless1d
