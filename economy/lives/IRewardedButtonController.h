#pragma once
// The rewarded-ad button of the store and ads side: it shows a rewarded ad when one is ready and
// calls one of the two actions when it ends; with none ready it shows a short flying message
// instead and calls neither.
#include <functional>
#include <string>

namespace ombrix::economy::lives {

class IRewardedButtonController {
public:
    virtual ~IRewardedButtonController() = default;
    virtual void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail,
                              const std::string& tag) = 0;
};

}  // namespace ombrix::economy::lives
