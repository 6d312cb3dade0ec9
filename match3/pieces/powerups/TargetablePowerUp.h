#pragma once
// A power-up piece as the target of a seeking piece: it may be aimed at until it starts going
// off, and its cell takes one flight at a time.
#include <cstdint>

#include "match3/pieces/powerups/SeekingTargets.h"

namespace ombrix::gameplay::match3::pieces {

template <class Piece>
class TargetablePowerUp : public Piece, public IJumpingBombTarget {
public:
    bool CanBeTargeted() const override { return !this->destroying() && !this->GetIsDestroyed(); }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = 1;
        return true;
    }
};

}  // namespace ombrix::gameplay::match3::pieces
