#pragma once
// The rewarded play-on as the game scene's bridges reach it: it reports which rewarded ad of the
// play-on offer has paid (1 the first, 2 the second), and continues the level with a number of
// moves (the signal SignalPlayOnSuccessWithRewarded). The ads feature implements it.
#include <cstdint>
#include <string>

#include "platform/base/Event.h"

namespace ombrix::store {

class PlayOnRewardedManager {
public:
    virtual ~PlayOnRewardedManager() = default;
    // Fires SignalPlayOnSuccessWithRewarded with `moves`.
    virtual void FirePlayOnSuccessEvent(int32_t moves) = 0;

    // Whether the play-on bar offers the rewarded ad in place of the coin offer.
    virtual bool CanShowRewarded() const = 0;
    // The placement tag of the ad the watch buttons show next.
    virtual std::string RewardedTag() const { return "PlayOn_Step1"; }
    // The steps after that ad paid out or failed.
    virtual void OnClaimReward() {}
    virtual void OnClaimFail() {}

    platform::Event<int32_t> SendPlayOnRewardedAdjustEvent;
    // The rewarded ad of the offer did not pay: the bar falls back to the coin offer.
    platform::Event<> OnRewardedClaimFail;
};

}  // namespace ombrix::store
