/*
 * Wires the piggy bank into the map scene. Build gathers shared objects from the project and scene
 * containers into one PiggyBankMapServices, and that bundle then feeds the map button, the popup
 * and the map step, so the three work on the same controller and signal bus. The button has to be
 * built before the step, because the step holds a reference to it.
 */
#include "features/live_events/piggy_bank/PiggyBankMapRowInstaller.h"

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/piggy_bank/PiggyBankMapRow.h"
#include "features/live_events/piggy_bank/PiggyBankSequenceControllerNew.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DataCarrierIds.h"
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::liveevents {

namespace flights = economy::flights;

// The piggy bank: its button below the battle pass's, its popup and info screen, and its map step
// over the button. The popup's coins fly to the coin counter like a won level's.
void PiggyBankMapRow::Build(map::MapRows& rows) {
    const auto controller = rows.project.tryResolve<PiggyBankController>();
    auto* canvas = map::MapCanvas(rows);
    const auto popups = rows.sceneContainer.tryResolve<ui::popups::PopupManager>();
    // Without the controller, the canvas or the popup manager nothing is built, so the map gets
    // neither button nor step.
    if (!controller || !canvas || !popups) return;
    PiggyBankMapServices services;
    services.popup.controller = controller;
    services.popup.model = rows.project.tryResolve<PiggyBankDataModel>();
    services.popup.store = rows.project.tryResolve<store::IAPStore>();
    services.popup.audio = rows.project.tryResolve<audio::AudioController>();
    services.popup.popups = popups;
    services.popup.coinFlight = map::MapFlightAssets(rows.project)->Default();
    services.popup.flightReferences = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
    services.popup.uiPlayerData = rows.uiCopy->playerData;
    services.popup.texts = map::MapFlyTexts(*popups, rows.project, "PiggyBankFlyText");
    // Looked up by type and id together, since the type alone is a plain int32_t carrier.
    services.gameWinPiggyBankReward =
        rows.project.tryResolve<data::DataCarrier<int32_t>>(signals::DataCarrierIds::GameWinPiggyBankRewardId);
    services.signalBus = rows.project.resolve<platform::SignalBus>();
    auto& button = BuildPiggyBankMapButton(*canvas, services);
    // A scene with no popup catalog still gets the button and the step.
    if (const auto catalog = rows.sceneContainer.tryResolve<ui::popups::PopupCatalog>())
        AddPiggyBankPopup(*catalog, *canvas, services.popup);
    // Bound under StepName, the key by which the step can be resolved from the scene container.
    rows.sceneContainer.bindInstance(MakePiggyBankMapStep(services, button), PiggyBankSequenceControllerNew::StepName);
}

}  // namespace ombrix::features::liveevents
