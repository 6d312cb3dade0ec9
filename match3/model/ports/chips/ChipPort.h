#pragma once
// The board's view of the chips and power-up pieces: the family files under Chip, second after
// blocks, one to a cell. The pieces implement the rest of a chip; a hit on a chip may also reach
// the under-collect modifiers of its cell when the piece says so. The player's swap and the
// matching read and set a chip's swap marks here, and ask it for its highlights.
#include <typeindex>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"

namespace ombrix::gameplay::match3 {

class Chip : public SlotContent, public ICanHitUnderCollectOnHit {
public:
    static constexpr int32_t Order = 1;
    bool IsUniqueContent() const override { return true; }
    std::type_index GetContentBaseType() const override { return typeid(Chip); }

    // Whether the player may swap the chip; the chip's record decides.
    bool swapable = true;
    // Being moved by a swap: the matching leaves it alone meanwhile.
    bool isSwapping = false;
    // Held where a swap or a gather put it: its fall waits.
    bool lockPosition = false;
    // Travelling into an empty cell by a swap: it does not fall meanwhile.
    bool isMovementSuspended = false;

    virtual void PlayTapHighlight() {}
    virtual void PlaySwipeHighlight() {}
    virtual void CloseHighlight() {}
};

}  // namespace ombrix::gameplay::match3
