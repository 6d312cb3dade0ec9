/*
 * Gathers what the treasure's map row needs from the project's and the scene's containers into one
 * services struct, then passes it to BuildEndlessTreasureMapRow. The rules, the canvas, the popup
 * stack and the catalog are required, and without one of them no row is built. The other services
 * are handed on as they were found.
 */
#include "features/live_events/endless_treasure/EndlessTreasureMapRowInstaller.h"

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/endless_treasure/EndlessTreasureMapRow.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::liveevents {

namespace flights = economy::flights;

// The endless treasure: its button below the piggy bank's, its two chain popups, and its two map
// steps under their names. A rewarded step shows its ads through the shared watch-ad button.
void EndlessTreasureMapRow::Build(map::MapRows& rows) {
    const auto controller = rows.project.tryResolve<EndlessTreasureSystemController>();
    auto* canvas = map::MapCanvas(rows);
    const auto popups = rows.sceneContainer.tryResolve<ui::popups::PopupManager>();
    const auto catalog = rows.sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    // This check comes before the services are filled, so a scene that lacks a required part gets
    // no half-built button, popup or map step.
    if (!controller || !canvas || !popups || !catalog) return;
    EndlessTreasureViewServices services;
    services.buttons.systemController = controller;
    services.buttons.playerData = rows.project.tryResolve<data::PlayerData>();
    services.buttons.signalBus = rows.project.resolve<platform::SignalBus>();
    services.buttons.audio = rows.project.tryResolve<audio::AudioController>();
    services.buttons.store = rows.project.tryResolve<store::IAPStore>();
    services.buttons.popups = popups;
    const auto connection = rows.project.tryResolve<utilities::connectivity::INetworkConnectionChecker>();
    services.buttons.connection = connection;
    // The rewarded button gets the same connection checker as the listeners' services, so both
    // judge the network by one source, and the canvas's transform as a reference rather than an
    // owner.
    services.buttons.rewardedButton = std::make_shared<gameplay::loop::AdsRewardedButtonController>(
        rows.project.tryResolve<gameplay::loop::AdsController>(), nullptr,
        platform::Ref<platform::Transform>(&canvas->transform()), connection);
    services.buttons.texts = map::MapFlyTexts(*popups, rows.project, "EndlessTreasureFlyText");
    services.durations = std::make_shared<EndlessTreasureShiftAnimationDurationHelper>();
    // One flight assets object supplies both the visuals and the float controller, so it is
    // fetched once and shared.
    const auto flightAssets = map::MapFlightAssets(rows.project);
    services.rewards.visuals = flightAssets->Visuals();
    services.rewards.floatInOutController = flightAssets->Float();
    services.rewards.references = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
    services.rewards.popovers = rows.sceneContainer.tryResolve<ui::popovers::PopoverProvider>();
    // A second PlayerData, bound under its own id, apart from the one given to the buttons above;
    // swapping the two would make the reward views work on the wrong instance.
    services.rewards.uiPlayerData = rows.project.tryResolve<data::PlayerData>(data::PlayerData::UIPlayerDataId);
    services.rewards.chests = ShippedEndlessTreasureChests();
    BuildEndlessTreasureMapRow(*canvas, *catalog, rows.sceneContainer, services);
}

}  // namespace ombrix::features::liveevents
