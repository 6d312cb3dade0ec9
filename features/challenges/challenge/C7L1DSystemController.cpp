/*
 * Answers what the challenge allows at this moment and moves a run from state to state. The state,
 * stage, deadlines and sent marks live in the shared data model, so the controller keeps no copy
 * that could go stale. Transitions write the model first and raise OnStateChange last, because
 * listeners such as the timers read the new values back through this same controller. A winning
 * run goes through TryIncreaseCurrentStage into FinishChallenge; a losing one goes through
 * LoseChallenge and then WaitingChallenge. The small class at the end turns an abandoned game
 * scene into a loss.
 */
#include "features/challenges/challenge/C7L1DSystemController.h"

#include <utility>

#include "features/challenges/challenge/C7L1DActivation.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/base/Log.h"

namespace ombrix::features::challenges {

// Of the five services only coreDataModel may be null: InAtRightLevel tests it, while the others
// are dereferenced without a test.
C7L1DSystemController::C7L1DSystemController(std::shared_ptr<C7L1DActivationController> activationController,
                                             std::shared_ptr<C7L1DDataModel> dataModel,
                                             std::shared_ptr<C7L1DSystemDataProvider> systemDataProvider,
                                             std::shared_ptr<data::CoreDataModel> coreDataModel,
                                             std::shared_ptr<C7L1DDateTimeHelper> dateTimeHelper)
    : _activationController(std::move(activationController)),
      _dataModel(std::move(dataModel)),
      _systemDataProvider(std::move(systemDataProvider)),
      _coreDataModel(std::move(coreDataModel)),
      _dateTimeHelper(std::move(dateTimeHelper)) {}

bool C7L1DSystemController::Is(C7L1DState state) const { return _dataModel->CurrentState() == state; }

bool C7L1DSystemController::IsActivated() const { return _activationController->IsActivated(); }

// The start level itself counts: with a start level of 20, level 20 passes and 19 does not.
// Without a core data model the answer is false, which also blocks joining, the map button and
// claiming.
bool C7L1DSystemController::InAtRightLevel() const {
    return _coreDataModel && _coreDataModel->currentLevel() >= _systemDataProvider->GetStartLevel();
}

bool C7L1DSystemController::CanJoin() const { return IsActivated() && InAtRightLevel() && IsAtStartState(); }

// PreStart and Finish are left out of the list; the button after a win has its own rule in
// CanMapButtonShowAfterWin.
bool C7L1DSystemController::CanMapButtonShow() const {
    return IsActivated() && InAtRightLevel() &&
           (IsAtStartState() || IsAtPlayingState() || IsAtWaitingState() || IsAtLoseState());
}

// Looks at neither activation nor level, and turns false once MapButtonShowControl has set the
// shown mark.
bool C7L1DSystemController::CanMapButtonShowAfterWin() const {
    return IsAtFinishState() && !_dataModel->HasShownMapButtonAfterFinished();
}

bool C7L1DSystemController::CanRewardClaim() const { return IsActivated() && InAtRightLevel() && IsAtFinishState(); }

int64_t C7L1DSystemController::GetRemainingTime() const {
    if (IsAtPlayingState()) return GetPlayingRemainingTime();
    if (IsAtWaitingState()) return GetWaitingRemainingTime();
    // Every state other than Playing and Waiting, so Lose and PreStart too, counts towards the end
    // of the challenge window.
    return GetStartRemainingTime();
}

int64_t C7L1DSystemController::GetPlayingRemainingTime() const {
    return _dateTimeHelper->RemainingTimeSeconds(_dataModel->CurrentUserFinishUtcUnixSeconds());
}

int64_t C7L1DSystemController::GetWaitingRemainingTime() const {
    return _dateTimeHelper->RemainingTimeSeconds(_dataModel->CurrentUserWaitingFinishUtcUnixSeconds());
}

int64_t C7L1DSystemController::GetStartRemainingTime() const {
    return _dateTimeHelper->RemainingTimeSeconds(_dataModel->CurrentChallengeFinishUtcUnixSeconds());
}

int32_t C7L1DSystemController::GetRemainingUserCount(int32_t stage) const {
    const auto& counts = *_dataModel->CurrentChallengeStageRemainingUserCounts();
    // The upper bound is exclusive: with counts {100, 60, 20}, stage 2 gives 20, while stage 3 or
    // -1 is logged and gives 0.
    if (stage < 0 || static_cast<size_t>(stage) >= counts.size()) {
        platform::Log::warning("C7L1DSystemController (GetRemainingUserCount) | No entry " + std::to_string(stage) +
                               " in a field of " + std::to_string(counts.size()) + ": 0.");
        return 0;
    }
    return counts[static_cast<size_t>(stage)];
}

// With 100 users at stage 0 and 60 at stage 1, the loss from 0 to 1 is 40. An index outside the
// list counts as 0, so a missing current stage reports the whole earlier count as lost.
int32_t C7L1DSystemController::GetLostUserCount(int32_t pastStage, int32_t currentStage) const {
    return GetRemainingUserCount(pastStage) - GetRemainingUserCount(currentStage);
}

int32_t C7L1DSystemController::GetWinningReward() const {
    const auto& counts = *_dataModel->CurrentChallengeStageRemainingUserCounts();
    // Besides catching an empty list, this keeps a zero or negative winner count out of the
    // division below.
    if (counts.empty() || counts.back() <= 0) {
        platform::Log::warning("C7L1DSystemController (GetWinningReward) | No run with winners: 0.");
        return 0;
    }
    // Integer division drops the rest: a pot of 10000 shared by 3 winners pays 3333 each, and the
    // remaining 1 is not handed out.
    return _systemDataProvider->GetTotalReward() / counts.back();
}

// Builds a new object on each call. Without winners it still holds its one item, with the amount
// 0.
std::shared_ptr<data::ConsumableData> C7L1DSystemController::GetConsumableReward() const {
    auto reward = std::make_shared<data::ConsumableData>();
    reward->ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>("VirtualCurrency", GetWinningReward(), data::ConsumableItem::NoCap));
    return reward;
}

