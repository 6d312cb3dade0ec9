#include "match3/rules/falling/RealisticChipPhysic.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/field/Gravitation.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/chips/ChipGenerator.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/falling/Portal.h"
#include "match3/rules/gameplay/FirstBaseContent.h"
#include "match3/rules/ports/CoverPort.h"
#include "match3/rules/ports/GroupblockPort.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr float farFromCentre = 0.35f;

// How a search notes a way out it found closed (see CellReads::NoteClosed): by the condition the
// target was asked, which is all a renewal needs to ask it again.
uint8_t ClosedNote(RealisticChipPhysic::Condition condition) { return static_cast<uint8_t>(condition) + 1; }
RealisticChipPhysic::Condition ClosedCondition(uint8_t note) {
    return static_cast<RealisticChipPhysic::Condition>(note - 1);
}

const std::array<Side, 5> fromBottom{Side::Top, Side::Left, Side::Right, Side::BottomLeft, Side::BottomRight};
const std::array<Side, 5> fromTop{Side::Bottom, Side::Right, Side::Left, Side::TopRight, Side::TopLeft};
const std::array<Side, 5> fromLeft{Side::Right, Side::Top, Side::Bottom, Side::TopLeft, Side::BottomLeft};
const std::array<Side, 5> fromRight{Side::Left, Side::Bottom, Side::Top, Side::BottomRight, Side::TopRight};

}  // namespace

const std::array<Side, 5>* RealisticChipPhysic::GravityDirectionToOppositeDirections(Side falling) {
    switch (falling) {
        case Side::Bottom: return &fromBottom;
        case Side::Top: return &fromTop;
        case Side::Left: return &fromLeft;
        case Side::Right: return &fromRight;
        default: return nullptr;
    }
}

RealisticChipPhysic::RealisticChipPhysic() { SetCentreBand(farFromCentre); }

void RealisticChipPhysic::OnAddToSpace(Space& space) {
    rules::ChipPhysic::OnAddToSpace(space);
    const auto owner = context();
    if (owner) slots = owner->GetArgument<match3::Slots>();
    if (!groupblockController && Instantiator) groupblockController = Instantiator->tryResolve<GroupblockController>();
}

void RealisticChipPhysic::SetIncomingSlotForAllSlots() {
    const auto owner = context();
    gravitation = owner ? owner->GetArgument<Gravitation>() : nullptr;
    ContentsChanged();
    if (!slots) return;
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot) continue;
        if (slot->HasBaseContent<ChipGenerator>()) {
            // Nothing feeds a generator's cell from behind.
            // A board without gravitation falls down everywhere.
            Side direction = Side::Bottom;
            if (gravitation && gravitation->Info()) {
                const Side* given = gravitation->Info()->Find(coordinate);
                direction = given ? *given : Side::Null;
            }
            const auto* opposite = GravityDirectionToOppositeDirections(direction);
            if (opposite) slot->incoming.insert_or_assign((*opposite)[0], std::weak_ptr<Slot>());
        }
        for (const auto& [side, target] : slot->falling) {
            const auto to = target.lock();
            const auto* opposite = GravityDirectionToOppositeDirections(side);
            if (to && opposite) to->incoming.insert_or_assign((*opposite)[0], slot);
        }
    }
    // Every cell may be fed anew.
    for (const auto& [coordinate, slot] : slots->all)
        if (slot) slot->CellChanged();
}

std::vector<RealisticChipPhysic::Flow>& RealisticChipPhysic::FlowTable::Add(int2 coordinate, const Slot& slot) {
    Entry* at = cells.At(coordinate);
    if (at == nullptr) throw std::out_of_range("a cell outside the bounds its flow table was made for");
    at->slot = &slot;
    at->flows.clear();
    return at->flows;
}

std::vector<RealisticChipPhysic::Flow>* RealisticChipPhysic::FlowTable::FindMoved(const Slot& slot) {
    for (auto& entry : cells)
        if (entry.slot == &slot) return &entry.flows;
    return nullptr;
}

void RealisticChipPhysic::UpdateFlows() {
    slotFlows.clear();
    ContentsChanged();
    int2 min, max;
    if (!slots || !slots->CellBounds(min, max)) return;
    slotFlows.Reset(min, max);
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot) continue;
        auto& flows = slotFlows.Add(coordinate, *slot);
        const auto add = [&flows](const std::shared_ptr<Slot>& target, Side tag, Condition condition) {
            flows.push_back({target, tag, condition, target.get()});
        };
        for (const auto& [side, target] : slot->falling) {
            add(target.lock(), Side::Bottom, Condition::CanFallTo);
            const auto* sides = GravityDirectionToOppositeDirections(side);
            if (!sides) continue;
            if (const auto first = (*slot)[(*sides)[3]]) add(first, Side::BottomLeft, Condition::CanFallDiagonallyInto);
            if (const auto second = (*slot)[(*sides)[4]])
                add(second, Side::BottomRight, Condition::CanFallDiagonallyInto);
        }
        // Its ways out are new.
        slot->CellChanged();
    }
}

[[gnu::always_inline]] inline bool RealisticChipPhysic::ClosedByContents(const Slot& slot, Condition condition) {
    if (slot.HasBaseContent<match3::Chip>() || slot.HasBaseContent<Block>() || slot.HasBaseContent<Cover>())
        return true;
    if (!slot.HasBaseContent<ChipGenerator>()) return false;
    // A generator's cell takes no chip, save a portal's cell by a slide.
    return condition == Condition::CanFallTo || !slot.HasBaseContent<Portal>();
}

