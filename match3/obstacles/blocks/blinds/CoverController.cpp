/*
 * Groups blinds into runs by group id and rolls a run back one cell per hit. Parts register first,
 * then SetLookings works out directions and looks, and from there BlinsHit breaks the fixed parts
 * and moves the others by the direction's step. Entries in AllParts stay after their parts are
 * gone, so its size describes the run as registered, until ClearBlinds drops everything. Parts are
 * held weakly, so an entry has to be locked and checked before use.
 */
#include "match3/obstacles/blocks/blinds/CoverController.h"

#include <cstdlib>
#include <string>

#include "match3/model/hits/HitContext.h"
#include "match3/obstacles/blocks/blinds/Cover.h"
#include "match3/obstacles/blocks/blinds/CoverFixedLooking.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3::obstacles {

std::shared_ptr<Cover> CoverContainer::FirstFixedPart() const {
    for (const auto& [at, part] : FixedParts)
        if (auto alive = part.lock()) return alive;
    return nullptr;
}

const CoverContainer* CoverController::ContainerOf(const Cover& cover) const {
    return blindsContainers.tryGet(cover.GroupID);
}

CoverContainer* CoverController::ContainerOf(const Cover& cover) { return blindsContainers.tryGet(cover.GroupID); }

void CoverController::AddBlindsToContainer(const std::shared_ptr<Cover>& cover) {
    if (!cover) return;
    // The first part of a group creates its run here.
    auto& container = blindsContainers[cover->GroupID];
    const int2 at = cover->Coordinate();
    // Two parts of one run in one cell cannot both roll: the first keeps the cell.
    if (!container.AllParts.tryAdd(at, cover)) {
        platform::Log::warning("CoverController: a second blind of group " + std::to_string(cover->GroupID) + " at (" +
                               std::to_string(at.X()) + ", " + std::to_string(at.Y()) + ") is left out");
        // The part enters none of the three lists, so it never rolls or counts, yet a hit on it
        // still finds the run through its GroupID.
        return;
    }
    (cover->IsFixedPart ? container.FixedParts : container.MovingParts).insert_or_assign(at, cover);
}

// The direction comes from a moving part that shares a column or a row with the fixed part; one
// that shares neither is passed over. With the fixed part at (4, 2) and a moving part at (2, 2),
// the X difference is -2, below 1, so the run rolls LeftToRight.
void CoverController::SetDirection() {
    for (auto& [group, container] : blindsContainers) {
        if (container.Direction != CoverDirection::None || container.AllParts.empty()) return;
        const auto fixed = container.FirstFixedPart();
        if (!fixed || !fixed->currentSlot()) return;
        const int2 f = fixed->Coordinate();
        for (const auto& [at, entry] : container.MovingParts) {
            const auto moving = entry.lock();
            if (!moving || !moving->currentSlot()) return;
            const int2 m = moving->Coordinate();
            if (m.X() == f.X()) {
                container.Direction = m.Y() - f.Y() < 1 ? CoverDirection::DownToUp : CoverDirection::UpToDown;
                break;
            }
            if (m.Y() == f.Y()) {
                container.Direction = m.X() - f.X() < 1 ? CoverDirection::LeftToRight : CoverDirection::RightToLeft;
                break;
            }
        }
    }
}

void CoverController::SetLookings() {
    // Has to come first: both the turn and the axis of the distance depend on the direction.
    SetDirection();
    for (auto& [group, container] : blindsContainers) {
        const int32_t turn = GetDirectionTurnOffset(container.Direction);
        for (const auto& [at, entry] : container.AllParts)
            if (const auto part = entry.lock())
                part->SetLooking(turn, container.AllParts, FindDistanceToFixedPart(container, *part));
    }
}

