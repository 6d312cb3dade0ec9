/*
 * Loads a flower's destroy data from its record and supplies the one-frame leave that runs as it
 * is destroyed.
 */
#include "match3/obstacles/slot_layers/Undercollect1.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/framework/LeaveLocked.h"

namespace ombrix::gameplay::match3 {

void Undercollect1::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    // A refused record ends the load before its destroy data is read.
    if (!ValidateData(data, undercollect1Data)) return;
    LoadOwnDestroyableData(*this, scoreReward_, undercollect1Data->DestroyableData);
}

platform::Enumerator Undercollect1::Destroying() {
    return LeaveForOneFrame(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

}  // namespace ombrix::gameplay::match3
