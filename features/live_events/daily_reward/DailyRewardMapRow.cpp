#include "features/live_events/daily_reward/DailyRewardMapRow.h"

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutScreenAssets.h"
#include "features/live_events/daily_reward/DailyRewardBigRewardViews.h"
#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardPopup.h"

namespace ombrix::features::liveevents {

namespace flights = economy::flights;

// The daily reward's popup and its step of the list "Session", bound before the map's steps are.
void DailyRewardMapRow::Build(map::MapRows& rows) {
    const auto assets = map::MapFlightAssets(rows.project);
    const auto screens = rows.project.resolve<flights::InOutScreenAssets>();
    // Its chest jumps in from the reward's place on the track, with a chest per place.
    const auto chest = dailyreward::DailyRewardChestInOutController::FromScreens(
        *screens, assets->Visuals(), dailyreward::DailyRewardData::BigRewardPlaces);
    dailyreward::DailyRewardMapInstaller(assets->Float(), chest, assets->Visuals())
        .InstallBindings(rows.sceneContainer);
}

}  // namespace ombrix::features::liveevents
