#pragma once
// The piggy bank in the application's container, for the whole run:
//   PiggyBankConfigInstaller      the designer data of the piggies (their pictures and break
//                                 effects), before the controller that reads it;
//   PiggyBankControllerInstaller  the record's loader (started at once, unawaited), the
//                                 controller (made eagerly, so it hears every purchase from the
//                                 start) under its own class and the level flow's port, and the
//                                 coins-won holder "GameWinPiggyBankReward" shared by the level's
//                                 win step and the map's button. The saved model ("pgbk") is bound
//                                 by the data models with the player's other files.
#include "features/live_events/piggy_bank/PiggyBankData.h"
#include "platform/di/Installer.h"

namespace ombrix::features::liveevents {

class PiggyBankConfigInstaller final : public platform::Installer {
public:
    explicit PiggyBankConfigInstaller(struct PiggyBankConfig config) : PiggyBankConfig(std::move(config)) {}
    // The shipped designer data: a piggy picture per step of the shipped record, the break effects
    // of the three piggy kinds.
    static struct PiggyBankConfig ShippedConfig();
    void InstallBindings(platform::DiContainer& container) override;

    // The designer data it binds (named as the data asset's one field).
    struct PiggyBankConfig PiggyBankConfig;
};

class PiggyBankControllerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::features::liveevents
