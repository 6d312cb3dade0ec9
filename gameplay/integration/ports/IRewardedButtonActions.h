#pragma once
// What a feature's watch-an-ad button hands to its controller: the step after the ad paid out,
// the step after it failed to display, and the controller the button shows its ads through.
#include <memory>

#include "gameplay/integration/ports/RewardedButtonController.h"

namespace ombrix::gameplay::integration {

class IRewardedButtonActions {
public:
    virtual ~IRewardedButtonActions() = default;
    virtual void OnRewardedSuccess() = 0;
    virtual void OnRewardedFail() = 0;
    virtual std::shared_ptr<RewardedButtonController> rewardedButtonController() const = 0;
};

}  // namespace ombrix::gameplay::integration
