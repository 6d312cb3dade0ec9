#pragma once
// The rewarded-ad switches of the player's segment (record "RewardedAdsData"): whether the
// pre-level bar may be closed, the win screen's rewarded option (1 a button beside the coins, 2
// the multiplier bar, else none), the bar's multipliers and whether the play-on bar offers
// rewarded ads. Until the first load has settled every switch is off.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "gameplay/integration/ports/RewardedAdsConfigPort.h"
#include "platform/json/JsonFields.h"
#include "store/ads/SegmentBlockLoader.h"

namespace ombrix::store::ads {

struct RewardedAdsWithDeeplink {
    std::string DeepLinkLabel;
    // A block that does not say lets the player close the bar: it must never trap the player.
    bool PrePlayCanClose = true;
    int32_t GameWinRewardedType = 0;
    std::vector<float> RewardedMultiplies;
    bool PlayOnRewardedActive = false;
    static const platform::JsonFields<RewardedAdsWithDeeplink>& jsonFields();
};

struct RewardedAdsData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Ads.RewardedAdsData";
    int32_t versionValue = 0;
    std::vector<RewardedAdsWithDeeplink> RewardedAdsWithDeepLinks;
    int version() const override { return versionValue; }
    static const platform::JsonFields<RewardedAdsData>& jsonFields();
};

class RewardedAdsDataInitializer final : public config::RemoteServiceDataInitializer<RewardedAdsData> {
public:
    RewardedAdsDataInitializer(platform::FrameTasks& timers, config::PathData pathData,
                               std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class RewardedAdsRemoteConfigManager final : public gameplay::integration::RewardedAdsRemoteConfigManager {
public:
    RewardedAdsRemoteConfigManager(std::shared_ptr<RewardedAdsDataInitializer> dataInitializer,
                                   std::shared_ptr<config::IRemoteConfig> remoteConfig);

    platform::Task<> InitializeTask() const override { return loader_.InitializeTask(); }
    platform::Task<> LoadData(const std::string& label) override { return loader_.LoadData(label); }
    // The block in force; the empty block while none is.
    const RewardedAdsWithDeeplink& CurrentData() const;

    int32_t GameWinRewardedType() const override { return CurrentData().GameWinRewardedType; }
    std::vector<float> RewardedMultiplies() const override { return CurrentData().RewardedMultiplies; }
    bool PrePlayCanClose() const override { return CurrentData().PrePlayCanClose; }
    bool PlayOnRewardedActive() const { return CurrentData().PlayOnRewardedActive; }

private:
    std::shared_ptr<RewardedAdsDataInitializer> _dataInitializer;
    SegmentBlockLoader<RewardedAdsWithDeeplink> loader_;
};

}  // namespace ombrix::store::ads
