/*
 * Keeps the tournament's step targets, progress and win streak in step with the shared
 * TE1DDataModel. TakeRecord turns a record into running target sums, SetCurrentProgressBarIndex
 * compares the collected points with them, and the claimable count follows from the result. The
 * streak methods move two indices in the same model, which the multiplier getters look up in a
 * list taken from the data controller. That data controller must therefore exist, with its record,
 * before the multiplier controller is made. A lost or abandoned level reaches the streak through
 * the quit signal.
 */
#include "features/tournaments/one_day/TE1DControllers.h"

#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

// A function-local static gives Multipliers something lasting to refer to when there is no record;
// a temporary would leave its reference dangling.
const std::vector<int32_t>& NoMultipliers() {
    static const std::vector<int32_t> none;
    return none;
}

const std::vector<TE1DProgressBarRewards>& NoSteps() {
    static const std::vector<TE1DProgressBarRewards> none;
    return none;
}

}  // namespace

TE1DDataController::TE1DDataController(std::shared_ptr<TE1DDataInitializer> initializer,
                                       std::shared_ptr<TE1DDataModel> model)
    : _initializer(std::move(initializer)), _model(std::move(model)) {
    if (!_initializer) {
        platform::Log::error("TE1DDataController | No TE1DData initializer: the one-day tournament has no steps.");
        return;
    }
    // Taken before the initializer is asked whether it has settled, so steps are there from the
    // start if it already holds a usable record.
    TakeRecord(_initializer->UsableData());
    if (_initializer->IsInitialized()) return;
    initialized_ = _initializer->OnInitialized.connect([this] {
        // One-shot: the handler ends its own connection, then replaces the first record with the
        // settled one.
        initialized_.disconnect();
        TakeRecord(_initializer->UsableData());
    });
}

TE1DDataController::TE1DDataController(std::shared_ptr<const TE1DData> record, std::shared_ptr<TE1DDataModel> model)
    : _model(std::move(model)) {
    // A null record passes without a log, a refused one is logged and then treated as null; both
    // leave the controller without steps.
    if (record && !record->Unusable().empty()) {
        platform::Log::error("TE1DDataController | TE1DData record refused: " + record->Unusable() + ".");
        record = nullptr;
    }
    TakeRecord(std::move(record));
}

void TE1DDataController::TakeRecord(std::shared_ptr<const TE1DData> record) {
    _data = std::move(record);
    // Cleared before the null test, so dropping a record also drops its targets, and a second
    // record does not append to the first. Targets 10, 20, 30 become 10, 30, 60.
    _cumulativeTargets.clear();
    if (!_data) return;
    int32_t sum = 0;
    for (const auto& step : _data->ProgressBarRewards) {
        sum += step.Target;
        _cumulativeTargets.push_back(sum);
    }
}

const std::vector<int32_t>& TE1DDataController::Multipliers() const {
    return _data ? _data->Multipliers : NoMultipliers();
}

const std::vector<TE1DProgressBarRewards>& TE1DDataController::ProgressBarRewards() const {
    return _data ? _data->ProgressBarRewards : NoSteps();
}

const data::ConsumableData& TE1DDataController::GetConsumableReward(int32_t index) const {
    static const data::ConsumableData none;
    const auto& steps = ProgressBarRewards();
    // The negative test comes first because a negative index cast to size_t would turn into a huge
    // one.
    if (index < 0 || static_cast<size_t>(index) >= steps.size()) return none;
    return steps[static_cast<size_t>(index)].ConsumableData;
}

