/*
 * Turns level results into streak progress and lives, pays the ladder's rewards and closes the
 * streak when nothing is left to claim. The constructor subscribes to the level results and, if
 * there is a signal bus, to level quits; a quit without a win is recorded as a loss in those same
 * results. Progress, life and flags live in the model, while the ladder and the times come from
 * the schedule. A reward is paid first and marked claimed only after its transaction commits.
 * Single claims, claim-all and the timer all end a streak through EndStreak.
 */
#include "features/live_events/win_streak/WinStreakSystemController.h"

#include <stdexcept>
#include <utility>

#include "foundation/analytics/EventListsData.h"
#include "foundation/data/Transaction.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

using ombrix::systems::analytics::analyticsevent::EventListsData;

constexpr const char* ClassName = "WinStreakSystemController";

}  // namespace

void TempDataModel::SyncTempDataModel() {
    // This pair is separate from the map's, so one can be brought up to date while the other keeps
    // its older values.
    TempProgress = model_.Progress();
    TempLife = model_.Life();
}

void TempDataModel::SyncTempMapData() {
    TempMapProgress = model_.Progress();
    TempMapLife = model_.Life();
    SyncTempMapDataUnclaimedRewardCount();
}

void TempDataModel::ResetAllTempData() {
    // Writes fixed starting values and does not read the model, so the result does not depend on
    // what the schedule has just done to it.
    TempProgress = 0;
    TempLife = WinStreakDataModel::FullLife;
    TempMapProgress = 0;
    TempMapLife = WinStreakDataModel::FullLife;
    TempMapUnclaimedRewardCount = 0;
}

WinStreakSystemController::WinStreakSystemController(WinStreakServices services) : _services(std::move(services)) {
    // Checked before anything is subscribed. The signal bus and openingLevel are not in the list
    // because both are optional and tested where they are used.
    if (!_services.winStreakDataController || !_services.dateTimeManager || !_services.levelResultDataModel ||
        !_services.winStreakDataModel || !_services.playerData || !_services.coreDataModel)
        throw std::invalid_argument("WinStreakSystemController misses one of its services");
    levelResults_ = _services.levelResultDataModel->OnChanged().connect(
        [this](LevelResultDataModel& current, const LevelResultDataModel&) { OnLevelResultDataModelChanged(current); });
    if (_services.signalBus)
        levelQuit_ = _services.signalBus->Subscribe<signals::SignalLevelQuit>(
            [this](const signals::SignalLevelQuit& signal) { OnLevelExit(signal.isGameWin); });
    _tempDataModel = std::make_unique<TempDataModel>(Model(), Schedule());
    if (Schedule().CanWinStreakSystemActive()) {
        _tempDataModel->SyncTempDataModel();
        _tempDataModel->SyncTempMapData();
    }
}

void WinStreakSystemController::Dispose() {
    // Both handlers hold a raw pointer to this controller, so they must be cut before it goes
    // away.
    levelResults_.disconnect();
    levelQuit_.unsubscribe();
}

bool WinStreakSystemController::IsWinStreakActive() const {
    if (!Schedule().CanWinStreakSystemActive()) return false;
    // Without an openingLevel function the threshold is 0. The comparison includes the opening
    // level itself: with 20, level 20 is enough and 19 is not.
    const int32_t opening = _services.openingLevel ? _services.openingLevel() : 0;
    return opening <= _services.coreDataModel->currentLevel();
}

bool WinStreakSystemController::CanWinStreakShow() const { return IsWinStreakActive() && Model().IsFirstStreakDone(); }

int64_t WinStreakSystemController::RemainingTimeSeconds(int64_t value) const {
    // Negative once the given time has passed.
    return value - _services.dateTimeManager->utcNowTimestamp();
}

int64_t WinStreakSystemController::GetActiveWinStreakDuration() const {
    return RemainingTimeSeconds(Schedule().GetFinishTime());
}

void WinStreakSystemController::OnLevelResultDataModelChanged(const LevelResultDataModel& current) {
    if (!IsWinStreakActive()) return;
    // One flag is enough to stop counting, so a completed streak loses no lives while its time
    // still runs.
    if (Model().IsFinished() || Model().IsCompleted()) return;
    // Only the newest result counts; an empty list takes the loss branch.
    if (!current.LevelResults().empty() && current.LevelResults().back() == LevelResult::Win)
        IncreaseCurrenWinStreakProgress();
    else
        DecreaseWinStreakLife();
    // Raised after the model has changed, so listeners read the new progress and life.
    OnLevelFinishSendWinStreakEventAction.raise();
}

void WinStreakSystemController::IncreaseCurrenWinStreakProgress() {
    auto& model = Model();
    if (!IsWinStreakActive() || (model.IsCompleted() && model.IsFinished())) return;
    model.SetProgress(model.Progress() + 1);
    if (!model.IsFirstStreakDone()) model.SetIsFirstStreakDone(true);
    // Equality means the new progress stands exactly on a ladder step, which refills the lives.
    // With steps at 3 and 7 wins, going from 2 to 3 refills them and going from 3 to 4 does not.
    if (Schedule().GetPreviousTotalStreakCount(model.Progress()) == model.Progress())
        model.SetLife(WinStreakDataModel::FullLife);
    // Completing does not end the streak: its rewards may still be unclaimed, so EndStreak waits
    // for the claims.
    if (model.Progress() == Schedule().GetLastTotalStreakCount()) model.SetIsCompleted(true);
}

