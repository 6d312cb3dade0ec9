/*
 * Tracks the schedule by id and the history of cancellations in plain containers, so a caller can
 * inspect both.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>

namespace platform::services {

bool RecordingLocalNotifications::HasPermission(const std::string& permission) const {
    return std::find(granted.begin(), granted.end(), permission) != granted.end();
}

void RecordingLocalNotifications::Send(const LocalNotification& notification) {
    scheduled[notification.id] = notification;
}

void RecordingLocalNotifications::Cancel(int32_t id) {
    // Recorded even when nothing is scheduled under the id; the erase then does nothing.
    cancelled.push_back(id);
    scheduled.erase(id);
}

void RecordingLocalNotifications::CancelAll() {
    ++cancelAllCount;
    scheduled.clear();
}

}  // namespace platform::services
