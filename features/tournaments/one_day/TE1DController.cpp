/*
 * Decides which popup the one-day tournament offers on the map, counts scored points and passes
 * joins on from the level flow. AddCollectable updates the local model first and then sends the
 * same points in a detached task, so the count does not wait for the server. JoinTournamentAsync
 * bridges the level flow's cancellation token to the token source the controller takes.
 */
#include "features/tournaments/one_day/TE1DController.h"

#include <algorithm>
#include <limits>

#include "foundation/async/TaskExtensions.h"
#include "online/profile/NakamaProfileController.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

// Drops the tournament data the level-up returns, giving FireAndForget a task without a result.
// The task is taken by value, so this coroutine's frame owns it until it ends.
platform::Task<> AwaitOneDayLevelUp(platform::Task<std::optional<NakamaTournamentData>> sending) { co_await sending; }

}  // namespace

TE1DController::TE1DController(Services services, std::string tournamentId, TournamentClientConfig config,
                               platform::FrameTasks& timers, std::shared_ptr<TE1DDataModel> oneDayModel)
    : TimeBasedTournamentController(std::move(services), std::move(tournamentId), std::move(config), timers),
      _oneDayModel(std::move(oneDayModel)) {
    _tournamentPopupNames = TournamentPopupNames::Builder()
                                .SetStartPopup(StartPopup)
                                .SetMainScreen(MainScreen)
                                .SetStartScreen(FinishedScreen)
                                .Build();
}

TournamentController::Popup TE1DController::GetSequencePopup() const {
    if (!IsTournamentSystemAvailable()) return std::nullopt;
    if (IsJoinedTournament() || !CanJoinTournament() || Record().StartPopupShown) return std::nullopt;
    const auto& profile = NakamaProfileController();
    // A player without a display name, or without a profile, is asked for a name before the start
    // popup is offered.
    if (profile && profile->HasDisplayName()) return _tournamentPopupNames.StartPopup;
    return std::string(SetUsernamePopup);
}

void TE1DController::AddCollectable(int32_t points) {
    if (_oneDayModel) {
        // Summed in 64 bits and capped, so a full count cannot wrap to a negative: 2147483646 + 5
        // is stored as 2147483647.
        const int64_t total = int64_t{_oneDayModel->CurrentCollectableCount()} + points;
        _oneDayModel->SetCurrentCollectableCount(
            static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    }
    using utilities::common::extensions::async::TaskExtensions;
    // Sends the points just won, not the capped total.
    TaskExtensions::FireAndForget(AwaitOneDayLevelUp(LevelUpStateAsync(points)));
}

platform::Task<> TE1DLevelFlow::JoinTournamentAsync(platform::CancellationToken cancellation,
                                                    std::function<void()> onSuccess) {
    const auto source = std::make_shared<platform::CancellationTokenSource>();
    // The callback holds the source weakly, so its registration does not prolong the source's
    // life; a cancel arriving after the source is gone does nothing.
    const std::weak_ptr<platform::CancellationTokenSource> weak = source;
    const auto link = cancellation.registerCallback([weak] {
        if (const auto held = weak.lock()) held->cancel();
    });
    auto joining = _controller->JoinTournamentAsync(source, std::move(onSuccess));
    co_await joining;
}

}  // namespace ombrix::features::tournaments::endless1d
