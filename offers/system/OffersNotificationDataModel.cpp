/*
 * Records what was scheduled for the current offer and how the player has responded to such
 * notifications so far. The values live for different spans: the id and the counted flag belong to
 * one offer and are cleared by OnOfferReset, while the counter and the block carry over to the
 * next. Methods here that change several values snapshot the model first, so listeners receive the
 * state before and after.
 */
#include "offers/system/OffersNotificationDataModel.h"

namespace ombrix::offers {

// Carries the five values but no listeners, so the snapshots taken below start with none.
OffersNotificationDataModel::OffersNotificationDataModel(const OffersNotificationDataModel& other)
    : data::IHasOnChangedEvent<OffersNotificationDataModel>(),
      _notificationID(other._notificationID),
      _notificationBlockFinishUnixSeconds(other._notificationBlockFinishUnixSeconds),
      _isNotificationCounterIncreased(other._isNotificationCounterIncreased),
      _notificationCounter(other._notificationCounter),
      _notificationUnixSeconds(other._notificationUnixSeconds) {}

void OffersNotificationDataModel::SetNotificationBlockFinishUnixSeconds(int64_t value) {
    const OffersNotificationDataModel old(*this);
    _notificationBlockFinishUnixSeconds = value;
    onChanged_.raise(*this, old);
}

void OffersNotificationDataModel::SetNotification(int id, int64_t fireUnixSeconds) {
    const OffersNotificationDataModel old(*this);
    _notificationID = id;
    _notificationUnixSeconds = fireUnixSeconds;
    // The id and the fire time go out together, so a listener never sees a new id beside the
    // previous time.
    onChanged_.raise(*this, old);
}

void OffersNotificationDataModel::IncreaseNotificationCounter() {
    const OffersNotificationDataModel old(*this);
    _isNotificationCounterIncreased = true;
    ++_notificationCounter;
    _notificationUnixSeconds = 0;
    onChanged_.raise(*this, old);
}

void OffersNotificationDataModel::ResetCounter() {
    const OffersNotificationDataModel old(*this);
    _notificationCounter = 0;
    // Set although nothing was counted: it stops LocalNotificationOffersManager::Increase for the
    // rest of this offer, even if another notification fires unopened.
    _isNotificationCounterIncreased = true;
    _notificationUnixSeconds = 0;
    // Raises on its own, with a snapshot in which the counter is already 0, so its old and new
    // states differ only in the block's end. The raise below then reports the whole reset against
    // the state before it.
    SetNotificationBlockFinishUnixSeconds(0);
    onChanged_.raise(*this, old);
}

// The counter is left alone so that a run can span offers: with 2 unopened before the reset, the
// next one makes 3. The block and a fire time not yet counted stay too.
void OffersNotificationDataModel::OnOfferReset() {
    const OffersNotificationDataModel old(*this);
    _notificationID = 0;
    _isNotificationCounterIncreased = false;
    onChanged_.raise(*this, old);
}

const platform::JsonFields<OffersNotificationDataModel>& OffersNotificationDataModel::jsonFields() {
    using M = OffersNotificationDataModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("_notificationID", &M::_notificationID)
                                  .field("_notificationBlockFinishUnixSeconds", &M::_notificationBlockFinishUnixSeconds)
                                  .field("_isNotificationCounterIncreased", &M::_isNotificationCounterIncreased)
                                  .field("_notificationCounter", &M::_notificationCounter)
                                  .field("_notificationUnixSeconds", &M::_notificationUnixSeconds);
    return table;
}

}  // namespace ombrix::offers
