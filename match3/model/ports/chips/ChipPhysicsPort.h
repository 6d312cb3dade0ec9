#pragma once
// The falling physics of chips as the board prepares it before gravity starts; the match rules'
// RealisticChipPhysic is one. It is a content of the field.
#include <typeindex>

#include "match3/model/contents/LevelContent.h"

namespace ombrix::gameplay::match3 {

class ChipPhysic : public LevelContent {
public:
    // Fills every slot's incoming map from its falling map.
    virtual void SetIncomingSlotForAllSlots() = 0;
    // Prepares the fall paths of every slot.
    virtual void UpdateFlows() {}

    std::type_index GetContentBaseType() const override { return typeid(ChipPhysic); }
    std::string ClassName() const override { return "ChipPhysic"; }
};

}  // namespace ombrix::gameplay::match3
