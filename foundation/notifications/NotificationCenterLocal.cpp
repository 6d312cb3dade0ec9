/*
 * Passes schedule and cancel requests to the device's notification service. Both schedule calls
 * label the fire time as local or UTC, then meet in one private send step that adds the icons and
 * the channel registered by the constructor. The debug class wraps the same operations, running
 * the plain one first and writing its log line afterwards.
 */
#include "foundation/notifications/NotificationCenterLocal.h"

#include <fmt/format.h>

#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Log.h"

namespace ombrix::notifications {

namespace {

constexpr int DefaultImportance = 3;
constexpr const char* SmallIcon = "icon_2";
constexpr const char* LargeIcon = "icon_1";

std::string timeText(const platform::DateTime& time) {
    return utilities::common::DateTimeSerializer::DateAndTime::ToString(time);
}

}  // namespace

NotificationCenterLocal::NotificationCenterLocal(const std::string& projectName,
                                                 platform::services::LocalNotifications& device)
    : device_(device) {
    // Registration comes first because Send names this channel on every notification, and Android
    // 8 and later don't show one whose channel doesn't exist.
    device_.RegisterChannel({ChannelId, projectName, "Notification", DefaultImportance});
    // Asked only while the permission is missing. The constructor doesn't wait for the player's
    // answer, so scheduling can begin before it is known.
    if (!device_.HasPermission(PostPermission)) device_.RequestPermission(PostPermission);
}

// The upper bound is excluded: 3 and 6 cancel 3, 4 and 5. Equal or reversed bounds cancel nothing.
void NotificationCenterLocal::CancelMultipleNotificationWithID(int32_t minId, int32_t maxId) {
    for (int32_t id = minId; id < maxId; ++id) CancelNotification(id);
}

void NotificationCenterLocal::CancelNotificationWithList(const std::vector<int32_t>& ids) {
    for (const int32_t id : ids) CancelNotification(id);
}

// Goes straight to the device without passing through CancelNotification, so the debug class logs
// one line here and none per id.
void NotificationCenterLocal::CancelAllNotifications() { device_.CancelAll(); }

void NotificationCenterLocal::CancelNotification(int32_t id) { device_.Cancel(id); }

void NotificationCenterLocal::Send(int32_t id, const std::string& title, const std::string& body,
                                   const platform::DateTime& fireTime) {
    device_.Send({id, title, body, SmallIcon, LargeIcon, fireTime, ChannelId});
}

void NotificationCenterLocal::ScheduleNotificationLocalTime(int32_t id, const std::string& title,
                                                            const std::string& body,
                                                            const platform::DateTime& fireTime) {
    // The method called, not the kind fireTime arrives with, decides how the time is labelled for
    // the device.
    Send(id, title, body, platform::DateTime::SpecifyKind(fireTime, platform::DateTimeKind::Local));
}

void NotificationCenterLocal::ScheduleNotificationUtc(int32_t id, const std::string& title, const std::string& body,
                                                      const platform::DateTime& fireTime) {
    Send(id, title, body, platform::DateTime::SpecifyKind(fireTime, platform::DateTimeKind::Utc));
}

void NotificationCenterLocalDebug::CancelAllNotifications() {
    // The class qualifier is needed: an unqualified call would dispatch back to this override and
    // recurse without end.
    NotificationCenterLocal::CancelAllNotifications();
    platform::Log::info("Cancelled all notifications.");
}

void NotificationCenterLocalDebug::CancelNotification(int32_t id) {
    NotificationCenterLocal::CancelNotification(id);
    platform::Log::info(fmt::format("Cancelled notification #{}.", id));
}

void NotificationCenterLocalDebug::ScheduleNotificationLocalTime(int32_t id, const std::string& title,
                                                                 const std::string& body,
                                                                 const platform::DateTime& fireTime) {
    NotificationCenterLocal::ScheduleNotificationLocalTime(id, title, body, fireTime);
    platform::Log::info(fmt::format("Scheduled notification #{} at {} (local time).", id, timeText(fireTime)));
}

void NotificationCenterLocalDebug::ScheduleNotificationUtc(int32_t id, const std::string& title,
                                                           const std::string& body,
                                                           const platform::DateTime& fireTime) {
    NotificationCenterLocal::ScheduleNotificationUtc(id, title, body, fireTime);
    // Prints the caller's own value, not the relabelled copy made in the base call, so the words
    // in brackets tell which clock was meant.
    platform::Log::info(fmt::format("Scheduled notification #{} at {} (UTC time).", id, timeText(fireTime)));
}

}  // namespace ombrix::notifications
