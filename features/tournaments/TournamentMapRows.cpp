/*
 * Each row asks for the map canvas and, when there is one, passes it with the containers to its
 * tournament's builder; without a canvas the row adds nothing.
 */
#include "features/tournaments/TournamentMapRows.h"

#include "features/tournaments/common/TournamentMapRow.h"
#include "features/tournaments/one_day/TE1DMapRow.h"

namespace ombrix::features::tournaments {

void OneDayTournamentMapRow::Build(map::MapRows& rows) {
    if (auto* canvas = map::MapCanvas(rows)) endless1d::BuildTE1DMapParts(*canvas, rows.project, rows.sceneContainer);
}

void TournamentsMapRow::Build(map::MapRows& rows) {
    if (auto* canvas = map::MapCanvas(rows))
        BuildTournamentMapParts(*canvas, rows.project, rows.sceneContainer, rows.tasks);
}

}  // namespace ombrix::features::tournaments
