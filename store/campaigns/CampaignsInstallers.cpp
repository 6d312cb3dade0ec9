/*
 * Registers the campaign services with the container, one installer each for the rewarded
 * campaigns, the theme sale, ad removal and the ad-removal campaign. The factories run later than
 * the installer and resolve their dependencies from the container they are given. Saved state
 * follows one pattern: a provider is bound, and the model binding returns that provider's Model,
 * so users of either work on the same data. Aliases then expose the concrete objects under the
 * interfaces other modules ask for. RemoveAdsCampaignInstaller resolves the RemoveAdsDataModel
 * bound by RemoveAdsInitializerInstaller, so it needs that binding to be available.
 */
#include "store/campaigns/CampaignsInstallers.h"

#include <memory>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/common/GameplayDurationCounter.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "store/campaigns/CampaignTheme.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "store/campaigns/RewardedCampaignSystem.h"

namespace ombrix::store::campaigns {

namespace {

// The two option sets share the single lifetime and differ only in the last flag, which asks for
// creation up front here and leaves it to the first resolve in the other.
constexpr platform::BindOptions CampaignEager() {
    return platform::BindOptions{{}, platform::BindLifetime::Single, true};
}
constexpr platform::BindOptions CampaignOnFirstUse() {
    return platform::BindOptions{{}, platform::BindLifetime::Single, false};
}

// The device's own clock: the campaign of the day follows what the player's device shows.
std::shared_ptr<const utilities::common::IDateTimeNowProvider> DeviceClock() {
    // A function-local static is built once, on the first call, so the services given this clock
    // share one instance.
    static const auto device = std::make_shared<const utilities::common::DefaultDateTimeNowProvider>();
    return device;
}

}  // namespace

void RewardedCampaignSystemInstaller::InstallBindings(platform::DiContainer& container) {
    config::BindConfigRecord<RewardedCampaignUnlockablesInitializer>(
        container, config::ConfigRecordRows::RewardedCampaignUnlockables);
    container.bindFactory<RewardedCampaignDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<RewardedCampaignDataProvider>(); }, CampaignEager());
    // Hands out the provider's own Model instead of making a new one; a separate model would leave
    // provider and users with different state.
    container.bindFactory<RewardedCampaignDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<RewardedCampaignDataProvider>()->Model; },
        CampaignOnFirstUse());
    container.bindFactory<RewardedBannerDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<RewardedBannerDataProvider>(); }, CampaignEager());
    container.bindFactory<RewardedBannerDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<RewardedBannerDataProvider>()->Model; },
        CampaignOnFirstUse());
    container.bindFactory<RewardedCampaignUnlockablesSystem>(
        [](platform::DiContainer& owner) {
            // Resolves the same RewardedCampaignDataModel that the controller receives below, so
            // unlock state and campaign state meet in one object.
            return std::make_shared<RewardedCampaignUnlockablesSystem>(
                owner.resolve<RewardedCampaignUnlockablesInitializer>(), owner.resolve<RewardedCampaignDataModel>(),
                DefaultRewardedCampaignDataHolder::Load(), DeviceClock());
        },
        CampaignEager());
    container.bindFactory<RewardedCampaignSystemController>(
        [](platform::DiContainer& owner) {
            namespace ev = systems::analytics::analyticsevent;
            // Services bound through `resolve` are required, while those fetched with `tryResolve`
            // are optional and may be absent. A new dependency has to be put in the right group,
            // because the controller must cope without anything from the second.
            RewardedCampaignSystemController::Services services;
            services.rewardedCampaignDataModel = owner.resolve<RewardedCampaignDataModel>();
            services.rewardedBannerDataModel = owner.resolve<RewardedBannerDataModel>();
            services.unlockables = owner.resolve<RewardedCampaignUnlockablesSystem>();
            services.signalBus = owner.tryResolve<platform::SignalBus>();
            services.playerData = owner.resolve<data::PlayerData>();
            services.adsController = owner.tryResolve<gameplay::loop::AdsController>();
            services.coreDataModel = owner.tryResolve<data::CoreDataModel>();
            // Looked up by id as well as by type, to pick one particular binding of the analytics
            // interface.
            services.appsFlyerAnalytics = owner.tryResolve<ev::IAnalyticsEvent>(ev::AppsFlyerAnalyticsEventId);
            services.connection = owner.tryResolve<utilities::connectivity::INetworkConnectionChecker>();
            // Passed as a function rather than a number, so each call reads the count stored at
            // that time. It gives 0 when no count has been saved.
            services.sessionCount = [] {
                return platform::PlayerPrefs::GetInt(utilities::common::GameplayDurationCounter::SessionCountKey, 0);
            };
            services.deviceClock = DeviceClock();
            // The container's clock, kept apart from the device clock above; swapping the two
            // would change which time source the controller uses for each purpose.
            services.gameClock = owner.resolve<utilities::common::IDateTimeNowProvider>();
            return std::make_shared<RewardedCampaignSystemController>(std::move(services));
        },
        CampaignEager());
    // Both interfaces lead to the one controller, so the map and the lives code see the same
    // campaign state.
    container.bindAlias<map::sequence::IRewardedCampaignSystem, RewardedCampaignSystemController>();
    container.bindAlias<economy::lives::ILifeBannerCampaign, RewardedCampaignSystemController>();
}

