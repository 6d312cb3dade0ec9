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

// The goal hears of a layer only once the hit has taken it.
int32_t UnderCollect2::Hit(const std::shared_ptr<HitContext>& hit) {
    const int32_t before = layer();
    const int32_t points = SlotModifier::Hit(hit);
    if (before > 1 && layer() < before)
        if (const auto collecting = goal.Find(*this)) collecting->OnStartCollecting(*this, hit.get(), nullptr);
    return points;
}

platform::Enumerator UnderCollect2::Destroying() {
    return LeaveForOneFrame(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

}  // namespace ombrix::gameplay::match3
