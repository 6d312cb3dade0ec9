#pragma once
// A cage over a chip: it keeps the chip of its cell, shows that chip's colour and so lines up
// with chips of that colour in matches, which wear it down. Matches beside it do not hurt it.
// When its last layer goes the chip it held becomes the cell's piece again. Each layer but the
// last counts one item of its content goal as it goes; the last counts through its destruction.
#include <memory>

#include "match3/model/ports/Block.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleGoal.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class B_BlockerData;
}

class B_Blocker : public LayeredObstacle<Block>, public IChipContainerBlock, public IColored {
public:
    B_Blocker();

    std::shared_ptr<const dataholders::B_BlockerData> bBlockerData;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    platform::Enumerator Destroying() override;

    // The held chip's colour; None without a chip, and a write without a chip is dropped.
    ItemColorInfo colorInfo() const override;
    void SetColorInfo(ItemColorInfo value) override;

    // The chip in its cell; none without a cell or a chip.
    std::shared_ptr<Chip> chip() const;

    std::string ClassName() const override { return "B_Blocker"; }

private:
    ObstacleGoal goal;
};

}  // namespace ombrix::gameplay::match3
