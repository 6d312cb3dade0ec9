/*
 * Decides whether the piggy bank's notification may be sent, works out its delay in seconds, and
 * schedules or cancels it under one NotificationID.
 */
#include "features/live_events/piggy_bank/PiggyBankNotification.h"

#include <exception>

#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

bool LocalNotificationPiggyBank::IsSystemAvailable() {
    return _settingsDataModel.Notification() &&
           _tutorialDataModel.HasShownGivenTutorial(PiggyBankController::TutorialName);
}

// With 3600 seconds left and a zero offset correction, the delay is 3600 + 14400 = 18000 seconds.
void LocalNotificationPiggyBank::AddNewNotification() {
    int64_t delay = 0;
    try {
        delay = _piggyBankController.RemainingTime() + GetSecondsToAddForGmt() + AfterEndSeconds;
    } catch (const std::exception& error) {
        platform::Log::exception(std::string("LocalNotification PiggyBank Start offset calculation Exception: ") +
                                 error.what());
        // If the sum throws, the notice falls back to the remaining time alone, without the four
        // hours or the correction.
        delay = _piggyBankController.RemainingTime();
    }
    const auto texts = RandomTexts();
    _notificationController->ScheduleNotificationUtc(NotificationID(), texts.title, texts.message,
                                                     GetDateTimeSeconds(static_cast<double>(delay)));
}

void LocalNotificationPiggyBank::CancelNotification() { _notificationController->CancelNotification(NotificationID()); }

}  // namespace ombrix::features::liveevents
