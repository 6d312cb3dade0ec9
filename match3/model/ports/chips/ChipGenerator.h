#pragma once
// The board's view of chip generators: last of the ranked families in a cell, one to a cell.
#include <typeindex>

#include "match3/model/contents/SlotContent.h"

namespace ombrix::gameplay::match3 {

class ChipGenerator : public SlotContent {
public:
    static constexpr int32_t Order = 5;
    bool IsUniqueContent() const override { return true; }
    std::type_index GetContentBaseType() const override { return typeid(ChipGenerator); }
};

}  // namespace ombrix::gameplay::match3
