#pragma once
// The watch-an-ad button service of the game's screens:
//   AdsRewardedButtonController   shows a rewarded ad when one is ready, else flies a notice over
//                                 its anchor and calls neither outcome: the not-ready one while the
//                                 device can connect (or nothing says it cannot), else the
//                                 no-connection one. Placed on a button (PlacedOn), the button is
//                                 its anchor and wears its look: the negative background and watch
//                                 icon while no ad is ready, the positive ones once one is, set
//                                 when the button is enabled and, for a controller made while no ad
//                                 was ready, at every later load (CheckAndSetButtonUI).
//   RewardedButtonLook            the part the placed controller leaves on its button: it keeps
//                                 the controller alive with the button, refreshes the look when
//                                 the button is enabled, and stops listening to the loads when the
//                                 button goes.
#include <functional>
#include <memory>
#include <string>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "ui/texts/FlyText.h"

namespace ombrix::gameplay::loop {

class AdsRewardedButtonController final : public ombrix::gameplay::integration::RewardedButtonController {
public:
    // The four pictures of the two looks.
    static constexpr const char* NegativeButtonSprite = "Rewarded_Button_Negative";
    static constexpr const char* PositiveButtonSprite = "Rewarded_Button_Positive";
    static constexpr const char* NegativeWatchSprite = "Rewarded_Watch_Negative";
    static constexpr const char* PositiveWatchSprite = "Rewarded_Watch_Positive";
    // The watch icon's child on a placed button; made when the button has none.
    static constexpr const char* WatchIconName = "AdWatchIcon";

    // Without fly texts or an anchor the notice is only logged.
    AdsRewardedButtonController(
        std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
        std::shared_ptr<ombrix::ui::texts::FlyTextProvider> flyTextProvider,
        platform::Ref<platform::Transform> noConnectionTextTransform,
        std::shared_ptr<ombrix::utilities::connectivity::INetworkConnectionChecker> connectivity = nullptr);

    void ShowRewarded(std::function<void()> onRewardedSuccess, std::function<void()> onRewardedFail,
                      const std::string& tag) override;
    // A controller of the same services over `button`: its notice floats over the button, whose
    // image and watch icon take the look.
    std::shared_ptr<ombrix::gameplay::integration::RewardedButtonController> PlacedOn(
        platform::GameObject& button) override;
    void CheckAndSetButtonUI();
    // The button is gone: later loads change nothing.
    void StopListening() { loaded_.disconnect(); }

    // The notices flown so far.
    int NoticesShown() const { return notices_; }
    // The key of the last notice flown.
    const std::string& lastNoticeKey() const { return lastNoticeKey_; }

    std::string negativeButtonSprite = NegativeButtonSprite;
    std::string positiveButtonSprite = PositiveButtonSprite;
    std::string positiveWatchSprite = PositiveWatchSprite;
    std::string negativeWatchSprite = NegativeWatchSprite;
    platform::Ref<platform::Image> buttonImage;
    platform::Ref<platform::Image> adWatchImage;

private:
    std::shared_ptr<ombrix::gameplay::loop::AdsController> _adsController;
    std::shared_ptr<ombrix::ui::texts::FlyTextProvider> _flyTextProvider;
    platform::Ref<platform::Transform> noConnectionTextTransform;
    std::shared_ptr<ombrix::utilities::connectivity::INetworkConnectionChecker> connectivity_;
    platform::Connection loaded_;
    int notices_ = 0;
    std::string lastNoticeKey_;
};

class RewardedButtonLook final : public platform::Cloneable<RewardedButtonLook> {
public:
    // A copy of the button is placed again by its own wiring.
    RewardedButtonLook() = default;
    RewardedButtonLook(const RewardedButtonLook& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<AdsRewardedButtonController> controller) { controller_ = std::move(controller); }

protected:
    void onEnable() override {
        if (controller_) controller_->CheckAndSetButtonUI();
    }
    void onDestroy() override {
        if (controller_) controller_->StopListening();
    }

private:
    std::shared_ptr<AdsRewardedButtonController> controller_;
};

}  // namespace ombrix::gameplay::loop
