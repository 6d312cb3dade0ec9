#pragma once
// The campaign system's rewarded life: whether its cooldown runs. Its two signals on the bus (a
// rewarded life was granted; its cooldown is over) are the game-wide campaign signals, which the
// composition root declares.
#include "foundation/signals/GameSignals.h"

namespace ombrix::economy::lives {

using ICampaignSystem = signals::ICampaignSystem;

class ILifeBannerCampaign {
public:
    virtual ~ILifeBannerCampaign() = default;
    // The rewarded life's cooldown runs.
    virtual bool GetIsLifeBannerCampaignAvailable() const = 0;
};

}  // namespace ombrix::economy::lives
