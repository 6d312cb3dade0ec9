/*
 * Takes a block's blocking type from its record at load, and clears its cells of chips on entry.
 */
#include "match3/model/ports/Block.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/SlotModule.h"

namespace ombrix::gameplay::match3 {

void Block::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotContent::LoadData(data);
    // A rejected record leaves blockingType as it was, Obstacle on a new block.
    if (!ValidateData(data, _blockData)) return;
    blockingType = _blockData->BlockingType;
}

void Block::OnAddToSpace(Space& space) {
    SlotContent::OnAddToSpace(space);
    // Block itself lacks this interface; a derived class opts out of the killing by also
    // inheriting it.
    if (dynamic_cast<const IChipContainerBlock*>(this) != nullptr) return;
    KillChipsUnder();
}

void Block::KillChipsUnder() {
    const SlotModule* module = slotModule();
    if (module == nullptr) return;
    // Collected first: a killed chip leaves its cell, which changes the lists being read.
    for (const auto& chip : module->GetContent<Chip>())
        if (chip) chip->Kill();
}

}  // namespace ombrix::gameplay::match3
