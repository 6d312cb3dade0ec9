/*
 * Collects what the win streak needs from the project and scene containers, has
 * BuildWinStreakMapParts create the objects, and binds the two resulting steps into the scene
 * container. Long-lived services such as the system and audio controllers come from the project
 * container, while the popup manager, catalogue and flight references belong to the scene. When a
 * required piece is absent nothing is built or bound.
 */
#include "features/live_events/win_streak/WinStreakMapRowInstaller.h"

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakAudioController.h"
#include "features/live_events/win_streak/WinStreakMapRow.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/PlayerData.h"
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace flights = economy::flights;

// The win streak: its button on the map's canvas, its screens in the map's catalogue, and its
// two steps of the button group under their step names.
void WinStreakMapRow::Build(map::MapRows& rows) {
    const auto controller = rows.project.tryResolve<WinStreakSystemController>();
    auto* canvas = map::MapCanvas(rows);
    const auto references = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
    // These three are needed further down: the controller drives the steps, the canvas carries the
    // button and the references supply the coroutine runner. Leaving here, before the first build
    // or bind, means the map never gets half a win streak.
    if (!controller || !canvas || !references) return;
    const auto popups = rows.sceneContainer.tryResolve<ui::popups::PopupManager>();
    const auto flightAssets = map::MapFlightAssets(rows.project);
    WinStreakScreenServices services;
    services.winStreakSystemController = controller;
    services.winStreakAudioController = rows.project.tryResolve<WinStreakAudioController>();
    services.audioController = rows.project.tryResolve<audio::AudioController>();
    services.popupManager = popups;
    services.popoverProvider = rows.sceneContainer.tryResolve<ui::popovers::PopoverProvider>();
    services.inOutControllerReferences = references;
    services.floatInOutController = flightAssets->Float();
    services.uiHelper = flightAssets->Visuals();
    services.coroutineRunner = references->CoroutineRunner.get();
    // The catalogue is optional: with a null pointer BuildWinStreakMapParts skips the screens but
    // still makes the button and the steps.
    const auto catalog = rows.sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    const auto parts =
        BuildWinStreakMapParts(*canvas, catalog.get(), services, rows.project.tryResolve<LevelResultDataModel>(),
                               rows.project.resolve<platform::SignalBus>());
    // Both steps are held as the same base type, so the step name is what tells the two bindings
    // apart.
    rows.sceneContainer.bindInstance(parts.steps.map, WinStreakMapSequenceControllerNew::StepName);
    rows.sceneContainer.bindInstance(parts.steps.session, WinStreakSessionSequenceControllerNew::StepName);
}

}  // namespace ombrix::features::liveevents
