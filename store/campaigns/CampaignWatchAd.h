#pragma once
// The campaign popup's watch-an-ad service over the ads service: offline it shows the
// no-connection notice, with no ad ready the not-ready notice (neither action runs, the popup
// stays), else it plays the rewarded ad with the caller's tag.
#include <functional>
#include <memory>
#include <string>

#include "gameplay/integration/ports/RewardedButtonController.h"

namespace ombrix::gameplay::loop {
class AdsController;
}
namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}

namespace ombrix::store::campaigns {

class CampaignWatchAd final : public gameplay::integration::RewardedButtonController {
public:
    using Notice = std::function<void(const std::string& text)>;

    CampaignWatchAd(std::shared_ptr<gameplay::loop::AdsController> ads,
                    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection, Notice notice)
        : ads_(std::move(ads)), connection_(std::move(connection)), notice_(std::move(notice)) {}

    void ShowRewarded(std::function<void()> onRewardedSuccess, std::function<void()> onRewardedFail,
                      const std::string& tag) override;

private:
    std::shared_ptr<gameplay::loop::AdsController> ads_;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection_;
    Notice notice_;
};

}  // namespace ombrix::store::campaigns
