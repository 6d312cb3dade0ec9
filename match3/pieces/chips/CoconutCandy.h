#pragma once
// A one-hit chip of the universal colour: it matches with every colour. No shipped record names
// it yet; a designer record may.
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/pieces/chips/B_Match1.h"

namespace ombrix::gameplay::match3 {

class CoconutCandy : public B_Match1, public IColored {
public:
    ItemColorInfo colorInfo() const override { return SlotContent::colorInfo(); }
    void SetColorInfo(ItemColorInfo value) override { SlotContent::SetColorInfo(value); }

    // Universal before the chip joins, so everything that sees it join sees the universal colour.
    void OnAddToSpace(Space& joined) override {
        SlotContent::SetColorInfo(ItemColorInfo::Universal());
        B_Match1::OnAddToSpace(joined);
    }
    std::string ClassName() const override { return "CoconutCandy"; }
};

}  // namespace ombrix::gameplay::match3
