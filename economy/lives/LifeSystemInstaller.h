#pragma once
// Binds the lives: the provider of the two inventories (the persistent one and "UIPlayerData")
// and the one LifeController, both made at the first request, the controller also under the
// ports the level flow, the lives timer and the notifications ask for. Run it in the container
// the map and the game share (the project's), with the game clock (IDateTimeNowProvider) and
// the signal bus bound there. The two life notifications are installed beside it.
#include "economy/lives/LifeController.h"
#include "foundation/data/PlayerData.h"
#include "foundation/notifications/NotificationInstallers.h"
#include "platform/di/Installer.h"

namespace ombrix::economy::lives {

class LifeSystemInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

using LocalNotificationFullLifeInstaller =
    notifications::SingleLocalNotificationInstaller<notifications::LocalNotificationFullLife,
                                                    notifications::ILifeNotificationSource,
                                                    notifications::INotificationSwitch>;
using LocalNotificationNewLifeInstaller =
    notifications::SingleLocalNotificationInstaller<notifications::LocalNotificationNewLife,
                                                    notifications::ILifeNotificationSource,
                                                    notifications::INotificationSwitch>;

}  // namespace ombrix::economy::lives