void WinStreakSystemController::DecreaseWinStreakLife() {
    auto& model = Model();
    // CanWinStreakShow needs a first counted win, so losses before it cost nothing.
    if (!CanWinStreakShow() || (model.IsCompleted() && model.IsFinished())) return;
    model.SetLife(model.Life() - 1);
    // With life 2, a loss leaves 1 and keeps the progress. With life 1 it reaches 0, so life is
    // refilled and, with steps at 3 and 7, a progress of 5 falls back to 3.
    if (model.Life() > 0) return;
    model.SetLife(WinStreakDataModel::FullLife);
    model.SetProgress(Schedule().GetPreviousTotalStreakCount(model.Progress()));
}

void WinStreakSystemController::OnLevelExit(bool isGameWin) {
    if (!isGameWin) SetLevelResult();
}

void WinStreakSystemController::SetLevelResult() {
    _services.levelResultDataModel->AddLevelResult(LevelResult::Lose, _services.coreDataModel->currentLevel());
}

bool WinStreakSystemController::PayReward(const data::ConsumableData& consumableData, const char* operation,
                                          int64_t rewardStep) {
    // A failed commit returns before any event is raised, and the callers then mark nothing as
    // claimed, so the claim can be repeated.
    if (!data::Transaction<data::ConsumableData>(*_services.playerData->consumableData())
             .AddThenCommit(consumableData)) {
        platform::Log::error(data::transactionFailedLine(ClassName, operation) + " The rewards stay to be claimed.");
        return false;
    }
    // Read before the caller can reach EndStreak, which may move the schedule on to another
    // streak.
    const std::string name = Schedule().CanWinStreakSystemActive() ? Schedule().GetWinStreakEventName() : "";
    auto lists = std::make_shared<EventListsData>(
        std::make_shared<EventListsData::TextList>(
            EventListsData::TextList{{"RewardType", "Free"}, {"WinStreakName", name}}),
        std::make_shared<EventListsData::LongList>(EventListsData::LongList{{"RewardStep", rewardStep}}),
        std::make_shared<EventListsData::DoubleList>());
    OnWinStreakEarnVirtualCurrencyAction.raise(RewardSource, consumableData, lists);
    OnAfterWinStreakStepClaimedAction.raise();
    return true;
}

bool WinStreakSystemController::ClaimReward(int32_t rewardIndex, const data::ConsumableData& consumableData) {
    const auto& ladder = Schedule().GetWinStreakStepDataList();
    if (rewardIndex < 0 || static_cast<size_t>(rewardIndex) >= ladder.size()) {
        platform::Log::error(std::string(ClassName) + " (ClaimReward) | No step " + std::to_string(rewardIndex) +
                             " in the ladder.");
        return false;
    }
    // The step is reported by its total win count, not by its index; ClaimAllRewards passes the
    // current progress instead.
    if (!PayReward(consumableData, "ClaimReward", ladder[static_cast<size_t>(rewardIndex)].TotalStreakCount))
        return false;
    // Marked before the count below, which would otherwise still include this reward and keep the
    // streak from ending. While the streak is still running, claiming the last open reward does
    // not end it.
    Model().SetRewardClaimed(rewardIndex, true);
    if ((Model().IsFinished() || Model().IsCompleted()) && Schedule().GetAllUnclaimedRewardsCount() == 0) EndStreak();
    return true;
}

bool WinStreakSystemController::ClaimAllRewards(const data::ConsumableData& consumableData) {
    // Used as a count, not as the last index: a value of 3 marks steps 0, 1 and 2.
    const int32_t reached = Schedule().GetPreviousClaimStepIndex(Model().Progress());
    if (!PayReward(consumableData, "ClaimAllRewards", Model().Progress())) return false;
    for (int32_t i = 0; i < reached; ++i) Model().SetRewardClaimed(i, true);
    // Ends the streak without checking the flags, unlike ClaimReward, so this belongs to a streak
    // that is already over.
    EndStreak();
    return true;
}

void WinStreakSystemController::OnWinStreakWhileActiveDurationTimerFinished() {
    Model().SetIsFinished(true);
    // With rewards left, the streak stays in place as finished until a claim ends it.
    if (Schedule().GetAllUnclaimedRewardsCount() == 0) EndStreak();
}

void WinStreakSystemController::EndStreak() {
    // Set before the schedule is asked for the next streak; set afterwards, it could mark the new
    // one. If none is available yet, this flag lets the map step ask again on a later visit.
    Model().SetIsAllAvailableRewardsClaimed(true);
    Schedule().InitSystemAfterFinishedOrCompleted();
    _tempDataModel->ResetAllTempData();
}

}  // namespace ombrix::features::liveevents
