/*
 * Decides where a resting chip goes next. SetIncomingSlotForAllSlots turns the falling links
 * around so that each target knows its feeder, and UpdateFlows lists the ways out of each cell in
 * order of preference. GetFallingSlot then takes the first way whose condition holds at that
 * moment. The conditions read live cell contents, so the lists depend on the links between cells
 * and not on where the chips are; the diagonal ones also walk the incoming links, which must be
 * set before chips are asked to fall.
 */
#include "match3/rules/RealisticChipPhysic.h"

#include <array>
#include <unordered_set>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/field/Gravitation.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/Chip.h"
#include "match3/model/ports/ChipGenerator.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/FirstBaseContent.h"
#include "match3/rules/Portal.h"
#include "match3/rules/ports/Cover.h"
#include "match3/rules/ports/Groupblock.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace {

// Compared squared with the chip's offset: (0.3, 0.2) gives 0.13, above 0.1225, so that chip
// counts as far, while (0.2, 0.2) gives 0.08 and does not.
constexpr float farFromCentre = 0.35f;

// Each table is named after the side fallen towards, not the side come from. The order is relied
// on by index: 0 keys the incoming link, 3 and 4 pick the diagonals.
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
        // Null and the diagonal sides have no table, so callers check the result before indexing
        // it.
        default: return nullptr;
    }
}

void RealisticChipPhysic::OnAddToSpace(Space& space) {
    rules::ChipPhysic::OnAddToSpace(space);
    const auto owner = context();
    if (owner) slots = owner->GetArgument<match3::Slots>();
    // Looked up until one is found and then kept, unlike the slots, which are taken again whenever
    // there is a context.
    if (!groupblockController && Instantiator) groupblockController = Instantiator->tryResolve<GroupblockController>();
}

void RealisticChipPhysic::SetIncomingSlotForAllSlots() {
    const auto owner = context();
    gravitation = owner ? owner->GetArgument<Gravitation>() : nullptr;
    BoardChanged();
    if (!slots) return;
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot) continue;
        if (slot->HasBaseContent<ChipGenerator>()) {
            // Nothing feeds a generator's cell from behind.
            // A board without gravitation falls down everywhere.
            Side direction = Side::Bottom;
            if (gravitation && gravitation->Info()) {
                const Side* given = gravitation->Info()->Find(coordinate);
                // A cell the gravitation does not list gets Null, which has no table, so no
                // incoming link is written for it.
                direction = given ? *given : Side::Null;
            }
            const auto* opposite = GravityDirectionToOppositeDirections(direction);
            if (opposite) slot->incoming.insert_or_assign((*opposite)[0], std::weak_ptr<Slot>());
        }
        // Records the link from the receiving end: a cell falling Bottom enters itself in its
        // target under Top.
        for (const auto& [side, target] : slot->falling) {
            const auto to = target.lock();
            const auto* opposite = GravityDirectionToOppositeDirections(side);
            if (to && opposite) to->incoming.insert_or_assign((*opposite)[0], slot);
        }
    }
}

void RealisticChipPhysic::UpdateFlows() {
    slotFlows.clear();
    BoardChanged();
    if (!slots) return;
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot) continue;
        auto& flows = slotFlows[slot.get()];
        for (const auto& [side, target] : slot->falling) {
            const std::weak_ptr<Slot> straight = target;
            // Flows hold their targets weakly, so they keep no cell alive; an expired target locks
            // to null and the condition is false.
            flows.push_back({straight, Side::Bottom, [straight] { return CanFallTo(straight.lock().get()); }});
            const auto* sides = GravityDirectionToOppositeDirections(side);
            if (!sides) continue;
            // Falling Left, the first diagonal is the TopLeft neighbour, yet it is tagged
            // BottomLeft, because chips state what they accept in terms of a downward fall.
            if (const auto first = (*slot)[(*sides)[3]]) {
                const std::weak_ptr<Slot> into = first;
                flows.push_back({into, Side::BottomLeft, [this, into] { return CanFallDiagonallyInto(into.lock()); }});
            }
            if (const auto second = (*slot)[(*sides)[4]]) {
                const std::weak_ptr<Slot> into = second;
                flows.push_back({into, Side::BottomRight, [this, into] { return CanFallDiagonallyInto(into.lock()); }});
            }
        }
    }
}

