/*
 * Binds the notification centre and the push registration as eager singles, and builds the
 * start-up log line of the feature installers. Each factory resolves the platform service its
 * object needs and ties that service's lifetime to the object through a custom deleter.
 */
#include "foundation/notifications/NotificationInstallers.h"

#include <type_traits>

#include "foundation/data/CoreDataModel.h"
#include "foundation/notifications/NotificationCenterLocal.h"
#include "foundation/notifications/RemoteNotificationRegistration.h"
#include "platform/base/Log.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PushNotifications.h"

namespace ombrix::notifications {

void detail::logStarted(const std::string& feature, const std::vector<int32_t>& ids) {
    std::string line = feature + " | started: notification";
    // Only the first id goes without a comma: 7 and 9 give "notification #7, #9 on pause", and an
    // empty list gives "notification on pause".
    for (size_t i = 0; i < ids.size(); ++i) line += (i ? ", #" : " #") + std::to_string(ids[i]);
    platform::Log::info(line + " on pause");
}

namespace {

template <class Centre>
void bindCentre(platform::DiContainer& container, const std::string& projectName) {
    container.bindFactory<Centre>(
        [projectName](platform::DiContainer& owner) {
            auto device = owner.resolve<platform::services::LocalNotifications>();
            // The centre keeps only a reference to the device service, so the deleter holds a
            // shared pointer to it until the centre has been deleted.
            return std::shared_ptr<Centre>(new Centre(projectName, *device), [device](Centre* made) { delete made; });
        },
        detail::eagerSingle());
    // The plain centre is already bound under this class, so an alias would point to itself; only
    // a derived centre needs one.
    if constexpr (!std::is_same_v<Centre, NotificationCenterLocal>)
        container.bindAlias<NotificationCenterLocal, Centre>();
    container.bindAlias<INotificationCenter, Centre>();
}

}  // namespace

void NotificationCenterLocalInstaller::InstallBindings(platform::DiContainer& container) {
    if (progress_.isTestUser())
        bindCentre<NotificationCenterLocalDebug>(container, projectName);
    else
        bindCentre<NotificationCenterLocal>(container, projectName);
}

void RemoteNotificationRegistrationInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<RemoteNotificationRegistration>(
        [](platform::DiContainer& owner) {
            // This may come back null, which Start handles by logging the failure and ending; the
            // push service, in contrast, is resolved as required.
            auto cloud = owner.tryResolve<utilities::common::IInitializeAsync>(
                RemoteNotificationRegistration::CloudServicesInitializerId);
            auto push = owner.resolve<platform::services::PushNotifications>();
            std::shared_ptr<RemoteNotificationRegistration> made(
                new RemoteNotificationRegistration(std::move(cloud), *push),
                [push](RemoteNotificationRegistration* registration) { delete registration; });
            // A component starts as soon as it exists; the task never fails, so nobody awaits it.
            made->Start();
            return made;
        },
        detail::eagerSingle());
}

}  // namespace ombrix::notifications
