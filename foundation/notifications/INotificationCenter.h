#pragma once
// The game's door to the device's local notifications: schedule one under an id (a later one of
// the same id replaces it) for a time read as UTC or as local time, and cancel by id, by a range
// of ids, by a list, or all; and the id of the notification the app was opened from, if any.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"

namespace ombrix::notifications {

class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelNotification(int32_t id) = 0;
    // Every id from minId up to but not including maxId.
    virtual void CancelMultipleNotificationWithID(int32_t minId, int32_t maxId) = 0;
    virtual void CancelNotificationWithList(const std::vector<int32_t>& ids) = 0;
    virtual void ScheduleNotificationLocalTime(int32_t id, const std::string& title, const std::string& body,
                                               const platform::DateTime& fireTime) = 0;
    virtual void ScheduleNotificationUtc(int32_t id, const std::string& title, const std::string& body,
                                         const platform::DateTime& fireTime) = 0;
    // The notification that opened the app this run; none when it was opened otherwise.
    virtual std::optional<int32_t> GetLastNotificationIntentId() const { return std::nullopt; }
};

}  // namespace ombrix::notifications
