/*
 * Puts the pass into the containers in two stages. The first binds the record, the designer data,
 * the controller and the holder of the keys won; the level's stage then looks the controller up,
 * binds the purchase handler, gathers one set of services and builds the purchase popups and the
 * carousel page from it. The level's stage depends on the first: without a controller it adds
 * nothing.
 */
#include "features/live_events/battle_pass/BattlePassInstallers.h"

#include <memory>
#include <utility>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "features/live_events/battle_pass/BattlePassPurchaseButtons.h"
#include "features/live_events/battle_pass/BattlePassScreens.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "store/IAPStore.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

BattlePassConfig BattlePassControllerInstaller::ShippedConfig() {
    BattlePassConfig config;
    config.ReminderPopupCheckPoints = {5, 10, 20};
    config.ChestSprites = {"BattlePass_Chest_Small", "BattlePass_Chest_Medium", "BattlePass_Chest_Big"};
    return config;
}

void BattlePassControllerInstaller::InstallBindings(platform::DiContainer& container) {
    namespace loop = gameplay::loop;
    config::BindConfigRecord<BattlePassInitializer>(container, BattlePassInitializer::Row);
    container.bindInstance(std::make_shared<BattlePassConfig>(config_));
    container.bindFactory<BattlePassController>(
        [](platform::DiContainer& owner) {
            // The services are gathered when the controller is made, not when the installer runs.
            // Those fetched with tryResolve may be missing, and the controller then gets them as
            // null, the synchronizer excepted.
            BattlePassServices services;
            services.playerData = owner.resolve<data::PlayerData>();
            services.uiPlayerData = owner.tryResolve<data::PlayerData>(data::PlayerData::UIPlayerDataId);
            services.playerDataSynchronizer = owner.tryResolve<data::PlayerDataSynchronizer>();
            // With no synchronizer bound the controller gets a new one of its own, so this field
            // is filled in either case.
            if (!services.playerDataSynchronizer)
                services.playerDataSynchronizer = std::make_shared<data::PlayerDataSynchronizer>();
            services.battlePassInitializer = owner.resolve<BattlePassInitializer>();
            services.battlePassConfig = owner.resolve<BattlePassConfig>();
            services.clock = owner.resolve<utilities::common::IDateTimeNowProvider>();
            services.iapController = owner.tryResolve<store::IAPStore>();
            services.battlePassDataModel = owner.resolve<BattlePassDataModel>();
            services.tutorialDataModel = owner.tryResolve<map::tutorials::TutorialDataModel>();
            return std::make_shared<BattlePassController>(std::move(services));
        },
        {.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
    container.bindAlias<loop::BattlePassController, BattlePassController>();
    container.bindAlias<playon::IPlayOnBattlePass, BattlePassController>();
    container.bindAlias<loop::BattlePassDataModel, BattlePassDataModel>();

    // One holder under both names: the win step fills it by its type, the map reads it by id.
    const auto keysWon = std::make_shared<loop::GameWinBattlePassReward>();
    container.bindInstance(keysWon);
    // Both bindings carry the same pointer, so 3 keys written through the type read as 3 through
    // the id, and emptying the holder through one name empties it for the other.
    container.rebindInstance<data::DataCarrier<int32_t>>(keysWon, signals::DataCarrierIds::GameWinBattlePassRewardId);
}

void BattlePassIAPHandlerInstaller::InstallBindings(platform::DiContainer& container) {
    // The factory captures the runner's address and not the installer, which may be a temporary,
    // as in BattlePassLevelPopupsInstaller, and gone before the handler is made. The runner itself
    // must still exist when the factory runs.
    auto* runner = &runner_;
    container.bindFactory<BattlePassIAPSuccessPopupHandler>([runner](platform::DiContainer& owner) {
        return std::make_shared<BattlePassIAPSuccessPopupHandler>(
            owner.resolve<store::IAPStore>(), owner.resolve<BattlePassController>(),
            owner.tryResolve<ui::popups::PopupManager>(), runner, owner.resolve<platform::SignalBus>());
    });
}

void BattlePassLevelPopupsInstaller::InstallBindings(platform::DiContainer& container) {
    const auto controller = container.tryResolve<BattlePassController>();
    // Returns before the first binding, so the scene gets neither the purchase handler nor the
    // carousel page.
    if (!controller) return;
    // This has to come before the services are gathered, because the lookup of
    // BattlePassIAPSuccessPopupHandler below finds the binding made here.
    BattlePassIAPHandlerInstaller(runner_).InstallBindings(container);
    BattlePassScreenServices services;
    services.battlePassController = controller;
    services.battlePassDataModel = container.tryResolve<BattlePassDataModel>();
    services.battlePassConfig = container.tryResolve<BattlePassConfig>();
    services.audioController = container.tryResolve<audio::AudioController>();
    // The services hold the popup manager weakly, so the popups built from them do not keep it
    // alive.
    services.popupManager = container.tryResolve<ui::popups::PopupManager>();
    services.signalBus = container.tryResolve<platform::SignalBus>();
    services.iapController = container.tryResolve<store::IAPStore>();
    services.successHandler = container.tryResolve<BattlePassIAPSuccessPopupHandler>();
    services.coroutineRunner = &runner_;
    catalog_.Add(MakeBattlePassPurchasePopup(services, true));
    catalog_.Add(MakeBattlePassPurchasePopup(services, false));
    // The level's carousel over the play-on bar sells the pass on a page of its own.
    container.bindInstance<offers::IBattlePassBannerPage>(std::make_shared<BattlePassCarouselPage>(services));
}

}  // namespace ombrix::features::liveevents
