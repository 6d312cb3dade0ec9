/*
 * Stores the level's masks as they are set up, and turns them into the slots' `falling` entries
 * only on joining a space, so the masks must arrive before that.
 */
#include "match3/model/field/Gravitation.h"

#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

std::vector<VariableType> Gravitation::GetVariblesTypes() const {
    auto types = LevelSlotExtension::GetVariblesTypes();
    types.push_back(VariableType::Of<EachSlotGravitationVariable>());
    return types;
}

void Gravitation::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    LevelSlotExtension::SetupVariable(variable);
    // A variable of another type leaves `info` as it was; a second matching one replaces it.
    if (auto gravitation = std::dynamic_pointer_cast<EachSlotGravitationVariable>(variable)) {
        info = std::move(gravitation);
    }
}

void Gravitation::OnAddToSpace(Space& space) {
    LevelSlotExtension::OnAddToSpace(space);
    const auto owner = context();
    const auto grid = owner ? owner->GetArgument<Slots>() : nullptr;
    if (grid) {
        for (const auto& [coordinate, slot] : grid->all) {
            // Cleared before the mask lookup, so a cell without a mask also loses the directions
            // it had.
            slot->falling.clear();
            const Side* mask = info ? info->Find(slot->coordinate) : nullptr;
            if (mask == nullptr) {
                slot->CellChanged();
                continue;
            }
            // Diagonal bits are a designer's slip: chips only ever fall straight.
            for (const Side side : Sides::straight) {
                // Only the side is entered, with an empty slot pointer. A mask of one straight and
                // one diagonal bit gives one entry.
                if ((*mask & side) != Side::Null) slot->falling.insert_or_assign(side, std::weak_ptr<Slot>());
            }
            slot->CalculateFallingSlot();
        }
    }
    // Raised after the whole loop, and also when there is no grid or no `info`.
    OnSlotsGravityCalculated.raise(std::static_pointer_cast<Gravitation>(shared_from_this()));
}

}  // namespace ombrix::gameplay::match3
