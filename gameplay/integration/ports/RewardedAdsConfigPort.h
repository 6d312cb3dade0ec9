#pragma once
// What the win screen and the pre-level offer ask of the rewarded-ads record in force: which rewarded offer a win shows
// (1 a button that doubles the coins, 2 the multiplier bar, any other value none) and the bar's
// multipliers. The ads feature implements it; until it exists the game answers no offer. The
// record in force is the one of the player's segment: a deep-link label loads it.
#include <cstdint>
#include <vector>

#include "gameplay/integration/ports/SegmentSettingsLoad.h"

namespace ombrix::gameplay::integration {

class RewardedAdsRemoteConfigManager : public SegmentSettingsLoad {
public:
    virtual ~RewardedAdsRemoteConfigManager() = default;
    virtual int32_t GameWinRewardedType() const = 0;
    virtual std::vector<float> RewardedMultiplies() const = 0;
    // Whether the pre-level rewarded offer may be closed without watching. A record that does not
    // say lets the player close it: the offer must never trap the player.
    virtual bool PrePlayCanClose() const { return true; }
};

}  // namespace ombrix::gameplay::integration
