/*
 * Maps the rewarded-ad record to JSON fields and serves the block chosen for the player's segment.
 * The loader gets two callbacks, one that loads the record and one that exposes its list of
 * blocks, and the header's getters read the result through CurrentData.
 */
#include "store/ads/RewardedAdsRemoteConfigManager.h"

#include <stdexcept>
#include <utility>

namespace ombrix::store::ads {

const platform::JsonFields<RewardedAdsWithDeeplink>& RewardedAdsWithDeeplink::jsonFields() {
    static const auto table = platform::JsonFields<RewardedAdsWithDeeplink>()
                                  .field("DeepLinkLabel", &RewardedAdsWithDeeplink::DeepLinkLabel)
                                  .field("PrePlayCanClose", &RewardedAdsWithDeeplink::PrePlayCanClose)
                                  .field("GameWinRewardedType", &RewardedAdsWithDeeplink::GameWinRewardedType)
                                  .field("RewardedMultiplies", &RewardedAdsWithDeeplink::RewardedMultiplies)
                                  .field("PlayOnRewardedActive", &RewardedAdsWithDeeplink::PlayOnRewardedActive);
    return table;
}

const platform::JsonFields<RewardedAdsData>& RewardedAdsData::jsonFields() {
    static const auto table = platform::JsonFields<RewardedAdsData>()
                                  .field("version", &RewardedAdsData::versionValue)
                                  .field("RewardedAdsWithDeepLinks", &RewardedAdsData::RewardedAdsWithDeepLinks);
    return table;
}

RewardedAdsRemoteConfigManager::RewardedAdsRemoteConfigManager(
    std::shared_ptr<RewardedAdsDataInitializer> dataInitializer, std::shared_ptr<config::IRemoteConfig> remoteConfig)
    : _dataInitializer(std::move(dataInitializer)),
      loader_(
          "Rewarded ads deeplink  ", [this] { return _dataInitializer->InitializeAsync(); },
          [this]() -> const std::vector<RewardedAdsWithDeeplink>* {
              // Without a record the loader gets null, not an empty list. The pointer aims into
              // the record itself, so it is good only while that record stays in place.
              const auto& record = _dataInitializer->CurrentData();
              return record ? &record->RewardedAdsWithDeepLinks : nullptr;
          },
          std::move(remoteConfig)) {
    // Must come before Start, because both callbacks use the initializer without testing it.
    if (!_dataInitializer) throw std::invalid_argument("RewardedAdsRemoteConfigManager needs its record");
    loader_.Start();
}

const RewardedAdsWithDeeplink& RewardedAdsRemoteConfigManager::CurrentData() const {
    // Default-built, so the bar may be closed while the other settings are off or empty. Being
    // static, it can be returned by reference.
    static const RewardedAdsWithDeeplink empty;
    const auto& block = loader_.current();
    return block ? *block : empty;
}

}  // namespace ombrix::store::ads
