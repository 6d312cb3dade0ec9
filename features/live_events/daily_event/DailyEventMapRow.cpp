/*
 * Builds the daily event's part of the map scene through one short-lived installer, which
 * registers its bindings in the scene container before building the map parts.
 */
#include "features/live_events/daily_event/DailyEventMapRow.h"

#include "features/live_events/daily_event/DailyEventSceneInstallers.h"

namespace ombrix::features::liveevents {

namespace flights = economy::flights;

void DailyEventMapRow::Build(map::MapRows& rows) {
    DailyEventMapInstaller dailyEvent(rows.project, map::MapCanvas(rows), rows.tasks);
    dailyEvent.InstallBindings(rows.sceneContainer);
    dailyEvent.BuildMapParts(rows.sceneContainer);
}

}  // namespace ombrix::features::liveevents
