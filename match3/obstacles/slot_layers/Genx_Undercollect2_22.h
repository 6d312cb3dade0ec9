#pragma once
// The sheet emitter: a two-by-two layered block built on the line-collect generator that, when
// its last layer breaks, throws layered under-collect sheets ("UnderCollect2") into the four by
// four square of its footprint and a ring of one cell around it, each sheet flying there first.
// Its goal grows by one for every cell that held no sheet; a cell that did gets a fresh one in
// place of the old, and the goal stays. Its first lost layer opens it with a sound of its own.
#include <memory>
#include <vector>

#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"

namespace ombrix::gameplay::match3 {

class Genx_Undercollect2_22 : public Gen3_Linecollect_22 {
public:
    static constexpr const char* SheetID = "UnderCollect2";
    static constexpr const char* SheetEffect = "UnderCollectEmitEffect";
    static constexpr int32_t SheetReach = 4;

    bool IsDynamic() const override { return true; }
    void OnAddToSpace(Space& space) override;
    bool IsReplaceableSlot(const Slot& slot) const override;
    std::vector<std::shared_ptr<Slot>> GetTargetChip() override;
    void PlayBreakSound() override;

    std::string ClassName() const override { return "Genx_Undercollect2_22"; }
};

}  // namespace ombrix::gameplay::match3
