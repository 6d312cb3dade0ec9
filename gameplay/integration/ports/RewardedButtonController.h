#pragma once
// The game's one watch-an-ad button service, used by every rewarded offer (the win's multiplier,
// the life shop, the play-on bar...): it shows a rewarded ad with the caller's tag when one is
// ready and calls one of the two actions when it ends (neither when the player closes it before
// its reward); with none ready it shows a short flying notice instead and calls neither.
// A button takes the service as its own through ForButton: the notice then floats over that
// button, and the button wears the ready or the not-ready look of the ads.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class GameObject;
}

namespace ombrix::gameplay::integration {

class RewardedButtonController {
public:
    // The localization keys of the two notices.
    static constexpr const char* AdsNotReadyKey = "ads_not_ready";
    static constexpr const char* NoInternetConnectionKey = "no_internet_connection";

    virtual ~RewardedButtonController() = default;
    virtual void ShowRewarded(std::function<void()> onRewardedSuccess, std::function<void()> onRewardedFail,
                              const std::string& tag) = 0;
    // A controller of the same service standing on `button`; null for a service that has nothing
    // of a button's own (it then serves every button as it is).
    virtual std::shared_ptr<RewardedButtonController> PlacedOn(platform::GameObject& button) {
        (void)button;
        return nullptr;
    }
};

// `shared` as `button`'s own controller (itself when it has nothing of a button's own).
inline std::shared_ptr<RewardedButtonController> ForButton(const std::shared_ptr<RewardedButtonController>& shared,
                                                           platform::GameObject& button) {
    if (!shared) return nullptr;
    auto placed = shared->PlacedOn(button);
    return placed ? placed : shared;
}

}  // namespace ombrix::gameplay::integration
