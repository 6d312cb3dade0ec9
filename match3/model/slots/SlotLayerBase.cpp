/*
 * Decides which cells of a level layout belong to a layer. The default layer compares a coordinate
 * with the board size, while an explicit layer keeps a list of slot layouts. That list is filled
 * in two steps: coordinates are stored first, then matched against a layout and cleared.
 */
#include "match3/model/slots/SlotLayerBase.h"

#include <algorithm>

#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/level/Level.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotInfo.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

std::vector<std::shared_ptr<SlotInfo>> SlotLayerBase::GetSlots(const Level& layout) const {
    std::vector<std::shared_ptr<SlotInfo>> found;
    for (const auto& info : layout.slots)
        if (info && Contains(layout, *info)) found.push_back(info);
    return found;
}

AllSlotsLayer::AllSlotsLayer() {
    ID = "Default";
    isDefault = true;
}

bool AllSlotsLayer::Contains(const Level& layout, const SlotInfo& info) const {
    return Contains(layout, info.coordinate);
}

bool AllSlotsLayer::Contains(const Level& layout, int2 coordinate) const {
    if (coordinate.isNull) return false;
    // On a board 8 wide, X may be 0 to 7; 8 is already outside.
    return 0 <= coordinate.X() && coordinate.X() < layout.width() && 0 <= coordinate.Y() &&
           coordinate.Y() < layout.height();
}

// Uses up the coordinates, so they must be set anew before each call. A second call without them
// leaves the layer with no cells.
void SlotLayer::Initialize(const Level& layout) {
    slots.clear();
    for (const auto& info : layout.slots) {
        if (info && std::find(coordinates.begin(), coordinates.end(), info->coordinate) != coordinates.end())
            slots.push_back(info);
    }
    coordinates.clear();
}

namespace {

// The layout of the board shown in the first puzzle space, or none.
std::shared_ptr<Level> LayoutInPlay() {
    for (const auto& space : Space::all()) {
        const auto puzzle = std::dynamic_pointer_cast<PuzzleSpace>(space);
        if (!puzzle) continue;
        const auto owner = puzzle->context();
        const auto field = owner ? owner->Get<Field>() : nullptr;
        // The first puzzle space settles the answer: if it has no field, the result is none and
        // later spaces are not asked.
        return field ? field->level : nullptr;
    }
    return nullptr;
}

}  // namespace

void SlotLayer::Initialize(const std::vector<int2>& cells) {
    coordinates = cells;
    const auto layout = LayoutInPlay();
    if (!layout) {
        platform::Log::warning("SlotLayer.Initialize: no board in play, the layer keeps its cells");
        return;
    }
    Initialize(*layout);
}

void SlotLayer::Initialize(const std::vector<std::shared_ptr<Slot>>& cells) {
    std::vector<int2> named;
    named.reserve(cells.size());
    // Null cells are passed over: three cells with one null give two coordinates.
    for (const auto& slot : cells)
        if (slot) named.push_back(slot->coordinate);
    Initialize(named);
}

// Compares by identity, so a slot layout from another level is not held even at the same
// coordinate. The overload below compares coordinates instead.
bool SlotLayer::Contains(const Level&, const SlotInfo& info) const {
    return std::any_of(slots.begin(), slots.end(), [&](const auto& held) { return held.get() == &info; });
}

bool SlotLayer::Contains(const Level&, int2 coordinate) const {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const auto& held) { return held && held->coordinate == coordinate; });
}

}  // namespace ombrix::gameplay::match3
