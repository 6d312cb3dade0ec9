#pragma once
// The weekly level unlock of the whole run: its record's loader ("lvlck" cache,
// "LevelUnlockConfig" key, shipped resource "levelUnlockConfig"), made and started when the
// application container is built; the unlock manager, made when first asked for on the game
// clock the network systems bound (the device clock, never network time, without one), which
// level entry asks as its gate; and the level-number validator, also made on first use.
#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
}

namespace velmora::app {

class LevelUnlockerInstaller final : public platform::Installer {
public:
    explicit LevelUnlockerInstaller(platform::FrameTasks& tasks) : tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
};

}  // namespace velmora::app
