#pragma once
// The win streak in the application's container, for the whole run, in this order: the record's
// loader (started at once, unawaited), the saved state ("wsdm") and its model, the schedule (made
// after the loader has read the cached or shipped record), the rules, and the analytics handler;
// each made when the container starts, and the sounds of its screens. The notification is bound
// with the other notifications; the map steps, the button and the screens belong to the map scene.
#include "platform/di/Installer.h"

namespace ombrix::features::liveevents {

class WinStreakInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::features::liveevents
