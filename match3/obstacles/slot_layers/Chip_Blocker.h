#pragma once
// A layered, coloured cover bound to the chip beneath it. It takes the chip's colour (a
// colour-clearing disco aimed at that colour picks it too) and follows the chip when the chip
// moves to another cell. Like every overlay it is its cell's current content: a hit on the cell
// reaches it alone and no swap goes towards it. Each accepted hit takes one layer.
//
// Over a cell without a chip it stays unbound, has no colour and ignores colour changes, and
// binds the chip that later arrives in its cell.
#include <memory>
#include <string>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/SlotOverlay.h"
#include "match3/obstacles/framework/LayeredObstacle.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class Chip_BlockerData;
}

class Chip;

class Chip_Blocker : public LayeredObstacle<SlotOverlay>, public IBlock, public IColored {
public:
    std::shared_ptr<const dataholders::Chip_BlockerData> chipBlockerData;

    // The bound chip; none until the first link, or once it is gone.
    std::shared_ptr<match3::Chip> chip() const { return chip_.lock(); }

    // The bound chip's colour, None without one.
    ItemColorInfo colorInfo() const override;
    // Recolours the bound chip while it lives; ignored without one.
    void SetColorInfo(ItemColorInfo value) override;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    // Nothing of its own to play: the common destruction does the rest.
    platform::Enumerator Destroying() override { return nullptr; }

    std::string ClassName() const override { return "Chip_Blocker"; }

private:
    // One step of the link, every frame while the blocker lives.
    void Follow();
    static platform::Routine Linking(std::weak_ptr<Chip_Blocker> weak);

    std::weak_ptr<match3::Chip> chip_;
};

}  // namespace ombrix::gameplay::match3
