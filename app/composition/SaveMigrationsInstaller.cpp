/*
 * Converts and repairs saved data in two stages: one call works on the save folder itself, and the
 * installer works on the models once they are bound. The callbacks it hands to the maintenance
 * repair look at their service or model when they are called, not when they are installed.
 */
#include "app/composition/SaveMigrationsInstaller.h"

#include <memory>

#include "app/composition/DataModelsInstaller.h"
#include "decoration/progress/ConceptDataModel.h"
#include "economy/lives/LifeController.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/utility/AppStateListeners.h"
#include "online/composition/OnlineInstallers.h"
#include "online/migrations/SaveMigrations.h"
#include "platform/di/DiContainer.h"

namespace velmora::app {

void ConvertOldSaveFiles(const std::filesystem::path& persistentDataPath) {
    ombrix::utility::VersionHelper::Init();
    ombrix::nakama::migrations::PlayerDataAdapter{persistentDataPath};
}

void SaveMigrationsInstaller::InstallBindings(platform::DiContainer& container) {
    namespace data = ombrix::data;
    // The lives service is asked for when the repair runs, at the boot, once its clock is bound.
    platform::DiContainer* owner = &container;
    // Held weakly, so the repair does not keep the model alive; a model that is unbound or gone
    // reads as not owned.
    const std::weak_ptr<ombrix::features::liveevents::BattlePassDataModel> battlePass =
        container.tryResolve<ombrix::features::liveevents::BattlePassDataModel>();
    // The first callback keeps a plain pointer to the container, which therefore has to outlive
    // it. With no lives service bound, the new limit is simply not applied.
    ombrix::nakama::MaintenanceAdapterInstaller(
        [owner](int maxLife, bool updateUI) {
            if (const auto lives = owner->tryResolve<ombrix::economy::lives::LifeController>())
                lives->SetMaxLife(maxLife, updateUI);
        },
        [battlePass] {
            const auto model = battlePass.lock();
            return model && model->IsOwned();
        })
        .InstallBindings(container);
    ombrix::nakama::MPPowerUpNegativeAdapterInstaller().InstallBindings(container);
    ombrix::nakama::migrations::MetaCurrencyFixer(
        container.resolve<data::PlayerData>(),
        container.resolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId),
        container.resolve<ombrix::decoration::ConceptDataModel>(), container.resolve<data::CoreDataModel>(),
        container.resolve<data::PlayerDataSynchronizer>());
}

}  // namespace velmora::app