void TE1DDataController::SetCurrentProgressBarIndex() {
    if (!_model || _cumulativeTargets.empty()) return;
    const int32_t points = _model->CurrentCollectableCount();
    // Starts at the last step, which stands if no target exceeds the points. With sums 10, 30, 60:
    // 9 points give 0, 10 give 1 because reaching a target counts, 30 give 2, and 60 or more stay
    // at 2.
    int32_t index = static_cast<int32_t>(_cumulativeTargets.size()) - 1;
    for (size_t i = 0; i < _cumulativeTargets.size(); ++i)
        if (points < _cumulativeTargets[i]) {
            index = static_cast<int32_t>(i);
            break;
        }
    _model->SetCurrentProgressIndex(index);
    // Must follow the new progress index, since the count is derived from it.
    CalculateClaimableRewardAmount();
}

void TE1DDataController::CalculateClaimableRewardAmount() {
    if (!_model) return;
    _model->SetClaimableRewardAmount(0);
    // RewardIndex 1 and CurrentProgressIndex 3 count 2; a RewardIndex at or above the progress
    // index skips the loop and leaves 0.
    for (int32_t i = _model->RewardIndex(); i < _model->CurrentProgressIndex(); ++i)
        _model->SetClaimableRewardAmount(_model->ClaimableRewardAmount() + 1);
}

void TE1DDataController::ResetData() {
    if (_model) _model->Reset();
}

// The data controller is read only here and not kept, so it need not outlive this object. The
// model is kept and later used unchecked, so it must not be null.
TE1DMultiplierController::TE1DMultiplierController(std::shared_ptr<TE1DDataModel> model,
                                                   const TE1DDataController& dataController)
    : _model(std::move(model)), _multipliers(dataController.Multipliers()) {}

void TE1DMultiplierController::TryIncreaseStreak() {
    _model->SetMultiplierIndex(_model->MultiplierIndex() + 1);
    _model->SetMultiplierIndexButton(_model->MultiplierIndexButton() + 1);
    const auto length = static_cast<int32_t>(_multipliers.size());
    // The two indices are capped separately because SetStreak moves only the first, so they can
    // differ. In a list of five, index 4 goes to 5, meets the length and is set to MaxStreakIndex.
    if (_model->MultiplierIndex() >= length) _model->SetMultiplierIndex(TE1DData::MaxStreakIndex);
    if (_model->MultiplierIndexButton() >= length) _model->SetMultiplierIndexButton(TE1DData::MaxStreakIndex);
}

void TE1DMultiplierController::ResetStreak() {
    _model->SetMultiplierIndex(0);
    _model->SetMultiplierIndexButton(0);
}

void TE1DMultiplierController::SetStreak(int32_t index) { _model->SetMultiplierIndex(index); }

int32_t TE1DMultiplierController::GetAtIndexMultiplier(int32_t index) const {
    // Also covers an empty list, where each index is outside and the points count once.
    if (index < 0 || static_cast<size_t>(index) >= _multipliers.size()) return 1;
    return _multipliers[static_cast<size_t>(index)];
}

int32_t TE1DMultiplierController::GetCurrentMultiplier() const {
    return GetAtIndexMultiplier(_model->MultiplierIndex());
}

int32_t TE1DMultiplierController::GetCurrentMultiplierButton() const {
    return GetAtIndexMultiplier(_model->MultiplierIndexButton());
}

TE1DLevelQuitMiddleman::TE1DLevelQuitMiddleman(std::shared_ptr<platform::SignalBus> signalBus,
                                               std::shared_ptr<TE1DMultiplierController> multiplierController)
    : _signalBus(std::move(signalBus)), _multiplierController(std::move(multiplierController)) {
    if (!_signalBus) return;
    // The handler captures this, which is why the destructor unsubscribes and copying is deleted.
    levelQuit_ = _signalBus->Subscribe<signals::SignalLevelQuit>(
        [this](const signals::SignalLevelQuit& signal) { OnLevelExit(signal); });
}

void TE1DLevelQuitMiddleman::OnLevelExit(const signals::SignalLevelQuit& signal) {
    // A won level keeps its streak, as leaving it is no loss.
    if (signal.isGameWin) return;
    if (_multiplierController) _multiplierController->LevelQuitActions();
}

}  // namespace ombrix::features::tournaments::endless1d
