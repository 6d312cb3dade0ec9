#pragma once
// A layered chip-like obstacle with a shell: while its outer layer stands only exploding
// power-up pieces and the player's own actions (boosters, a tapped power-up) break it; the
// inner layer takes every reason but none. Its layer must lie within its mask list, which it
// sees to as it enters play.
#include <cstdint>
#include <string>
#include <vector>

#include "match3/obstacles/blocks/cell/Match2.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"

namespace ombrix::gameplay::match3 {

class BS_Match2 : public Match2, public IMultiHitWiths {
public:
    const std::vector<int32_t>& HitWiths() const override { return hitWiths_; }
    void SetHitWiths(std::vector<int32_t> value) override { hitWiths_ = std::move(value); }

    bool CanBeHit(const HitContext& hit) const override;
    void OnAddToSpace(Space& space) override;
    std::string ClassName() const override { return "BS_Match2"; }

private:
    // Layer 1 takes any reason, layer 2 only power-ups and the player.
    std::vector<int32_t> hitWiths_{HitReasonMask::Any, HitReasonMask::PowerUpsAndPlayer};
};

}  // namespace ombrix::gameplay::match3
