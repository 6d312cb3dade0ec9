#pragma once
// The fifteen-level tournament: a level-based kind whose group is won by the first player to
// reach the tier's level count. Its map-sequence popup follows the base rule.
//
// Tournament15LevelUnlimitedWinStep is the controller as the win list's level-up step sees it.
#include <memory>

#include "features/tournaments/common/TournamentController.h"
#include "gameplay/loop/ports/WinRewardServices.h"

namespace ombrix::features::tournaments {

class Tournament15LevelUnlimitedController final : public LevelBasedTournamentController {
public:
    static constexpr const char* Id = "tournament-15levelUnlimited";
    Tournament15LevelUnlimitedController(Services services, std::string tournamentId, TournamentClientConfig config,
                                         platform::FrameTasks& timers);
    const char* TypeName() const override { return "Tournament15LevelUnlimitedController"; }
};

class Tournament15LevelUnlimitedWinStep final : public gameplay::loop::Tournament15LevelUnlimitedLevelUp {
public:
    explicit Tournament15LevelUnlimitedWinStep(std::shared_ptr<Tournament15LevelUnlimitedController> controller)
        : _controller(std::move(controller)) {}
    bool HasController() const override { return _controller != nullptr; }
    bool IsJoinedTournament() const override { return _controller->IsJoinedTournament(); }
    bool IsJoinedTournamentFinished() const override { return _controller->IsJoinedTournamentFinished(); }
    bool IsTournamentFinishedWithWinner() const override { return _controller->IsTournamentFinishedWithWinner(); }
    platform::Task<> LevelUpStateAsync(int32_t levelCount) override;

private:
    std::shared_ptr<Tournament15LevelUnlimitedController> _controller;
};

}  // namespace ombrix::features::tournaments
