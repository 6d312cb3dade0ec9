#pragma once
// The one-day tournament: a time-based kind whose won levels score points (1, 3 or 5 by the
// level's difficulty, times the win streak's multiplier). Its map step offers the start popup
// while the player may join; nothing marks that popup shown, so it is offered at every run of the
// step until the player joins. JoinOnTick (not saved) asks the win step to join at the next won
// level when the player closed the start popup or pressed its play button without having joined.
//
// TE1DLevelFlow is the tournament as the level's win and lose steps see it.
#include <memory>

#include "features/tournaments/common/TournamentController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "gameplay/loop/ports/WinRewardServices.h"

namespace ombrix::features::tournaments::endless1d {

class TE1DController final : public TimeBasedTournamentController {
public:
    static constexpr const char* Id = "tournament-time-one-day";
    static constexpr const char* StartPopup = "Popup_TE1D_Start";
    static constexpr const char* MainScreen = "Screen_TE1D";
    static constexpr const char* FinishedScreen = "Screen_TE1D_Finished";

    TE1DController(Services services, std::string tournamentId, TournamentClientConfig config,
                   platform::FrameTasks& timers, std::shared_ptr<TE1DDataModel> oneDayModel);
    const char* TypeName() const override { return "TE1DController"; }
    Popup GetSequencePopup() const override;
    std::string GetFinishedScreen() const { return FinishedScreen; }
    // The points raise the model's count at once; the server hears them without anyone waiting.
    void AddCollectable(int32_t points);
    const std::shared_ptr<TE1DDataModel>& OneDayModel() const { return _oneDayModel; }

    bool JoinOnTick = false;

private:
    std::shared_ptr<TE1DDataModel> _oneDayModel;
};

class TE1DLevelFlow final : public gameplay::loop::TournamentEndless1DLevelFlow {
public:
    TE1DLevelFlow(std::shared_ptr<TE1DController> controller, std::shared_ptr<TE1DDataController> dataController,
                  std::shared_ptr<TE1DMultiplierController> multiplierController)
        : _controller(std::move(controller)),
          _dataController(std::move(dataController)),
          _multiplierController(std::move(multiplierController)) {}
    bool IsJoinedTournament() const override { return _controller->IsJoinedTournament(); }
    bool IsJoinedTournamentFinished() const override { return _controller->IsJoinedTournamentFinished(); }
    bool JoinOnTick() const override { return _controller->JoinOnTick; }
    void SetJoinOnTick(bool value) override { _controller->JoinOnTick = value; }
    platform::Task<> JoinTournamentAsync(platform::CancellationToken cancellation,
                                         std::function<void()> onSuccess) override;
    int32_t GetCurrentMultiplier() const override { return _multiplierController->GetCurrentMultiplier(); }
    void AddCollectable(int32_t points) override { _controller->AddCollectable(points); }
    void SetCurrentProgressBarIndex() override { _dataController->SetCurrentProgressBarIndex(); }
    void TryIncreaseStreak() override { _multiplierController->TryIncreaseStreak(); }
    void ResetStreak() override { _multiplierController->ResetStreak(); }

private:
    std::shared_ptr<TE1DController> _controller;
    std::shared_ptr<TE1DDataController> _dataController;
    std::shared_ptr<TE1DMultiplierController> _multiplierController;
};

}  // namespace ombrix::features::tournaments::endless1d
