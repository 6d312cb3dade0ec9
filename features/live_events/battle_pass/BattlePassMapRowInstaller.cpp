/*
 * Builds the battle pass's part of the map scene: the pass's page in the store carousel, the map
 * button with its screens and map step, and the tutorial's last window. A row takes its parts from
 * the project and scene containers and leaves out what it cannot build when one of them is absent.
 * The carousel and the button's row give their screens the same bundle, made by
 * BattlePassScreenServicesOf. Order counts: the tutorial's row looks in the scene container for
 * the target provider that the button's row installs there, so it has to be built later.
 */
#include "features/live_events/battle_pass/BattlePassMapRowInstaller.h"

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "features/live_events/battle_pass/BattlePassInstallers.h"
#include "features/live_events/battle_pass/BattlePassMapButton.h"
#include "features/live_events/battle_pass/BattlePassMapRow.h"
#include "features/live_events/battle_pass/BattlePassPurchaseButtons.h"
#include "features/live_events/battle_pass/BattlePassScreens.h"
#include "features/live_events/battle_pass/BattlePassTutorialAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DataCarrierIds.h"
#include "map/menu/IMapBannerPages.h"
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "map/tutorials/TutorialControllers.h"
#include "offers/banners/BannerCarouselPages.h"
#include "offers/banners/IBattlePassBannerPage.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace flights = economy::flights;

// What the pass's screens use in the map: the rules, the stack and popovers of the map, the
// run's float flight for the rows' claims and its default flight for the bank, the purchase
// follow-up (made now, so it hears the store from the scene's start).
BattlePassScreenServices BattlePassScreenServicesOf(
    map::MapRows& rows, const std::shared_ptr<flights::InOutControllerReferences>& references,
    const std::shared_ptr<ui::popups::PopupManager>& popups) {
    // Read without a test below, so the map's flight assets must be there whenever this is called.
    const auto flightAssets = map::MapFlightAssets(rows.project);
    BattlePassScreenServices screens;
    // These lookups may give null. Both callers in the rows below ask for the controller first and
    // do not come here without it.
    screens.battlePassController = rows.project.tryResolve<BattlePassController>();
    screens.battlePassDataModel = rows.project.tryResolve<BattlePassDataModel>();
    screens.battlePassConfig = rows.project.tryResolve<BattlePassConfig>();
    screens.audioController = rows.project.tryResolve<audio::AudioController>();
    // Users of the bundle lock() the stack at the moment of use: the popup templates that carry
    // the bundle must not keep the stack alive.
    screens.popupManager = popups;
    screens.popoverProvider = rows.sceneContainer.tryResolve<ui::popovers::PopoverProvider>();
    screens.inOutControllerReferences = references;
    screens.floatInOutController = flightAssets->Float();
    screens.bankInOutController = flightAssets->Default();
    screens.uiHelper = flightAssets->Visuals();
    screens.signalBus = rows.project.resolve<platform::SignalBus>();
    screens.iapController = rows.project.tryResolve<store::IAPStore>();
    // BattlePassMapRow::Build runs the follow-up's installer before it asks for this bundle, so
    // that the handler can be found here.
    screens.successHandler = rows.sceneContainer.tryResolve<BattlePassIAPSuccessPopupHandler>();
    // A plain pointer that owns nothing; it is good only while the scene's runner lives.
    screens.coroutineRunner = references->CoroutineRunner.get();
    return screens;
}

// The carousel is bound in either case. Only the pass's page depends on the flight references and
// the rules: with one of them missing battlePassPage stays null and the carousel is built without
// it.
void StoreCarouselMapRow::Build(map::MapRows& rows) {
    const auto popups = rows.sceneContainer.tryResolve<ui::popups::PopupManager>();
    std::shared_ptr<offers::IBattlePassBannerPage> battlePassPage;
    if (const auto references = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
        references && rows.project.tryResolve<BattlePassController>())
        battlePassPage = std::make_shared<BattlePassCarouselPage>(BattlePassScreenServicesOf(rows, references, popups));
    rows.sceneContainer.bindInstance<map::menu::IMapBannerPages>(
        std::make_shared<offers::StoreCarouselPages>(rows.project, popups, battlePassPage));
}

// The battle pass: its button on the map's canvas beside the level button, its screens and the
// frames of its other popups, the follow-up of its purchase, and its map step over the button.
void BattlePassMapRow::Build(map::MapRows& rows) {
    const auto controller = rows.project.tryResolve<BattlePassController>();
    auto* canvas = map::MapCanvas(rows);
    const auto references = rows.sceneContainer.tryResolve<flights::InOutControllerReferences>();
    // The rules drive the button, the canvas holds it, and the follow-up's installer takes the
    // runner by reference. Without one of them the row adds nothing at all, so there is never a
    // step without its button.
    if (!controller || !canvas || !references || !references->CoroutineRunner) return;
    const auto popups = rows.sceneContainer.tryResolve<ui::popups::PopupManager>();
    const BattlePassMapServices services{
        controller,
        rows.project.tryResolve<BattlePassDataModel>(),
        rows.project.tryResolve<data::DataCarrier<int32_t>>(signals::DataCarrierIds::GameWinBattlePassRewardId),
        rows.project.tryResolve<audio::AudioController>(),
        popups,
        rows.project.resolve<platform::SignalBus>()};
    // Made first, because the target provider sits on the button's object and the map step at the
    // end is built over the button.
    auto& button = BuildBattlePassMapButton(*canvas, services);
    if (auto* target = button.gameObject().getComponent<BattlePassMapButtonTargetProvider>())
        BattlePassMapButtonTargetProviderInstaller(*target).InstallBindings(rows.sceneContainer);
    BattlePassIAPHandlerInstaller(*references->CoroutineRunner).InstallBindings(rows.sceneContainer);
    // A scene without a catalog still gets the button, the follow-up and the map step; only the
    // popups are left out.
    if (const auto catalog = rows.sceneContainer.tryResolve<ui::popups::PopupCatalog>()) {
        AddBattlePassPopupFrames(*catalog, *canvas, popups);
        AddBattlePassScreens(*catalog, BattlePassScreenServicesOf(rows, references, popups));
    }
    rows.sceneContainer.bindInstance(MakeBattlePassMapStep(services, button), BattlePassSequenceStepName);
}

void BattlePassTutorialMapRow::Build(map::MapRows& rows) {
    const auto catalog = rows.sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    const auto target = rows.sceneContainer.tryResolve<BattlePassMapButtonTargetProvider>();
    const auto tutorials = rows.sceneContainer.tryResolve<map::tutorials::IGetCurrentTutorial>();
    // The window points at the button through the target and asks the tutorial controller for its
    // state, so with one of the three missing it is not added.
    if (catalog && target && tutorials) AddBattlePassTutorialPopup(*catalog, target, tutorials);
}

}  // namespace ombrix::features::liveevents
