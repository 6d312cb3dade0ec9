/*
 * A time-based tournament gets its popup and screen names at construction and picks from them by
 * join state and the flags in its record. The win step wraps the same controller for the game
 * loop, forwarding level-ups as they are and turning the loop's cancellation token into the source
 * that joining expects.
 */
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"

#include "online/profile/NakamaProfileController.h"

namespace ombrix::features::tournaments {

TournamentEndless2DController::TournamentEndless2DController(Services services, std::string tournamentId,
                                                             TournamentClientConfig config,
                                                             platform::FrameTasks& timers)
    : TimeBasedTournamentController(std::move(services), std::move(tournamentId), std::move(config), timers) {
    _tournamentPopupNames = TournamentPopupNames::Builder()
                                .SetStartPopup("Popup_TournamentEndless2D_Info")
                                .SetMainScreen("Screen_TournamentEndless2D_Leaderboard")
                                .SetStartScreen("Screen_TournamentEndless2D_Started")
                                .Build();
}

// The order of the checks decides what is offered: a player who has not joined gets the start
// popup until the record marks it shown, and the started screen needs a join first. An unavailable
// system offers nothing.
TournamentController::Popup TournamentEndless2DController::GetSequencePopup() const {
    if (!IsTournamentSystemAvailable()) return std::nullopt;
    if (!IsJoinedTournament() && CanJoinTournament() && !Record().StartPopupShown) {
        const auto& profile = NakamaProfileController();
        // A missing profile counts as having no display name, so the username popup comes up
        // instead of the start popup.
        if (profile && profile->HasDisplayName()) return _tournamentPopupNames.StartPopup;
        return std::string(SetUsernamePopup);
    }
    if (IsJoinedTournament() && !Record().EntryRewardClaimed) return _tournamentPopupNames.StartScreen;
    return std::nullopt;
}

platform::Task<> TournamentEndless2DWinStep::JoinTournamentAsync(platform::CancellationToken cancellation,
                                                                 std::function<void()> onSuccess) {
    const auto source = std::make_shared<platform::CancellationTokenSource>();
    const std::weak_ptr<platform::CancellationTokenSource> weak = source;
    // Cancelling the token cancels the new source. The callback holds it weakly, so it does not
    // keep the source alive and does nothing once the source is gone. The link is a local of the
    // coroutine and lasts until the awaited join ends.
    const auto link = cancellation.registerCallback([weak] {
        if (const auto held = weak.lock()) held->cancel();
    });
    auto joining = _controller->JoinTournamentAsync(source, std::move(onSuccess));
    co_await joining;
}

platform::Task<> TournamentEndless2DWinStep::LevelUpStateAsync(int32_t levelCount) {
    auto levelling = _controller->LevelUpStateAsync(levelCount);
    co_await levelling;
}

}  // namespace ombrix::features::tournaments
