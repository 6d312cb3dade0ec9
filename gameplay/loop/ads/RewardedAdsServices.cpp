#include "gameplay/loop/ads/RewardedAdsServices.h"

#include <utility>

#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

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
