#pragma once
// An invisible marker on a cell: kinds that throw or spread things onto cells (the emitters, the
// jelly) leave a cell that holds one alone. It files under a list of its own in each cell and
// takes no hits.
#include <typeindex>

#include "match3/model/contents/SlotContent.h"

namespace ombrix::gameplay::match3 {

class ThrowingObjectBlocker : public SlotContent {
public:
    bool IsUniqueContent() const override { return false; }
    std::type_index GetContentBaseType() const override { return typeid(ThrowingObjectBlocker); }
    std::string ClassName() const override { return "ThrowingObjectBlocker"; }
};

}  // namespace ombrix::gameplay::match3
