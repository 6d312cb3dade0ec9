/*
 * Fills the application container with the player's saved models, partly through other features'
 * installers and partly through providers constructed on the spot. GameRoot runs it after the
 * signal bus, scene loader and data carriers, and before the life system. It calls
 * ConvertOldSaveFiles before building the container, so the providers here are made after that
 * conversion.
 */
#include "app/composition/DataModelsInstaller.h"

#include <memory>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/progress/ConceptDataModelInstaller.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/tournaments/TournamentDataModel.h"
#include "foundation/data/AnalyticsDataModelInstaller.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "map/tutorials/TutorialDataModelInstaller.h"
#include "offers/playon/PlayOnInstallers.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"

namespace velmora::app {

namespace {

// A feature's record for the whole run: its provider, made now so the file is read before
// anything asks, and the provider's model.
template <class Provider>
void BindProvided(platform::DiContainer& container) {
    const auto provider = std::make_shared<Provider>();
    container.bindInstance(provider);
    // BindProvided calls nothing on the provider to load it, so the provider's constructor must
    // leave Model ready to bind.
    container.bindInstance(provider->Model);
}

}  // namespace

void DataModelsInstaller::InstallBindings(platform::DiContainer& container) {
    namespace integration = ombrix::gameplay::integration;
    namespace live = ombrix::features::liveevents;
    ombrix::nakama::PlayerDataInstaller{}.InstallBindings(container);
    ombrix::playon::PlayOnCommonInstaller{}.InstallBindings(container);
    ombrix::data::AnalyticsDataModelInstaller{}.InstallBindings(container);
    container.bindInstance(std::make_shared<integration::MenuPlayPowerUpsCarrier>(),
                           ombrix::signals::DataCarrierIds::MenuPlayPowerUpsId);
    ombrix::map::tutorials::TutorialDataModelInstaller{}.InstallBindings(container);
    ombrix::decoration::ConceptDataModelInstaller{}.InstallBindings(container);
    const auto catalogue = ombrix::decoration::ConceptReferenceHolder::Read(*platform::ContentStore::shipped());
    container.bindInstance(catalogue);
    // Comes after the read because BindRooms takes the catalogue; the same one is bound above, so
    // the rooms and whoever resolves the catalogue work from a single reading.
    ombrix::decoration::ConceptDataModelInstaller::BindRooms(container, catalogue);
    BindProvided<live::BattlePassDataProvider>(container);
    BindProvided<live::EndlessTreasureDataProvider>(container);
    BindProvided<live::PiggyBankDataProvider>(container);
    BindProvided<ombrix::features::tournaments::TournamentDataProvider>(container);
}

}  // namespace velmora::app
