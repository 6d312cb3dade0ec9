#pragma once
// Registers the device for push notifications once the cloud services have started, and logs
// the data of every push that arrives. A failure of the start-up or of the registration is
// logged once and leaves the game without push notifications; nothing is retried. The token
// itself never reaches the log.
#include <functional>

#include "platform/base/Event.h"
#include "platform/services/PushNotifications.h"

namespace ombrix::notifications {

class RemoteNotificationRegistration {
public:
    // Starts the cloud services (or joins their start) and calls back with whether they came up.
    using CloudServicesStart = std::function<void(std::function<void(bool started)>)>;

    RemoteNotificationRegistration(CloudServicesStart cloudServicesInitializer,
                                   platform::services::PushNotifications& push);

    // The component's start: await the cloud services, hear pushes, register the device.
    void Start();
    void PushNotificationReceived(const platform::services::PushData& data);

private:
    void Fail();

    CloudServicesStart _cloudServicesInitializer;
    platform::services::PushNotifications& push_;
    platform::Connection received_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::notifications
