/*
 * Implements the change events and the JSON forms of three saved event records. A setter passes
 * its edit to Change, which snapshots the record, runs the edit and raises the event with the new
 * and the old state. jsonFields names the private fields for storage, while PropertyJson writes
 * the same state under public names. The field lists in the copy constructors, Set, jsonFields and
 * PropertyJson are kept by hand, so a new field has to be considered in each of them.
 */
#include "features/live_events/LiveEventSaveModels.h"

namespace ombrix::features::liveevents {

// Leaves out onChanged_, so a copy starts with a fresh handler and the listeners stay with the
// original. A field missing from this list would silently hold its default in the copy, and change
// events would then report a wrong old value.
BattlePassDataModel::BattlePassDataModel(const BattlePassDataModel& other)
    : IHasOnChangedEvent(),
      IHasVersion(),
      gameplay::loop::BattlePassDataModel(),
      _playerStartingDate(other._playerStartingDate),
      _seeFinishedPopup(other._seeFinishedPopup),
      _isOwned(other._isOwned),
      _isBpBuyer(other._isBpBuyer),
      _keyCount(other._keyCount),
      _tempKeyCount(other._tempKeyCount),
      _bonusBankClaimed(other._bonusBankClaimed),
      _claimedList(other._claimedList),
      _version(other._version) {}

// The snapshot must come before the edit, or old and new would be equal. It copies the whole
// claimed list at each change. The template can be defined here because it is private and its
// callers are in this file.
template <class Edit>
void BattlePassDataModel::Change(Edit&& edit) {
    const BattlePassDataModel old(*this);
    edit();
    onChanged_.raise(*this, old);
}

void BattlePassDataModel::SetPlayerStartingDate(int64_t value) {
    Change([&] { _playerStartingDate = value; });
}

void BattlePassDataModel::SetIsOwned(bool value) {
    Change([&] { _isOwned = value; });
}

void BattlePassDataModel::SetIsBpBuyer(bool value) {
    Change([&] { _isBpBuyer = value; });
}

void BattlePassDataModel::SetSeeFinishedPopup(bool value) {
    Change([&] { _seeFinishedPopup = value; });
}

void BattlePassDataModel::SetKeyCount(int32_t value) {
    Change([&] { _keyCount = value; });
}

void BattlePassDataModel::SetClaimedList(std::vector<ClaimedStep> value) {
    // The move runs inside the edit, after the snapshot has taken the previous list.
    Change([&] { _claimedList = std::move(value); });
}

void BattlePassDataModel::SetClaimedStep(size_t index, ClaimedStep value) {
    // The index is unsigned, so a -1 passed in becomes a huge number and is refused here too.
    if (index >= _claimedList.size()) return;
    Change([&] { _claimedList[index] = value; });
}

void BattlePassDataModel::SetBonusBankClaimed(bool value) {
    Change([&] { _bonusBankClaimed = value; });
}

void BattlePassDataModel::SetTempKeyCount(int32_t value) {
    Change([&] { _tempKeyCount = value; });
}

// The fields are assigned inside a single Change, so listeners get one event and do not see a
// half-copied record. This record keeps its own listeners; those of the other are not taken over.
void BattlePassDataModel::Set(const BattlePassDataModel& other) {
    Change([&] {
        _playerStartingDate = other._playerStartingDate;
        _seeFinishedPopup = other._seeFinishedPopup;
        _isOwned = other._isOwned;
        _isBpBuyer = other._isBpBuyer;
        _keyCount = other._keyCount;
        _tempKeyCount = other._tempKeyCount;
        _bonusBankClaimed = other._bonusBankClaimed;
        _claimedList = other._claimedList;
        _version = other._version;
    });
}

platform::Json BattlePassDataModel::PropertyJson() const {
    // Starting from an explicit array keeps an empty claimed list an empty array in the output.
    platform::Json claimed = platform::Json::array();
    for (const auto& step : _claimedList)
        claimed.push_back(platform::Json{{"Item1", step.Item1}, {"Item2", step.Item2}});
    return platform::Json{{"Version", _version},
                          {"PlayerStartingDate", _playerStartingDate},
                          {"IsOwned", _isOwned},
                          {"IsBpBuyer", _isBpBuyer},
                          {"SeeFinishedPopup", _seeFinishedPopup},
                          {"KeyCount", _keyCount},
                          {"TempKeyCount", _tempKeyCount},
                          {"ClaimedList", claimed},
                          {"BonusBankClaimed", _bonusBankClaimed}};
}

// The strings, leading underscores included, are the names the fields are stored under, so
// renaming one would cut it off from data already saved. They differ from the names in
// PropertyJson and the two sets are not interchangeable.
const platform::JsonFields<BattlePassDataModel>& BattlePassDataModel::jsonFields() {
    // Built at the first call and shared by later ones, so the returned reference stays valid.
    static const auto table = platform::JsonFields<BattlePassDataModel>()
                                  .field("_playerStartingDate", &BattlePassDataModel::_playerStartingDate)
                                  .field("_seeFinishedPopup", &BattlePassDataModel::_seeFinishedPopup)
                                  .field("_isOwned", &BattlePassDataModel::_isOwned)
                                  .field("_isBpBuyer", &BattlePassDataModel::_isBpBuyer)
                                  .field("_keyCount", &BattlePassDataModel::_keyCount)
                                  .field("_tempKeyCount", &BattlePassDataModel::_tempKeyCount)
                                  .field("_bonusBankClaimed", &BattlePassDataModel::_bonusBankClaimed)
                                  .field("_claimedList", &BattlePassDataModel::_claimedList)
                                  .field("_version", &BattlePassDataModel::_version);
    return table;
}

// Both Copy() and the old model in change events come from here. A field left out would fall back
// to its default, which for the watched flag is true, not false.
EndlessTreasureDataModel::EndlessTreasureDataModel(const EndlessTreasureDataModel& other)
    : IHasOnChangedEvent(),
      IHasVersion(),
      _currentCustomKey(other._currentCustomKey),
      _currentDefaultKey(other._currentDefaultKey),
      _currentStepProgress(other._currentStepProgress),
      _currentCustomFinishUtcUnixSeconds(other._currentCustomFinishUtcUnixSeconds),
      _currentDefaultFinishUtcUnixSeconds(other._currentDefaultFinishUtcUnixSeconds),
      _currentRewardedStepFinishUtcUnixSeconds(other._currentRewardedStepFinishUtcUnixSeconds),
      _currentRewardedStepWatched(other._currentRewardedStepWatched),
      _isEndlessTreasureTutorialPopupShown(other._isEndlessTreasureTutorialPopupShown),
      _version(other._version) {}

// The old model holds all the persisted fields, so a listener can compare any of them with the new
// state; the piggy bank's counterpart leaves one out.
template <class Edit>
void EndlessTreasureDataModel::Change(Edit&& edit) {
    const EndlessTreasureDataModel old(*this);
    edit();
    onChanged_.raise(*this, old);
}

void EndlessTreasureDataModel::SetCurrentCustomKey(std::string value) {
    Change([&] { _currentCustomKey = std::move(value); });
}
void EndlessTreasureDataModel::SetCurrentDefaultKey(std::string value) {
    Change([&] { _currentDefaultKey = std::move(value); });
}
void EndlessTreasureDataModel::SetCurrentStepProgress(int32_t value) {
    Change([&] { _currentStepProgress = value; });
}
void EndlessTreasureDataModel::SetCurrentCustomFinishUtcUnixSeconds(int64_t value) {
    Change([&] { _currentCustomFinishUtcUnixSeconds = value; });
}
void EndlessTreasureDataModel::SetCurrentDefaultFinishUtcUnixSeconds(int64_t value) {
    Change([&] { _currentDefaultFinishUtcUnixSeconds = value; });
}
void EndlessTreasureDataModel::SetCurrentRewardedStepFinishUtcUnixSeconds(int64_t value) {
    Change([&] { _currentRewardedStepFinishUtcUnixSeconds = value; });
}
void EndlessTreasureDataModel::SetCurrentRewardedStepWatched(bool value) {
    // Writes inside the SavedFlag wrapper, which exists for the way the flag is read from JSON;
    // callers deal in a plain bool.
    Change([&] { _currentRewardedStepWatched.value = value; });
}
void EndlessTreasureDataModel::SetIsEndlessTreasureTutorialPopupShown(bool value) {
    Change([&] { _isEndlessTreasureTutorialPopupShown = value; });
}

// Each setter raises its own event, so listeners see the steps between. With progress 5 saved, the
// first event shows the new key still with progress 5 and the old finish times. The state is
// complete only at the fourth event, when the finish is written.
void EndlessTreasureDataModel::SetNewCustomData(const std::string& currentKey, int64_t finishUnixSeconds) {
    SetCurrentCustomKey(currentKey);
    SetCurrentStepProgress(0);
    SetCurrentDefaultFinishUtcUnixSeconds(0);
    SetCurrentCustomFinishUtcUnixSeconds(finishUnixSeconds);
}

// Mirrors the custom case with the roles swapped: with a custom finish of 1000 and a new default
// finish of 2000, the record ends with 0 and 2000. Its events also pass through incomplete states
// before the last one.
void EndlessTreasureDataModel::SetNewDefaultData(const std::string& currentKey, int64_t finishUnixSeconds) {
    SetCurrentDefaultKey(currentKey);
    SetCurrentStepProgress(0);
    SetCurrentCustomFinishUtcUnixSeconds(0);
    SetCurrentDefaultFinishUtcUnixSeconds(finishUnixSeconds);
}

// Unlike the two methods above, this makes the whole replacement in one Change, so the old model
// holds the complete previous state, its version included.
void EndlessTreasureDataModel::Set(const EndlessTreasureDataModel& other) {
    Change([&] {
        _currentCustomKey = other._currentCustomKey;
        _currentDefaultKey = other._currentDefaultKey;
        _currentStepProgress = other._currentStepProgress;
        _currentCustomFinishUtcUnixSeconds = other._currentCustomFinishUtcUnixSeconds;
        _currentDefaultFinishUtcUnixSeconds = other._currentDefaultFinishUtcUnixSeconds;
        _currentRewardedStepFinishUtcUnixSeconds = other._currentRewardedStepFinishUtcUnixSeconds;
        _currentRewardedStepWatched = other._currentRewardedStepWatched;
        _isEndlessTreasureTutorialPopupShown = other._isEndlessTreasureTutorialPopupShown;
        _version = other._version;
    });
}

// The watched flag is unwrapped here, so it is written as a plain boolean without going through
// the SavedFlag codec.
platform::Json EndlessTreasureDataModel::PropertyJson() const {
    return platform::Json{{"Version", _version},
                          {"CurrentStepProgress", _currentStepProgress},
                          {"CurrentCustomKey", _currentCustomKey},
                          {"CurrentDefaultKey", _currentDefaultKey},
                          {"CurrentDefaultFinishUtcUnixSeconds", _currentDefaultFinishUtcUnixSeconds},
                          {"CurrentCustomFinishUtcUnixSeconds", _currentCustomFinishUtcUnixSeconds},
                          {"CurrentRewardedStepFinishUtcUnixSeconds", _currentRewardedStepFinishUtcUnixSeconds},
                          {"CurrentRewardedStepWatched", _currentRewardedStepWatched.value},
                          {"IsEndlessTreasureTutorialPopupShown", _isEndlessTreasureTutorialPopupShown}};
}

const platform::JsonFields<EndlessTreasureDataModel>& EndlessTreasureDataModel::jsonFields() {
    using M = EndlessTreasureDataModel;
    // The watched flag is registered as the whole SavedFlag, not as its inner bool, so that its
    // codec can also accept the integers 0 and 1.
    static const auto table =
        platform::JsonFields<M>()
            .field("_currentCustomKey", &M::_currentCustomKey)
            .field("_currentDefaultKey", &M::_currentDefaultKey)
            .field("_currentStepProgress", &M::_currentStepProgress)
            .field("_currentCustomFinishUtcUnixSeconds", &M::_currentCustomFinishUtcUnixSeconds)
            .field("_currentDefaultFinishUtcUnixSeconds", &M::_currentDefaultFinishUtcUnixSeconds)
            .field("_currentRewardedStepFinishUtcUnixSeconds", &M::_currentRewardedStepFinishUtcUnixSeconds)
            .field("_currentRewardedStepWatched", &M::_currentRewardedStepWatched)
            .field("_isEndlessTreasureTutorialPopupShown", &M::_isEndlessTreasureTutorialPopupShown)
            .field("_version", &M::_version);
    return table;
}

// Copies the step's start level too, so constructing a copy directly and calling Copy() give
// different results.
PiggyBankDataModel::PiggyBankDataModel(const PiggyBankDataModel& other)
    : IHasOnChangedEvent(),
      IHasVersion(),
      _playerStartingDate(other._playerStartingDate),
      _currentStep(other._currentStep),
      _currentStepProgress(other._currentStepProgress),
      _currentStepTempProgress(other._currentStepTempProgress),
      _stepStartLevel(other._stepStartLevel),
      _version(other._version) {}

// Copies everything through the constructor, then clears the start level: a record with start
// level 40 yields a copy with 0.
std::unique_ptr<PiggyBankDataModel> PiggyBankDataModel::Copy() const {
    auto copy = std::make_unique<PiggyBankDataModel>(*this);
    // Set on the field directly, as the setter would raise a change event on the copy.
    copy->_stepStartLevel = 0;
    return copy;
}

// The snapshot comes from Copy(), so the old model reports start level 0. Moving from step 2 to 3
// at start level 40 raises the event with 40 in the new model and 0 in the old. Listeners
// therefore cannot tell from the old model whether the start level changed.
template <class Edit>
void PiggyBankDataModel::Change(Edit&& edit) {
    const auto old = Copy();
    edit();
    onChanged_.raise(*this, *old);
}

void PiggyBankDataModel::SetPlayerStartingDate(int64_t value) {
    Change([&] { _playerStartingDate = value; });
}

void PiggyBankDataModel::SetCurrentStep(int32_t value) {
    Change([&] { _currentStep = value; });
}

void PiggyBankDataModel::SetCurrentStepProgress(int32_t value) {
    Change([&] { _currentStepProgress = value; });
}

void PiggyBankDataModel::SetCurrentStepTempProgress(int32_t value) {
    Change([&] { _currentStepTempProgress = value; });
}

void PiggyBankDataModel::SetStepStartLevel(int32_t value) {
    // Going from 40 to 45 is reported as 45 against an old value of 0.
    Change([&] { _stepStartLevel = value; });
}

// The start level is left out on purpose of the data flow: a record made by Copy() carries 0
// there, and taking that over would wipe the level held here.
void PiggyBankDataModel::Set(const PiggyBankDataModel& other) {
    Change([&] {
        _playerStartingDate = other._playerStartingDate;
        _currentStep = other._currentStep;
        _currentStepProgress = other._currentStepProgress;
        _currentStepTempProgress = other._currentStepTempProgress;
        _version = other._version;
    });
}

// Reads this record directly, so the real start level is written; called on a result of Copy(), it
// writes 0.
platform::Json PiggyBankDataModel::PropertyJson() const {
    return platform::Json{{"Version", _version},
                          {"PlayerStartingDate", _playerStartingDate},
                          {"CurrentStep", _currentStep},
                          {"CurrentStepProgress", _currentStepProgress},
                          {"CurrentStepTempProgress", _currentStepTempProgress},
                          {"StepStartLevel", _stepStartLevel}};
}

// The start level is part of the stored fields, although Copy() and Set leave it out, so it
// survives saving and loading on the device.
const platform::JsonFields<PiggyBankDataModel>& PiggyBankDataModel::jsonFields() {
    static const auto table = platform::JsonFields<PiggyBankDataModel>()
                                  .field("_playerStartingDate", &PiggyBankDataModel::_playerStartingDate)
                                  .field("_currentStep", &PiggyBankDataModel::_currentStep)
                                  .field("_currentStepProgress", &PiggyBankDataModel::_currentStepProgress)
                                  .field("_currentStepTempProgress", &PiggyBankDataModel::_currentStepTempProgress)
                                  .field("_stepStartLevel", &PiggyBankDataModel::_stepStartLevel)
                                  .field("_version", &PiggyBankDataModel::_version);
    return table;
}

}  // namespace ombrix::features::liveevents

