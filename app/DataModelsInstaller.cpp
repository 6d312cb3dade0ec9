/*
 * Creates the data models and binds them in the container, so that whatever the container builds
 * later shares the same instances. Some are bound directly, while the tutorial and decoration
 * models go through their own installers.
 */
#include "app/DataModelsInstaller.h"

#include <memory>

#include "decoration/progress/ConceptDataModelInstaller.h"
#include "decoration/rooms/ConceptAssets.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "map/tutorials/TutorialDataModelInstaller.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"

namespace velmora::app {

void DataModelsInstaller::InstallBindings(platform::DiContainer& container) {
    namespace integration = ombrix::gameplay::integration;
    container.bindInstance(std::make_shared<ombrix::data::CoreDataModel>());
    container.bindInstance(std::make_shared<ombrix::data::PlayerData>());
    // A second, separate PlayerData: the id keeps it apart from the one bound just above, and a
    // change to one does not reach the other.
    container.bindInstance(std::make_shared<ombrix::data::PlayerData>(), UIPlayerDataId);
    container.bindInstance(std::make_shared<integration::PlayOnCommonDataModel>());
    container.bindInstance(std::make_shared<integration::MenuPlayPowerUpsCarrier>(),
                           ombrix::signals::DataCarrierIds::MenuPlayPowerUpsId);
    ombrix::map::tutorials::TutorialDataModelInstaller::BindModel(
        container, std::make_shared<ombrix::map::tutorials::TutorialDataModel>());
    ombrix::decoration::ConceptDataModelInstaller::BindModel(container,
                                                             std::make_shared<ombrix::decoration::ConceptDataModel>(1));
    // The catalogue is read once from the shipped content, and that same object is both bound and
    // handed to BindRooms, so it has to exist before either call.
    const auto catalogue = ombrix::decoration::ConceptReferenceHolder::Read(*platform::ContentStore::shipped());
    container.bindInstance(catalogue);
    ombrix::decoration::ConceptDataModelInstaller::BindRooms(container, catalogue);
}

}  // namespace velmora::app
