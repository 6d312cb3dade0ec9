#pragma once
// The campaign system's rewarded life: whether its cooldown runs, and its two signals on the bus.
namespace ombrix::economy::lives {

struct ICampaignSystem {
    // A rewarded life was granted.
    struct OnRewardedBannerLifeWatched {};
    // The rewarded life's cooldown is over.
    struct OnRewardedBannerLifeDurationTimerFinished {};
};

class ILifeBannerCampaign {
public:
    virtual ~ILifeBannerCampaign() = default;
    // The rewarded life's cooldown runs.
    virtual bool GetIsLifeBannerCampaignAvailable() const = 0;
};

}  // namespace ombrix::economy::lives
