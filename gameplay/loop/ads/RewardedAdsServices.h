#pragma once
// The game's ads service over the device's rewarded-ad SDK, and its watch-an-ad button service:
//   SdkAdsController              rewarded ads through the SDK, with one stored pair of outcomes
//                                 (the claim, or the failure when the ad does not display; neither
//                                 when the player closes it before its reward). No interstitial
//                                 network is on this machine: every interstitial request fails at
//                                 once.
//   AdsRewardedButtonController   shows a rewarded ad when one is ready, else flies the
//                                 not-ready notice over its anchor and calls neither outcome.
#include <functional>
#include <memory>
#include <string>

#include "gameplay/integration/ports/RewardedButtonController.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/services/RewardedAds.h"
#include "ui/texts/FlyText.h"

namespace ombrix::gameplay::loop {

class SdkAdsController final : public ombrix::gameplay::loop::AdsController {
public:
    explicit SdkAdsController(std::shared_ptr<platform::RewardedAdSdk> rewarded);

    void ShowInterstitialAds(std::function<void()> OnSuccessCallback, std::function<void()> OnFailedCallback,
                             const std::string& adUnitId = {}, const std::string& _tag = {}) override;
    bool IsRewardedAdReady(const std::string& adUnitId = {}) const override;
    void ShowRewardedAds(std::function<void()> onClaimReward, std::function<void()> onClaimFail,
                         const std::string& adUnitId = {}, const std::string& _tag = {}) override;

private:
    void ClaimReward();
    void ClearEvents();
    void OnHidden();
    void OnDisplayFailed();

    std::shared_ptr<platform::RewardedAdSdk> _rewarded;
    std::function<void()> OnClaimReward;
    std::function<void()> OnRewardedFail;
    std::string _rewardedVideoTag;
    bool _receiveReward = false;
    platform::ConnectionList heard_;
};

class AdsRewardedButtonController final : public ombrix::gameplay::integration::RewardedButtonController {
public:
    // Without fly texts or an anchor the notice is only logged.
    AdsRewardedButtonController(std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
                                std::shared_ptr<ombrix::ui::texts::FlyTextProvider> flyTextProvider,
                                platform::Ref<platform::Transform> noConnectionTextTransform);

    void ShowRewarded(std::function<void()> onRewardedSuccess, std::function<void()> onRewardedFail,
                      const std::string& tag) override;
    // The notices flown so far.
    int NoticesShown() const { return notices_; }

private:
    std::shared_ptr<ombrix::gameplay::loop::AdsController> _adsController;
    std::shared_ptr<ombrix::ui::texts::FlyTextProvider> _flyTextProvider;
    platform::Ref<platform::Transform> noConnectionTextTransform;
    int notices_ = 0;
};

}  // namespace ombrix::gameplay::loop