bool RealisticChipPhysic::CanFallTo(const Slot* slot) {
    return slot != nullptr && !slot->HasBaseContent<match3::Chip>() && !slot->HasBaseContent<Block>() &&
           !slot->HasBaseContent<Cover>() && !slot->HasBaseContent<ChipGenerator>();
}

bool RealisticChipPhysic::CanFallDiagonallyInto(const Slot* slot) {
    bool keepable = true;
    return CanFallDiagonallyInto(slot, keepable, nullptr);
}

bool RealisticChipPhysic::CanFallDiagonallyInto(const Slot* slot, bool& keepable, CellReads* reads) {
    if (!slot || ClosedByContents(*slot, Condition::CanFallDiagonallyInto)) return false;
    return !IsSuppliedFromAbove(slot, keepable, reads);
}

bool RealisticChipPhysic::IsSuppliedFromAbove(const Slot* start, bool& keepable, CellReads* reads) {
    // Links and portals may run in a circle (a level file can make one); a cell seen twice means
    // the circle holds nothing that could come down.
    traced.clear();
    std::shared_ptr<Slot> held;
    const Slot* s = start;
    while (s && std::find(traced.begin(), traced.end(), s) == traced.end()) {
        traced.push_back(s);
        // Most cells file no portal: the copy of the list is made only for one that does.
        if (auto portal = s->HasBaseContent<Portal>() ? FirstBaseContent<Portal>(*s) : nullptr) {
            keepable = false;
            portalCache = portal;
            held = portal->sourceSlot.lock();
        } else {
            held = s->incoming.empty() ? nullptr : s->incoming.begin()->second.lock();
        }
        s = held.get();
        if (!s) return false;
        if (reads) reads->Add(held);
        if (s->HasBaseContent<Block>()) {
            keepable = false;
            const auto groupblock = std::dynamic_pointer_cast<Groupblock>(FirstBaseContent<Block>(*s));
            return groupblock && groupblockController &&
                   groupblockController->IsSoilGroupDestroyed(groupblock->GroupID);
        }
        if (s->HasBaseContent<Cover>()) return false;
        if (s->HasBaseContent<match3::Chip>()) return true;
        if (s->HasBaseContent<ChipGenerator>() && !s->HasBaseContent<Portal>()) return true;
    }
    return false;
}

[[gnu::always_inline]] inline bool RealisticChipPhysic::Passes(const Flow& flow, bool& keepable, CellReads& reads) {
    // A target gone since the flows were made takes no chip.
    if (flow.target.expired()) return false;
    const size_t place = reads.Add(flow.into, flow.target);
    const Slot& into = *flow.into;
    if (flow.closedAt == 0 || into.changedAt() > flow.closedAt) {
        if (!ClosedByContents(into, flow.condition)) {
            flow.closedAt = 0;
            switch (flow.condition) {
                case Condition::CanFallTo: return true;
                case Condition::CanFallDiagonallyInto: return !IsSuppliedFromAbove(&into, keepable, &reads);
            }
            return false;
        }
        // A cell outside a context is never stamped: its answer is not kept.
        const BoardVersion* version = into.boardVersion();
        flow.closedAt = version ? version->contents() : 0;
    }
    reads.NoteClosed(place, ClosedNote(flow.condition));
    return false;
}

std::shared_ptr<Slot> RealisticChipPhysic::GetFallingSlot(const std::shared_ptr<Slot>& slot, match3::Chip& chip) {
    if (HeadsForCentre(chip.localPosition())) return slot;
    bool keepable = true;
    CellReads reads;
    const std::weak_ptr<Slot>* handle = nullptr;
    Slot* next = slot ? GetFallingSlotFromCentre(*slot, chip, keepable, reads, handle) : nullptr;
    return next ? handle->lock() : nullptr;
}

Slot* RealisticChipPhysic::GetFallingSlotFromCentre(Slot& slot, match3::Chip& chip, bool& keepable, CellReads& reads,
                                                    const std::weak_ptr<Slot>*& handle) {
    keepable = true;
    handle = nullptr;
    // The cell's own flows: they are made anew only when the links change, which stamps it.
    reads.Add(slot);
    auto* flows = slotFlows.Find(slot);
    if (flows == nullptr) return nullptr;
    const Side accepted = chip.gravityFlags();
    for (const Flow& flow : *flows) {
        if ((accepted & flow.side) == Side::Null) continue;
        if (!Passes(flow, keepable, reads)) continue;
        // A target that went while it was asked takes no chip either.
        if (flow.target.expired()) return nullptr;
        handle = &flow.target;
        return flow.into;
    }
    return nullptr;
}

bool RealisticChipPhysic::Renews(const CellReads& reads, uint64_t since) {
    for (size_t place = 0; place < reads.count; ++place) {
        const CellReads::Read& read = reads.reads[place];
        // A cell gone is read no more.
        if (read.handle.expired()) return false;
        if (read.cell->changedAt() <= since) continue;
        // The start cell is read for its flows and their order, a passing target or a traced one
        // for more than what closes it: a change of any of them is searched anew.
        const uint8_t note = reads.ClosedAs(place);
        if (note == 0 || !ClosedByContents(*read.cell, ClosedCondition(note))) return false;
    }
    return true;
}

}  // namespace ombrix::gameplay::match3
