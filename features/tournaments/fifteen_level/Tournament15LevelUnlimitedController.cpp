/*
 * Gives the fifteen-level tournament its popup names and passes level-ups from the win list's step
 * on to its controller.
 */
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"

namespace ombrix::features::tournaments {

Tournament15LevelUnlimitedController::Tournament15LevelUnlimitedController(Services services, std::string tournamentId,
                                                                           TournamentClientConfig config,
                                                                           platform::FrameTasks& timers)
    : LevelBasedTournamentController(std::move(services), std::move(tournamentId), std::move(config), timers) {
    // The screen's close, info and claim buttons open and close popups by these names, read
    // through GetTournamentPopupNames.
    _tournamentPopupNames = TournamentPopupNames::Builder()
                                .SetStartPopup("Popup_Tournament_15LevelUnlimited_Start")
                                .SetMainScreen("Screen_Tournament_15LevelUnlimited")
                                .SetInfoScreen("Screen_Tournament_15LevelUnlimited_Info")
                                .Build();
}

// Needs a controller: HasController must be true before this is called.
platform::Task<> Tournament15LevelUnlimitedWinStep::LevelUpStateAsync(int32_t levelCount) {
    auto levelling = _controller->LevelUpStateAsync(levelCount);
    co_await levelling;
}

}  // namespace ombrix::features::tournaments
