#pragma once
// Hands the player's deep-link segment to the three settings chosen by segment (interstitial
// pacing, rewarded ads, shop rewards) and to the analytics user properties. A player who had a
// segment when the run started is served at once and later attribution reports are not heard;
// otherwise the loads wait for the attribution script's first report of deep-link values.
//
// The three loads are independent routines nobody waits for: each first waits for its settings'
// running or last load, then starts its own; a failure ends only that routine, logged.
#include <memory>

#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "gameplay/integration/ports/RewardedAdsConfigPort.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/task/Task.h"
#include "store/ShopRewardsManager.h"

namespace ombrix::services {
class AppsFlyerSdkScript;
}  // namespace ombrix::services

namespace velmora::app {

class DeepLinkMiddleMan final : public platform::IDisposable {
public:
    static constexpr const char* DeepLinkUserSegment = "DeepLinkUserSegment";
    static constexpr const char* DeepLinkCampaignSource = "DeepLinkCampaignSource";

    DeepLinkMiddleMan(std::shared_ptr<ombrix::gameplay::loop::IInterstitialShowCondition> interstitialShowCondition,
                      std::shared_ptr<ombrix::services::AppsFlyerSdkScript> appsFlyerSdkScript,
                      std::shared_ptr<ombrix::gameplay::integration::RewardedAdsRemoteConfigManager> rewardedAds,
                      std::shared_ptr<ombrix::store::ShopRewardsManager> shopRewardsManager,
                      std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> analytics);
    void Dispose() override;

private:
    void LoadSegments();

    std::shared_ptr<ombrix::gameplay::loop::IInterstitialShowCondition> _interstitialShowCondition;
    std::shared_ptr<ombrix::services::AppsFlyerSdkScript> _appsFlyerSdkScript;
    std::shared_ptr<ombrix::gameplay::integration::RewardedAdsRemoteConfigManager> _rewardedAds;
    std::shared_ptr<ombrix::store::ShopRewardsManager> _shopRewardsManager;
    std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> _analytics;
    platform::Connection deepLinkValuesSet_;
};

}  // namespace velmora::app
