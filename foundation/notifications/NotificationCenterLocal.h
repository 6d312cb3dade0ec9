#pragma once
// The notification centre over the device's local-notification service. It posts on one
// channel ("channel_id", named after the project) and asks for the permission to post when it
// is created. NotificationCenterLocalDebug, bound for test users, also logs every schedule and
// cancel; the range and list cancels go through CancelNotification, so it logs each id.
#include <string>

#include "foundation/notifications/INotificationCenter.h"
#include "platform/services/LocalNotifications.h"

namespace ombrix::notifications {

class NotificationCenterLocal : public INotificationCenter {
public:
    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* PostPermission = "android.permission.POST_NOTIFICATIONS";

    NotificationCenterLocal(const std::string& projectName, platform::services::LocalNotifications& device);

    void CancelMultipleNotificationWithID(int32_t minId, int32_t maxId) override;
    void CancelNotificationWithList(const std::vector<int32_t>& ids) override;
    void CancelAllNotifications() override;
    void CancelNotification(int32_t id) override;
    void ScheduleNotificationLocalTime(int32_t id, const std::string& title, const std::string& body,
                                       const platform::DateTime& fireTime) override;
    void ScheduleNotificationUtc(int32_t id, const std::string& title, const std::string& body,
                                 const platform::DateTime& fireTime) override;
    std::optional<int32_t> GetLastNotificationIntentId() const override { return device_.LaunchNotificationId(); }

private:
    void Send(int32_t id, const std::string& title, const std::string& body, const platform::DateTime& fireTime);

    platform::services::LocalNotifications& device_;
};

class NotificationCenterLocalDebug final : public NotificationCenterLocal {
public:
    using NotificationCenterLocal::NotificationCenterLocal;

    void CancelAllNotifications() override;
    void CancelNotification(int32_t id) override;
    void ScheduleNotificationLocalTime(int32_t id, const std::string& title, const std::string& body,
                                       const platform::DateTime& fireTime) override;
    void ScheduleNotificationUtc(int32_t id, const std::string& title, const std::string& body,
                                 const platform::DateTime& fireTime) override;
};

}  // namespace ombrix::notifications
