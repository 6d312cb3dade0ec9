/*
 * Schedules and cancels the pass's local notices. An AddNewNotification works out a delay from the
 * pass's remaining time or returns early, then hands it to the shared Schedule, which picks a
 * random text and books the absolute time under the notice's id.
 */
#include "features/live_events/battle_pass/BattlePassNotifications.h"

#include "features/live_events/battle_pass/BattlePassController.h"

namespace ombrix::features::liveevents {

bool LocalNotificationBattlePass::IsSystemAvailable() {
    return _settingsDataModel.Notification() &&
           _tutorialDataModel.HasShownGivenTutorial(BattlePassController::TutorialName);
}

void LocalNotificationBattlePass::CancelNotification() {
    _notificationController->CancelNotification(NotificationID());
}

void LocalNotificationBattlePass::Schedule(int64_t seconds) {
    const auto texts = RandomTexts();
    _notificationController->ScheduleNotificationUtc(NotificationID(), texts.title, texts.message,
                                                     GetDateTimeSeconds(static_cast<double>(seconds)));
}

void LocalNotificationBattlePassFinish::AddNewNotification() {
    const int64_t delay = battlePassController_.RemainingTime() - FinishReminderSeconds;
    // With 259200 seconds left the delay is 0 and nothing is booked; with 259260 it is 60. The
    // test comes before the offset is added, so the offset cannot bring a late reminder back.
    if (delay < 1) return;
    Schedule(delay + GetSecondsToAddForGmt());
}

void LocalNotificationBattlePassUnclaimed::AddNewNotification() {
    if (battlePassController_.UnclaimedRewardCount() == 0) return;
    Schedule(battlePassController_.RemainingTime() + GetSecondsToAddForGmt());
}

void LocalNotificationBattlePassStart::AddNewNotification() {
    // The reverse of the unclaimed notice's test, so one count never books both.
    if (battlePassController_.UnclaimedRewardCount() != 0) return;
    Schedule(battlePassController_.RemainingTime() + GetSecondsToAddForGmt() + NextPassSeconds);
}

}  // namespace ombrix::features::liveevents
