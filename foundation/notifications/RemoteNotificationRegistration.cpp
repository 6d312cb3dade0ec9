/*
 * Awaits the cloud services' start-up, then connects the push handler and requests a device token.
 * Since the object may be destroyed during either wait, both continuations check a weak pointer to
 * its alive flag before going on.
 */
#include "foundation/notifications/RemoteNotificationRegistration.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace ombrix::notifications {

RemoteNotificationRegistration::RemoteNotificationRegistration(
    std::shared_ptr<utilities::common::IInitializeAsync> cloudServicesInitializer,
    platform::services::PushNotifications& push)
    : _cloudServicesInitializer(std::move(cloudServicesInitializer)), push_(push) {}

void RemoteNotificationRegistration::Fail() { platform::Log::error("Failed to retrieve a push notification token."); }

platform::Task<> RemoteNotificationRegistration::Start() {
    if (!_cloudServicesInitializer) {
        Fail();
        co_return;
    }
    // Taken before the wait and kept in the coroutine's own frame, so it can still be read after
    // the object has gone.
    const std::weak_ptr<bool> alive = alive_;
    bool started = true;
    try {
        co_await _cloudServicesInitializer->InitializeAsync();
    } catch (...) {
        started = false;
    }
    // Must precede any use of a member. It also comes before the failure check, so a destroyed
    // object's failed start-up logs nothing.
    if (alive.expired()) co_return;
    if (!started) {
        Fail();
        co_return;
    }
    Register();
}

void RemoteNotificationRegistration::Register() {
    // Connected before the registration is requested, so a push arriving while the token is
    // pending is already heard.
    received_ = push_.NotificationReceived().connect(
        [this](const platform::services::PushData& data) { PushNotificationReceived(data); });
    // Captures no this: the answer may come after destruction, and Fail can be called because it
    // is static.
    push_.RegisterForPush(
        [alive = std::weak_ptr<bool>(alive_)](const platform::services::PushRegistration& registration) {
            if (alive.expired()) return;
            if (!registration.token) {
                Fail();
                return;
            }
            platform::Log::info("Push notification device token obtained.");
        });
}

void RemoteNotificationRegistration::PushNotificationReceived(const platform::services::PushData& data) {
    platform::Log::info("Received a notification!");
    for (const auto& [key, value] : data)
        platform::Log::info(fmt::format("Notification data item: {} - {}", key, value));
}

}  // namespace ombrix::notifications
