/*
 * Copies and checks the configured win streak ladder, maps its types to JSON, and keeps the
 * player's streak with its change event. A configured record is judged by Problem, and the remote
 * check turns that verdict into accept or refuse. On the player's side the single-field setters
 * share one helper that snapshots the model, writes the field and raises the event with both
 * states. Set writes many fields but raises once, while SetActiveDaysList raises nothing. A new
 * run starts at ResetDefaultData, which fills in the key on first use and then resets the fields
 * that belong to one run.
 */
#include "features/live_events/win_streak/WinStreakData.h"

#include <utility>

#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

// Rewards are held through shared pointers, so a plain struct copy would leave both steps with the
// same reward objects. Here the objects themselves are copied, and a null reward comes out as an
// empty one.
WinStreakStepData WinStreakStepData::Copy() const {
    WinStreakStepData copy;
    copy.StepStreakCount = StepStreakCount;
    copy.TotalStreakCount = TotalStreakCount;
    copy.ConsumableDataRewards =
        ConsumableDataRewards ? ConsumableDataRewards->Copy() : std::make_shared<data::ConsumableData>();
    copy.ConsumableDataRewardsForFinalStep = ConsumableDataRewardsForFinalStep
                                                 ? ConsumableDataRewardsForFinalStep->Copy()
                                                 : std::make_shared<data::ConsumableData>();
    copy.IsItFinalStep = IsItFinalStep;
    return copy;
}

// The table is a function-local static, built once at the first call and handed out by reference
// afterwards. The strings are the names used in the JSON, so changing one breaks the match with
// data that already uses it.
const platform::JsonFields<WinStreakStepData>& WinStreakStepData::jsonFields() {
    static const auto table =
        platform::JsonFields<WinStreakStepData>()
            .field("StepStreakCount", &WinStreakStepData::StepStreakCount)
            .field("TotalStreakCount", &WinStreakStepData::TotalStreakCount)
            .field("ConsumableDataRewards", &WinStreakStepData::ConsumableDataRewards)
            .field("ConsumableDataRewardsForFinalStep", &WinStreakStepData::ConsumableDataRewardsForFinalStep)
            .field("IsItFinalStep", &WinStreakStepData::IsItFinalStep);
    return table;
}

const platform::JsonFields<WinStreakActiveDays>& WinStreakActiveDays::jsonFields() {
    static const auto table = platform::JsonFields<WinStreakActiveDays>()
                                  .field("StartDayIndex", &WinStreakActiveDays::StartDayIndex)
                                  .field("FinishDayIndex", &WinStreakActiveDays::FinishDayIndex)
                                  .field("EventName", &WinStreakActiveDays::EventName);
    return table;
}

// Fields are copied by hand, so a field added to the struct needs a line here or the copy silently
// keeps its default. Steps go through their own Copy, because assigning the vector would share the
// reward objects.
WinStreakData WinStreakData::Copy() const {
    WinStreakData copy;
    copy.Key = Key;
    copy.FeatureType = FeatureType;
    copy.WinStreakActiveDaysList = WinStreakActiveDaysList;
    copy.HeaderLocalizationKey = HeaderLocalizationKey;
    copy.NormalScreenSloganLocalizationKey = NormalScreenSloganLocalizationKey;
    copy.TimeUpScreenSloganLocalizationKey = TimeUpScreenSloganLocalizationKey;
    copy.CompletedScreenSloganLocalizationKey = CompletedScreenSloganLocalizationKey;
    copy.WinStreakStepDataList.reserve(WinStreakStepDataList.size());
    for (const auto& step : WinStreakStepDataList) copy.WinStreakStepDataList.push_back(step.Copy());
    copy.IsItCustomWinStreak = IsItCustomWinStreak;
    return copy;
}

// Reports only the first problem, worded to fit after "with" or "has" in the callers' log lines.
// Counts 1, 2, 3 need totals 1, 3, 6; if the second total were 4, the result would be "step 1
// totals 4, not 3", with steps numbered from 0.
std::string WinStreakData::Problem() const {
    if (WinStreakActiveDaysList.empty()) return "no window of the week";
    if (WinStreakStepDataList.empty()) return "no step";
    int32_t total = 0;
    for (size_t i = 0; i < WinStreakStepDataList.size(); ++i) {
        const auto& step = WinStreakStepDataList[i];
        // Counts of at least 1 make the totals rise strictly, and the controller's lookups depend
        // on that when they stop at the first total above a given streak.
        if (step.StepStreakCount < 1)
            return "step " + std::to_string(i) + " takes " + std::to_string(step.StepStreakCount) + " wins";
        if (step.TotalStreakCount != total + step.StepStreakCount)
            return "step " + std::to_string(i) + " totals " + std::to_string(step.TotalStreakCount) + ", not " +
                   std::to_string(total + step.StepStreakCount);
        total = step.TotalStreakCount;
    }
    return {};
}

