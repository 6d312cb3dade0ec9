/*
 * A routine started when the blocker joins a space runs one link step a frame. That step finds the
 * chip, copies its position and moves the blocker into the chip's cell. Colour calls pass straight
 * to the bound chip, so no colour is stored here, and the weak link is locked before each use.
 */
#include "match3/obstacles/slot_layers/Chip_Blocker.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"

namespace ombrix::gameplay::match3 {

ItemColorInfo Chip_Blocker::colorInfo() const {
    const auto bound = chip();
    return bound ? bound->colorInfo() : ItemColorInfo::None();
}

void Chip_Blocker::SetColorInfo(ItemColorInfo value) {
    const auto bound = chip();
    if (Alive(bound)) bound->SetColorInfo(value);
}

void Chip_Blocker::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotOverlay::LoadData(data);
    if (!ValidateData(data, chipBlockerData)) return;
    LoadLayeredParts(*chipBlockerData);
}

void Chip_Blocker::OnAddToSpace(Space& space) {
    SlotOverlay::OnAddToSpace(space);
    if (const auto board = field.lock())
        board->core().Run(Linking(std::static_pointer_cast<Chip_Blocker>(shared_from_this())));
}

void Chip_Blocker::Follow() {
    // A missing or dead chip is replaced by the one the current cell holds now, if there is one.
    auto bound = chip();
    if (!Alive(bound)) {
        const auto slot = currentSlot();
        bound = slot ? slot->GetContent<match3::Chip>() : nullptr;
        chip_ = bound;
    }
    if (!Alive(bound)) return;
    SetPosition(bound->position());
    SlotModule* module = bound->slotModule();
    const auto chipSlot = module ? module->Slot() : nullptr;
    if (chipSlot && chipSlot != currentSlot())
        module->AddContent(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

platform::Routine Chip_Blocker::Linking(std::weak_ptr<Chip_Blocker> weak) {
    for (;;) {
        {
            // This strong reference ends with the inner scope, before the yield, so the suspended
            // routine does not keep the blocker alive.
            const auto self = weak.lock();
            if (!self || !self->IsAlive()) co_return;
            self->Follow();
        }
        co_yield nullptr;
    }
}

}  // namespace ombrix::gameplay::match3
