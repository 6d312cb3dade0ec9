/*
 * Loads the roller's record and passes its look on to the handler found from its body.
 */
#include "match3/obstacles/blocks/blinds/CoverFixedLooking.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3::obstacles {

void CoverFixedLooking::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    if (!ValidateData(data, coverFixedLookingData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, coverFixedLookingData->DestroyableData);
}

// Without a body or a handler the call does nothing, so a look set before the body exists is not
// kept for later.
void CoverFixedLooking::SetLooking(const SideBools& sides, float zRotation) {
    auto* shown = body();
    if (shown == nullptr) return;
    if (auto* handler = shown->gameObject().getComponentInChildren<BlindsSeamlessLookingHandler>(true))
        handler->SetLooking(sides, true, zRotation);
}

}  // namespace ombrix::gameplay::match3::obstacles
