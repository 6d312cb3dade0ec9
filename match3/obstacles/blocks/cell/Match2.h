#pragma once
// The layered chip-like obstacle: a one-hit item that needs as many accepted hits as its level
// gives it layers (none given: its first accepted hit destroys it). Each layer lost shows the
// record's layer effect and switches the body's layer visuals; seeking pieces may send one
// flight per layer left.
#include <memory>
#include <string>

#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/blocks/layers/LayeredItem.h"

namespace ombrix::gameplay::match3 {

class Match2 : public Match1, public LayeredItem {
public:
    std::shared_ptr<const dataholders::Match2Data> match2Data;

    bool CanSlotBeTargeted(const Slot& slot, int32_t& maxHitCount) const override {
        maxHitCount = layer();
        return true;
    }
    // The animator of the layer now shown, else the first below the body.
    platform::Animator* GetAnimator() override;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Match2"; }
};

}  // namespace ombrix::gameplay::match3
