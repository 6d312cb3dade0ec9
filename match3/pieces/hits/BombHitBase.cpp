/*
 * Holds what blasts share: where they start and which bomb owns them. Initialize copies the
 * epicentre out of the slot module and keeps slots as weak references, so a blast does not keep
 * them alive. HitGroupAround asks for the cells of a blast without Initialize, from a content's
 * present place.
 */
#include "match3/pieces/hits/BombHitBase.h"

#include "match3/model/contents/SlotContent.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/runtime/context/GameEntity.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

std::vector<std::shared_ptr<Slot>> HitGroupAround(BombHitBase& hit, const Slots& allSlots, const SlotContent& centre) {
    const SlotModule* module = centre.slotModule();
    // A content that stands in no module has no epicentre, so its group is empty.
    if (module == nullptr) return {};
    return hit.GetHitGroup(allSlots, HitEpicenter::Of(*module), centre.context());
}

HitEpicenter HitEpicenter::Of(const SlotModule& module) {
    HitEpicenter made{module.Center(), module.Position(), {}};
    for (const auto& slot : module.Slots())
        if (slot) made.slots.push_back(slot);
    return made;
}

std::vector<std::shared_ptr<Slot>> HitEpicenter::Slots() const {
    std::vector<std::shared_ptr<Slot>> alive;
    for (const auto& weak : slots)
        if (auto slot = weak.lock()) alive.push_back(std::move(slot));
    return alive;
}

// Looks at the first slot only: if that one is gone the result is null, even when later slots
// live.
std::shared_ptr<Slot> HitEpicenter::MainSlot() const { return slots.empty() ? nullptr : slots.front().lock(); }

void BombHitBase::Initialize(const SlotModule& epicenter, const std::shared_ptr<LiveContext>& context,
                             const std::shared_ptr<BombChipBase>& ownerBomb) {
    epicenter_ = HitEpicenter::Of(epicenter);
    context_ = context;
    ownerBomb_ = ownerBomb;
    ownerEntity = std::dynamic_pointer_cast<const GameEntity>(ownerBomb);
    // Remembered apart from the weak reference, which alone could not tell a blast without an
    // owner from one whose owner is gone.
    hasOwner = ownerBomb != nullptr;
}

bool BombHitBase::OwnerKilled() const {
    if (!hasOwner) return false;
    const auto owner = ownerEntity.lock();
    // An owner already destroyed counts as killed.
    return !owner || owner->isKilled();
}

}  // namespace ombrix::gameplay::match3