const platform::JsonFields<WinStreakData>& WinStreakData::jsonFields() {
    static const auto table =
        platform::JsonFields<WinStreakData>()
            .field("Key", &WinStreakData::Key)
            .field("FeatureType", &WinStreakData::FeatureType)
            .field("WinStreakActiveDaysList", &WinStreakData::WinStreakActiveDaysList)
            .field("HeaderLocalizationKey", &WinStreakData::HeaderLocalizationKey)
            .field("NormalScreenSloganLocalizationKey", &WinStreakData::NormalScreenSloganLocalizationKey)
            .field("TimeUpScreenSloganLocalizationKey", &WinStreakData::TimeUpScreenSloganLocalizationKey)
            .field("CompletedScreenSloganLocalizationKey", &WinStreakData::CompletedScreenSloganLocalizationKey)
            .field("WinStreakStepDataList", &WinStreakData::WinStreakStepDataList)
            .field("IsItCustomWinStreak", &WinStreakData::IsItCustomWinStreak);
    return table;
}

std::shared_ptr<WinStreak> WinStreak::Copy() const {
    auto copy = std::make_shared<WinStreak>();
    copy->version_ = version_;
    copy->WinStreakData = WinStreakData.Copy();
    return copy;
}

const platform::JsonFields<WinStreak>& WinStreak::jsonFields() {
    static const auto table = platform::JsonFields<WinStreak>()
                                  .field("version", &WinStreak::version_)
                                  .field("WinStreakData", &WinStreak::WinStreakData);
    return table;
}

bool WinStreakInitializer::ValidateRemoteData(const WinStreak& dataFromRemote) {
    const std::string problem = dataFromRemote.WinStreakData.Problem();
    if (problem.empty()) return true;
    platform::Log::error("WinStreakInitializer | A record with " + problem +
                         " cannot run the win streak; the record in use stays.");
    return false;
}

const platform::JsonFields<WinStreakActiveDaysModel>& WinStreakActiveDaysModel::jsonFields() {
    static const auto table = platform::JsonFields<WinStreakActiveDaysModel>()
                                  .field("StartDayIndex", &WinStreakActiveDaysModel::StartDayIndex)
                                  .field("FinishDayIndex", &WinStreakActiveDaysModel::FinishDayIndex)
                                  .field("EventName", &WinStreakActiveDaysModel::EventName);
    return table;
}

// --- the player's streak ------------------------------------------------------------------------

WinStreakDataModel::WinStreakDataModel() = default;

// Builds the old state that change handlers receive, and also serves Copy. Handlers are not
// carried over, so changing a copy does not reach the original's listeners. The key becomes an
// empty string, which is not NoKey, so neither the key nor the windows of an old state can be
// compared with the current ones.
WinStreakDataModel::WinStreakDataModel(const WinStreakDataModel& other)
    : IHasOnChangedEvent(),
      IHasSetter(),
      _key(),
      _isInfoPopupShown(other._isInfoPopupShown),
      _systemCycleCount(other._systemCycleCount),
      _finalStepIndex(other._finalStepIndex),
      _defaultFinishUtcUnixSeconds(other._defaultFinishUtcUnixSeconds),
      _defaultEventName(other._defaultEventName),
      _progress(other._progress),
      _life(other._life),
      _rewardClaimed(other._rewardClaimed),
      _isCompleted(other._isCompleted),
      _isFinished(other._isFinished),
      _isFirstStreakDone(other._isFirstStreakDone),
      _isPopupShownFirstTime(other._isPopupShownFirstTime),
      _isPopupAnimationAnimated(other._isPopupAnimationAnimated),
      _isAllAvailableRewardsClaimed(other._isAllAvailableRewardsClaimed),
      _defaultAllDayListListFinishUnixSeconds(other._defaultAllDayListListFinishUnixSeconds) {}

