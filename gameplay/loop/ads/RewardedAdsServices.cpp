/*
 * Turns a request for a rewarded ad into either the ad itself or a flown notice, and keeps a
 * button's sprites in step with ad readiness. Readiness is asked of the ads service at each show
 * and each refresh and is not cached here. Placing on a button builds a second controller over the
 * same services, gives it the button's images, hands it to a component on the button and then sets
 * the first look.
 */
#include "gameplay/loop/ads/RewardedAdsServices.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::gameplay::loop {

namespace {

// The watch icon sits square-ish at the button's left end.
constexpr platform::Vector2 WatchIconMin{0.03f, 0.15f};
constexpr platform::Vector2 WatchIconMax{0.22f, 0.85f};

// The search by name comes first, so placing on the same button again reuses its icon instead of
// stacking a second one. An icon that is found keeps its own settings.
platform::Image* WatchIcon(platform::GameObject& button) {
    for (auto* image : button.getComponentsInChildren<platform::Image>(true))
        if (image->gameObject().name() == AdsRewardedButtonController::WatchIconName) return image;
    auto& icon =
        ombrix::ui::AnchoredScreenPart(button, AdsRewardedButtonController::WatchIconName, WatchIconMin, WatchIconMax);
    auto& image = icon.addComponent<platform::Image>();
    // The icon lies over the button, so it must not take the taps meant for it.
    image.raycastTarget = false;
    return &image;
}

}  // namespace

// The load handler captures this without owning it, so the connection must not outlive the
// controller; loaded_ keeps it for StopListening. Without an ads service nothing is connected.
AdsRewardedButtonController::AdsRewardedButtonController(
    std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
    std::shared_ptr<ombrix::ui::texts::FlyTextProvider> flyTextProvider,
    platform::Ref<platform::Transform> noConnectionTextTransform,
    std::shared_ptr<ombrix::utilities::connectivity::INetworkConnectionChecker> connectivity)
    : _adsController(std::move(adsController)),
      _flyTextProvider(std::move(flyTextProvider)),
      noConnectionTextTransform(std::move(noConnectionTextTransform)),
      connectivity_(std::move(connectivity)) {
    // A controller that meets a ready ad keeps its positive look until it is enabled again.
    if (_adsController && !_adsController->IsRewardedAdReady())
        loaded_ = _adsController->OnRewardedAdLoaded.connect([this] { CheckAndSetButtonUI(); });
}

void AdsRewardedButtonController::ShowRewarded(std::function<void()> onRewardedSuccess,
                                               std::function<void()> onRewardedFail, const std::string& tag) {
    if (_adsController && _adsController->IsRewardedAdReady()) {
        // The empty unit id asks for the default unit, the same one whose readiness was just
        // checked.
        _adsController->ShowRewardedAds(std::move(onRewardedSuccess), std::move(onRewardedFail), {}, tag);
        return;
    }
    // The count and key change even when no text can be flown.
    ++notices_;
    // A missing checker counts as online, so the notice is then AdsNotReadyKey.
    const bool online = !connectivity_ || connectivity_->CanConnect();
    lastNoticeKey_ = online ? AdsNotReadyKey : NoInternetConnectionKey;
    platform::Log::info("RewardedButtonController | no rewarded ad ready for " + tag + (online ? "" : ", offline"));
    // Up over 0.8 s and down over 0.5 s, at one and a half times its size.
    if (_flyTextProvider && noConnectionTextTransform)
        _flyTextProvider->InstantiateAnimationText(*noConnectionTextTransform, lastNoticeKey_, 0.8f, 0.5f, 1.5f);
}

std::shared_ptr<ombrix::gameplay::integration::RewardedButtonController> AdsRewardedButtonController::PlacedOn(
    platform::GameObject& button) {
    auto placed = std::make_shared<AdsRewardedButtonController>(
        _adsController, _flyTextProvider, platform::Ref<platform::Transform>(&button.transform()), connectivity_);
    placed->buttonImage = platform::Ref<platform::Image>(button.getComponent<platform::Image>());
    placed->adWatchImage = platform::Ref<platform::Image>(WatchIcon(button));
    button.addComponent<RewardedButtonLook>().Construct(placed);
    // The component's onEnable does nothing until Construct has given it a controller, so the
    // first look is set here explicitly.
    placed->CheckAndSetButtonUI();
    return placed;
}

void AdsRewardedButtonController::CheckAndSetButtonUI() {
    const bool ready = _adsController && _adsController->IsRewardedAdReady();
    // An unset image is skipped, so a refresh before or without placing is harmless.
    if (auto* image = buttonImage.get()) image->sprite.name = ready ? positiveButtonSprite : negativeButtonSprite;
    if (auto* image = adWatchImage.get()) image->sprite.name = ready ? positiveWatchSprite : negativeWatchSprite;
}

}  // namespace ombrix::gameplay::loop
