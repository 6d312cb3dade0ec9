/*
 * Decides from the clock, the configured windows and the player's model whether a win streak runs
 * now, and answers questions about its ladder. The path runs from InitData through SetWinStreak to
 * SetDefaultWinStreak, which picks a window and calls SetUpStreak to build the ladder and start or
 * resume the run. The lookups after that read the ladder SetUpStreak stored, so until one is set
 * up they work on an empty list. They also need its totals in rising order, which the record check
 * ensures.
 */
#include "features/live_events/win_streak/WinStreakDataController.h"

#include <stdexcept>

#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

constexpr const char* LogName = "WinStreakDataController | ";

// Rounds down where C++ division rounds towards zero, so times before 1970 fall on the right day:
// -1 by 86400 gives -1, not 0. The divisor must not be 0.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}

}  // namespace

// The record source may be empty, but the model and the clock are required. InitData runs here, so
// the model may already change and raise events during construction.
WinStreakDataController::WinStreakDataController(
    RecordSource winStreakInitializer, std::shared_ptr<WinStreakDataModel> winStreakDataModel,
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider)
    : _winStreakInitializer(std::move(winStreakInitializer)),
      _winStreakDataModel(std::move(winStreakDataModel)),
      _dateTimeNowProvider(std::move(dateTimeNowProvider)) {
    if (!_winStreakDataModel || !_dateTimeNowProvider)
        throw std::invalid_argument("WinStreakDataController needs the streak's model and the clock");
    InitData();
}

// Day 0 gives 3, so its week starts at day -3; day 4, a Monday, gives 0 and starts its own week.
// The second modulo keeps the result within 0 to 6 for days before 1970.
int64_t WinStreakDataController::WeekStartUnixSeconds(int64_t unixSeconds) {
    const int64_t day = FloorDiv(unixSeconds, DaySeconds);
    // 1970-01-01 was a Thursday: day 3 of a week that starts on Monday.
    const int64_t mondayIs0 = ((day + 3) % 7 + 7) % 7;
    return (day - mondayIs0) * DaySeconds + WeekStartHourSeconds;
}

void WinStreakDataController::InitData() {
    _winStreakData.reset();
    _createdLadder.clear();
    const auto record = _winStreakInitializer ? _winStreakInitializer() : nullptr;
    if (!record) {
        platform::Log::error(std::string(LogName) + "No win streak record: no streak runs.");
    } else if (const std::string problem = record->WinStreakData.Problem(); !problem.empty()) {
        platform::Log::error(std::string(LogName) + "The record has " + problem + ": no streak runs.");
    } else {
        _winStreakData = record->WinStreakData.Copy();
        // This untrimmed copy is the fallback ladder. SetUpStreak later overwrites the steps in
        // _winStreakData with a shortened ladder, from which a longer next run could not be built.
        for (const auto& step : _winStreakData->WinStreakStepDataList) _createdLadder.push_back(step.Copy());
    }
    SetWinStreak();
}

void WinStreakDataController::SetWinStreak() {
    if (!_winStreakData) {
        _canWinStreakSystemActivate = false;
        return;
    }
    if (_winStreakData->IsItCustomWinStreak) {
        // A custom streak has no schedule of its own: nothing is set up.
        _canWinStreakSystemActivate = false;
        return;
    }
    SetDefaultWinStreak(_winStreakData->WinStreakActiveDaysList);
}

// The active data must be dropped first, since SetDefaultWinStreak uses its absence at the end to
// tell that no window led to a streak.
void WinStreakDataController::InitSystemAfterFinishedOrCompleted() {
    _activeWinStreakData.reset();
    SetWinStreak();
}

