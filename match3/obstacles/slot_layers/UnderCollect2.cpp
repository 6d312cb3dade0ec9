#include "match3/obstacles/slot_layers/UnderCollect2.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/obstacles/framework/LayerTriggers.h"
#include "match3/obstacles/framework/LeaveLocked.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

// One layer worth one point until the record and the level say otherwise.
UnderCollect2::UnderCollect2() : LayeredObstacle(Start{1, 1, 1, 1}) {}

void UnderCollect2::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    if (!ValidateData(data, underCollect2Data)) return;
    LoadLayeredParts(*underCollect2Data);
}

// A hit it will take first lets the sheets of its present kind draw without it; afterwards it
// joins the kind of the layers it has left.
int32_t UnderCollect2::Hit(const std::shared_ptr<HitContext>& hit) {
    const bool wasJoined = seamless_.joined();
    if (wasJoined && hit && CanBeHit(*hit)) LeaveSeamless();
    const int32_t points = LayeredObstacle<SlotModifier>::Hit(hit);
    if (wasJoined && !seamless_.joined() && layer() > 0 && !destroying()) {
        TakeLayerLook();
        JoinSeamless();
    }
    return points;
}

platform::Enumerator UnderCollect2::Destroying() {
    LeaveSeamless();
    return LeaveForOneFrame(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

void UnderCollect2::OnAddToSpace(Space& space) {
    LayeredObstacle<SlotModifier>::OnAddToSpace(space);
    RunRoutine(Joining(std::static_pointer_cast<UnderCollect2>(shared_from_this())));
}

void UnderCollect2::OnSetBody() {
    LayeredObstacle<SlotModifier>::OnSetBody();
    TakeLayerLook();
    if (!seamless_.joined() || !_seamlessController) return;
    if (const auto* sameKind = _seamlessController->GetSameTypeDict(this)) SetSeamlessLooking(*sameKind);
}

void UnderCollect2::OnKill() {
    if (_seamlessController) seamless_.Leave(*_seamlessController, *this);
    LayeredObstacle<SlotModifier>::OnKill();
}

int2 UnderCollect2::Coordinate() const {
    const auto slot = currentSlot();
    return slot ? slot->coordinate : int2::zero;
}

void UnderCollect2::SetSeamlessLooking(const SeamlessPieces& sameKind) {
    const int2 at = Coordinate();
    SeamlessSideBools = SidesOf(at, sameKind);
    SeamlessCrossSideBools = CrossesOf(at, sameKind);
    if (auto* shown = seamlessBehaviour_.get()) shown->SetSeamlessLooking(SeamlessSideBools, SeamlessCrossSideBools);
}

// Waits, one step at a time, for the sheet to stand in a cell of a board. A board without bodies
// joins it all the same: the body is only its look, and the neighbours' flags stay right for a
// body that comes later.
platform::Routine UnderCollect2::Joining(std::weak_ptr<UnderCollect2> weak) {
    for (;;) {
        {
            const auto self = weak.lock();
            if (!self || !self->IsAlive() || self->destroying()) co_return;
            const SlotModule* module = self->slotModule();
            if (module && module->Slot() && !self->field.expired()) {
                self->TakeLayerLook();
                self->JoinSeamless();
                co_return;
            }
        }
        co_yield nullptr;
    }
}

void UnderCollect2::TakeLayerLook() {
    for (const auto& trigger : LayerTriggers()) {
        if (!trigger || trigger->layer != layer()) continue;
        if (const auto* child = dynamic_cast<const ChildObjectLayerTrigger*>(trigger.get()))
            seamlessBehaviour_ =
                child->LayerGO ? child->LayerGO->getComponentInChildren<SeamlessBehaviour>(true) : nullptr;
        return;
    }
}

// Draws itself from the sheets of its kind already there, then lets its neighbours redraw.
void UnderCollect2::JoinSeamless() {
    if (!_seamlessController || !seamless_.Join(*_seamlessController, *this)) return;
    if (const auto* sameKind = _seamlessController->GetSameTypeDict(this)) SetSeamlessLooking(*sameKind);
    _seamlessController->SetSeamlessLooking(this, false);
}

void UnderCollect2::LeaveSeamless() {
    if (!_seamlessController || !seamless_.joined()) return;
    seamless_.Leave(*_seamlessController, *this);
    _seamlessController->SetSeamlessLooking(this, false);
}

}  // namespace ombrix::gameplay::match3