void CampaignThemeInstaller::InstallBindings(platform::DiContainer& container) {
    // Load runs during installation, so the campaign list is ready before any factory asks for it.
    container.bindInstance<CampaignThemeDataSO>(CampaignThemeDataSO::Load());
    container.bindFactory<CampaignThemeDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<CampaignThemeDataProvider>(); }, CampaignEager());
    // Unlike the rewarded models, this one is also created up front.
    container.bindFactory<CampaignThemeDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<CampaignThemeDataProvider>()->Model; },
        CampaignEager());
    container.bindAlias<map::sequence::ICampaignThemeDataModel, CampaignThemeDataModel>();
    container.bindFactory<CampaignTheme>(
        [](platform::DiContainer& owner) {
            // The store is the only optional dependency here. The sale gets both the container's
            // clock and the device clock, in that order.
            return std::make_shared<CampaignTheme>(
                owner.resolve<data::CoreDataModel>(), owner.resolve<CampaignThemeDataModel>(),
                owner.tryResolve<IAPStore>(), owner.resolve<CampaignThemeDataSO>(),
                owner.resolve<utilities::common::IDateTimeNowProvider>(), DeviceClock());
        },
        CampaignEager());
}

void RemoveAdsInitializerInstaller::InstallBindings(platform::DiContainer& container) {
    config::BindConfigRecord<RemoveAdsInitializer>(container, config::ConfigRecordRows::RemoveAds);
    container.bindFactory<RemoveAds>(
        [](platform::DiContainer& owner) {
            // Only the store may be missing; the other three have to be bound by the time this
            // factory runs.
            return std::make_shared<RemoveAds>(owner.resolve<data::PlayerData>(),
                                               owner.resolve<gameplay::loop::InterstitialShownModel>(),
                                               owner.resolve<RemoveAdsInitializer>(), owner.tryResolve<IAPStore>());
        },
        CampaignEager());
    // The alias target is this namespace's RemoveAds, while the first name is a different type in
    // gameplay::loop. The qualification keeps the two apart, and the same holds for
    // RemoveAdsDataModel below.
    container.bindAlias<gameplay::loop::RemoveAds, RemoveAds>();
    container.bindFactory<RemoveAdsDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<RemoveAdsDataProvider>(); }, CampaignEager());
    container.bindFactory<RemoveAdsDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<RemoveAdsDataProvider>()->Model; }, CampaignEager());
    container.bindAlias<gameplay::loop::RemoveAdsDataModel, RemoveAdsDataModel>();
}

void RemoveAdsCampaignInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindInstance<RemoveAdsCampaignData>(RemoveAdsCampaignData::Load());
    container.bindFactory<RemoveAdsCampaignController>(
        [](platform::DiContainer& owner) {
            // Takes the shared RemoveAdsDataModel, so the campaign and the ad-removal code read
            // the same saved state. The clocks come in the same order as for the theme sale: the
            // container's first, then the device's.
            return std::make_shared<RemoveAdsCampaignController>(
                owner.resolve<data::CoreDataModel>(), owner.resolve<RemoveAdsDataModel>(),
                owner.resolve<utilities::common::IDateTimeNowProvider>(), DeviceClock());
        },
        CampaignEager());
}

}  // namespace ombrix::store::campaigns