void WinStreakDataController::SetDefaultWinStreak(const std::vector<WinStreakActiveDays>& activeDaysList) {
    _canWinStreakSystemActivate = true;
    const int64_t now = _dateTimeNowProvider->utcNowTimestamp();
    if (now < EarliestClock || now > LatestClock) {
        const std::string clock =
            utilities::common::DateTimeSerializer::DateAndTime::ToString(_dateTimeNowProvider->utcNow());
        platform::Log::error("_dateTimeNowProvider.UtcNow Exception ---> " + clock +
                             " _dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception");
        _canWinStreakSystemActivate = false;
        return;
    }
    if (activeDaysList.empty()) {
        _canWinStreakSystemActivate = false;
        return;
    }
    const int64_t weekStart = WeekStartUnixSeconds(now);
    auto& model = *_winStreakDataModel;
    // Windows are taken from the record only for a new player or once the stored ones have
    // expired, so a changed record does not move them before then.
    if (model.Key() == WinStreakDataModel::NoKey || now >= model.DefaultAllDayListListFinishUnixSeconds()) {
        std::vector<WinStreakActiveDaysModel> days;
        days.reserve(activeDaysList.size());
        for (const auto& window : activeDaysList)
            days.push_back({window.StartDayIndex, window.FinishDayIndex, window.EventName});
        model.SetActiveDaysList(std::move(days));
        // The last window's finish stands for the whole list, so the windows must be listed in
        // order.
        model.SetDefaultAllDayListListFinishUnixSeconds(weekStart + activeDaysList.back().FinishDayIndex * DaySeconds);
    }
    const auto stored = model.WinStreakActiveDaysList();
    for (const auto& window : stored) {
        const int64_t opening = weekStart + window.StartDayIndex * DaySeconds;
        const int64_t closing = weekStart + window.FinishDayIndex * DaySeconds;
        const bool holdsNow = now >= opening && now <= closing;
        const bool ended = model.IsCompleted() || model.IsFinished();
        if (model.Key() == WinStreakDataModel::NoKey) {
            if (!holdsNow) continue;
            SetUpStreak(closing, window.EventName, true);
            break;
        }
        // An ended run with rewards still to collect is brought back without a reset, so progress
        // and claims stay. The first stored window supplies the end and the name.
        if (ended && !model.IsAllAvailableRewardsClaimed()) {
            SetUpStreak(closing, window.EventName, false);
            break;
        }
        if (ended) {
            if (!holdsNow) continue;
            const bool strictlyInside = now > opening && now < closing;
            // The last run's own finish is still ahead, so its window is not used for a second
            // run.
            if (strictlyInside && now < model.DefaultFinishUtcUnixSeconds()) continue;
            // A completed run moves the ladder's end one marked step further, and one that only
            // finished moves it back, not below 0. This must precede SetUpStreak, which reads the
            // index to cut the ladder.
            if (model.IsCompleted())
                model.SetFinalStepIndex(model.FinalStepIndex() + 1);
            else
                model.SetFinalStepIndex(model.FinalStepIndex() - 1 < 0 ? 0 : model.FinalStepIndex() - 1);
            SetUpStreak(closing, window.EventName, true);
            break;
        }
        // A run in progress keeps the finish time and name saved in the model, whatever the
        // windows now say.
        if (now < model.DefaultFinishUtcUnixSeconds()) {
            SetUpStreak(model.DefaultFinishUtcUnixSeconds(), model.DefaultEventName(), false);
            break;
        }
        if (model.IsAllAvailableRewardsClaimed()) continue;
        SetUpStreak(model.DefaultFinishUtcUnixSeconds(), model.DefaultEventName(), false);
        break;
    }
    if (!_activeWinStreakData) _canWinStreakSystemActivate = false;
}

// The ladder comes first because the active data and the claim list take their length from it. The
// active data is filled before the model changes, so handlers raised by the model find the new
// ladder in place.
void WinStreakDataController::SetUpStreak(int64_t end, const std::string& name, bool reset) {
    RebuildActiveLadder();
    _winStreakData->WinStreakStepDataList.clear();
    for (const auto& step : _winStreakStepDataList) _winStreakData->WinStreakStepDataList.push_back(step.Copy());
    if (!_activeWinStreakData) _activeWinStreakData.emplace();
    _activeWinStreakData->Data = _winStreakData->Copy();
    _activeWinStreakData->CurrentStepDataList = _activeWinStreakData->Data.WinStreakStepDataList;
    _activeWinStreakData->FinishUnixSeconds = end;
    _activeWinStreakData->EventName = name;
    auto& model = *_winStreakDataModel;
    const auto steps = static_cast<int32_t>(_winStreakStepDataList.size());
    if (reset) {
        model.SetSystemCycleCount(model.SystemCycleCount() + 1);
        model.ResetDefaultData(end, steps, name);
    } else {
        // A ladder rebuilt at another length (a remote record changed it during the streak):
        // the claims follow it, so every step of the ladder has its flag.
        model.ResizeRewardClaimed(steps);
    }
    _canWinStreakSystemActivate = true;
}

// A valid record from the source wins over the ladder saved by InitData, so a newer record applies
// at the next setup. With marked steps at indexes 2 and 4 in a six-step ladder, final step index 0
// keeps three steps, 1 keeps five, and 2 finds no mark and keeps all six.
void WinStreakDataController::RebuildActiveLadder() {
    std::vector<WinStreakStepData> ladder;
    const auto current = _winStreakInitializer ? _winStreakInitializer() : nullptr;
    if (current && current->WinStreakData.Problem().empty()) {
        for (const auto& step : current->WinStreakData.WinStreakStepDataList) ladder.push_back(step.Copy());
    } else {
        for (const auto& step : _createdLadder) ladder.push_back(step.Copy());
    }
    const int32_t finalStepIndex = _winStreakDataModel->FinalStepIndex();
    int32_t marked = 0;
    for (size_t i = 0; i < ladder.size(); ++i) {
        if (!ladder[i].IsItFinalStep) continue;
        if (marked == finalStepIndex) {
            ladder.resize(i + 1);
            break;
        }
        ++marked;
    }
    _winStreakStepDataList = std::move(ladder);
}

