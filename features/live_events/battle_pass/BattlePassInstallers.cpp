#include "features/live_events/battle_pass/BattlePassInstallers.h"

#include <memory>
#include <utility>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/loop/ports/HardLevelsBaseSO.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "level_entry/ports/IHardLevels.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace {

// The level flow's question "is the level just won hard?" answered from level entry's marks, so
// a won level's keys follow the same hardness its popups show.
class BattlePassHardLevels final : public gameplay::loop::HardLevelsBaseSO {
public:
    BattlePassHardLevels(std::shared_ptr<const systems::levels::IHardLevels> levels,
                         std::shared_ptr<const data::CoreDataModel> core)
        : levels_(std::move(levels)), core_(std::move(core)) {}

    int32_t GetLevelState() const override {
        const int level = core_ ? core_->currentLevel() : 0;
        if (IsLevelHard(level)) return HardState;
        if (IsLevelSuperHard(level)) return SuperHardState;
        return NormalState;
    }
    bool IsLevelHard(int32_t level) const override { return Hardness(level) == systems::levels::LevelHardness::Hard; }
    bool IsLevelSuperHard(int32_t level) const override {
        return Hardness(level) == systems::levels::LevelHardness::SuperHard;
    }

private:
    systems::levels::LevelHardness Hardness(int32_t level) const {
        return levels_ ? levels_->HardnessOf(level) : systems::levels::LevelHardness::Normal;
    }

    std::shared_ptr<const systems::levels::IHardLevels> levels_;
    std::shared_ptr<const data::CoreDataModel> core_;
};

}  // namespace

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
            BattlePassServices services;
            services.playerData = owner.resolve<data::PlayerData>();
            services.uiPlayerData = owner.tryResolve<data::PlayerData>(data::PlayerData::UIPlayerDataId);
            services.playerDataSynchronizer = owner.tryResolve<data::PlayerDataSynchronizer>();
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
    container.rebindInstance<data::DataCarrier<int32_t>>(keysWon, signals::DataCarrierIds::GameWinBattlePassRewardId);
    if (!container.hasBinding<loop::HardLevelsBaseSO>())
        container.bindFactory<loop::HardLevelsBaseSO>([](platform::DiContainer& owner) {
            return std::make_shared<BattlePassHardLevels>(owner.tryResolve<systems::levels::IHardLevels>(),
                                                          owner.tryResolve<data::CoreDataModel>());
        });
}

void BattlePassIAPHandlerInstaller::InstallBindings(platform::DiContainer& container) {
    auto* runner = &runner_;
    container.bindFactory<BattlePassIAPSuccessPopupHandler>([runner](platform::DiContainer& owner) {
        return std::make_shared<BattlePassIAPSuccessPopupHandler>(
            owner.resolve<store::IAPStore>(), owner.resolve<BattlePassController>(),
            owner.tryResolve<ui::popups::PopupManager>(), runner, owner.resolve<platform::SignalBus>());
    });
}

}  // namespace ombrix::features::liveevents
