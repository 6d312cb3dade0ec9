#pragma once
// The campaigns' bindings of the application-wide container, all single instances:
//   RewardedCampaignSystemInstaller  the record "RewardedCampaignUnlockables" (its load started
//       as it is made, nobody awaiting it), the saved state "rcn" and the life cooldown "rbr",
//       the campaign tables and the controller, made eagerly; the controller also answers the
//       map's campaign steps and the life shop's cooldown;
//   CampaignThemeInstaller  the theme sale's designer list, the sale, its save "cte" and the
//       model the map's theme step reads.
#include "platform/di/Installer.h"

namespace ombrix::store::campaigns {

class RewardedCampaignSystemInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class CampaignThemeInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::store::campaigns
