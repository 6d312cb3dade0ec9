/*
 * Checks the challenge's record, keeps the state of a run and supplies the fixed localization keys
 * and popup names. A record passes through Unusable twice: when it arrives from remote and when
 * the system data provider takes its copy, which falls back to a record that keeps the challenge
 * closed. The run model notifies listeners with itself and a snapshot taken before the change,
 * either once per setter or once for a whole Set. The JSON tables bind stored names straight to
 * the fields, so loading goes past the setters and their events.
 */
#include "features/challenges/challenge/C7L1DData.h"

#include <limits>
#include <utility>

#include "platform/base/Log.h"

namespace ombrix::features::challenges {

const char* C7L1DStateName(C7L1DState state) {
    // No default label, so a compiler can warn about a state missing here; a number outside the
    // enum, such as 9 read from a file, falls through to "Unknown".
    switch (state) {
        case C7L1DState::None: return "None";
        case C7L1DState::PreStart: return "PreStart";
        case C7L1DState::Start: return "Start";
        case C7L1DState::Playing: return "Playing";
        case C7L1DState::Waiting: return "Waiting";
        case C7L1DState::Lose: return "Lose";
        case C7L1DState::Finish: return "Finish";
    }
    return "Unknown";
}

const platform::JsonFields<C7L1DBase>& C7L1DBase::jsonFields() {
    // Built on the first call and shared afterwards. The strings are the names in the stored
    // record, so renaming one stops existing records from filling that field.
    static const auto table = platform::JsonFields<C7L1DBase>()
                                  .field("version", &C7L1DBase::_version)
                                  .field("StartLevel", &C7L1DBase::StartLevel)
                                  .field("TotalReward", &C7L1DBase::TotalReward)
                                  .field("TotalUserCount", &C7L1DBase::TotalUserCount);
    return table;
}

// Reports the first failure only: a start level of 0 with a pot of -5 names just the start level.
// The limits themselves pass, so a pot of 0 and fields of 1 or 1000000 players are usable. The
// text is a clause without a full stop because the callers build it into their log lines.
std::string C7L1DBase::Unusable() const {
    if (StartLevel < 1) return "the start level " + std::to_string(StartLevel) + " is below 1";
    if (TotalReward < 0) return "the pot " + std::to_string(TotalReward) + " is negative";
    if (TotalUserCount < 1 || TotalUserCount > MaxTotalUserCount)
        return "the field of " + std::to_string(TotalUserCount) + " players is outside 1 to " +
               std::to_string(MaxTotalUserCount);
    return {};
}

bool C7L1DInitializer::ValidateRemoteData(const C7L1DBase& dataFromRemote) {
    const auto why = dataFromRemote.Unusable();
    if (why.empty()) return true;
    platform::Log::error("C7L1DInitializer (ValidateRemoteData) | Remote record refused: " + why + ".");
    return false;
}

// Leaves onChanged_ fresh, so a copy has no listeners of the source. Assign and Set rely on this
// for their snapshots.
C7L1DDataModel::C7L1DDataModel(const C7L1DDataModel& other) : IHasOnChangedEvent() { CopyValues(other); }

// A new field has to be added here as well as in jsonFields. Left out, it would show its default
// in every snapshot and be dropped by Set.
void C7L1DDataModel::CopyValues(const C7L1DDataModel& other) {
    _currentStage = other._currentStage;
    _currentUIStage = other._currentUIStage;
    _currentChallengeFinishUtcUnixSeconds = other._currentChallengeFinishUtcUnixSeconds;
    _currentUserFinishUtcUnixSeconds = other._currentUserFinishUtcUnixSeconds;
    _currentUserWaitingFinishUtcUnixSeconds = other._currentUserWaitingFinishUtcUnixSeconds;
    _startPopupOpenResetTimeUtcUnixSeconds = other._startPopupOpenResetTimeUtcUnixSeconds;
    _currentState = other._currentState;
    _currentUIState = other._currentUIState;
    _currentChallengeStageRemainingUserCounts = other._currentChallengeStageRemainingUserCounts;
    _isFinishedEventSent = other._isFinishedEventSent;
    _isWaitingEventSent = other._isWaitingEventSent;
    _hasShownMapButtonAfterFinished = other._hasShownMapButtonAfterFinished;
    _hasShownMapButtonNotification = other._hasShownMapButtonNotification;
    _canStartPopupOpenAutomatically = other._canStartPopupOpenAutomatically;
    _isPrizeClaimed = other._isPrizeClaimed;
}

void C7L1DDataModel::Set(const C7L1DDataModel& other) {
    // Taken before the values are overwritten. The event waits until all of them are in place and
    // the list is repaired, so listeners never see a half-copied model.
    const auto old = Copy();
    CopyValues(other);
    RepairLoadedList();
    onChanged_.raise(*this, *old);
}

void C7L1DDataModel::SetCurrentChallengeStageRemainingUserCounts(Counts value) {
    // Keeps the getter's promise of a non-null list. Since snapshots share the pointer, editing
    // the vector in place would change the old value too and raise no event.
    if (!value) value = std::make_shared<std::vector<int32_t>>();
    Assign(_currentChallengeStageRemainingUserCounts, std::move(value));
}

void C7L1DDataModel::RepairLoadedList() {
    if (!_currentChallengeStageRemainingUserCounts)
        _currentChallengeStageRemainingUserCounts = std::make_shared<std::vector<int32_t>>();
}

// Listeners run between these setters and can see a partly reset run. The stages, the list and the
// times are cleared before the state becomes None, while the sent, shown and claimed flags still
// hold their old values at that moment.
void C7L1DDataModel::Reset() {
    SetCurrentStage(0);
    SetCurrentUIStage(0);
    SetCurrentChallengeStageRemainingUserCounts(std::make_shared<std::vector<int32_t>>());
    SetCurrentChallengeFinishUtcUnixSeconds(0);
    SetCurrentUserFinishUtcUnixSeconds(0);
    SetCurrentUserWaitingFinishUtcUnixSeconds(0);
    SetCurrentState(C7L1DState::None);
    SetCurrentUIState(C7L1DState::None);
    SetIsFinishedEventSent(false);
    SetIsWaitingEventSent(false);
    SetHasShownMapButtonAfterFinished(false);
    SetHasShownMapButtonNotification(false);
    SetIsPrizeClaimed(false);
}

void C7L1DDataModel::PopupAutomaticallyShown(bool canStartPopupOpenAutomatically) {
    SetCanStartPopupOpenAutomatically(canStartPopupOpenAutomatically);
    // Reads the window end as it stands now, so a new run must set its finish time before arming.
    // Arming raises two events, and during the first the reset time is still the old one.
    if (canStartPopupOpenAutomatically) SetStartPopupOpenResetTimeUtcUnixSeconds(_currentChallengeFinishUtcUnixSeconds);
}

const platform::JsonFields<C7L1DDataModel>& C7L1DDataModel::jsonFields() {
    using M = C7L1DDataModel;
    static const auto table =
        platform::JsonFields<M>()
            .field("_currentStage", &M::_currentStage)
            .field("_currentUIStage", &M::_currentUIStage)
            .field("_currentChallengeFinishUtcUnixSeconds", &M::_currentChallengeFinishUtcUnixSeconds)
            .field("_currentUserFinishUtcUnixSeconds", &M::_currentUserFinishUtcUnixSeconds)
            .field("_currentUserWaitingFinishUtcUnixSeconds", &M::_currentUserWaitingFinishUtcUnixSeconds)
            .field("_startPopupOpenResetTimeUtcUnixSeconds", &M::_startPopupOpenResetTimeUtcUnixSeconds)
            .field("_currentState", &M::_currentState)
            .field("_currentUIState", &M::_currentUIState)
            .field("_currentChallengeStageRemainingUserCounts", &M::_currentChallengeStageRemainingUserCounts)
            .field("_isFinishedEventSent", &M::_isFinishedEventSent)
            .field("_isWaitingEventSent", &M::_isWaitingEventSent)
            .field("_hasShownMapButtonAfterFinished", &M::_hasShownMapButtonAfterFinished)
            .field("_hasShownMapButtonNotification", &M::_hasShownMapButtonNotification)
            .field("_canStartPopupOpenAutomatically", &M::_canStartPopupOpenAutomatically)
            .field("_isPrizeClaimed", &M::_isPrizeClaimed);
    return table;
}

// A key added to the struct needs a line here and another in Keys(); neither list is derived from
// the declaration.
C7L1DLocalizationKeySO C7L1DLocalizationKeySO::Shipped() {
    C7L1DLocalizationKeySO keys;
    keys.Challenge7Level1DLocalizationKey = "C7L1D_Name";
    keys.Challenge7Level1DHeaderText = "C7L1D_Header";
    keys.Challenge7Level1DBigRewardText = "C7L1D_BigReward";
    keys.Challenge7Level1DTapToContinueText = "C7L1D_TapToContinue";
    keys.Challenge7Level1DStartText = "C7L1D_Start";
    keys.Challenge7Level1DFinishText = "C7L1D_Finish";
    keys.StartScreenTimerText = "C7L1D_StartScreenTimer";
    keys.StartScreenStartButtonText = "C7L1D_StartScreenStartButton";
    keys.StartScreenDescriptionText = "C7L1D_StartScreenDescription";
    keys.InfoScreenDescriptionText = "C7L1D_InfoScreenDescription";
    keys.InfoScreenContentDescriptionFirst = "C7L1D_InfoScreenFirst";
    keys.InfoScreenContentDescriptionSecond = "C7L1D_InfoScreenSecond";
    keys.InfoScreenContentDescriptionThird = "C7L1D_InfoScreenThird";
    keys.LobbyScreenDescriptionText = "C7L1D_LobbyDescription";
    keys.MainScreenDescriptionOnStartStatusText = "C7L1D_MainOnStart";
    keys.MainScreenDescriptionOnLevelUpStatusText = "C7L1D_MainOnLevelUp";
    keys.MainScreenDescriptionOnLoseStatusText = "C7L1D_MainOnLose";
    keys.MainScreenDescriptionOnFinishStatusText = "C7L1D_MainOnFinish";
    keys.MainScreenLevelsTitleText = "C7L1D_MainLevelsTitle";
    keys.MainScreenPlayersTitleText = "C7L1D_MainPlayersTitle";
    keys.MainScreenStepsDescriptionText = "C7L1D_MainSteps";
    keys.MainScreenStartingStepDescriptionText = "C7L1D_MainStartingStep";
    keys.MainScreenRewardStepDescriptionText = "C7L1D_MainRewardStep";
    keys.WinScreenCongratulationsText = "C7L1D_WinCongratulations";
    keys.WinScreenRewardShareText = "C7L1D_WinRewardShare";
    keys.LoseScreenDescriptionText = "C7L1D_LoseDescription";
    keys.WaitingPopupDescriptionText = "C7L1D_WaitingDescription";
    return keys;
}

std::vector<std::string> C7L1DLocalizationKeySO::Keys() const {
    return {Challenge7Level1DLocalizationKey,
            Challenge7Level1DHeaderText,
            Challenge7Level1DBigRewardText,
            Challenge7Level1DTapToContinueText,
            Challenge7Level1DStartText,
            Challenge7Level1DFinishText,
            StartScreenTimerText,
            StartScreenStartButtonText,
            StartScreenDescriptionText,
            InfoScreenDescriptionText,
            InfoScreenContentDescriptionFirst,
            InfoScreenContentDescriptionSecond,
            InfoScreenContentDescriptionThird,
            LobbyScreenDescriptionText,
            MainScreenDescriptionOnStartStatusText,
            MainScreenDescriptionOnLevelUpStatusText,
            MainScreenDescriptionOnLoseStatusText,
            MainScreenDescriptionOnFinishStatusText,
            MainScreenLevelsTitleText,
            MainScreenPlayersTitleText,
            MainScreenStepsDescriptionText,
            MainScreenStartingStepDescriptionText,
            MainScreenRewardStepDescriptionText,
            WinScreenCongratulationsText,
            WinScreenRewardShareText,
            LoseScreenDescriptionText,
            WaitingPopupDescriptionText};
}

C7L1DPopupNamesSO C7L1DPopupNamesSO::Shipped() {
    C7L1DPopupNamesSO names;
    names.StartPopupName = "Popup_C7L1D_Start";
    names.LobbyScreenName = "Screen_C7L1D_Lobby";
    names.MainScreeName = "Screen_C7L1D_Main";
    names.WinScreenName = "Screen_C7L1D_Win";
    names.WaitingPopupName = "Popup_C7L1D_Waiting";
    names.InfoScreenName = "Screen_C7L1D_Info";
    return names;
}

namespace {
// Returns a copy of the current record if it is usable. A refused record and an absent one are
// logged differently but end in the same closed record.
C7L1DBase RecordOrDefault(const std::shared_ptr<C7L1DInitializer>& initializer) {
    if (initializer && initializer->CurrentData()) {
        const auto& current = *initializer->CurrentData();
        if (const auto why = current.Unusable(); why.empty())
            return current;
        else
            platform::Log::error("C7L1DSystemDataProvider | Challenge7Level1DData refused: " + why +
                                 "; the challenge is offered to nobody.");
    } else {
        platform::Log::error(
            "C7L1DSystemDataProvider | No Challenge7Level1DData record: the challenge is offered to "
            "nobody.");
    }
    // A level no player reaches keeps the challenge closed.
    C7L1DBase closed;
    // The other fields keep their defaults, a pot of 0 and a field of 100, so the closed record
    // would itself pass Unusable.
    closed.StartLevel = std::numeric_limits<int32_t>::max();
    return closed;
}
}  // namespace

// The initializer is read here and not kept, so it must hold its data by now; a record that
// arrives later does not reach this object.
C7L1DSystemDataProvider::C7L1DSystemDataProvider(const std::shared_ptr<C7L1DInitializer>& dataInitializer,
                                                 C7L1DLocalizationKeySO localizationKeySo,
                                                 C7L1DPopupNamesSO popupNamesSo)
    : C7L1DSystemDataProvider(RecordOrDefault(dataInitializer), std::move(localizationKeySo), std::move(popupNamesSo)) {
}

// Takes the record as given, without calling Unusable, so a caller using this constructor directly
// must pass a usable one.
C7L1DSystemDataProvider::C7L1DSystemDataProvider(C7L1DBase data, C7L1DLocalizationKeySO localizationKeySo,
                                                 C7L1DPopupNamesSO popupNamesSo)
    : _data(std::move(data)),
      _localizationKeySo(std::move(localizationKeySo)),
      _popupNamesSo(std::move(popupNamesSo)) {}

}  // namespace ombrix::features::challenges
