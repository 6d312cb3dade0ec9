/*
 * Turns the wall marks of a board into missing links between its cells. Baking restores the links,
 * so Apply is hooked to onBaked and cuts them again, then recomputes the falling targets. It also
 * runs once on joining the space, for a grid that was baked earlier.
 */
#include "match3/model/slots/Walls.h"

#include "match3/model/slots/Slot.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

using brintel::utilities::OrientationLine;

Walls::WallInfo Walls::WallInfo::GetWall(int2 coordinate, Side side, const Slots::SlotMap& slots) {
    // An edge with no cell beyond it never counts as a wall, even if a mark is stored for it.
    if (!Sides::IsStraight(side) || !slots.contains(coordinate + side)) return {};
    // Both cells at an edge resolve to one mark: a cell's Right and its right neighbour's Left
    // both give the neighbour's coordinate with Horizontal.
    switch (side) {
        case Side::Top: return {true, coordinate + side, OrientationLine::Vertical};
        case Side::Bottom: return {true, coordinate, OrientationLine::Vertical};
        case Side::Right: return {true, coordinate + side, OrientationLine::Horizontal};
        default: return {true, coordinate, OrientationLine::Horizontal};
    }
}

bool Walls::WallInfo::IsWall(int2 coordinate, Side side, const Slots::SlotMap& slots, const WallsVariable& walls) {
    const WallInfo wall = GetWall(coordinate, side, slots);
    if (!wall.exist) return false;
    const auto* marks = walls.orientations.tryGet(wall.coord);
    return marks != nullptr && brintel::utilities::HasFlag(*marks, wall.orientation);
}

void Walls::OnAddToSpace(Space& space) {
    LevelSlotExtension::OnAddToSpace(space);
    const auto owner = context();
    slots = owner ? owner->GetArgument<Slots>() : nullptr;
    if (slots) bakedConnection = slots->onBaked.connect([this] { Apply(); });
    Apply();
}

void Walls::OnRemoveFromSpace(Space& space) {
    LevelSlotExtension::OnRemoveFromSpace(space);
    // The handler captures a bare this, so it must not stay connected. Links already cut stay cut
    // until the next bake.
    bakedConnection.disconnect();
}

std::vector<VariableType> Walls::GetVariblesTypes() const {
    auto types = LevelSlotExtension::GetVariblesTypes();
    types.push_back(VariableType::Of<WallsVariable>());
    return types;
}

void Walls::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    LevelSlotExtension::SetupVariable(variable);
    // Setting the marks cuts nothing by itself; they take effect at the next Apply.
    if (auto walls = std::dynamic_pointer_cast<WallsVariable>(variable)) info = std::move(walls);
}

void Walls::Apply() {
    if (!slots) return;
    if (info) CutLinks(slots->all, *info);
    for (const auto& [coordinate, slot] : slots->all) slot->CalculateFallingSlot();
}

void Walls::CutLinks(const Slots::SlotMap& all, const WallsVariable& walls) {
    for (const auto& [coordinate, slot] : all) {
        // This pass must finish for the whole board first, because the diagonal test below reads
        // the straight links of the cell.
        for (const Side side : Sides::straight) {
            if (all.contains(coordinate + side) && WallInfo::IsWall(coordinate, side, all, walls)) {
                slot->SetNear(side, nullptr);
            }
        }
    }
    // A diagonal step squeezes through a corner only while the crossing diagonal stands both ways.
    for (const auto& [coordinate, slot] : all) {
        for (const Side side : Sides::slanted) {
            if (!all.contains(coordinate + side) || !(*slot)[side]) continue;
            const auto counterClockwise = (*slot)[Sides::Rotate(side, 1)];
            const auto clockwise = (*slot)[Sides::Rotate(side, -1)];
            const bool crossing = counterClockwise && (*counterClockwise)[Sides::Rotate(side, -2)] && clockwise &&
                                  (*clockwise)[Sides::Rotate(side, 2)];
            // With a wall on a cell's Top edge, its Top link is already null, so the TopRight link
            // goes too, though no wall stands on its Right. A missing cell beside the corner has
            // the same effect.
            if (!crossing) slot->SetNear(side, nullptr);
        }
    }
}

}  // namespace ombrix::gameplay::match3
