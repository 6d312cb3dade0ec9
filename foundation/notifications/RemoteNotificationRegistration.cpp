#include "foundation/notifications/RemoteNotificationRegistration.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace ombrix::notifications {

RemoteNotificationRegistration::RemoteNotificationRegistration(CloudServicesStart cloudServicesInitializer,
                                                               platform::services::PushNotifications& push)
    : _cloudServicesInitializer(std::move(cloudServicesInitializer)), push_(push) {}

void RemoteNotificationRegistration::Fail() { platform::Log::error("Failed to retrieve a push notification token."); }

void RemoteNotificationRegistration::Start() {
    if (!_cloudServicesInitializer) {
        Fail();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    _cloudServicesInitializer([this, alive](bool started) {
        if (alive.expired()) return;
        if (!started) {
            Fail();
            return;
        }
        received_ = push_.NotificationReceived().connect(
            [this](const platform::services::PushData& data) { PushNotificationReceived(data); });
        push_.RegisterForPush([this, alive](const platform::services::PushRegistration& registration) {
            if (alive.expired()) return;
            if (!registration.token) {
                Fail();
                return;
            }
            platform::Log::info("Push notification device token obtained.");
        });
    });
}

void RemoteNotificationRegistration::PushNotificationReceived(const platform::services::PushData& data) {
    platform::Log::info("Received a notification!");
    for (const auto& [key, value] : data)
        platform::Log::info(fmt::format("Notification data item: {} - {}", key, value));
}

}  // namespace ombrix::notifications
