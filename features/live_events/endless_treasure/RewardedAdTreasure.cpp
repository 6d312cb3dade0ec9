/*
 * Passes the readiness question to the ads controller and a watched ad to the system controller,
 * which raises an event for its listeners; nothing is stored or advanced here.
 */
#include "features/live_events/endless_treasure/RewardedAdTreasure.h"

#include <utility>

#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"

namespace ombrix::features::liveevents {

RewardedAdTreasure::RewardedAdTreasure(std::shared_ptr<gameplay::loop::AdsController> adsController,
                                       std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
                                       std::shared_ptr<EndlessTreasureSystemController> endlessTreasureSystemController)
    : RewardedAdBase(nullptr, std::move(adsController), std::move(dateTimeNowProvider)),
      _endlessTreasureSystemController(std::move(endlessTreasureSystemController)) {}

// Uses the controller handed to the base class at construction, which must be set.
bool RewardedAdTreasure::CanWatchAd() { return _adsController->IsRewardedAdReady(); }

void RewardedAdTreasure::RewardedAdSuccessActions() {
    // Without a system controller a watched ad is not passed on.
    if (_endlessTreasureSystemController) _endlessTreasureSystemController->OnEndlessTreasureRewardedWatched();
}

}  // namespace ombrix::features::liveevents
