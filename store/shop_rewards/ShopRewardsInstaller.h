#pragma once
// The shop rewards track in the application-wide container: the record "ShopRewards" (cache "sr",
// its load started as it is made, nobody awaiting it), the saved state "srdm" and its model, and
// the track itself, which the deep-link bridge reloads with the player's segment; all made eagerly.
#include "platform/di/Installer.h"

namespace ombrix::store::shoprewards {

class ShopRewardsInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::store::shoprewards