// Does not test the current state; the conditions for joining are in CanJoin.
void C7L1DSystemController::PlayingChallenge() {
    _dataModel->SetCurrentState(C7L1DState::Playing);
    // Must be stored before the event: the running timer answers OnStateChange by reading the
    // Playing deadline, and would otherwise count towards the previous one.
    _dataModel->SetCurrentUserFinishUtcUnixSeconds(_dateTimeHelper->GetNextDayUnixSeconds());
    OnStateChange.raise();
}

void C7L1DSystemController::TryIncreaseCurrentStage() {
    // A win that arrives outside Playing, for example after the run's deadline has moved it on,
    // does not advance the stage.
    if (!IsAtPlayingState()) return;
    _dataModel->SetCurrentStage(_dataModel->CurrentStage() + 1);
    // With StageCount 7, a run that begins at stage 0 plays stages 0 to 6. The seventh win raises
    // 6 to 7, which is above 6, and finishes the run with the stage left at 7. Earlier wins raise
    // no state change.
    if (_dataModel->CurrentStage() > StageCount - 1) FinishChallenge();
}

void C7L1DSystemController::FinishChallenge() {
    _dataModel->SetCurrentState(C7L1DState::Finish);
    // Comes before the event, so that listeners see the activation side already updated for the
    // finish.
    _activationController->SetAfterFinish();
    OnStateChange.raise();
}

void C7L1DSystemController::LoseChallenge() {
    _dataModel->SetCurrentState(C7L1DState::Lose);
    OnStateChange.raise();
}

