#pragma once
// The two-dimensional tournament: a time-based kind scored by the won levels' points. Its map
// sequence offers the start popup while the player may join (the join deadline is not asked
// there) and the started screen while the entry reward is open. JoinOnTick asks the level's win
// step to join at the next win when the player started a level without having joined.
//
// TournamentEndless2DWinStep is the controller as the game loop's win step sees it.
#include <memory>

#include "features/tournaments/common/TournamentController.h"
#include "gameplay/loop/ports/WinRewardServices.h"

namespace ombrix::features::tournaments {

class TournamentEndless2DController final : public TimeBasedTournamentController {
public:
    static constexpr const char* Id = "tournament-endless2d";
    TournamentEndless2DController(Services services, std::string tournamentId, TournamentClientConfig config,
                                  platform::FrameTasks& timers);
    const char* TypeName() const override { return "TournamentEndless2DController"; }
    Popup GetSequencePopup() const override;

    bool JoinOnTick = false;
};

class TournamentEndless2DWinStep final : public gameplay::loop::TournamentEndless2DController {
public:
    explicit TournamentEndless2DWinStep(std::shared_ptr<tournaments::TournamentEndless2DController> controller)
        : _controller(std::move(controller)) {}
    bool JoinOnTick() const override { return _controller->JoinOnTick; }
    void SetJoinOnTick(bool value) override { _controller->JoinOnTick = value; }
    bool IsJoinedTournament() const override { return _controller->IsJoinedTournament(); }
    bool IsJoinedTournamentFinished() const override { return _controller->IsJoinedTournamentFinished(); }
    platform::Task<> JoinTournamentAsync(platform::CancellationToken cancellation,
                                         std::function<void()> onSuccess) override;
    platform::Task<> LevelUpStateAsync(int32_t levelCount) override;

private:
    std::shared_ptr<tournaments::TournamentEndless2DController> _controller;
};

}  // namespace ombrix::features::tournaments
