#include "gameplay/loop/ads/RewardedAdsServices.h"

#include <stdexcept>
#include <utility>

#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

SdkAdsController::SdkAdsController(std::shared_ptr<platform::RewardedAdSdk> rewarded) : _rewarded(std::move(rewarded)) {
    if (!_rewarded) throw std::invalid_argument("SdkAdsController needs the rewarded-ad SDK");
    heard_ += _rewarded->OnLoaded.connect([this] { OnRewardedAdLoaded.raise(); });
    heard_ += _rewarded->OnDisplayed.connect(
        [this] { platform::Log::info("AdsController | rewarded ad displayed: " + _rewardedVideoTag); });
    heard_ += _rewarded->OnRewardReceived.connect([this] {
        platform::Log::info("AdsController | rewarded ad paid out: " + _rewardedVideoTag);
        _receiveReward = true;
        ClaimReward();
    });
    heard_ += _rewarded->OnHidden.connect([this] { OnHidden(); });
    heard_ += _rewarded->OnDisplayFailed.connect([this] { OnDisplayFailed(); });
}

void SdkAdsController::ShowInterstitialAds(std::function<void()>, std::function<void()> OnFailedCallback,
                                           const std::string&, const std::string&) {
    if (OnFailedCallback) OnFailedCallback();
}

bool SdkAdsController::IsRewardedAdReady(const std::string&) const { return _rewarded->IsReady(); }

void SdkAdsController::ShowRewardedAds(std::function<void()> onClaimReward, std::function<void()> onClaimFail,
                                       const std::string& adUnitId, const std::string& _tag) {
    _rewardedVideoTag = _tag;
    platform::Log::info("AdsController | rewarded ad placement: " + _tag);
    if (!IsRewardedAdReady(adUnitId)) {
        platform::Log::info("AdsController | no rewarded ad is ready");
        if (onClaimFail) onClaimFail();
        return;
    }
    _receiveReward = false;
    ClearEvents();
    OnClaimReward = std::move(onClaimReward);
    OnRewardedFail = std::move(onClaimFail);
    platform::Log::info("AdsController | rewarded ad shows");
    // Raised before the SDK is asked: an SDK that ends the ad inside the call must find the game
    // already paused, or its end would be undone by the start.
    OnAdStarted.raise();
    _rewarded->Show(_tag);
}

void SdkAdsController::ClaimReward() {
    // The outcomes are cleared before the claim runs: a later failure report of the same ad
    // cannot also run the failure step, and the claim may start another ad.
    std::function<void()> claim = std::move(OnClaimReward);
    ClearEvents();
    if (claim) claim();
}

void SdkAdsController::ClearEvents() {
    OnClaimReward = nullptr;
    OnRewardedFail = nullptr;
}

void SdkAdsController::OnHidden() {
    OnAdCompleted.raise();
    OnRewardedAdShown.raise();
    platform::Log::info(std::string("AdsController | rewarded ad hidden, reward ") +
                        (_receiveReward ? "received" : "not received") + ": " + _rewardedVideoTag);
}

void SdkAdsController::OnDisplayFailed() {
    OnClaimReward = nullptr;
    platform::Log::warning("AdsController | rewarded ad failed to display: " + _rewardedVideoTag);
    std::function<void()> fail = std::move(OnRewardedFail);
    ClearEvents();
    if (fail) fail();
    OnAdCompleted.raise();
}

AdsRewardedButtonController::AdsRewardedButtonController(
    std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
    std::shared_ptr<ombrix::ui::texts::FlyTextProvider> flyTextProvider,
    platform::Ref<platform::Transform> noConnectionTextTransform)
    : _adsController(std::move(adsController)),
      _flyTextProvider(std::move(flyTextProvider)),
      noConnectionTextTransform(std::move(noConnectionTextTransform)) {}

void AdsRewardedButtonController::ShowRewarded(std::function<void()> onRewardedSuccess,
                                               std::function<void()> onRewardedFail, const std::string& tag) {
    if (_adsController && _adsController->IsRewardedAdReady()) {
        _adsController->ShowRewardedAds(std::move(onRewardedSuccess), std::move(onRewardedFail), {}, tag);
        return;
    }
    // No connectivity listener reaches this service: the notice is always the not-ready one.
    ++notices_;
    platform::Log::info("RewardedButtonController | no rewarded ad ready for " + tag);
    if (_flyTextProvider && noConnectionTextTransform)
        _flyTextProvider->InstantiateAnimationText(*noConnectionTextTransform, AdsNotReadyKey);
}

}  // namespace ombrix::gameplay::loop
