#pragma once
// Binds the hard-level lists for the whole run: the shipped asset as the one HardLevelsBaseSO,
// constructed at once with the player's progress, under its own type and under the two ports
// that ask it (the level flow's and level entry's), and the popup-name variants that follow
// from it.
#include <memory>

#include "platform/content/ContentStore.h"
#include "platform/di/Installer.h"

namespace ombrix::features::challenges {

class HardLevelsInstaller final : public platform::Installer {
public:
    explicit HardLevelsInstaller(std::shared_ptr<const platform::ContentStore> assets) : assets_(std::move(assets)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<const platform::ContentStore> assets_;
};

}  // namespace ombrix::features::challenges
