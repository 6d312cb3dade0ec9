#pragma once
// The battle pass in the application's container, for the whole run:
//   BattlePassControllerInstaller  the record's loader (started at once, unawaited), the
//                                  designer data, the controller (made eagerly, so it hears every
//                                  purchase from the start) under its own class and the ports the
//                                  level flow, the play-on bar and the middle men ask, the saved
//                                  model ("bps", bound by the data models) under the level flow's
//                                  port, and the keys-won holder "GameWinBattlePassReward" shared
//                                  by the level's win step and the map's button.
// The purchase follow-up (BattlePassIAPHandlerInstaller) belongs to each scene that sells the
// pass, with that scene's popups; the level scene's catalogue also takes the two purchase popups
// (BattlePassLevelPopupsInstaller), the play-on form resuming the lost level.
#include "features/live_events/battle_pass/BattlePassData.h"
#include "platform/di/Installer.h"

namespace ombrix::utilities::common {
class CoroutineRunner;
}

namespace ombrix::ui::popups {
class PopupCatalog;
}

namespace ombrix::features::liveevents {

class BattlePassControllerInstaller final : public platform::Installer {
public:
    explicit BattlePassControllerInstaller(BattlePassConfig config) : config_(std::move(config)) {}
    // The shipped designer data: reminders at steps 5, 10 and 20, the chest sprites by size.
    static BattlePassConfig ShippedConfig();
    void InstallBindings(platform::DiContainer& container) override;

private:
    BattlePassConfig config_;
};

class BattlePassIAPHandlerInstaller final : public platform::Installer {
public:
    explicit BattlePassIAPHandlerInstaller(utilities::common::CoroutineRunner& runner) : runner_(runner) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    utilities::common::CoroutineRunner& runner_;
};

class BattlePassLevelPopupsInstaller final : public platform::Installer {
public:
    BattlePassLevelPopupsInstaller(ui::popups::PopupCatalog& catalog, utilities::common::CoroutineRunner& runner)
        : catalog_(catalog), runner_(runner) {}
    // Without the pass in the application's container the scene sells none.
    void InstallBindings(platform::DiContainer& container) override;

private:
    ui::popups::PopupCatalog& catalog_;
    utilities::common::CoroutineRunner& runner_;
};

}  // namespace ombrix::features::liveevents
