/*
 * Answers questions about a cell's current content and clears that content with player hits or
 * direct destruction. The two predicates only read the cell, while the two clearing functions work
 * on a shared pointer to the content, so it can be asked whether it is alive even after a hit has
 * destroyed it.
 */
#include "match3/obstacles/collectors/EmitterCells.h"

#include "core/utilities/TypeRegistry.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/slot_layers/UnderCollect2.h"
#include "match3/pieces/chips/SimpleChip.h"

namespace ombrix::gameplay::match3::emitter_cells {

bool HoldsGiveWayPiece(const Slot& slot) {
    const auto current = slot.GetCurrentContent();
    if (!current) return true;
    // The casts accept derived classes as well, so a kind built on either class also gives way.
    return dynamic_cast<const SimpleChip*>(current.get()) != nullptr ||
           dynamic_cast<const UnderCollect2*>(current.get()) != nullptr;
}

bool HoldsPowerUp(const Slot& slot) {
    const auto current = slot.GetCurrentContent();
    return current && current->kinds().powerUp != nullptr;
}

bool IsKindOrDerived(const SlotContent& content, std::string_view kindName) {
    // The walk starts from the run-time class and climbs the registered bases. A class missing
    // from the registry gives false at once, even if one of its bases is registered.
    const auto* type = brintel::utilities::TypeRegistry::Instance().Find(std::type_index(typeid(content)));
    for (; type != nullptr; type = type->BaseType())
        if (type->Name() == kindName) return true;
    return false;
}

void HitUntilGone(const std::shared_ptr<SlotContent>& content, const std::shared_ptr<Slot>& slot) {
    if (!Alive(content)) return;
    const auto hitOf = [&] { return std::make_shared<HitContext>(content->context(), slot, HitReason::Player); };
    if (auto* layered = content->kinds().layered) {
        // Read once before the loop. Were it read again each turn, a content losing one layer per
        // hit would go from 3 to 1 in two hits and the loop would stop early.
        const int32_t layers = layered->layer();
        for (int32_t i = 0; i < layers && Alive(content); ++i) content->Hit(hitOf());
        return;
    }
    content->Hit(hitOf());
}

void ClearForThrownPiece(const std::shared_ptr<Slot>& slot) {
    if (!slot) return;
    const auto current = slot->GetCurrentContent();
    if (!Alive(current)) return;
    if (current->kinds().chip) {
        if (current->kinds().powerUp) {
            current->BreakParent(false);
            current->DestroyWithoutCollect();
            return;
        }
        current->Hit(std::make_shared<HitContext>(current->context(), slot, HitReason::Player));
    }
    // Reached by contents that are not chips and by chips just hit above, so the layers read here
    // are those left after that hit. A content that is neither chip nor layered stays untouched.
    if (auto* layered = current->kinds().layered) {
        const int32_t layers = layered->layer();
        for (int32_t i = 0; i < layers && Alive(current); ++i)
            current->Hit(std::make_shared<HitContext>(current->context(), slot, HitReason::Player));
    }
}

}  // namespace ombrix::gameplay::match3::emitter_cells