bool RealisticChipPhysic::CanFallTo(const Slot* slot) {
    return slot != nullptr && !slot->HasBaseContent<match3::Chip>() && !slot->HasBaseContent<Block>() &&
           !slot->HasBaseContent<Cover>() && !slot->HasBaseContent<ChipGenerator>();
}

bool RealisticChipPhysic::CanFallDiagonallyInto(const std::shared_ptr<Slot>& slot) {
    if (!slot || slot->HasBaseContent<match3::Chip>() || slot->HasBaseContent<Block>() || slot->HasBaseContent<Cover>())
        return false;
    // A portal's cell may take a slide even if it also counts as a generator; other generator
    // cells may not.
    if (slot->HasBaseContent<ChipGenerator>() && !slot->HasBaseContent<Portal>()) return false;
    return !IsSuppliedFromAbove(slot);
}

// Walks upstream from the gap until something settles the answer. The start cell's own contents
// are not tested here, only its portal or incoming link, since the caller has already found it
// free.
bool RealisticChipPhysic::IsSuppliedFromAbove(const std::shared_ptr<Slot>& start) {
    // Links and portals may run in a circle (a level file can make one); a cell seen twice means
    // the circle holds nothing that could come down.
    std::unordered_set<const Slot*> visited;
    std::shared_ptr<Slot> s = start;
    while (s && visited.insert(s.get()).second) {
        // A portal takes precedence over the incoming link: the walk jumps to the portal's source
        // cell.
        if (auto portal = FirstBaseContent<Portal>(*s)) {
            portalCache = portal;
            s = portal->sourceSlot.lock();
        } else {
            s = s->incoming.empty() ? nullptr : s->incoming.begin()->second.lock();
        }
        if (!s) return false;
        if (s->HasBaseContent<Block>()) {
            const auto groupblock = std::dynamic_pointer_cast<Groupblock>(FirstBaseContent<Block>(*s));
            // A block cuts off the supply, except a group block whose group the controller reports
            // destroyed, which counts as supply. A plain block, or no controller, gives false.
            return groupblock && groupblockController &&
                   groupblockController->IsSoilGroupDestroyed(groupblock->GroupID);
        }
        // Tested before the chip, so a chip under a cover does not count as supply.
        if (s->HasBaseContent<Cover>()) return false;
        if (s->HasBaseContent<match3::Chip>()) return true;
        // A portal is passed through rather than counted as a source; the next turn continues from
        // its source cell.
        if (s->HasBaseContent<ChipGenerator>() && !s->HasBaseContent<Portal>()) return true;
    }
    return false;
}

std::shared_ptr<Slot> RealisticChipPhysic::GetFallingSlot(const std::shared_ptr<Slot>& slot, match3::Chip& chip) {
    const platform::Vector2 offset = chip.localPosition();
    // A chip still far from its cell's centre keeps that cell as its goal, so it comes closer
    // before any way out is considered.
    if (offset.sqrMagnitude() > farFromCentre * farFromCentre) return slot;
    if (!slot) return nullptr;
    const auto found = slotFlows.find(slot.get());
    if (found == slotFlows.end()) return nullptr;
    const Side accepted = chip.gravityFlags();
    for (const auto& flow : found->second) {
        // Skips ways the chip does not accept: with only the Bottom flag it never slides, even
        // when a diagonal is open.
        if ((accepted & flow.side) == Side::Null) continue;
        if (flow.condition && flow.condition()) return flow.target.lock();
    }
    // Null means no way out is open now, which differs from the chip's own cell returned above.
    return nullptr;
}

}  // namespace ombrix::gameplay::match3
