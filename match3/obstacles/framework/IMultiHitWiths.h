#pragma once
// Which hit reasons an obstacle takes, as masks of HitReason bits. Most kinds take every reason
// or only the hits of exploding power-up pieces and the player's own actions; a kind whose
// layers differ keeps one mask per layer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "match3/model/hits/HitReason.h"

namespace ombrix::gameplay::match3 {

struct HitReasonMask {
    // Every reason.
    static constexpr int32_t Any = -1;
    // Exploding power-up pieces (BombExplosion) and the player's boosters and taps (Player).
    static constexpr int32_t PowerUpsAndPlayer = 6;

    // True when the reason has no bit outside the mask.
    static constexpr bool Allows(int32_t mask, HitReason reason) { return (static_cast<int32_t>(reason) & ~mask) == 0; }
};

class IMultiHitWiths {
public:
    virtual ~IMultiHitWiths() = default;
    // One mask per layer, index 0 for layer 1.
    virtual const std::vector<int32_t>& HitWiths() const = 0;
    virtual void SetHitWiths(std::vector<int32_t> value) = 0;

    // A layer outside the mask list takes nothing.
    bool CanHitLayer(int32_t layer, HitReason reason) const {
        const auto& masks = HitWiths();
        if (layer < 1 || static_cast<size_t>(layer) > masks.size()) return false;
        return HitReasonMask::Allows(masks[static_cast<size_t>(layer) - 1], reason);
    }
};

}  // namespace ombrix::gameplay::match3