bool WinStreakDataController::IsStillRemaining(int64_t value) const { return NowUnixSeconds() < value; }

int32_t WinStreakDataController::GetPreviousTotalStreakCount(int32_t currentTotalStreak) const {
    int32_t previous = 0;
    for (const auto& step : _winStreakStepDataList) {
        if (step.TotalStreakCount > currentTotalStreak) break;
        previous = step.TotalStreakCount;
    }
    return previous;
}

// The result is the number of steps reached, which is also the index of the next step: with totals
// 1, 3, 6, a streak of 3 gives 2.
int32_t WinStreakDataController::GetPreviousClaimStepIndex(const std::vector<WinStreakStepData>& list,
                                                           int32_t currentTotalStreak) {
    int32_t reached = 0;
    for (const auto& step : list) {
        if (step.TotalStreakCount > currentTotalStreak) break;
        ++reached;
    }
    return reached;
}

int32_t WinStreakDataController::GetPreviousClaimStepIndex(int32_t currentTotalStreak) const {
    return GetPreviousClaimStepIndex(_winStreakStepDataList, currentTotalStreak);
}

// A step without a flag counts as claimed, which keeps a short claim list from paying a reward.
bool WinStreakDataController::IsClaimed(size_t step) const {
    const auto& flags = _winStreakDataModel->RewardClaimed();
    return step >= flags.size() || flags[step];
}

int32_t WinStreakDataController::GetSmallestUnclaimedIndex(int32_t currentTotalStreak) const {
    const int32_t reached = GetPreviousClaimStepIndex(currentTotalStreak);
    for (int32_t i = 0; i < reached; ++i)
        if (!IsClaimed(static_cast<size_t>(i))) return i;
    return -1;
}

int32_t WinStreakDataController::GetNextTotalStreakCount(int32_t currentTotalStreak) const {
    for (const auto& step : _winStreakStepDataList)
        if (step.TotalStreakCount > currentTotalStreak) return step.TotalStreakCount;
    return currentTotalStreak;
}

int32_t WinStreakDataController::GetLastTotalStreakCount() const {
    return _winStreakStepDataList.empty() ? 0 : _winStreakStepDataList.back().TotalStreakCount;
}

std::shared_ptr<data::ConsumableData> WinStreakDataController::GetConsumableRewards(int32_t dataIndex) const {
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _winStreakStepDataList.size()) {
        platform::Log::error(std::string(LogName) + "No step " + std::to_string(dataIndex) + " in the ladder.");
        return std::make_shared<data::ConsumableData>();
    }
    const auto& step = _winStreakStepDataList[static_cast<size_t>(dataIndex)];
    // The end is judged by position in the shortened ladder, not by IsItFinalStep, so the same
    // marked step pays its ordinary reward once the ladder goes further.
    const bool last = static_cast<size_t>(dataIndex) + 1 == _winStreakStepDataList.size();
    const auto& reward = last ? step.ConsumableDataRewardsForFinalStep : step.ConsumableDataRewards;
    return reward ? reward->Copy() : std::make_shared<data::ConsumableData>();
}

// Sums into a fresh object and marks nothing, so the claim flags have to be set separately.
std::shared_ptr<data::ConsumableData> WinStreakDataController::GetAllUnclaimedRewards() const {
    auto all = std::make_shared<data::ConsumableData>();
    const int32_t reached = GetPreviousClaimStepIndex(_winStreakDataModel->Progress());
    for (int32_t i = 0; i < reached; ++i)
        if (!IsClaimed(static_cast<size_t>(i))) all->Add(*GetConsumableRewards(i));
    return all;
}

int32_t WinStreakDataController::GetAllUnclaimedRewardsCount() const {
    int32_t count = 0;
    const int32_t reached = GetPreviousClaimStepIndex(_winStreakDataModel->Progress());
    for (int32_t i = 0; i < reached; ++i)
        if (!IsClaimed(static_cast<size_t>(i))) ++count;
    return count;
}

// With totals 1, 3, 6, progress 0 gives {0, 1}, 3 gives {3, 6} and 6 gives {6, -1}, where -1 means
// no next step. An empty ladder gives {-1, -1}.
std::pair<int32_t, int32_t> WinStreakDataController::GetNearestStartEndFinishProgress(int32_t progress) const {
    if (_winStreakStepDataList.empty()) return {-1, -1};
    if (progress < _winStreakStepDataList.front().TotalStreakCount)
        return {0, _winStreakStepDataList.front().TotalStreakCount};
    if (progress >= GetLastTotalStreakCount()) return {GetLastTotalStreakCount(), -1};
    return {GetPreviousTotalStreakCount(progress), GetNextTotalStreakCount(progress)};
}

bool WinStreakDataController::IsProgressClaimStep(int32_t progress) const {
    for (const auto& step : _winStreakStepDataList)
        if (step.TotalStreakCount == progress) return true;
    return false;
}

}  // namespace ombrix::features::liveevents
