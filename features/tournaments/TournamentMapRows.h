#pragma once
// The tournaments' rows of the map scene:
// - OneDayTournamentMapRow: the one-day tournament's button, start popup and map step, when its
//   controller runs (one_day/TE1DMapRow.h);
// - TournamentsMapRow: the fifteen-level and two-dimensional tournaments' buttons, popups, screens
//   and map steps (common/TournamentMapRow.h).
#include "map/scene/MapRowInstaller.h"

namespace ombrix::features::tournaments {

class OneDayTournamentMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class TournamentsMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::features::tournaments
