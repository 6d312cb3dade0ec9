#pragma once
// The board's view of modifiers: what lies under the chip of a cell. A hit that reaches a chip
// (or a content that is no blocker) strikes the modifiers of its cell first.
#include <typeindex>

#include "match3/model/contents/SlotContent.h"

namespace ombrix::gameplay::match3 {

class SlotModifier : public SlotContent {
public:
    static constexpr int32_t Order = 3;
    bool IsUniqueContent() const override { return false; }
    std::type_index GetContentBaseType() const override { return typeid(SlotModifier); }
};

}  // namespace ombrix::gameplay::match3
