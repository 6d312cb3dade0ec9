/*
 * Works out which plates a hit reaches, wears them, and breaks the block once no plate is left.
 * Hit pairs the slots of the hit's group with the covered slots, gathers the reached ones in
 * hitChildCoordinates, and then passes each to the child manager as an offset from the anchor.
 * That list is shared with ShouldAddToHitChildCoordinates, which reads it while it is being
 * filled, so it has to be empty between hits. The manager comes from the body or from the plates
 * LoadData made, and is looked up again when the body is set.
 */
#include "match3/obstacles/blocks/multi_slot/S_Match2_22.h"

#include <algorithm>
#include <array>

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/runtime/space/SpaceObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// The straight neighbours a match wears a plate from, in the order they are tried.
constexpr std::array<int2, 4> neighborCoordinates{int2(0, 1), int2(0, -1), int2(-1, 0), int2(1, 0)};

bool IsNeighbour(int2 offset) {
    return std::find(neighborCoordinates.begin(), neighborCoordinates.end(), offset) != neighborCoordinates.end();
}

}  // namespace

int2 S_Match2_22::Anchor() const {
    const SlotModule* module = slotModule();
    return module ? module->Center() : int2::Null;
}

bool S_Match2_22::ShouldAddToHitChildCoordinates(const HitContext& hit, int2 hitSlot, int2 covered) const {
    // Matches skip the duplicate check below. Chips at (2,3) and (3,2) both lie straight beside a
    // plate at (3,3), so it is listed twice and loses two layers.
    if (hit.reason == HitReason::Matching) return IsNeighbour(hitSlot - covered);
    if (hit.IsNodeBombAndBombMix) {
        const auto worn = hitSlotsFromNodeBombAndBombHit.find(hit.nodeBombAndBombMixId);
        // A mix can arrive as several contexts with one id, which the context guard does not link;
        // this memory stops a second wear of the same plate.
        if (worn != hitSlotsFromNodeBombAndBombHit.end() && worn->second.count(covered) != 0) return false;
    }
    if (hit.reason != HitReason::Player && hit.reason != HitReason::BombExplosion) return false;
    if (hitSlot != covered) return false;
    // A group that names the same slot twice still wears its plate once.
    return std::find(hitChildCoordinates.begin(), hitChildCoordinates.end(), covered) == hitChildCoordinates.end();
}

int32_t S_Match2_22::Hit(const std::shared_ptr<HitContext>& hit) {
    // A block on its way out has no plate left: a later blast must not sound its end again.
    if (!hit || destroying() || GetIsDestroyed() || guards.Refuses(hit)) return 0;
    guards.lastHitContext = hit;
    const SlotModule* module = slotModule();
    const int2 anchor = Anchor();
    if (module == nullptr || anchor.isNull) return 0;

    const auto covered = module->Slots();
    for (const auto& hitSlot : hit->group) {
        if (!hitSlot) continue;
        for (const auto& slot : covered)
            if (slot && ShouldAddToHitChildCoordinates(*hit, hitSlot->coordinate, slot->coordinate))
                hitChildCoordinates.push_back(slot->coordinate);
    }
    // Plates are keyed by offset: with the anchor at (3,3), the covered slot (4,3) asks for the
    // plate at (1,0).
    for (const int2& coordinate : hitChildCoordinates)
        if (childManager) childManager->HitAChild(coordinate - anchor, [this] { OnObjectBreak.raise(); });
    // Must run before the list is cleared, since it copies the slots worn by this context into the
    // mix's memory.
    if (hit->IsNodeBombAndBombMix)
        hitSlotsFromNodeBombAndBombHit[hit->nodeBombAndBombMixId].insert(hitChildCoordinates.begin(),
                                                                         hitChildCoordinates.end());
    hitChildCoordinates.clear();

    // A block without a manager has no plates to wait for, so its first accepted hit breaks it.
    if (!childManager || childManager->IsAllChildsDestroyed()) {
        if (SlotContentSoundContainer && AudioController)
            AudioController->PlayOneShot(BoardSoundBank, SlotContentSoundContainer->destroySound);
        BigSimpleBlock::Hit(hit);
    }
    return 0;
}

bool S_Match2_22::CanSlotBeTargeted(const Slot& slot, int32_t& maxHitCount) const {
    // Set first, so that each refusal below leaves the caller with zero flights.
    maxHitCount = 0;
    const int2 anchor = Anchor();
    if (!childManager || anchor.isNull) return false;
    const BubblePlateChild* plate = childManager->Find(slot.coordinate - anchor);
    if (plate == nullptr) return false;
    maxHitCount = plate->Layer;
    return true;
}

platform::Animator* S_Match2_22::GetAnimator() { return ObstacleAnimatorLookup::SimpleKind(animator_, body()); }

void S_Match2_22::OnAddToSpace(Space& joined) {
    BigSimpleBlock::OnAddToSpace(joined);
    TakeChildManager();
}

void S_Match2_22::OnSetBody() {
    BigSimpleBlock::OnSetBody();
    TakeChildManager();
}

void S_Match2_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    BigSimpleBlock::LoadData(data);
    if (!ValidateData(data, sMatch2_22Data)) return;
    std::vector<BubblePlateChildManager::PlateSpec> plates;
    for (const auto& plate : sMatch2_22Data->Plates) plates.push_back({plate.Offset, plate.Layers});
    ownPlates_ = BubblePlateChildManager::MakePlatesBody(plates, ClassName());
}

void S_Match2_22::TakeChildManager() {
    const SpaceObject* shown = body();
    // The body's plates take precedence; the record's are used only when the body has no manager.
    childManager = shown ? shown->gameObject().getComponent<BubblePlateChildManager>() : nullptr;
    if (!childManager && ownPlates_) childManager = ownPlates_->getComponent<BubblePlateChildManager>();
    if (!childManager) return;
    // Audio is given only to a manager that has none, while the slot sounds are set again on each
    // call.
    if (!childManager->HasSound()) childManager->Construct(AudioController);
    childManager->SetSlotSound(SlotContentSoundContainer);
}

}  // namespace ombrix::gameplay::match3
