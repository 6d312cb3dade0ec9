#pragma once
// The refusals an obstacle kind puts in front of the board's base hit, kept in one place so that
// every kind wears down the same way. A kind switches on the guards it needs:
//
//   OncePerHitContext  the hit context that last reached the item is refused when it comes
//                      again: a match or blast that touches several cells of a big item, or
//                      reaches it both directly and as a near hit, costs it one layer only.
//   ReasonMask         a hit whose reason has a bit outside the kind's mask is refused.
//   MixSlotMemory      a node-bomb-and-bomb mix strikes once from each cell: the item keeps,
//                      per mix id, the cells the mix has hit it from and refuses a repeat.
//
// `Hit` runs the kind's base hit behind the first two guards and records the mix cell when the
// base hit took the blow; `RefusesMixHit` is the kind's CanBeHit's part of the third guard.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/hits/HitContext.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"

namespace ombrix::gameplay::match3 {

class ObstacleHitGuards {
public:
    enum Guard : uint8_t { None = 0, OncePerHitContext = 1, ReasonMask = 2, MixSlotMemory = 4 };

    explicit ObstacleHitGuards(uint8_t guards, int32_t hitReason = HitReasonMask::Any)
        : guards_(guards), hitReason(hitReason) {}

    // The reason mask of the ReasonMask guard (designer data of the kind).
    int32_t hitReason;

    // The guards that stand before the base hit refuse it.
    bool Refuses(const std::shared_ptr<HitContext>& hit) const;
    // A mix hit from a cell that already struck the item in this mix.
    bool RefusesMixHit(const HitContext& hit) const;

    // The base hit behind the guards; `baseHit` is the kind's call of its base class's Hit. The
    // points it earned, 0 when refused.
    template <class BaseHit>
    int32_t Hit(SlotContent& self, const std::shared_ptr<HitContext>& hit, BaseHit&& baseHit) {
        if (!hit || Refuses(hit)) return 0;
        if (Has(OncePerHitContext)) lastHitContext = hit;
        // The base hit keeps the context it accepted; cleared first, it tells whether this one was.
        auto previous = std::exchange(self.hitContext, nullptr);
        const int32_t points = std::forward<BaseHit>(baseHit)(hit);
        if (self.hitContext != hit) {
            if (!self.hitContext) self.hitContext = std::move(previous);
            return points;
        }
        RememberMixSlot(*hit);
        return points;
    }

    // The last context let through; held weakly, since a hit keeps the board's cells alive.
    std::weak_ptr<HitContext> lastHitContext;
    // Per mix id, the cells from which that mix has hit the item.
    std::vector<std::pair<int32_t, std::vector<int2>>> hitSlotsFromNodeBombAndBombHit;

private:
    bool Has(Guard guard) const { return (guards_ & guard) != 0; }
    bool IsLastHitContext(const std::shared_ptr<HitContext>& hit) const;
    void RememberMixSlot(const HitContext& hit);
    const std::vector<int2>* MixSlots(int32_t mixId) const;

    uint8_t guards_;
};

}  // namespace ombrix::gameplay::match3
