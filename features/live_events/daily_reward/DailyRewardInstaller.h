#pragma once
// Binds the daily reward's services for the whole run, in the application's container, each made
// when the container starts, in this order: the record's loader (its load started, awaited by
// nobody), the manager, the consumable-data handler, the streak controller, the big-package
// controller, the event handler, the time controller, the analytics handler and the model's
// provider, with the model itself. The day window and the streak are thus evaluated once per
// start of the game. Needs the game clock, the signal bus, the core and tutorial models, the
// tutorial schedule and the player's inventory bound before it.
#include "platform/di/Installer.h"

namespace ombrix::features::liveevents::dailyreward {

class DailyRewardInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::features::liveevents::dailyreward
