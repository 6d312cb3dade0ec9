#pragma once
// The board's view of overlays: what lies over a block or chip, first in a cell. Overlays that
// block (covers and the like) also implement IBlock.
#include <typeindex>

#include "match3/model/contents/SlotContent.h"

namespace ombrix::gameplay::match3 {

class SlotOverlay : public SlotContent {
public:
    static constexpr int32_t Order = -1;
    bool IsUniqueContent() const override { return false; }
    std::type_index GetContentBaseType() const override { return typeid(SlotOverlay); }
};

}  // namespace ombrix::gameplay::match3
