#pragma once
// The fifteen-level tournament: a level-based kind whose group is won by the first player to
// reach the tier's level count. Its map-sequence popup follows the base rule.
#include "features/tournaments/common/TournamentController.h"

namespace ombrix::features::tournaments {

class Tournament15LevelUnlimitedController final : public LevelBasedTournamentController {
public:
    static constexpr const char* Id = "tournament-15levelUnlimited";
    Tournament15LevelUnlimitedController(Services services, std::string tournamentId, TournamentClientConfig config,
                                         platform::FrameTasks& timers);
    const char* TypeName() const override { return "Tournament15LevelUnlimitedController"; }
};

}  // namespace ombrix::features::tournaments
