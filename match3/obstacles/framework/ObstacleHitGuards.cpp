/*
 * Decides refusals from two memories, the last hit context and the cells recorded per mix id.
 * Refusing only reads them; RememberMixSlot does the writing for mix cells, after a hit was
 * accepted.
 */
#include "match3/obstacles/framework/ObstacleHitGuards.h"

#include <algorithm>

#include "match3/model/slots/Slot.h"

namespace ombrix::gameplay::match3 {

// The repeat check comes first and applies whatever the hit's reason; `hit` must not be null,
// since the mask check reads through it.
bool ObstacleHitGuards::Refuses(const std::shared_ptr<HitContext>& hit) const {
    if (Has(OncePerHitContext) && IsLastHitContext(hit)) return true;
    return Has(ReasonMask) && !HitReasonMask::Allows(hitReason, hit->reason);
}

// Compared by the object owned, so an expired record never matches a new context that happens
// to take the old one's address.
bool ObstacleHitGuards::IsLastHitContext(const std::shared_ptr<HitContext>& hit) const {
    if (lastHitContext.expired()) return false;
    // Two pointers share an owner when neither orders before the other, which needs no lock of the
    // weak record.
    return !lastHitContext.owner_before(hit) && !hit.owner_before(lastHitContext);
}

bool ObstacleHitGuards::RefusesMixHit(const HitContext& hit) const {
    if (!Has(MixSlotMemory) || !hit.IsNodeBombAndBombMix) return false;
    const auto slot = hit.nodeBombAndBombMixCurrentHitSlot.lock();
    const auto* seen = MixSlots(hit.nodeBombAndBombMixId);
    // Without a live slot or an earlier record there is nothing to compare, so the hit passes.
    if (!slot || seen == nullptr) return false;
    return std::find(seen->begin(), seen->end(), slot->coordinate) != seen->end();
}

void ObstacleHitGuards::RememberMixSlot(const HitContext& hit) {
    if (!Has(MixSlotMemory) || !hit.IsNodeBombAndBombMix) return;
    const auto slot = hit.nodeBombAndBombMixCurrentHitSlot.lock();
    if (!slot) return;
    auto entry = std::find_if(hitSlotsFromNodeBombAndBombHit.begin(), hitSlotsFromNodeBombAndBombHit.end(),
                              [&](const auto& pair) { return pair.first == hit.nodeBombAndBombMixId; });
    if (entry == hitSlotsFromNodeBombAndBombHit.end())
        entry = hitSlotsFromNodeBombAndBombHit.insert(entry, {hit.nodeBombAndBombMixId, {}});
    entry->second.push_back(slot->coordinate);
}

// The pointer reaches into the record itself, so it must not be kept across RememberMixSlot, which
// can move the entries.
const std::vector<int2>* ObstacleHitGuards::MixSlots(int32_t mixId) const {
    for (const auto& [id, slots] : hitSlotsFromNodeBombAndBombHit)
        if (id == mixId) return &slots;
    return nullptr;
}

}  // namespace ombrix::gameplay::match3
