#pragma once
// The board's view of the chips and power-up pieces: the family files under Chip, second after
// blocks, one to a cell. The pieces implement the rest of a chip; a hit on a chip may also reach
// the under-collect modifiers of its cell when the piece says so.
#include <typeindex>

#include "match3/model/SlotContent.h"
#include "match3/model/SlotContentInterfaces.h"

namespace ombrix::gameplay::match3 {

class Chip : public SlotContent, public ICanHitUnderCollectOnHit {
public:
    static constexpr int32_t Order = 1;
    bool IsUniqueContent() const override { return true; }
    std::type_index GetContentBaseType() const override { return typeid(Chip); }
};

}  // namespace ombrix::gameplay::match3
