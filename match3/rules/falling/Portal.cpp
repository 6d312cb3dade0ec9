/*
 * Carries chips between two cells that need not be neighbours, and keeps a visual at each end.
 * Loading supplies the source coordinate and the name of the source visual; a change of slot then
 * turns these into a slot and a body from the pools. From there two events drive the work: the
 * level start launches one routine that looks at both ends again and again, and an added
 * gravitation turns the visuals anew. The handlers and the routine hold the portal weakly, so none
 * of them keeps it alive.
 */
#include "match3/rules/falling/Portal.h"

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/Gravitation.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/LevelContentPools.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/FirstBaseContent.h"
#include "match3/rules/ports/IChipToLand.h"
#include "match3/runtime/behaviours/ExtensionsUnityEngine.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/di/Instantiator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

namespace {

// A chip nearer than this to the source centre has come to rest there.
constexpr float restingAtSource = 0.14f;

struct EndPlacement {
    platform::Vector3 position;
    // False leaves the child's rotation as it is; `angle` is then not read.
    bool turns = false;
    float angle = 0.0f;
};

// Where the visual of each end sits for a falling direction: the source on the edge towards
// which chips fall, the target on the edge from which they come.
bool Placement(Side direction, bool source, EndPlacement& out) {
    // Offsets are half a unit from the body's origin, and the two ends mirror each other: for
    // Bottom the source visual sits at y -0.5 and the target visual at y 0.5, turned by 180.
    switch (direction) {
        case Side::Right:
            out = source ? EndPlacement{{0.5f, 0.0f, 0.0f}, true, 90.0f}
                         : EndPlacement{{-0.5f, 0.0f, 0.0f}, true, 270.0f};
            return true;
        case Side::Left:
            out = source ? EndPlacement{{-0.5f, 0.0f, 0.0f}, true, 270.0f}
                         : EndPlacement{{0.5f, 0.0f, 0.0f}, true, 90.0f};
            return true;
        case Side::Top:
            out = source ? EndPlacement{{0.0f, 0.5f, 0.0f}, true, 180.0f}
                         : EndPlacement{{0.0f, -0.5f, 0.0f}, false, 0.0f};
            return true;
        case Side::Bottom:
            out = source ? EndPlacement{{0.0f, -0.5f, 0.0f}, false, 0.0f}
                         : EndPlacement{{0.0f, 0.5f, 0.0f}, true, 180.0f};
            return true;
        default: return false;
    }
}

// Moves only the first child, so the body itself stays where its cell put it. Without a body, a
// direction or a child, nothing changes.
void Turn(SpaceObject* body, const Side* direction, bool source) {
    if (!body || !direction) return;
    auto& object = body->gameObject();
    if (object.childCount() == 0) return;
    EndPlacement placement;
    if (!Placement(*direction, source, placement)) return;
    auto& child = object.child(0).transform();
    child.setLocalPosition(placement.position);
    if (placement.turns) child.setLocalEulerAngles({0.0f, 0.0f, placement.angle});
}

}  // namespace

std::vector<VariableType> Portal::GetVariblesTypes() const {
    auto types = SlotContent::GetVariblesTypes();
    types.push_back(VariableType::Of<CoordinateVariable>());
    return types;
}

void Portal::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    SlotContent::SetupVariable(variable);
    // Another kind of variable fails the cast and leaves the coordinate alone; while that is null,
    // OnChangeSlot finds no source.
    if (auto coordinate = std::dynamic_pointer_cast<CoordinateVariable>(variable)) sourceCoord = coordinate->value;
}

void Portal::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotContent::LoadData(data);
    if (auto record = std::dynamic_pointer_cast<const dataholders::PortalData>(data)) {
        portalData = record;
        sourceBodyName = record->SourceBodyPrefabName;
    }
}

// The pools are needed only for the source visual: without them chips are still carried.
void Portal::OnAddToSpace(Space& space) {
    SlotContent::OnAddToSpace(space);
    if (!_levelContentObjectPoolContainers && Instantiator)
        _levelContentObjectPoolContainers = Instantiator->tryResolve<LevelContentPools>();
}

