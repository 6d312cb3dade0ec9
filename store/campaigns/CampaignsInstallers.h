#pragma once
// The campaigns' bindings of the application-wide container, all single instances:
//   RewardedCampaignSystemInstaller  the record "RewardedCampaignUnlockables" (its load started
//       as it is made, nobody awaiting it), the saved state "rcn" and the life cooldown "rbr",
//       the campaign tables and the controller, made eagerly; the controller also answers the
//       map's campaign steps and the life shop's cooldown;
//   CampaignThemeInstaller  the theme sale's designer list, the sale, its save "cte" and the
//       model the map's theme step reads;
//   RemoveAdsInitializerInstaller  the record "RemoveAds" (cache "removeads", its load started as
//       it is made), the remove-ads service the win list asks, the campaign's save "rva" and its
//       model, all made eagerly; after the store and the ads, whose events and count it follows;
//   RemoveAdsCampaignInstaller  the campaign's designer list and its stage controller.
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

class RemoveAdsInitializerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class RemoveAdsCampaignInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::store::campaigns
