#pragma once
// The board's view of blocks: obstacles that fill a cell, first after overlays. A block takes a
// hit alone, and a cell that holds one does not let contents fall through it.
//
// A block takes the place of a chip: when it enters play it kills the chips its cells hold at
// that moment, unless it is a chip container, which keeps the chip under it (a cage over a chip).
// Its record says whether the chip generator treats its cell as a wall or as a hole.
#include <memory>
#include <typeindex>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/slots/BlockingType.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class BlockData;
}

// A block that keeps the chips of its cells when it enters play.
class IChipContainerBlock {
public:
    virtual ~IChipContainerBlock() = default;
};

class Block : public SlotContent, public IBlock {
public:
    static constexpr int32_t Order = 0;
    bool IsUniqueContent() const override { return false; }
    std::type_index GetContentBaseType() const override { return typeid(Block); }

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    std::string ClassName() const override { return "Block"; }

    std::shared_ptr<const dataholders::BlockData> _blockData;
    BlockingType blockingType = BlockingType::Obstacle;

private:
    void KillChipsUnder();
};

}  // namespace ombrix::gameplay::match3
