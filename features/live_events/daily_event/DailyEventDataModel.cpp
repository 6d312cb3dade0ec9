/*
 * Raises the change event around each edit of the saved record and moves state between that record
 * and the rules' working copy. Each setter goes through Change, which snapshots the record,
 * applies the edit and raises with the new and old state. The store's load reads the fields
 * through getters, and its save writes them back through those setters.
 */
#include "features/live_events/daily_event/DailyEventDataModel.h"

namespace ombrix::features::liveevents {

// The handler list is not copied, so a snapshot or Copy() starts without subscribers. A new saved
// field has to be added here too, or the old state given to handlers would show its default.
DailyEventDataModel::DailyEventDataModel(const DailyEventDataModel& other)
    : IHasOnChangedEvent(),
      gameplay::loop::DailyEventDataModel(),
      _eventType(other._eventType),
      _eventProgress(other._eventProgress),
      _eventStep(other._eventStep),
      _eventHasPlayerViewed(other._eventHasPlayerViewed),
      _eventStartLevel(other._eventStartLevel) {}

template <class Edit>
void DailyEventDataModel::Change(Edit&& edit) {
    // Taken before the edit runs; afterwards the previous value would be gone.
    const DailyEventDataModel old(*this);
    edit();
    onChanged_.raise(*this, old);
}

void DailyEventDataModel::SetEventType(const std::string& value) {
    Change([&] { _eventType = value; });
}

void DailyEventDataModel::SetEventProgress(int32_t value) {
    Change([&] { _eventProgress = value; });
}

void DailyEventDataModel::SetEventStep(int32_t value) {
    Change([&] { _eventStep = value; });
}

void DailyEventDataModel::SetEventHasPlayerViewed(int32_t value) {
    Change([&] { _eventHasPlayerViewed = value; });
}

void DailyEventDataModel::SetEventStartLevel(int32_t value) {
    Change([&] { _eventStartLevel = value; });
}

// These keys are the names in the saved JSON, so they have to stay the same for existing saves to
// be read.
const platform::JsonFields<DailyEventDataModel>& DailyEventDataModel::jsonFields() {
    static const auto table = platform::JsonFields<DailyEventDataModel>()
                                  .field("_eventType", &DailyEventDataModel::_eventType)
                                  .field("_eventProgress", &DailyEventDataModel::_eventProgress)
                                  .field("_eventStep", &DailyEventDataModel::_eventStep)
                                  .field("_eventHasPlayerViewed", &DailyEventDataModel::_eventHasPlayerViewed)
                                  .field("_eventStartLevel", &DailyEventDataModel::_eventStartLevel);
    return table;
}

DailyEventPlayerData DailyEventDBPlayerData::LoadData() {
    DailyEventPlayerData loaded;
    loaded.currentEvent = model_->EventType();
    loaded.currentProgress = model_->EventProgress();
    loaded.currentStep = model_->EventStep();
    loaded.hasPopupViewed = model_->EventHasPlayerViewed();
    return loaded;
}

// The raise for one field goes out before the next field is set: on the first, the new type still
// stands beside the old progress, step and viewed flag.
void DailyEventDBPlayerData::SaveData(const DailyEventPlayerData& playerData) {
    model_->SetEventType(playerData.currentEvent);
    model_->SetEventProgress(playerData.currentProgress);
    model_->SetEventStep(playerData.currentStep);
    model_->SetEventHasPlayerViewed(playerData.hasPopupViewed);
}

}  // namespace ombrix::features::liveevents
