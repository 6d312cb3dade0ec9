/*
 * Gathers the slots in reach, wraps them in one hit context and hits them all through it. Prepare
 * must run before Logic, which hits nothing without a context and clears both context and group at
 * its end, so each blast needs its own Prepare. SetDiscoBombMixData has to come before Prepare,
 * which copies the merge id into the context.
 */
#include "match3/pieces/hits/BombHit.h"

#include <algorithm>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

namespace {

// A blast of this reach or more is the disco-with-disco blast over the whole board, which the
// jelly rules take as one merge.
constexpr int32_t WholeBoardDistance = 99;

// Keeps the first occurrence and the order: slots A, B, A become A, B.
std::vector<std::shared_ptr<Slot>> EachOnce(const std::vector<std::shared_ptr<Slot>>& slots) {
    std::vector<std::shared_ptr<Slot>> once;
    for (const auto& slot : slots)
        if (std::find(once.begin(), once.end(), slot) == once.end()) once.push_back(slot);
    return once;
}

}  // namespace

void ChainBombIn(const Slot& slot) {
    const auto content = slot.GetCurrentContent();
    const auto* bomb = dynamic_cast<const BombChipBase*>(content.get());
    // A bomb caught in the blast gets the chained delay, unless it keeps its own. Empty slots and
    // other contents fail the cast and stay as they are.
    if (bomb && !bomb->KeepsOwnDestroyingDelay()) content->destroyingDelay = ChainedBombDelay;
}

void BombHit::LoadData(const std::shared_ptr<const dataholders::BombHitBaseData>& data) {
    const auto record = std::dynamic_pointer_cast<const dataholders::BombHitData>(data);
    // A record of another type leaves the defaults: distance 1, eight sides.
    if (!record) return;
    distance = record->Distance;
    distanceType = record->DistanceType;
    explosion = {};
    if (record->ExplosionData) explosion = {record->ExplosionData->Radius, record->ExplosionData->Force};
}

std::vector<std::shared_ptr<Slot>> BombHit::GetHitGroup(const match3::Slots& allSlots, const HitEpicenter& epicenter,
                                                        const std::shared_ptr<LiveContext>&) {
    std::vector<std::shared_ptr<Slot>> group;
    for (const auto& [coordinate, slot] : allSlots.all) {
        if (!slot || allSlots.hidden.tryGet(coordinate) != nullptr) continue;
        // The limit is inclusive: distance 1 covers up to nine cells with eight sides and up to
        // five with four.
        if (coordinate.DistanceTo(epicenter.center, distanceType) > distance) continue;
        group.push_back(slot);
    }
    // The epicentre's own slots join even when hidden. They are usually in the group already, so
    // the result can hold duplicates, which Prepare removes.
    for (auto& slot : epicenter.Slots()) group.push_back(std::move(slot));
    return group;
}

void BombHit::Prepare() {
    const auto owner = context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    if (!slots) return;
    hitGroup = GetHitGroup(*slots, epicenter(), owner);
    HitContext =
        std::make_shared<match3::HitContext>(owner, EachOnce(hitGroup), HitReason::BombExplosion, ItemColorInfo{},
                                             nullptr, ownerBomb(), true, false, false, MixHitType::Null);
    if (_isFromNodeBombAndBombMerge) {
        HitContext->IsNodeBombAndBombMix = true;
        HitContext->nodeBombAndBombMixId = _nodeBombAndBombMixId;
    }
    HitContext->mixHitType = MixHitType::BombHit;
    // Takes the list back from the context, so the lock, the hits and the jelly report all work on
    // the same slots.
    hitGroup = HitContext->group;
}

platform::Routine BombHit::Logic(bool isLockSlots) {
    const auto owner = context();
    const auto slots = owner ? owner->GetArgument<match3::Slots>() : nullptr;
    std::shared_ptr<Slots::SlotLock> lock;
    // The lock is a local of the routine, so it lasts through the hits until the routine ends.
    if (isLockSlots && slots) lock = slots->Lock(hitGroup);
    if (!HitContext) co_return;
    // A blast that belongs to a disco and bomb merge sends no explosion to the board; its slots
    // are still hit.
    if (!_isFromNodeBombAndBombMerge)
        if (const auto centre = epicenter().MainSlot())
            if (const auto board = centre->field.lock()) board->Explode(epicenter().position, &explosion);
    HitGroup();
    // Must come before Clear, because the report passes on the hit group.
    ReportJelly();
    Clear();
}

void BombHit::HitGroup() {
    int32_t points = 0;
    for (const auto& slot : hitGroup) {
        if (!slot) continue;
        // Set before the hit, so the delay is already in place when the hit reaches the bomb.
        ChainBombIn(*slot);
        // All slots share one context, so the current slot is written just before its own hit.
        if (_isFromNodeBombAndBombMerge) HitContext->nodeBombAndBombMixCurrentHitSlot = slot;
        points += slot->Hit(HitContext);
    }
    // Added to the total, which Clear does not reset.
    scorePoints += points;
}

void BombHit::ReportJelly() const {
    if (!_infectionController || !_infectionController->HasAnyInfectionInBoard()) return;
    const auto centre = epicenter().MainSlot();
    const InfectionType type =
        distance < WholeBoardDistance ? InfectionType::Bomb : InfectionType::NodeBombNodeBombMerge;
    _infectionController->CheckInfect(InfectionHitContext{type, centre, hitGroup, IsInfected(), epicenter().center});
}

void BombHit::SetDiscoBombMixData(bool isFromNodeBombAndBombMerge, int32_t nodeBombAndBombMixId) {
    _isFromNodeBombAndBombMerge = isFromNodeBombAndBombMerge;
    _nodeBombAndBombMixId = nodeBombAndBombMixId;
}

}  // namespace ombrix::gameplay::match3
