#pragma once
// The chocolate generator: the line-collect generator's block that throws four pieces of
// "Chocolate" onto random cells of the board that may give way to them (empty, an ordinary chip,
// an under-collect sheet), topped up with power-up pieces when those are too few.
#include <memory>
#include <vector>

#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"

namespace ombrix::gameplay::match3 {

class Gen4_Match2_22 : public Gen3_Linecollect_22 {
public:
    static constexpr const char* ChocolateID = "Chocolate";
    static constexpr const char* ChocolateEffect = "P_Chocolate_CreateEmitEffect";
    static constexpr int32_t ChocolateCount = 4;

    void OnAddToSpace(Space& space) override;
    // Shuffled by the engine's own random stream, not the board's seeded one.
    std::vector<std::shared_ptr<Slot>> GetTargetChip() override;

    std::string ClassName() const override { return "Gen4_Match2_22"; }
};

}  // namespace ombrix::gameplay::match3
