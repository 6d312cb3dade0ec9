/*
 * Registers the advertising objects with the dependency container through two installers.
 * AdsInstaller supplies the SDK, the pacing rule, the remote settings and the ads service;
 * RewardedAdsInstaller builds the placements, which resolve that service and those settings from
 * the container they are handed. The factory lambdas capture at most the SDK and the task loop,
 * never the installer itself.
 */
#include "store/ads/AdsInstaller.h"

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/config/ConfigRecordFiles.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "store/ads/AdSoundControllerFromPlayerSettings.h"
#include "store/ads/ApplovinAdsController.h"
#include "store/ads/InterstitialShowPerTime.h"
#include "store/ads/InterstitialShownModel.h"
#include "store/ads/RewardedAdsRemoteConfigManager.h"
#include "store/ads/RewardedPlacements.h"

namespace ombrix::store::ads {

namespace {

// The empty id in front makes a binding found by its type alone; BindWatchCount puts a model id in
// the same place.
constexpr platform::BindOptions EagerSingle() {
    return platform::BindOptions{{}, platform::BindLifetime::Single, true};
}

}  // namespace

void AdsInstaller::InstallBindings(platform::DiContainer& container) {
    namespace loop = gameplay::loop;
    container.bindInstance<platform::RewardedAdSdk>(sdk_->rewarded());
    container.bindInstance<platform::services::AdMediationSdk>(sdk_);
    config::BindConfigRecord<InterstitialShowPerDataInitializer>(container,
                                                                 config::ConfigRecordRows::InterstitialShowPer);
    // Bound under its own class because the ads service factory below resolves it by that class;
    // the alias after it serves code that knows just the interface.
    container.bindFactory<InterstitialShowPerTime>(
        [](platform::DiContainer& owner) {
            return std::make_shared<InterstitialShowPerTime>(
                owner.resolve<data::PlayerData>(), owner.resolve<data::CoreDataModel>(),
                owner.resolve<InterstitialShowPerDataInitializer>(),
                owner.resolve<utilities::common::GamePlaySessionTimeSpentCounter>(),
                config::RemoteConfigOrUnfetched(owner), InterstitialShowPerTime::GameWinTag,
                InterstitialShowPerTime::GameLoseTag);
        },
        EagerSingle());
    container.bindAlias<loop::IInterstitialShowCondition, InterstitialShowPerTime>();
    config::BindConfigRecord<RewardedAdsDataInitializer>(container, config::ConfigRecordRows::RewardedAds);
    container.bindFactory<RewardedAdsRemoteConfigManager>(
        [](platform::DiContainer& owner) {
            return std::make_shared<RewardedAdsRemoteConfigManager>(owner.resolve<RewardedAdsDataInitializer>(),
                                                                    config::RemoteConfigOrUnfetched(owner));
        },
        EagerSingle());
    container.bindAlias<gameplay::integration::RewardedAdsRemoteConfigManager, RewardedAdsRemoteConfigManager>();
    container.bindFactory<InterstitialShownDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<InterstitialShownDataProvider>(); }, EagerSingle());
    container.bindFactory<loop::InterstitialShownModel>([](platform::DiContainer& owner) {
        return std::make_shared<InterstitialShownModel>(owner.resolve<InterstitialShownDataProvider>()->Model);
    });
    // The local reference lets the lambda reach the loop without capturing this, so the factory
    // does not depend on the installer's lifetime. The FrameTasks object itself must outlive the
    // ads service, which keeps a reference to it for its reload waits.
    auto& tasks = tasks_;
    container.bindFactory<ApplovinAdsController>(
        [&tasks, sdk = sdk_](platform::DiContainer& owner) {
            auto made = std::make_shared<ApplovinAdsController>(sdk, owner.resolve<InterstitialShowPerTime>(), tasks,
                                                                ApplovinAdsController::UnitsFromSettings());
            // The returned task is handed over and not awaited, so making the service does not
            // wait for the SDK. Code that needs to know when the SDK is up can call
            // InitializeAsync again and gets the same task.
            utilities::common::extensions::async::TaskExtensions::FireAndForget(made->InitializeAsync());
            return made;
        },
        EagerSingle());
    container.bindAlias<loop::AdsController, ApplovinAdsController>();
    container.bindFactory<AdSoundControllerFromPlayerSettings>(
        [sdk = sdk_](platform::DiContainer& owner) {
            // The settings may be absent: tryResolve then gives null, and the controller logs an
            // error and leaves the mute state alone.
            return std::make_shared<AdSoundControllerFromPlayerSettings>(sdk,
                                                                         owner.tryResolve<data::SettingsDataModel>());
        },
        EagerSingle());
}

