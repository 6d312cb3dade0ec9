/*
 * Builds a hit in a fixed order: id and marks, the handlers taken from the hub, the neighbour set,
 * and last the optional raise, so that handlers see a filled hit. A hit made without the raise is
 * announced later through TriggerOnHit, and both paths share one flag.
 */
#include "match3/model/hits/HitContext.h"

#include "match3/model/level/LevelEvents.h"
#include "match3/model/slots/Slot.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

HitContext::HitContext(const std::shared_ptr<LiveContext>& context, std::vector<std::shared_ptr<Slot>> group_,
                       HitReason reason_, ItemColorInfo colorInfo_, std::shared_ptr<void> driver_,
                       std::shared_ptr<BombChipBase> driverBomb_, bool trigger, bool isNodeBombAndBombMix,
                       bool isNodeBombAndJumpingBombMix, MixHitType mixHitType_)
    : group(std::move(group_)),
      reason(reason_),
      driver(std::move(driver_)),
      driverBomb(std::move(driverBomb_)),
      colorInfo(colorInfo_),
      mixHitType(mixHitType_) {
    // Incremented before use, so the first hit gets 1 and 0 is never the id of the first hit.
    currentHitId = ++HitId;
    IsNodeBombAndBombMix = isNodeBombAndBombMix;
    IsNodeBombAndJumpingBombMix = isNodeBombAndJumpingBombMix;
    if (context) {
        // Without a context or hub the handler list stays empty and raising it does nothing.
        if (auto events = context->GetArgument<LevelEvents>()) onHit = events->onHit.Current();
    }
    // Read off each slot's neighbours in place: a list of them per slot would cost a copy each.
    for (const auto& slot : group) {
        if (!slot) continue;
        for (const auto& [side, weak] : slot->nearSlot) {
            if (!Sides::IsStraight(side)) continue;
            // The set can hold the group's own slots: when two struck slots are straight
            // neighbours of each other, both end up in it. It stores raw pointers and keeps no
            // slot alive.
            if (const auto near = weak.lock(); Alive(near)) allHitSlots.insert(near.get());
        }
    }
    if (trigger) {
        onHit(*this);
        _calledOnHit = true;
    }
}

HitContext::HitContext(const std::shared_ptr<LiveContext>& context, const std::shared_ptr<Slot>& slot,
                       HitReason reason_, std::shared_ptr<BombChipBase> driverBomb_)
    : HitContext(context, {slot}, reason_, ItemColorInfo{ItemColor::KnownRandom, 0}, nullptr, std::move(driverBomb_),
                 true, false, false, MixHitType::Null) {}

void HitContext::TriggerOnHit() {
    if (_calledOnHit) return;
    onHit(*this);
    _calledOnHit = true;
}

}  // namespace ombrix::gameplay::match3
