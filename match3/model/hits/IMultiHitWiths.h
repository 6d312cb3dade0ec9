#pragma once
// A layered content whose layers each accept only some kinds of hit.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "match3/model/hits/HitReason.h"

namespace ombrix::gameplay::match3 {

class IMultiHitWiths {
public:
    virtual ~IMultiHitWiths() = default;

    // One entry per layer, entry 0 for layer 1.
    virtual const std::vector<HitReason>& HitWiths() const = 0;
    virtual void SetHitWiths(std::vector<HitReason> value) = 0;

    // Whether layer `layer` takes a hit for `reason`: every bit of the reason must be among the
    // layer's bits, so a layer open to Reaction (3) takes Matching and BombExplosion too.
    bool CanHitLayer(int32_t layer, HitReason reason) const {
        const auto& withs = HitWiths();
        if (layer < 1 || layer > static_cast<int32_t>(withs.size())) return false;
        const auto bits = static_cast<int32_t>(reason);
        return (bits & static_cast<int32_t>(withs[static_cast<size_t>(layer - 1)])) == bits;
    }
};

}  // namespace ombrix::gameplay::match3
