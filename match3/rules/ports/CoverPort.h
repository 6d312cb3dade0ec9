#pragma once
// The falling rules' view of covers: overlays that seal their cell, so nothing falls into it,
// straight or sideways. The obstacles implement the rest of a cover; a cover files under itself.
#include <typeindex>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/SlotOverlay.h"

namespace ombrix::gameplay::match3 {

class Cover : public SlotOverlay, public IBlock {
public:
    std::type_index GetContentBaseType() const override { return typeid(Cover); }
    std::string ClassName() const override { return "Cover"; }
};

}  // namespace ombrix::gameplay::match3
