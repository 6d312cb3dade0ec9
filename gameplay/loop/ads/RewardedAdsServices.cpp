#include "gameplay/loop/ads/RewardedAdsServices.h"

#include <utility>

#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

AdsRewardedButtonController::AdsRewardedButtonController(
    std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
    std::shared_ptr<ombrix::ui::texts::FlyTextProvider> flyTextProvider,
    platform::Ref<platform::Transform> noConnectionTextTransform,
    std::shared_ptr<ombrix::utilities::connectivity::INetworkConnectionChecker> connectivity)
    : _adsController(std::move(adsController)),
      _flyTextProvider(std::move(flyTextProvider)),
      noConnectionTextTransform(std::move(noConnectionTextTransform)),
      connectivity_(std::move(connectivity)) {}

void AdsRewardedButtonController::ShowRewarded(std::function<void()> onRewardedSuccess,
                                               std::function<void()> onRewardedFail, const std::string& tag) {
    if (_adsController && _adsController->IsRewardedAdReady()) {
        _adsController->ShowRewardedAds(std::move(onRewardedSuccess), std::move(onRewardedFail), {}, tag);
        return;
    }
    ++notices_;
    const bool online = !connectivity_ || connectivity_->CanConnect();
    lastNoticeKey_ = online ? AdsNotReadyKey : NoInternetConnectionKey;
    platform::Log::info("RewardedButtonController | no rewarded ad ready for " + tag + (online ? "" : ", offline"));
    // Up over 0.8 s and down over 0.5 s, at one and a half times its size.
    if (_flyTextProvider && noConnectionTextTransform)
        _flyTextProvider->InstantiateAnimationText(*noConnectionTextTransform, lastNoticeKey_, 0.8f, 0.5f, 1.5f);
}

}  // namespace ombrix::gameplay::loop