// The snapshot has to come before the write, or handlers would get the new value as the old one.
// The event is raised even when the value is unchanged, and each call copies the model, claim list
// and strings included.
template <class T>
void WinStreakDataModel::Assign(T& field, T value) {
    const WinStreakDataModel old(*this);
    field = std::move(value);
    onChanged_.raise(*this, old);
}

void WinStreakDataModel::SetKey(std::string value) { Assign(_key, std::move(value)); }
void WinStreakDataModel::SetIsInfoPopupShown(bool value) { Assign(_isInfoPopupShown, value); }
void WinStreakDataModel::SetSystemCycleCount(int32_t value) { Assign(_systemCycleCount, value); }
void WinStreakDataModel::SetFinalStepIndex(int32_t value) { Assign(_finalStepIndex, value); }
void WinStreakDataModel::SetDefaultFinishUtcUnixSeconds(int64_t value) { Assign(_defaultFinishUtcUnixSeconds, value); }
void WinStreakDataModel::SetDefaultEventName(std::string value) { Assign(_defaultEventName, std::move(value)); }
void WinStreakDataModel::SetProgress(int32_t value) { Assign(_progress, value); }
void WinStreakDataModel::SetLife(int32_t value) { Assign(_life, value); }
void WinStreakDataModel::SetRewardClaimedList(std::vector<bool> value) { Assign(_rewardClaimed, std::move(value)); }
void WinStreakDataModel::SetIsCompleted(bool value) { Assign(_isCompleted, value); }
void WinStreakDataModel::SetIsFinished(bool value) { Assign(_isFinished, value); }
void WinStreakDataModel::SetIsFirstStreakDone(bool value) { Assign(_isFirstStreakDone, value); }
void WinStreakDataModel::SetIsPopupShownFirstTime(bool value) { Assign(_isPopupShownFirstTime, value); }
void WinStreakDataModel::SetIsPopupAnimationAnimated(bool value) { Assign(_isPopupAnimationAnimated, value); }
void WinStreakDataModel::SetIsAllAvailableRewardsClaimed(bool value) { Assign(_isAllAvailableRewardsClaimed, value); }
void WinStreakDataModel::SetDefaultAllDayListListFinishUnixSeconds(int64_t value) {
    Assign(_defaultAllDayListListFinishUnixSeconds, value);
}

void WinStreakDataModel::SetRewardClaimed(int32_t index, bool value) {
    if (index < 0 || static_cast<size_t>(index) >= _rewardClaimed.size()) {
        platform::Log::error("WinStreakDataModel | No claim flag " + std::to_string(index) + " among " +
                             std::to_string(_rewardClaimed.size()) + "; nothing is marked.");
        return;
    }
    // The change is made on a copy and stored through the list setter, so it raises the event once
    // and the old state still shows the previous flag.
    auto flags = _rewardClaimed;
    flags[static_cast<size_t>(index)] = value;
    SetRewardClaimedList(std::move(flags));
}

// With no event raised, a caller that wants handlers to see the new windows must follow with a
// raising setter, as the controller does with the list's finish time.
void WinStreakDataModel::SetActiveDaysList(std::vector<WinStreakActiveDaysModel> daysList) {
    _winStreakActiveDaysList = std::move(daysList);
}

// Flags are kept from the front: {true, true, false} resized to 5 gains two false flags, and
// resized to 2 keeps {true, true}. A negative count is taken as 0.
void WinStreakDataModel::ResizeRewardClaimed(int32_t stepCount) {
    const size_t count = stepCount < 0 ? 0 : static_cast<size_t>(stepCount);
    if (_rewardClaimed.size() == count) return;
    platform::Log::warning("WinStreakDataModel | The ladder has " + std::to_string(count) + " steps, the claims " +
                           std::to_string(_rewardClaimed.size()) + ": the claims follow the ladder.");
    auto flags = _rewardClaimed;
    flags.resize(count, false);
    SetRewardClaimedList(std::move(flags));
}

// The second argument is the number of steps. The two methods called here take the step count
// first and the finish time second, the reverse of this one, and swapped integers would still
// compile.
void WinStreakDataModel::ResetDefaultData(int64_t finishUnixSeconds, int32_t maxBreakPointOrder,
                                          const std::string& eventName) {
    if (_key == NoKey) {
        GenerateDefault(maxBreakPointOrder, finishUnixSeconds, eventName);
        return;
    }
    ResetDefault(maxBreakPointOrder, finishUnixSeconds, eventName);
}

