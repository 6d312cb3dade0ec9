#pragma once
// The ads service as the game below it sees it. The level flow asks for interstitials: exactly
// one callback comes for a request, the failure at once when no ad is shown (refused by pacing,
// none ready), the success when a shown ad is dismissed, the failure when it does not display.
// Rewarded ads: exactly one callback at most for a request: the claim callback when the ad pays
// out, the claim-failed callback at once when none is ready or when a shown ad does not display,
// neither when the player closes the ad before its reward.
// The sound and time bridge hears every ad start and end; the analytics hear what was shown and
// what each impression paid, and read the pacing rule in force. The ads feature implements it
// and raises the events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gameplay/integration/ports/SegmentSettingsLoad.h"
#include "platform/base/Event.h"
#include "platform/task/Task.h"

namespace ombrix::gameplay::loop {

// The mediation service's report of one paid impression.
struct AdRevenueInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    // The ad network that served the ad, and that network's placement id.
    std::string NetworkName;
    std::string NetworkPlacement;
    // The tag the game showed the ad with.
    std::string Placement;
    std::string CreativeIdentifier;
    std::string Waterfall;
    std::string CountryCode;
    // US dollars.
    double Revenue = 0;
};

class InterstitialShowPerTime;

// A pacing rule of interstitials; its settings follow the player's segment.
class IInterstitialShowCondition : public gameplay::integration::SegmentSettingsLoad {
public:
    // The version of the pacing data in use.
    virtual int32_t DataVersion() const = 0;
    // May an interstitial with this tag show now; the rule logs its reason. A rule that does not
    // say refuses.
    virtual bool ShowInterstitial(const std::string& tag) {
        (void)tag;
        return false;
    }
    // Whether interstitials are on at all for this player.
    virtual bool CanShowInterstitial() const { return false; }
    // A full-screen ad, interstitial or rewarded, has just closed.
    virtual void AdShownActions() {}
    // The rule itself when it is exactly the per-time rule; null for every other rule.
    virtual const InterstitialShowPerTime* AsShowPerTime() const { return nullptr; }
};

// The rule that paces interstitials by the gameplay time since the last one.
class InterstitialShowPerTime : public IInterstitialShowCondition {
public:
    const InterstitialShowPerTime* AsShowPerTime() const final { return this; }
    // Gameplay seconds of this level session minus those stored at the last interstitial.
    virtual float GetCalculatedAdsTime() const = 0;
};

class AdsController {
public:
    virtual ~AdsController() = default;
    // An empty unit id means the default interstitial unit.
    virtual void ShowInterstitialAds(std::function<void()> OnSuccessCallback, std::function<void()> OnFailedCallback,
                                     const std::string& adUnitId = {}, const std::string& _tag = {}) = 0;
    // Whether the rewarded unit (empty: the default one) has an ad ready; none by default.
    virtual bool IsRewardedAdReady(const std::string& adUnitId = {}) const {
        (void)adUnitId;
        return false;
    }
    virtual void ShowRewardedAds(std::function<void()> onClaimReward, std::function<void()> onClaimFail,
                                 const std::string& adUnitId = {}, const std::string& _tag = {}) {
        (void)onClaimReward;
        (void)adUnitId;
        (void)_tag;
        if (onClaimFail) onClaimFail();
    }
    // The interstitial pacing rule in force; null while none is.
    virtual std::shared_ptr<const IInterstitialShowCondition> InterstitialShowCondition() const { return nullptr; }
    // The service's start; a service with nothing to start is ready at once.
    virtual platform::Task<> InitializeAsync() { return platform::completedTask(); }

    // An interstitial or a rewarded ad starts to show.
    platform::Event<> OnAdStarted;
    // An ad was dismissed or failed to show.
    platform::Event<> OnAdCompleted;
    // The player has closed a shown ad; the count of shown interstitials is kept by a listener.
    platform::Event<> OnInterstitialAdShown;
    platform::Event<> OnRewardedAdShown;
    // A rewarded ad finished loading: buttons showing a not-ready look refresh.
    platform::Event<> OnRewardedAdLoaded;
    // The mediation service reported what an impression paid.
    platform::Event<const AdRevenueInfo&> OnInterstitialRevenuePaid;
    platform::Event<const AdRevenueInfo&> OnRewardedRevenuePaid;
};

}  // namespace ombrix::gameplay::loop
