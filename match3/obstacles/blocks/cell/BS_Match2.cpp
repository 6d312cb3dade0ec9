#include "match3/obstacles/blocks/cell/BS_Match2.h"

#include "match3/model/hits/HitContext.h"
#include "match3/obstacles/blocks/layers/HitWithsLayer.h"

namespace ombrix::gameplay::match3 {

bool BS_Match2::CanBeHit(const HitContext& hit) const {
    if (!CanHitLayer(layer(), hit.reason)) return false;
    return Match1::CanBeHit(hit);
}

// Before the base, so that the layer visuals start from the layer it will really have.
void BS_Match2::OnAddToSpace(Space& joined) {
    ClampLayerToHitWiths(*this, *this, ClassName());
    Match2::OnAddToSpace(joined);
}

}  // namespace ombrix::gameplay::match3
