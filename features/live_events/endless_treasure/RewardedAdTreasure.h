#pragma once
// The endless treasure's rewarded placement. The chain popup's rewarded steps show their ads
// through the shared watch-ad button; this placement answers the placement contract for callers
// that ask it instead: an ad may be watched whenever the ads service has a rewarded ad ready, the
// placement is always on with no daily cap, and a watched ad tells the treasure's rules.
//
// It keeps no watched-ad record: the last-watched date reads as the earliest date and the daily
// reset has nothing to reset.
#include <cstdint>
#include <memory>

#include "store/ads/RewardedPlacements.h"

namespace ombrix::features::liveevents {

class EndlessTreasureSystemController;

class RewardedAdTreasure final : public store::ads::RewardedAdBase {
public:
    RewardedAdTreasure(std::shared_ptr<gameplay::loop::AdsController> adsController,
                       std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
                       std::shared_ptr<EndlessTreasureSystemController> endlessTreasureSystemController);

    int32_t TotalRewardedCount() const override { return 0; }
    bool CanWatchAd() override;
    bool IsRewardedEnabledOnRemote() const override { return true; }
    bool HasRemainingRewardedAd() const override { return true; }
    void ResetWatchedRewardedCount() override {}
    void RewardedAdSuccessActions() override;
    void RewardedAdFailActions() override {}

private:
    std::shared_ptr<EndlessTreasureSystemController> _endlessTreasureSystemController;
};

}  // namespace ombrix::features::liveevents