namespace {

// Gives the list that goes into the pre-play record binding, and never null. A resource that is
// missing or does not parse is logged and the list goes back as it stands, so installation carries
// on.
std::shared_ptr<qa::PreGamePlayObjects> ShippedPrePlayRewards() {
    auto rewards = std::make_shared<qa::PreGamePlayObjects>();
    const auto text = config::ConfigRecordFiles::ReadResource(RewardedAdsInstaller::PrePlayRewardsResource);
    if (!text || !platform::fromJsonText(*text, *rewards))
        platform::Log::error(std::string("RewardedAdsInstaller | the pre-level rewards list ") +
                             RewardedAdsInstaller::PrePlayRewardsResource + " cannot be read");
    return rewards;
}

// Binds one watch counter as a pair: a provider found by its class, and that provider's Model
// found by id. The models share the type RewardedAdDataModel, so the id is what tells them apart:
// asking with RewardedAdModelIds::PlayOn reaches the Model of RewardedAdDataProviderPlayOn.
template <class Provider>
void BindWatchCount(platform::DiContainer& container, const char* modelId) {
    container.bindFactory<Provider>([](platform::DiContainer&) { return std::make_shared<Provider>(); }, EagerSingle());
    container.bindFactory<RewardedAdDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<Provider>()->Model; },
        platform::BindOptions{modelId, platform::BindLifetime::Single, true});
}

}  // namespace

void RewardedAdsInstaller::InstallBindings(platform::DiContainer& container) {
    namespace rows = config::ConfigRecordRows;
    // The shipped list is read here, while binding, so an unreadable resource shows in the log at
    // installation and not at the first offer.
    config::BindConfigRecord<RewardedAdPrePlayInitializer>(container, rows::RewardedAdPrePlay, ShippedPrePlayRewards());
    config::BindConfigRecord<RewardedAdPlayOnInitializer>(container, rows::RewardedAdPlayOn);
    config::BindConfigRecord<RewardedAdLifeShopInitializer>(container, rows::RewardedAdLifeShop);
    BindWatchCount<RewardedAdDataProviderLifeShop>(container, RewardedAdModelIds::LifeShop);
    BindWatchCount<RewardedAdDataProviderPlayOn>(container, RewardedAdModelIds::PlayOn);
    BindWatchCount<RewardedAdDataProviderPrePlay>(container, RewardedAdModelIds::PrePlay);
    // Analytics and the ads service come through tryResolve, so this placement can be made in a
    // container that has neither; the coin, campaign and play-on placements below require the
    // service.
    container.bindFactory<RewardedAdPrePlay>([](platform::DiContainer& owner) {
        return std::make_shared<RewardedAdPrePlay>(
            owner.resolve<RewardedAdPrePlayInitializer>(),
            owner.tryResolve<systems::analytics::analyticsevent::IAnalyticsEvent>(
                systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId),
            owner.tryResolve<gameplay::loop::AdsController>());
    });
    container.bindAlias<gameplay::loop::RewardedAdPrePlay, RewardedAdPrePlay>();
    // The id must match the BindWatchCount call above; another one would give the shop record a
    // different placement's counter.
    container.bindFactory<RewardedAdLifeShopRecord>([](platform::DiContainer& owner) {
        return std::make_shared<RewardedAdLifeShopRecord>(
            owner.resolve<RewardedAdLifeShopInitializer>(),
            owner.resolve<RewardedAdDataModel>(RewardedAdModelIds::LifeShop));
    });
    container.bindAlias<economy::lives::IRewardedAdLifeShopRecord, RewardedAdLifeShopRecord>();
    // The win's rewarded multiplier and coin offer live with the run; each game scene hands the
    // placement the rewards list of its own win.
    container.bindFactory<gameplay::integration::GameWinRewardedManager>([](platform::DiContainer& owner) {
        // Declared as the shared base so that it can hold either the remote settings or the local
        // offer. When no remote settings are bound, the local offer steps in and the manager still
        // gets a non-null object.
        std::shared_ptr<gameplay::integration::RewardedAdsRemoteConfigManager> settings =
            owner.tryResolve<gameplay::integration::RewardedAdsRemoteConfigManager>();
        if (!settings) settings = std::make_shared<gameplay::loop::LocalRewardedOffer>();
        return std::make_shared<gameplay::integration::GameWinRewardedManager>(std::move(settings));
    });
    // The rewarded manager resolved here comes from the factory just above, so the coin offer
    // follows whichever settings that factory chose.
    container.bindFactory<RewardedAdGameWinCoin>([](platform::DiContainer& owner) {
        return std::make_shared<RewardedAdGameWinCoin>(
            owner.tryResolve<systems::analytics::analyticsevent::IAnalyticsEvent>(
                systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId),
            owner.resolve<gameplay::loop::AdsController>(), owner.resolve<utilities::common::IDateTimeNowProvider>(),
            owner.resolve<data::PlayerData>(), nullptr, owner.resolve<gameplay::integration::GameWinRewardedManager>(),
            owner.tryResolve<platform::SignalBus>());
    });
    // The campaign's own placement; the campaign popup's watch button plays its ad itself.
    container.bindFactory<RewardedAdCampaign>([](platform::DiContainer& owner) {
        return std::make_shared<RewardedAdCampaign>(owner.resolve<gameplay::loop::AdsController>(),
                                                    owner.resolve<utilities::common::IDateTimeNowProvider>(),
                                                    owner.tryResolve<platform::SignalBus>());
    });
    container.bindFactory<RewardedAdPlayOnStep1>([](platform::DiContainer& owner) {
        return std::make_shared<RewardedAdPlayOnStep1>(
            owner.resolve<RewardedAdDataModel>(RewardedAdModelIds::PlayOn),
            owner.resolve<gameplay::loop::AdsController>(), owner.resolve<utilities::common::IDateTimeNowProvider>(),
            owner.tryResolve<platform::SignalBus>(), owner.resolve<RewardedAdPlayOnInitializer>());
    });
}

}  // namespace ombrix::store::ads
