#pragma once
// The watch-an-ad button service of the game scene's screens:
//   AdsRewardedButtonController   shows a rewarded ad when one is ready, else flies a notice over
//                                 its anchor and calls neither outcome: the not-ready one while the
//                                 device can connect (or nothing says it cannot), else the
//                                 no-connection one.
#include <functional>
#include <memory>
#include <string>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "ui/texts/FlyText.h"

namespace ombrix::gameplay::loop {

class AdsRewardedButtonController final : public ombrix::gameplay::integration::RewardedButtonController {
public:
    // Without fly texts or an anchor the notice is only logged.
    AdsRewardedButtonController(
        std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
        std::shared_ptr<ombrix::ui::texts::FlyTextProvider> flyTextProvider,
        platform::Ref<platform::Transform> noConnectionTextTransform,
        std::shared_ptr<ombrix::utilities::connectivity::INetworkConnectionChecker> connectivity = nullptr);

    void ShowRewarded(std::function<void()> onRewardedSuccess, std::function<void()> onRewardedFail,
                      const std::string& tag) override;
    // The notices flown so far.
    int NoticesShown() const { return notices_; }
    // The key of the last notice flown.
    const std::string& lastNoticeKey() const { return lastNoticeKey_; }

private:
    std::shared_ptr<ombrix::gameplay::loop::AdsController> _adsController;
    std::shared_ptr<ombrix::ui::texts::FlyTextProvider> _flyTextProvider;
    platform::Ref<platform::Transform> noConnectionTextTransform;
    std::shared_ptr<ombrix::utilities::connectivity::INetworkConnectionChecker> connectivity_;
    int notices_ = 0;
    std::string lastNoticeKey_;
};

}  // namespace ombrix::gameplay::loop
