/*
 * Loads a layered box's parts from its data and hands its destruction to the shared LeaveLocked
 * routine.
 */
#include "match3/obstacles/collectors/B_Box.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/framework/LeaveLocked.h"

namespace ombrix::gameplay::match3 {

void B_Box::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    // Data that fails validation stops here, before bBoxData is dereferenced.
    if (!ValidateData(data, bBoxData)) return;
    LoadLayeredParts(*bBoxData);
}

platform::Enumerator B_Box::Destroying() { return LeaveLocked(std::static_pointer_cast<B_Box>(shared_from_this())); }

}  // namespace ombrix::gameplay::match3