void CoverController::BlinsHit(const std::shared_ptr<Cover>& cover, const std::shared_ptr<HitContext>& hit) {
    if (!cover || !hit) return;
    auto* container = ContainerOf(*cover);
    // One hit can reach several parts of a run; the remembered id lets only the first of them step
    // it.
    if (container == nullptr || container->LastHitContent == hit->currentHitId) return;
    container->LastHitContent = hit->currentHitId;

    const auto fixedCount = static_cast<int32_t>(container->FixedParts.size());
    const auto allCount = static_cast<int32_t>(container->AllParts.size());
    for (const auto& [at, entry] : container->FixedParts) {
        const auto fixed = entry.lock();
        // The test reads the count before this part is added. With three parts, one of them fixed,
        // the sum is 1, 2, then 3 over three hits, so only the third takes the roller along.
        if (fixed) fixed->StartDestroying(container->DeletedBlindsCount + fixedCount >= allCount);
        ++container->DeletedBlindsCount;
    }

    const int2 step = CalculateDirectionCoordinateOffset(container->Direction);
    for (const auto& [at, entry] : container->MovingParts) {
        const auto moving = entry.lock();
        // A promoted part stays in MovingParts, so its flag is what keeps it from rolling past the
        // end.
        if (!moving || !moving->currentSlot() || moving->IsFixedPart) continue;
        const int2 target = moving->Coordinate() + step;
        moving->Move(target);
        // The fixed end's key outlives the part broken above, which is how a part rolling into
        // that cell is recognised as the new end.
        const auto* arrived = container->FixedParts.tryGet(target);
        if (arrived == nullptr) continue;
        moving->IsFixedPart = true;
        if (const auto previous = arrived->lock()) {
            // The roller is handed on before the entry is overwritten, since the old end is
            // reached through that entry.
            moving->coverFixedLooking = previous->coverFixedLooking;
            previous->coverFixedLooking.reset();
        }
        container->FixedParts.insert_or_assign(target, moving);
    }
}

// Parts that are gone do not hold the answer back; a group with no run answers false.
bool CoverController::AllMoveAnimsDone(const Cover& cover) const {
    const auto* container = ContainerOf(cover);
    if (container == nullptr) return false;
    for (const auto& [at, entry] : container->AllParts)
        if (const auto part = entry.lock(); part && !part->IsMoveAnimDone) return false;
    return true;
}

// Whole division: six parts with two fixed give 3. The figure does not shrink as the run rolls up,
// and the empty check keeps the divisor above zero.
int32_t CoverController::GetMissileHitCount(const Cover& cover) const {
    const auto* container = ContainerOf(cover);
    if (container == nullptr || container->FixedParts.empty()) return 0;
    return static_cast<int32_t>(container->AllParts.size() / container->FixedParts.size());
}

int32_t CoverController::GetDirectionTurnOffset(CoverDirection direction) {
    switch (direction) {
        case CoverDirection::LeftToRight: return 270;
        case CoverDirection::RightToLeft: return 90;
        case CoverDirection::UpToDown: return 180;
        default: return 0;
    }
}

// Y grows upward. None gives a zero step, so the target is the part's own cell.
int2 CoverController::CalculateDirectionCoordinateOffset(CoverDirection direction) {
    switch (direction) {
        case CoverDirection::LeftToRight: return {1, 0};
        case CoverDirection::RightToLeft: return {-1, 0};
        case CoverDirection::UpToDown: return {0, -1};
        case CoverDirection::DownToUp: return {0, 1};
        default: return {0, 0};
    }
}

// Measures along the rolling axis only: for LeftToRight, a part at (1, 3) with the fixed part at
// (4, 2) is 3 away.
int32_t CoverController::FindDistanceToFixedPart(const CoverContainer& container, const Cover& cover) {
    const auto fixed = container.FirstFixedPart();
    if (!fixed) return 0;
    const int2 f = fixed->Coordinate();
    const int2 c = cover.Coordinate();
    const bool across =
        container.Direction == CoverDirection::LeftToRight || container.Direction == CoverDirection::RightToLeft;
    return across ? std::abs(f.X() - c.X()) : std::abs(f.Y() - c.Y());
}

}  // namespace ombrix::gameplay::match3::obstacles
