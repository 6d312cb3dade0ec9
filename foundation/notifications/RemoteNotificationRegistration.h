#pragma once
// Registers the device for push notifications once the cloud services have started, and logs
// the data of every push that arrives. A failure of the start-up or of the registration is
// logged once and leaves the game without push notifications; nothing is retried. The token
// itself never reaches the log.
#include <memory>

#include "foundation/async/IInitializeAsync.h"
#include "platform/base/Event.h"
#include "platform/services/PushNotifications.h"
#include "platform/task/Task.h"

namespace ombrix::notifications {

class RemoteNotificationRegistration {
public:
    // The cloud services' start-up service is bound under its class name.
    static constexpr const char* CloudServicesInitializerId = "CloudServicesInitializer";

    RemoteNotificationRegistration(std::shared_ptr<utilities::common::IInitializeAsync> cloudServicesInitializer,
                                   platform::services::PushNotifications& push);

    // The component's start: await the cloud services, hear pushes, register the device. The
    // task ends when the registration has been asked for (or the start failed); it never fails.
    platform::Task<> Start();
    void PushNotificationReceived(const platform::services::PushData& data);

private:
    static void Fail();
    void Register();

    std::shared_ptr<utilities::common::IInitializeAsync> _cloudServicesInitializer;
    platform::services::PushNotifications& push_;
    platform::Connection received_;
    // Lets a start still waiting for the cloud services see that this object has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::notifications
