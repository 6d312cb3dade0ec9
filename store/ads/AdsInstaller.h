#pragma once
// The advertising bindings of the application-wide container: the SDK (as the device gives it),
// the pacing record and rule (tags "GameWin" and "GameLose"), the rewarded-ads record and its
// segment manager, the shown-interstitial count ("isw") and the advertising service, which starts
// the SDK as it is made, with nobody awaiting it.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/services/AdMediation.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::store::ads {

class AdsInstaller final : public platform::Installer {
public:
    AdsInstaller(platform::FrameTasks& tasks, std::shared_ptr<platform::services::LocalAdMediation> sdk)
        : tasks_(tasks), sdk_(std::move(sdk)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
    std::shared_ptr<platform::services::LocalAdMediation> sdk_;
};

// The rewarded placements' records ("RewardedAdPrePlay" with the designer's list of pre-level
// pieces, "RewardedAdPlayOn", "RewardedAdLifeShop"), their three watch counts ("rapo", "rapp",
// "ral", bound by id) and the placements built on them.
class RewardedAdsInstaller final : public platform::Installer {
public:
    // The shipped designer list of the pieces a pre-level ad may grant.
    static constexpr const char* PrePlayRewardsResource = "RewardedAdPrePlayRewards";
    void InstallBindings(platform::DiContainer& container) override;
};

// The pacing rule's own installer: the ads' installer binds the rule with the service, so this one
// has nothing left to bind; it stays so that a scene listing it composes as before.
class InterstitialShowPerTimeInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override { (void)container; }
};

}  // namespace ombrix::store::ads