void C7L1DSystemController::WaitingChallenge() {
    // Since only Lose may pass, a second call during the wait cannot push its end further back.
    if (!IsAtLoseState()) return;
    _dataModel->SetCurrentState(C7L1DState::Waiting);
    // Needed before the event: a refresh that found an old, passed deadline in Waiting would end
    // the wait at once.
    SetWaitingTimer();
    OnStateChange.raise();
}

void C7L1DSystemController::SetWaitingTimer() {
    _dataModel->SetWaitingTimer(_dateTimeHelper->GetNext30MinUnixSeconds());
}

void C7L1DSystemController::StartChallenge() {
    // The activation controller carries out the start; this method adds only the notification, and
    // only on success.
    if (!_activationController->StartChallenge()) return;
    OnStateChange.raise();
}

void C7L1DSystemController::PreStartChallenge() {
    _dataModel->SetCurrentState(C7L1DState::PreStart);
    OnStateChange.raise();
}

// Although const, it can change the model: the finish and the waiting report are each marked as
// sent when handed out, so a call made just to look uses that report up. While the state is
// Playing the current stage is returned every time.
C7L1DEventPair::C7L1DEventLongParameters C7L1DSystemController::GetC7L1DEventsLongParametersPair(bool, bool isWin,
                                                                                                 bool isLose) const {
    const C7L1DEventPair::C7L1DEventLongParameters none(false, StageParameterName, -1);
    const C7L1DEventPair::C7L1DEventLongParameters stage(true, StageParameterName, _dataModel->CurrentStage());
    if (isWin) {
        // The last win has already moved the run to Finish, so it needs its own case. The first
        // call after it returns the stage and sets the mark; a second finds the mark set and falls
        // through to none.
        if (IsAtFinishState() && !_dataModel->IsFinishedEventSent()) {
            _dataModel->SetIsFinishedEventSent(true);
            return stage;
        }
        if (IsAtPlayingState()) return stage;
    }
    // A loss is reported from Waiting, not from Lose: asked in Lose, the method falls through to
    // none and leaves the mark unset for later.
    if (isLose && IsAtWaitingState() && !_dataModel->IsWaitingEventSent()) {
        _dataModel->SetIsWaitingEventSent(true);
        return stage;
    }
    if (IsAtPlayingState()) return stage;
    return none;
}

std::optional<C7L1DSystemController::LongParameter> C7L1DSystemController::GetC7L1DEventsLongParameters(
    bool isStart, bool isWin, bool isLose) const {
    // Asking through this method also sets the sent marks of the pair method.
    const auto pair = GetC7L1DEventsLongParametersPair(isStart, isWin, isLose);
    if (!pair.CanEventParameterSend) return std::nullopt;
    return LongParameter{pair.ParameterName, pair.ParameterValue};
}

C7L1DGamePlayStateController::C7L1DGamePlayStateController(std::shared_ptr<C7L1DDataModel> dataModel,
                                                           std::shared_ptr<C7L1DSystemController> systemController)
    : _dataModel(std::move(dataModel)), _systemController(std::move(systemController)) {}

// Setting the mark is what makes CanMapButtonShowAfterWin turn false. Outside Finish, or once it
// is set, nothing is written.
void C7L1DGamePlayStateController::MapButtonShowControl() {
    if (_dataModel->CurrentState() == C7L1DState::Finish && !_dataModel->HasShownMapButtonAfterFinished())
        _dataModel->SetHasShownMapButtonAfterFinished(true);
}

void C7L1DGamePlayStateController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Both tests are needed: the flag tells that a level is under way, and the state check keeps a
    // run that has already left Playing from being turned into a loss.
    if (_isCurrentGameplayStatePlay && _systemController->IsAtPlayingState()) {
        // Cleared first, because LoseChallenge raises OnStateChange and a listener may ask for
        // this flag.
        _isCurrentGameplayStatePlay = false;
        _systemController->LoseChallenge();
    }
}

}  // namespace ombrix::features::challenges
