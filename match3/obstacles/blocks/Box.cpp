#include "match3/obstacles/blocks/Box.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/framework/LeaveCellsLocked.h"

namespace ombrix::gameplay::match3 {

// One layer worth one point until the record and the level say otherwise.
Box::Box() : LayeredObstacle(Start{1, 1, 1, 1}) {}

void Box::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, boxData)) return;
    LoadLayeredParts(*boxData);
}

platform::Enumerator Box::Destroying() { return LeaveCellsLocked(std::static_pointer_cast<Box>(shared_from_this())); }

}  // namespace ombrix::gameplay::match3
