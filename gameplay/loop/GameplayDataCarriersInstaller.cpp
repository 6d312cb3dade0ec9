/*
 * Binds one data carrier for each record type that parts of the level flow hand to one another,
 * each under its own id. Writers and readers meet through the carrier, so both sides must ask for
 * the same record type and id.
 */
#include "gameplay/loop/GameplayDataCarriersInstaller.h"

#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/GameplayData.h"
#include "gameplay/loop/GameLoopFieldData.h"
#include "gameplay/loop/LevelEndData.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/di/DiContainer.h"

namespace ombrix::installers {

void GameplayDataCarriersInstaller::InstallBindings(platform::DiContainer& container) {
    using Ids = signals::DataCarrierIds;
    container.bind<gameplay::match3::DataCarrier<gameplay::loop::LevelEndData>>({Ids::LevelEndDataId});
    container.bind<gameplay::match3::DataCarrier<gameplay::loop::GameLoopFieldData>>({Ids::GameLoopFieldDataId});
    container.bind<gameplay::match3::DataCarrier<gameplay::integration::PowerUpCreateData>>({Ids::PowerUpCreateId});
    container.bind<gameplay::match3::DataCarrier<gameplay::integration::SlotContentDestroyData>>(
        {Ids::SlotContentDestroyId});
    // The id and the record type are named differently here: the carrier under DiscoHitId holds an
    // ItemBreakData.
    container.bind<gameplay::match3::DataCarrier<gameplay::integration::ItemBreakData>>({Ids::DiscoHitId});
}

}  // namespace ombrix::installers