void Portal::OnChangeSlot() {
    SlotContent::OnChangeSlot();
    const auto board = field.lock();
    const auto* found = board && board->slots && !sourceCoord.isNull ? board->slots->all.tryGet(sourceCoord) : nullptr;
    sourceSlot = found ? *found : nullptr;
    const auto source = sourceSlot.lock();
    if (!source) return;
    // Taken from the pool once; a later change of slot places the same body again.
    if (!sourceBody && _levelContentObjectPoolContainers && !sourceBodyName.empty())
        sourceBody = _levelContentObjectPoolContainers->Get(sourceBodyName);
    if (sourceBody) {
        auto& placed = sourceBody->gameObject().transform();
        if (board->root) placed.setParent(board->root.get(), false);
        ExtensionsUnityEngine::Reset(&placed);
        const platform::Vector2 at = source->position();
        placed.setLocalPosition({at.x, at.y, 0.0f});
        sourceBody->item = std::static_pointer_cast<SpacePhysicalItemBase>(shared_from_this());
    }
    const std::weak_ptr<Portal> self = std::static_pointer_cast<Portal>(shared_from_this());
    if (events && !onLevelStart.connected()) {
        onLevelStart = events->onLevelStart.Add([self] {
            const auto portal = self.lock();
            // `started` keeps a repeated level start from launching a second routine beside the
            // first.
            if (!portal || portal->started || !portal->IsAlive()) return;
            portal->started = true;
            portal->RunRoutine(Logic(self));
        });
    }
    // The old connection goes first, so that one change of gravitation is handled once, and by the
    // present board.
    onAddGravitation.disconnect();
    onAddGravitation = board->OnAddGravitation.connect([self] {
        if (const auto portal = self.lock()) portal->RotateTeleportsAndSetScale();
    });
    // A gravitation added before the connection was made raises no event here, so the visuals are
    // turned at once.
    RotateTeleportsAndSetScale();
}

void Portal::OnRemoveFromSpace(Space& space) {
    SlotContent::OnRemoveFromSpace(space);
    onAddGravitation.disconnect();
}

bool Portal::IsTargetEmpty() const {
    const auto target = currentSlot();
    return target && !target->HasBaseContent<Chip>() && !target->HasBaseContent<Block>();
}

// Each end asks for the direction at its own coordinate, as the two cells may fall different ways.
void Portal::RotateTeleportsAndSetScale() {
    const auto owner = context();
    const auto gravitation = owner ? owner->GetArgument<Gravitation>() : nullptr;
    if (!gravitation || !gravitation->Info()) return;
    if (const auto source = sourceSlot.lock()) Turn(sourceBody, gravitation->Info()->Find(source->coordinate), true);
    if (const auto target = currentSlot()) Turn(body(), gravitation->Info()->Find(target->coordinate), false);
}

bool Portal::TryCarry() {
    const auto target = currentSlot();
    if (!target || !IsTargetEmpty() || target->Locked) return false;
    const auto source = sourceSlot.lock();
    if (!source || source->HasBaseContent<Block>()) return false;
    const auto chip = FirstBaseContent<Chip>(*source);
    // Squared lengths spare a root: the limit is 0.14 * 0.14 = 0.0196, so a chip at (0.1, 0.05)
    // gives 0.0125 and goes, while one at (0.1, 0.1) gives 0.02 and waits.
    if (!chip || chip->localPosition().sqrMagnitude() >= restingAtSource * restingAtSource) return false;
    if (auto* landing = dynamic_cast<IChipToLand*>(chip.get())) landing->MarkToLand();
    target->AddContent(chip, false);
    // The position counts from the chip's slot, so zero is set after the move and means the
    // target's centre.
    chip->SetLocalPosition({0.0f, 0.0f});
    chip->Show();
    return true;
}

platform::Routine Portal::Logic(std::weak_ptr<Portal> self) {
    for (;;) {
        bool carried = false;
        {
            // The strong pointer ends with this block, before the yield; held across it, the
            // suspended routine would keep the portal alive.
            const auto portal = self.lock();
            if (!portal || !portal->IsAlive()) co_return;
            carried = portal->TryCarry();
        }
        co_yield nullptr;
        // A carry costs one more yield: after a carry on resume 10 the next look comes on resume
        // 12, not 11.
        if (carried) co_yield nullptr;
    }
}

}  // namespace ombrix::gameplay::match3
