/*
 * Schedules the reminder for a running offer and, at game start, judges what became of the last
 * one. The two classes never call each other and work through OffersNotificationDataModel.
 * AddNewNotification stores the id and fire time there, and LocalNotificationOffersManager reads
 * them at a later start. In return the manager may store the end of a block, which
 * IsSystemAvailable respects before anything new is scheduled.
 */
#include "offers/system/OffersNotification.h"

#include <stdexcept>

#include "foundation/data/CoreDataModel.h"
#include "foundation/notifications/NotificationPorts.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/OffersNotificationDataModel.h"

namespace ombrix::offers {

// The models, the switch and the clock are kept as references and not owned, so they must outlive
// this object.
OffersNotification::OffersNotification(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                                       const notifications::INotificationSwitch& settingsDataModel,
                                       OffersDataModel& offersDataModel,
                                       OffersNotificationDataModel& offersNotificationDataModel,
                                       const data::CoreDataModel& coreDataModel,
                                       const utilities::common::IDateTimeNowProvider& dateTimeNowProvider)
    : SingleLocalNotificationAbstractBase(std::move(content)),
      _settingsDataModel(settingsDataModel),
      _offersDataModel(offersDataModel),
      _offersNotificationDataModel(offersNotificationDataModel),
      _coreDataModel(coreDataModel),
      _dateTimeNowProvider(dateTimeNowProvider) {
    SetClock(&dateTimeNowProvider);
}

int64_t OffersNotification::Now() const { return _dateTimeNowProvider.utcNowTimestamp(); }

// Every condition must hold. AddNewNotification does not repeat these checks, so this has to be
// asked first.
bool OffersNotification::IsSystemAvailable() {
    if (!_settingsDataModel.Notification()) return false;
    // A block that ends exactly now no longer counts.
    if (_offersNotificationDataModel.notificationBlockFinishUnixSeconds() - Now() > 0) return false;
    if (!IsOfferSystemAvailable()) return false;
    // The fire time must still lie ahead. With a start of 1000 it is 44200: at 44199 one second is
    // left and scheduling is allowed, at 44200 it is refused. A start of 0, when no offer was ever
    // set, is refused as long past.
    if (_offersDataModel.currentOfferStartUtcUnixSeconds() + OfferNotificationDelaySeconds - Now() <= 0) return false;
    return _coreDataModel.isBuyer();
}

void OffersNotification::AddNewNotification() {
    const int32_t id = NotificationID();
    const int64_t start = _offersDataModel.currentOfferStartUtcUnixSeconds();
    const auto texts = RandomTexts();
    // The delay is what remains of the 12 hours, not the full 12: an offer that began 3600 seconds
    // ago gives 39600.
    _notificationController->ScheduleNotificationUtc(
        id, texts.title, texts.message,
        GetDateTimeSeconds(static_cast<double>(start - Now() + OfferNotificationDelaySeconds)));
    // Stored as an absolute time, unlike the delay above, because a later game start compares it
    // with its own clock.
    _offersNotificationDataModel.SetNotification(id, start + OfferNotificationDelaySeconds);
}

void OffersNotification::CancelNotification() {
    if (_notificationController) _notificationController->CancelNotification(NotificationID());
}

LocalNotificationOffersManager::LocalNotificationOffersManager(
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
    std::shared_ptr<OffersNotificationDataModel> offersNotificationDataModel,
    std::shared_ptr<const notifications::INotificationCenter> notificationCenter) {
    // Only the notification centre may be null.
    if (!dateTimeNowProvider || !offersNotificationDataModel)
        throw std::invalid_argument("the offer notification count needs the clock and its model");
    auto& model = *offersNotificationDataModel;
    const int64_t now = dateTimeNowProvider->utcNowTimestamp();
    // While a block runs the start changes nothing: no count is added, and opening from the
    // notification does not clear the run.
    if (model.notificationBlockFinishUnixSeconds() - now > 0) return;
    const auto opened = notificationCenter ? notificationCenter->GetLastNotificationIntentId() : std::nullopt;
    if (opened && *opened == model.notificationID()) {
        model.ResetCounter();
        return;
    }
    // Opened otherwise after a scheduled offer notification fired: it went unopened. A fire
    // time never set (0: no notification was ever scheduled, a non-buyer's) or used up by an
    // earlier count is no notification that fired.
    if (model.HasUncountedFireTimeBefore(now)) Increase(model, now);
}

void LocalNotificationOffersManager::Increase(OffersNotificationDataModel& model, int64_t now) {
    // One count per offer period, however many starts follow the same notification.
    if (model.isNotificationCounterIncreased()) return;
    model.IncreaseNotificationCounter();
    // Compared after the increase: counts 1 and 2 pass, and 3 starts a block until now + 259200.
    // The block does not clear the counter, so the next unopened notification after it makes 4 and
    // blocks again at once. Only a start from the notification ends the run, through ResetCounter.
    if (model.notificationCounter() > UnopenedBeforeBlock)
        model.SetNotificationBlockFinishUnixSeconds(now + BlockSeconds);
}

}  // namespace ombrix::offers
