/*
 * Adapts the inherited generator to throw its contents over a square around a footprint of several
 * cells. Joining the space sets what is thrown, how far and with which effect; GetTargetChip then
 * turns the footprint and that reach into a list of slots, filtered by IsReplaceableSlot. The
 * throwing itself is left to the base class.
 */
#include "match3/obstacles/slot_layers/Genx_Undercollect2_22.h"

#include <algorithm>

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/collectors/EmitterCells.h"

namespace ombrix::gameplay::match3 {

void Genx_Undercollect2_22::OnAddToSpace(Space& space) {
    // The base runs first, so the values set below are the ones that stay.
    Gen3_Linecollect_22::OnAddToSpace(space);
    SetEmitContent(SheetID);
    emitCount = SheetReach;
    nodeEffect = SheetEffect;
    destroyThrowingSlot = false;
}

bool Genx_Undercollect2_22::IsReplaceableSlot(const Slot& slot) const {
    if (slot.IsMarkedForPowerUpOrItemSpawn()) return false;
    // An empty cell is accepted here, before the kind checks dereference its content.
    const auto current = slot.GetCurrentContent();
    if (!current) return true;
    // Throwers and sack collectors keep their cells free of sheets.
    return !emitter_cells::IsKindOrDerived(*current, "P_Gen3_Match2") &&
           !emitter_cells::IsKindOrDerived(*current, "M_Collector");
}

std::vector<std::shared_ptr<Slot>> Genx_Undercollect2_22::GetTargetChip() {
    std::vector<std::shared_ptr<Slot>> targets;
    const auto board = startField.lock();
    const SlotModule* module = slotModule();
    if (!board || !board->slots || !module || !module->HasSlot()) return targets;
    // The anchor: the corner of the footprint with the smallest x and y.
    const auto footprint = module->Slots();
    // The corner is searched for, so the order of the footprint's slots does not matter.
    int2 anchor = footprint.front()->coordinate;
    for (const auto& slot : footprint) {
        anchor._x = std::min(anchor._x, slot->coordinate._x);
        anchor._y = std::min(anchor._y, slot->coordinate._y);
    }
    // With emitCount 4 the offsets run from -1 to 2. A footprint whose anchor is (3, 5) gives x 2
    // to 5 and y 4 to 7, sixteen cells, including the footprint's own four.
    for (int32_t dx = -1; dx <= emitCount - 2; ++dx) {
        for (int32_t dy = -1; dy <= emitCount - 2; ++dy) {
            const auto* found = board->slots->all.tryGet(int2(anchor._x + dx, anchor._y + dy));
            if (found != nullptr && *found && IsReplaceableSlot(**found)) targets.push_back(*found);
        }
    }
    return targets;
}

void Genx_Undercollect2_22::PlayBreakSound() {
    if (!SlotContentSoundContainer) return;
    // Expects the layer to be lowered already: of three layers, the opening sound plays at layer 2
    // and the break sound at 1 and 0.
    const bool firstLayerLost = layersCount() == layer() + 1;
    PlaySound(firstLayerLost ? SlotContentSoundContainer->itemOpenSound : SlotContentSoundContainer->breakSound);
}

}  // namespace ombrix::gameplay::match3
