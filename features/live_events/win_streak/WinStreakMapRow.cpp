/*
 * Assembles the win streak's parts for the map in a fixed order: the button first, then the
 * screens, then the two sequence steps. Both steps receive the same popup manager, system
 * controller and button, so they act on one shared button.
 */
#include "features/live_events/win_streak/WinStreakMapRow.h"

#include <utility>

#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakMapButton.h"
#include "features/live_events/win_streak/WinStreakScreens.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"

namespace ombrix::features::liveevents {

WinStreakMapParts BuildWinStreakMapParts(platform::GameObject& canvas, ui::popups::PopupCatalog* catalog,
                                         const WinStreakScreenServices& services,
                                         std::shared_ptr<LevelResultDataModel> levelResults,
                                         std::shared_ptr<platform::SignalBus> signalBus) {
    WinStreakMapParts parts;
    // The steps below take this pointer, so the button has to exist before them. The parts only
    // point at it and do not own it.
    parts.button = &BuildWinStreakMapButton(canvas, services, std::move(levelResults), std::move(signalBus));
    if (catalog) AddWinStreakScreens(*catalog, services);
    // The manager is held weakly; once it is gone, lock gives null and both steps are built with a
    // null popups pointer.
    const auto popups = services.popupManager.lock();
    parts.steps.map =
        std::make_shared<WinStreakMapSequenceControllerNew>(popups, services.winStreakSystemController, parts.button);
    parts.steps.session = std::make_shared<WinStreakSessionSequenceControllerNew>(
        popups, services.winStreakSystemController, parts.button);
    return parts;
}

}  // namespace ombrix::features::liveevents
