#include "match3/obstacles/blocks/cell/Box.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/framework/LeaveLocked.h"

namespace ombrix::gameplay::match3 {

// One layer worth one point until the record and the level say otherwise.
Box::Box() : LayeredObstacle(Start{1, 1, 1, 1}) {}

void Box::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, boxData)) return;
    LoadLayeredParts(*boxData);
}

platform::Enumerator Box::Destroying() {
    return LeaveLocked(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

}  // namespace ombrix::gameplay::match3
