#pragma once
// A second set of falling rules that no board builds by default: a chip falls into any of its
// cell's free falling targets, each with the same chance, drawn from the physics' own
// generator.
#include "match3/rules/falling/ChipPhysic.h"

namespace ombrix::gameplay::match3 {

class StraightChipPhysic : public rules::ChipPhysic {
public:
    std::shared_ptr<Slot> GetFallingSlot(const std::shared_ptr<Slot>& slot, match3::Chip& chip) override;
    std::string ClassName() const override { return "StraightChipPhysic"; }
};

}  // namespace ombrix::gameplay::match3
