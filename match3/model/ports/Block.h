#pragma once
// The board's view of blocks: obstacles that fill a cell, first after overlays. A block takes a
// hit alone, and a cell that holds one does not let contents fall through it.
#include <typeindex>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/slots/BlockingType.h"

namespace ombrix::gameplay::match3 {

class Block : public SlotContent, public IBlock {
public:
    static constexpr int32_t Order = 0;
    bool IsUniqueContent() const override { return false; }
    std::type_index GetContentBaseType() const override { return typeid(Block); }

    BlockingType blockingType = BlockingType::Obstacle;
};

}  // namespace ombrix::gameplay::match3