// Setting the key here is what makes later resets take the other branch. The final step index is
// zeroed only on this first setup, since the controller moves it up or down from run to run.
void WinStreakDataModel::GenerateDefault(int32_t stepCount, int64_t defaultFinishUtcUnixSeconds,
                                         const std::string& eventName) {
    SetKey(DefaultKey);
    SetFinalStepIndex(0);
    ResetDefault(stepCount, defaultFinishUtcUnixSeconds, eventName);
}

// Each setter raises its own event, so one reset gives eleven, and a handler may see the new
// finish time beside the old progress. The cycle count, the final step index, the info popup flag
// and the windows' finish time are not touched and carry over to the next run.
void WinStreakDataModel::ResetDefault(int32_t stepCount, int64_t defaultFinishUtcUnixSeconds,
                                      const std::string& eventName) {
    SetDefaultFinishUtcUnixSeconds(defaultFinishUtcUnixSeconds);
    SetDefaultEventName(eventName);
    SetProgress(0);
    SetLife(FullLife);
    SetRewardClaimedList(std::vector<bool>(stepCount < 0 ? 0 : static_cast<size_t>(stepCount), false));
    SetIsCompleted(false);
    SetIsFinished(false);
    SetIsFirstStreakDone(false);
    SetIsPopupShownFirstTime(false);
    SetIsPopupAnimationAnimated(false);
    SetIsAllAvailableRewardsClaimed(false);
}

// Takes over another model's state as one change: the fields are assigned directly instead of
// through the setters, so handlers get one event and no half-written mix. Handlers stay registered
// on this object.
void WinStreakDataModel::Set(const WinStreakDataModel& other) {
    const WinStreakDataModel old(*this);
    _isInfoPopupShown = other._isInfoPopupShown;
    _systemCycleCount = other._systemCycleCount;
    _finalStepIndex = other._finalStepIndex;
    _defaultFinishUtcUnixSeconds = other._defaultFinishUtcUnixSeconds;
    _defaultEventName = other._defaultEventName;
    _progress = other._progress;
    _life = other._life;
    _rewardClaimed = other._rewardClaimed;
    _isCompleted = other._isCompleted;
    _isFinished = other._isFinished;
    _isFirstStreakDone = other._isFirstStreakDone;
    _isPopupShownFirstTime = other._isPopupShownFirstTime;
    _isPopupAnimationAnimated = other._isPopupAnimationAnimated;
    _isAllAvailableRewardsClaimed = other._isAllAvailableRewardsClaimed;
    _defaultAllDayListListFinishUnixSeconds = other._defaultAllDayListListFinishUnixSeconds;
    onChanged_.raise(*this, old);
}

// Unlike Copy and Set, the JSON includes the key and the windows, so a model loaded with its key
// is not taken for a new player's.
const platform::JsonFields<WinStreakDataModel>& WinStreakDataModel::jsonFields() {
    using M = WinStreakDataModel;
    static const auto table =
        platform::JsonFields<M>()
            .field("_key", &M::_key)
            .field("_isInfoPopupShown", &M::_isInfoPopupShown)
            .field("_systemCycleCount", &M::_systemCycleCount)
            .field("_finalStepIndex", &M::_finalStepIndex)
            .field("_defaultFinishUtcUnixSeconds", &M::_defaultFinishUtcUnixSeconds)
            .field("_defaultEventName", &M::_defaultEventName)
            .field("_progress", &M::_progress)
            .field("_life", &M::_life)
            .field("_rewardClaimed", &M::_rewardClaimed)
            .field("_isCompleted", &M::_isCompleted)
            .field("_isFinished", &M::_isFinished)
            .field("_isFirstStreakDone", &M::_isFirstStreakDone)
            .field("_isPopupShownFirstTime", &M::_isPopupShownFirstTime)
            .field("_isPopupAnimationAnimated", &M::_isPopupAnimationAnimated)
            .field("_isAllAvailableRewardsClaimed", &M::_isAllAvailableRewardsClaimed)
            .field("_defaultAllDayListListFinishUnixSeconds", &M::_defaultAllDayListListFinishUnixSeconds)
            .field("_winStreakActiveDaysList", &M::_winStreakActiveDaysList);
    return table;
}

}  // namespace ombrix::features::liveevents
