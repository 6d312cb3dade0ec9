#pragma once
// The interstitial ads as the level flow asks them. Exactly one callback comes for a request:
// the failure at once when no ad is shown (refused by pacing, none ready), the success when a
// shown ad is dismissed, the failure when it does not display. The ads feature implements it
// and raises the three events around every ad it shows.
#include <functional>
#include <string>

#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

class AdsController {
public:
    virtual ~AdsController() = default;
    // An empty unit id means the default interstitial unit.
    virtual void ShowInterstitialAds(std::function<void()> OnSuccessCallback, std::function<void()> OnFailedCallback,
                                     const std::string& adUnitId = {}, const std::string& _tag = {}) = 0;

    // An interstitial or a rewarded ad starts to show.
    platform::Event<> OnAdStarted;
    // An ad was dismissed or failed to show.
    platform::Event<> OnAdCompleted;
    // An interstitial was dismissed; the count of shown interstitials is kept by its listener.
    platform::Event<> OnInterstitialAdShown;
};

}  // namespace ombrix::gameplay::loop
