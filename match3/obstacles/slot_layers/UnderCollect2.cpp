#include "match3/obstacles/slot_layers/UnderCollect2.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/framework/LeaveLocked.h"

namespace ombrix::gameplay::match3 {

// One layer worth one point until the record and the level say otherwise.
UnderCollect2::UnderCollect2() : LayeredObstacle(Start{1, 1, 1, 1}) {}

void UnderCollect2::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    if (!ValidateData(data, underCollect2Data)) return;
    LoadLayeredParts(*underCollect2Data);
}

platform::Enumerator UnderCollect2::Destroying() {
    return LeaveForOneFrame(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

}  // namespace ombrix::gameplay::match3
