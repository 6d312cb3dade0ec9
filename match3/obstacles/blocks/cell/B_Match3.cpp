#include "match3/obstacles/blocks/cell/B_Match3.h"

#include "match3/model/hits/HitContext.h"

namespace ombrix::gameplay::match3 {

bool B_Match3::CanBeHit(const HitContext& hit) const {
    // Only a plain match is turned away: a reason that merely carries the matching bit (a
    // reaction) still wears it.
    if (hit.reason == HitReason::Matching) return false;
    return Match1::CanBeHit(hit);
}

}  // namespace ombrix::gameplay::match3
