#pragma once
// The game's one advertising service over the ad-mediation SDK. It starts the SDK (the extra
// parameter that turns the full-screen display delay off, then the key), keeps one interstitial
// and one rewarded ad loading or loaded, shows them by placement tag and tells the caller how a
// show ended:
// - interstitials ask the pacing rule first; a refusal or no ready ad runs the failure callback
//   inside the call, a closed ad the success callback, a display failure the failure callback;
// - rewarded ads run the claim callback when the SDK reports the reward, the claim-failed
//   callback inside the call when none is ready or later when the ad fails to display, neither
//   when the player closes the ad before its reward.
// OnAdStarted comes before every shown ad, OnAdCompleted after it closed or failed to display, and
// every closed ad (rewarded ones too) restarts the pacing timer. Loads start 3 s (interstitial)
// and 1 s (rewarded) after the SDK is up, on the loop's unscaled clock (an ad on screen stops game
// time); a failed load waits 2, 4, 8, 16, 32 and then 64 s before the next, and a success resets
// the wait. The count of shown interstitials is kept by its own listener, not here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/services/AdMediation.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::store::ads {

class ApplovinAdsController final : public gameplay::loop::AdsController {
public:
    // The SDK's own name of the display delay it adds before full-screen ads.
    static constexpr const char* DisplayDelayParameter = "fullscreen_ad_display_delay_enabled";
    static constexpr double FirstInterstitialLoadDelay = 3.0;
    static constexpr double FirstRewardedLoadDelay = 1.0;
    static constexpr double InterstitialReloadDelay = 1.0;
    // 2^6 s: the longest wait between failed loads.
    static constexpr int MaxRetryExponent = 6;

    struct Units {
        std::string sdkKey;
        std::string interstitial;
        std::string rewarded;
    };
    // The key and the default units of the build ("ads.sdkKey", "ads.interstitialUnit",
    // "ads.rewardedUnit").
    static Units UnitsFromSettings();

    ApplovinAdsController(std::shared_ptr<platform::services::AdMediationSdk> sdk,
                          std::shared_ptr<gameplay::loop::IInterstitialShowCondition> interstitialShowCondition,
                          platform::FrameTasks& tasks, Units units);
    ~ApplovinAdsController() override;
    ApplovinAdsController(const ApplovinAdsController&) = delete;
    ApplovinAdsController& operator=(const ApplovinAdsController&) = delete;

    // Starts the SDK; the task ends once the SDK reports it is up (no time-out of its own).
    platform::Task<> InitializeAsync() override;
    bool IsInitialized() const { return _isInitialized; }

    void ShowInterstitialAds(std::function<void()> OnSuccessCallback, std::function<void()> OnFailedCallback,
                             const std::string& adUnitId = {}, const std::string& _tag = {}) override;
    bool IsInterstitialAdReady(const std::string& adUnitId = {}) const;
    bool IsRewardedAdReady(const std::string& adUnitId = {}) const override;
    void ShowRewardedAds(std::function<void()> onClaimReward, std::function<void()> onClaimFail,
                         const std::string& adUnitId = {}, const std::string& _tag = {}) override;
    std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> InterstitialShowCondition() const override {
        return _interstitialShowCondition;
    }
    void LoadInterstitialAds(const std::string& adUnitId);
    void LoadRewardedAds(const std::string& adUnitId);

    // The SDK, for the mute that follows the player's sound setting.
    const std::shared_ptr<platform::services::AdMediationSdk>& sdk() const { return _sdk; }

    platform::Event<> OnInterstitialAdLoaded;

private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void TryLoadInterstitial(const std::string& adUnitId, double retryDelay);
    void TryLoadRewarded(const std::string& adUnitId, double retryDelay);
    void After(double seconds, std::function<void()> load);
    static double RetryDelay(int attempt);
    gameplay::loop::AdRevenueInfo RevenueInfoOf(const platform::services::AdInfo& info) const;
    void ClaimReward();
    void ClearEvents();

    std::shared_ptr<platform::services::AdMediationSdk> _sdk;
    std::shared_ptr<gameplay::loop::IInterstitialShowCondition> _interstitialShowCondition;
    platform::FrameTasks& tasks_;
    Units units_;
    bool _isInitialized = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool _receiveReward = false;
    std::string _rewardedVideoTag;
    std::function<void()> OnInterstitialDismissEvent;
    std::function<void()> OnInterstitialFailEvent;
    std::function<void()> OnClaimReward;
    std::function<void()> OnRewardedFail;
    std::shared_ptr<platform::TaskCompletionSource<>> started_;
    platform::Connection initialized_;
    platform::ConnectionList heard_;
    // The pending reload waits; a fired one is dropped at the next wait.
    struct Wait {
        platform::Connection timer;
        std::shared_ptr<bool> fired;
    };
    std::vector<Wait> waits_;
};

}  // namespace ombrix::store::ads
