#pragma once
// The game's one watch-an-ad button service, used by every rewarded offer (the win's multiplier,
// the life shop, the play-on bar...): it shows a rewarded ad with the caller's tag when one is
// ready and calls one of the two actions when it ends (neither when the player closes it before
// its reward); with none ready it shows a short flying notice instead and calls neither.
#include <functional>
#include <string>

namespace ombrix::gameplay::integration {

class RewardedButtonController {
public:
    // The localization keys of the two notices.
    static constexpr const char* AdsNotReadyKey = "ads_not_ready";
    static constexpr const char* NoInternetConnectionKey = "no_internet_connection";

    virtual ~RewardedButtonController() = default;
    virtual void ShowRewarded(std::function<void()> onRewardedSuccess, std::function<void()> onRewardedFail,
                              const std::string& tag) = 0;
};

}  // namespace ombrix::gameplay::integration
