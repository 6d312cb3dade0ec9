#pragma once
// The endless treasure in the application's container, for the whole run (every service a single
// instance made at once; the saved model "etdm" is bound by the data models with the player's
// other files):
//   EndlessTreasureLiveEventInstaller        the live-event list under the id
//                                            "EndlessTreasureLiveEventProvider" (its loading
//                                            started unawaited), then its reader
//   EndlessTreasureInstaller                 the schedule and chain
//   EndlessTreasureSystemControllerInstaller the rules and the analytics handler, and the
//                                            rewarded placement RewardedAdTreasure (made when
//                                            first asked for)
#include "platform/di/Installer.h"

namespace ombrix::features::liveevents {

class EndlessTreasureLiveEventInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class EndlessTreasureInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class EndlessTreasureSystemControllerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::features::liveevents