namespace platform {

namespace {

// Returns whether the field is acceptable, not the flag itself. A missing field is accepted and
// leaves the flag as it was. True and 1 set it, false and 0 clear it; 2, 1.0, null or a string
// return false with the flag untouched.
bool ReadClaimFlag(const Json& in, const char* name, bool& flag) {
    const auto found = in.find(name);
    if (found == in.end()) return true;
    if (found->is_boolean()) {
        flag = found->get<bool>();
        return true;
    }
    if (!found->is_number_integer()) return false;
    const auto number = found->get<int64_t>();
    if (number != 0 && number != 1) return false;
    flag = number == 1;
    return true;
}

}  // namespace

// Writes booleans whichever form was read, so a step loaded from 0 and 1 is saved as false and
// true.
void JsonCodec<ombrix::features::liveevents::BattlePassDataModel::ClaimedStep>::write(
    const ombrix::features::liveevents::BattlePassDataModel::ClaimedStep& value, Json& out) {
    out = Json{{"Item1", value.Item1}, {"Item2", value.Item2}};
}

// An object without either field is accepted and keeps the values passed in: {"Item1": 1} read
// into a default step gives true and false.
bool JsonCodec<ombrix::features::liveevents::BattlePassDataModel::ClaimedStep>::read(
    const Json& in, ombrix::features::liveevents::BattlePassDataModel::ClaimedStep& value) {
    if (!in.is_object()) return false;
    // Reads into a copy, so a refused step leaves the caller's value whole. With {"Item1": 1,
    // "Item2": 2} the first flag is read, the second fails, and neither reaches the caller.
    auto read = value;
    if (!ReadClaimFlag(in, "Item1", read.Item1) || !ReadClaimFlag(in, "Item2", read.Item2)) return false;
    value = read;
    return true;
}

}  // namespace platform
