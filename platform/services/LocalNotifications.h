#pragma once
// The device's local-notification service: a channel to post on, the user's permission, and
// notifications scheduled for a time (read as UTC or as local time) under an id that a later
// notification of the same id replaces. RecordingLocalNotifications keeps what was scheduled
// and cancelled, for tests and for a desktop game, which has no notification tray; it never
// shows anything.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"

namespace platform::services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // The platform's scale: none 0, low 2, default 3, high 4.
    int importance = 3;
};

struct LocalNotification {
    int32_t id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Kept with its kind, unconverted: the device reads it as UTC or local by the kind.
    DateTime fireTime;
    std::string channel;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void Send(const LocalNotification& notification) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    // The id of the local notification the player opened the app from, read once at start; none
    // when the app was opened otherwise (always, on a desktop).
    virtual std::optional<int32_t> LaunchNotificationId() const { return std::nullopt; }
};

class RecordingLocalNotifications final : public LocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override { requested.push_back(permission); }
    void Send(const LocalNotification& notification) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;
    std::optional<int32_t> LaunchNotificationId() const override { return launchNotificationId; }

    // Set by a test that plays a start from a tapped notification.
    std::optional<int32_t> launchNotificationId;
    // What is scheduled now, by id.
    std::map<int32_t, LocalNotification> scheduled;
    // Every id cancelled, in order.
    std::vector<int32_t> cancelled;
    std::vector<NotificationChannel> channels;
    std::vector<std::string> requested;
    std::vector<std::string> granted;
    int cancelAllCount = 0;
};

}  // namespace platform::services
