/*
 * Decides when each feature's notification fires and under which ids it is scheduled and
 * cancelled. The base class drives the methods: on pause it asks IsSystemAvailable and, if that
 * holds, calls AddNewNotification; on return it calls CancelNotification without asking. Fire
 * times are therefore worked out afresh at each pause from the state of that moment. Whatever ids
 * AddNewNotification uses, CancelNotification has to cover.
 */
#include "foundation/notifications/FeatureNotifications.h"

#include <exception>

#include "platform/base/Log.h"

namespace ombrix::notifications {

namespace {

// The daily event's asset: its wording for a coming red-colour event, and for every other kind.
constexpr size_t RedColorEntry = 0;
constexpr size_t OtherEventEntry = 1;

}  // namespace

// At least one life is missing when this holds, which AddNewNotification of the full-life
// notification relies on for a count that is not negative.
bool LocalNotificationAbstractLifeBase::IsSystemAvailable() {
    return _settingsData.Notification() && !_lifeController.HasUnlimited() &&
           _lifeController.MaxCount() - _lifeController.Amount() > 0;
}

void LocalNotificationFullLife::AddNewNotification() {
    // The next life needs only the rest of its running cooldown, and each one after it a full one.
    // With 2 of 5 lives, 2 remain after the next, so the wait is the current cooldown plus two
    // times LifeCooldown.
    const int64_t missingAfterNext = _lifeController.MaxCount() - _lifeController.Amount() - 1;
    const int64_t seconds =
        _lifeController.GetLifeCooldownDuration() + missingAfterNext * ILifeNotificationSource::LifeCooldown;
    const auto texts = RandomTexts();
    _notificationController->ScheduleNotificationUtc(NotificationID(), texts.title, texts.message,
                                                     GetDateTimeSeconds(static_cast<double>(seconds)));
}

void LocalNotificationFullLife::CancelNotification() { _notificationController->CancelNotification(NotificationID()); }

void LocalNotificationNewLife::AddNewNotification() {
    // With a life left there is nothing to announce, even though the lives are not full.
    if (_lifeController.Amount() != 0) return;
    const auto texts = RandomTexts();
    _notificationController->ScheduleNotificationUtc(
        NotificationID(), texts.title, texts.message,
        GetDateTimeSeconds(static_cast<double>(_lifeController.GetLifeCooldownDuration())));
}

void LocalNotificationNewLife::CancelNotification() {
    // The upper end is exclusive: from id 100 with a limit of 5, this cancels 100 to 104. The
    // scheduling above uses only the first id of the block.
    _notificationController->CancelMultipleNotificationWithID(NotificationID(),
                                                              NotificationID() + _lifeController.MaxCount());
}

bool LocalNotificationDailyEvent::IsSystemAvailable() {
    // The player's switch is heard here too: turning notifications off turns all of them off.
    return _settingsData.Notification() && _dailyEventManager.IsEventAvailable() &&
           _dailyEventManager.NextEventTypeString() != BlankEvent;
}

void LocalNotificationDailyEvent::AddNewNotification() {
    const size_t entry = _dailyEventManager.NextEventTypeString() == RedColorEvent ? RedColorEntry : OtherEventEntry;
    // at() throws std::out_of_range if the asset lacks the chosen entry, so it needs wording at
    // both 0 and 1.
    const auto texts = Localized(localNotificationContentBaseSo->NotificationBases.at(entry));
    // Timing can throw, for instance when there is no game clock; the error is logged and this
    // notification is left out.
    try {
        const int64_t shift = GetSecondsToAddForGmt();
        const double seconds = _dailyEventManager.RemainingTime().totalSeconds() + static_cast<double>(shift);
        _notificationController->ScheduleNotificationUtc(NotificationID(), texts.title, texts.message,
                                                         GetDateTimeSeconds(seconds));
    } catch (const std::exception& cause) {
        platform::Log::exception(std::string("LocalNotificationDailyEvent exception: ") + cause.what());
    }
}

void LocalNotificationDailyEvent::CancelNotification() {
    _notificationController->CancelNotification(NotificationID());
}

void LocalNotificationWelcomeBack::AddNewNotification() {
    // Each model is scheduled under its own asset's id. The ids must differ, since a later
    // notification of the same id replaces the earlier one.
    for (const auto& model : multipleNotificationModelList) {
        const auto& asset = *model.localNotificationContentBaseSo;
        const auto texts = GetTitleAndMessageText(asset);
        _notificationController->ScheduleNotificationUtc(
            asset.NotificationID, texts.title, texts.message,
            GetDateTimeSeconds(static_cast<double>(model.notificationDayCount * One_Day_Seconds)));
    }
}

void LocalNotificationWelcomeBack::CancelNotification() {
    for (const auto& model : multipleNotificationModelList)
        _notificationController->CancelNotification(model.localNotificationContentBaseSo->NotificationID);
}

}  // namespace ombrix::notifications
