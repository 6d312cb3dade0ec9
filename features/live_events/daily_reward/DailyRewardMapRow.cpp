#include "features/live_events/daily_reward/DailyRewardMapRow.h"

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutScreenAssets.h"
#include "features/live_events/daily_reward/DailyRewardPopup.h"

namespace ombrix::features::liveevents {

namespace flights = economy::flights;

// The daily reward's popup and its step of the list "Session", bound before the map's steps are.
void DailyRewardMapRow::Build(map::MapRows& rows) {
    const auto assets = map::MapFlightAssets(rows.project);
    const auto screens = rows.project.resolve<flights::InOutScreenAssets>();
    dailyreward::DailyRewardMapInstaller(assets->Float(), screens->ChestFlight(), assets->Visuals())
        .InstallBindings(rows.sceneContainer);
}

}  // namespace ombrix::features::liveevents
