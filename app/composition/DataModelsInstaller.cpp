#include "app/composition/DataModelsInstaller.h"

#include <memory>

#include "decoration/progress/ConceptDataModelInstaller.h"
#include "decoration/rooms/ConceptAssets.h"
#include "foundation/data/AnalyticsDataModel.h"
#include "foundation/data/CoreDataHandler.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "map/tutorials/TutorialDataModelInstaller.h"
#include "offers/playon/PlayOnInstallers.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"

namespace velmora::app {

void DataModelsInstaller::InstallBindings(platform::DiContainer& container) {
    namespace integration = ombrix::gameplay::integration;
    container.bindInstance(std::make_shared<ombrix::data::CoreDataModel>());
    // The player's settings are read from their file and saved after every change.
    const auto settings = std::make_shared<ombrix::data::SettingsDataProvider>();
    container.bindInstance(settings);
    container.bindInstance(settings->Model);
    // A fresh install's inventory: every item of the shipped catalogue at its start amount, so
    // that the first coins or stars a level pays find their item. Made at the first request, when
    // the game's resources (the catalogue among them) are in place.
    const auto freshInventory = [](platform::DiContainer&) {
        return ombrix::data::PlayerDataHandler::CreateEmptyData();
    };
    container.bindFactory<ombrix::data::PlayerData>(freshInventory);
    container.bindFactory<ombrix::data::PlayerData>(freshInventory, {UIPlayerDataId});
    ombrix::playon::PlayOnCommonInstaller{}.InstallBindings(container);
    container.bindInstance(std::make_shared<ombrix::data::AnalyticsDataModel>());
    container.bindInstance(std::make_shared<integration::MenuPlayPowerUpsCarrier>(),
                           ombrix::signals::DataCarrierIds::MenuPlayPowerUpsId);
    ombrix::map::tutorials::TutorialDataModelInstaller::BindModel(
        container, std::make_shared<ombrix::map::tutorials::TutorialDataModel>());
    ombrix::decoration::ConceptDataModelInstaller::BindModel(container,
                                                             std::make_shared<ombrix::decoration::ConceptDataModel>(1));
    const auto catalogue = ombrix::decoration::ConceptReferenceHolder::Read(*platform::ContentStore::shipped());
    container.bindInstance(catalogue);
    ombrix::decoration::ConceptDataModelInstaller::BindRooms(container, catalogue);
}

}  // namespace velmora::app
