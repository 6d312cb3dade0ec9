#pragma once
// The interstitial ads as the level flow asks them. Exactly one callback comes for a request:
// the failure at once when no ad is shown (refused by pacing, none ready), the success when a
// shown ad is dismissed, the failure when it does not display. The ads feature implements it.
#include <functional>
#include <string>

namespace ombrix::gameplay::loop {

class AdsController {
public:
    virtual ~AdsController() = default;
    // An empty unit id means the default interstitial unit.
    virtual void ShowInterstitialAds(std::function<void()> OnSuccessCallback, std::function<void()> OnFailedCallback,
                                     const std::string& adUnitId = {}, const std::string& _tag = {}) = 0;
};

}  // namespace ombrix::gameplay::loop
