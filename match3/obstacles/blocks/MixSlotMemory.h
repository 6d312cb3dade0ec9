#pragma once
// Which slots a node-bomb-and-bomb mix has already struck an item from, per mix id. The mix
// reaches a multi-slot item once through each slot it blasts; an item that must lose one layer
// per slot, not one per blast, refuses the mix again from a slot it has heard from.
#include <cstdint>
#include <map>
#include <set>

#include "core/geometry/int2.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"

namespace ombrix::gameplay::match3 {

class MixSlotMemory {
public:
    // A mix hit whose current slot this mix already struck from.
    bool Repeats(const HitContext& hit) const {
        if (!hit.IsNodeBombAndBombMix) return false;
        const auto slot = hit.nodeBombAndBombMixCurrentHitSlot.lock();
        return slot && Holds(hit.nodeBombAndBombMixId, slot->coordinate);
    }
    bool Holds(int32_t mixId, int2 coordinate) const {
        const auto found = slots_.find(mixId);
        return found != slots_.end() && found->second.count(coordinate) != 0;
    }
    // Notes the current slot of a mix hit; other hits leave no mark.
    void Record(const HitContext& hit) {
        if (!hit.IsNodeBombAndBombMix) return;
        if (const auto slot = hit.nodeBombAndBombMixCurrentHitSlot.lock()) Record(hit.nodeBombAndBombMixId, slot->coordinate);
    }
    void Record(int32_t mixId, int2 coordinate) { slots_[mixId].insert(coordinate); }

private:
    std::map<int32_t, std::set<int2>> slots_;
};

}  // namespace ombrix::gameplay::match3
