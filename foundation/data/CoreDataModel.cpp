/*
 * Holds the progress values and turns each setter call into a change event, on which the file
 * handler's save hangs. A setter snapshots the model, stores the value and raises onChanged_ with
 * the model and the snapshot; some setters first drop an unchanged value. Snapshots come from the
 * copy constructor, so CopyValuesFrom decides what a handler sees as old data.
 */
#include "foundation/data/CoreDataModel.h"

namespace ombrix::data {

// The event members are left out, so they start without handlers: a snapshot or Copy() can be
// changed without triggering the original's save.
CoreDataModel::CoreDataModel(const CoreDataModel& other)
    : IHasOnChangedEvent<CoreDataModel>(), IHasSetter<CoreDataModel>(), IHasVersion() {
    CopyValuesFrom(other);
}

// A new saved field must be added here as well as in jsonFields; otherwise snapshots, Copy() and
// Set would carry its default or previous value.
void CoreDataModel::CopyValuesFrom(const CoreDataModel& other) {
    _currentLevel = other._currentLevel;
    _isBuyer = other._isBuyer;
    _isTestUser = other._isTestUser;
    _unlockedLevel = other._unlockedLevel;
    _ratingByUser = other._ratingByUser;
    _currentLevelRevision = other._currentLevelRevision;
    _currentLevelSubLevels = other._currentLevelSubLevels;
    _levelFailCount = other._levelFailCount;
    _lastAppQuitDate = other._lastAppQuitDate;
    _version = other._version;
}

template <class M>
void CoreDataModel::Store(M CoreDataModel::*member, M value) {
    // The snapshot has to come before the assignment, or handlers would get the new value on both
    // sides.
    const CoreDataModel old(*this);
    this->*member = value;
    onChanged_.raise(*this, old);
}

template <class M>
void CoreDataModel::StoreIfChanged(M CoreDataModel::*member, M value) {
    // Leaving before the snapshot means no event and so no file write: setting a fail count of 0
    // to 0 costs nothing, while SetCurrentLevel(5) at level 5 still raises and saves.
    if (this->*member == value) return;
    Store(member, value);
}

void CoreDataModel::SetCurrentLevel(int value) { Store(&CoreDataModel::_currentLevel, value); }
void CoreDataModel::SetIsBuyer(bool value) { Store(&CoreDataModel::_isBuyer, value); }
void CoreDataModel::SetUnlockedLevel(int value) { StoreIfChanged(&CoreDataModel::_unlockedLevel, value); }
void CoreDataModel::SetRatingByUser(int value) { Store(&CoreDataModel::_ratingByUser, value); }
void CoreDataModel::SetCurrentLevelRevision(int value) { Store(&CoreDataModel::_currentLevelRevision, value); }
void CoreDataModel::SetCurrentLevelSubLevels(int value) { Store(&CoreDataModel::_currentLevelSubLevels, value); }
void CoreDataModel::SetLevelFailCount(int value) { StoreIfChanged(&CoreDataModel::_levelFailCount, value); }
void CoreDataModel::SetLastAppQuitDate(int64_t value) { Store(&CoreDataModel::_lastAppQuitDate, value); }

void CoreDataModel::SetIsTestUser(bool value) {
    if (_isTestUser == value) return;
    const CoreDataModel old(*this);
    // The announcement needs the new flag while this model still holds the old one. Turning it
    // from false to true, handlers get updated with true and old with false, and isTestUser() here
    // still answers false until the assignment below.
    CoreDataModel updated(*this);
    updated._isTestUser = value;
    onChangingTestUser_.raise(updated, old);
    _isTestUser = value;
    onChanged_.raise(*this, old);
}

// Assigns all the values before raising, so handlers see no half-taken state and a subscribed
// handler saves once instead of once per value.
void CoreDataModel::Set(const CoreDataModel& other) {
    const CoreDataModel old(*this);
    CopyValuesFrom(other);
    onChanged_.raise(*this, old);
}

// The strings are the keys in the saved file, so a renamed key no longer matches files already
// written. The table is built on the first call and shared afterwards.
const platform::JsonFields<CoreDataModel>& CoreDataModel::jsonFields() {
    static const auto table = platform::JsonFields<CoreDataModel>()
                                  .field("_currentLevel", &CoreDataModel::_currentLevel)
                                  .field("_isBuyer", &CoreDataModel::_isBuyer)
                                  .field("_isTestUser", &CoreDataModel::_isTestUser)
                                  .field("_unlockedLevel", &CoreDataModel::_unlockedLevel)
                                  .field("_ratingByUser", &CoreDataModel::_ratingByUser)
                                  .field("_currentLevelRevision", &CoreDataModel::_currentLevelRevision)
                                  .field("_currentLevelSubLevels", &CoreDataModel::_currentLevelSubLevels)
                                  .field("_levelFailCount", &CoreDataModel::_levelFailCount)
                                  .field("_lastAppQuitDate", &CoreDataModel::_lastAppQuitDate)
                                  .field("_version", &CoreDataModel::_version);
    return table;
}

}  // namespace ombrix::data
