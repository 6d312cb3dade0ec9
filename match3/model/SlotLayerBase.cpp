/*
 * Decides which cells of a level belong to a layer, either by the level's bounds or by a fixed
 * list of cells. GetSlots walks the layout and asks the virtual Contains about each non-null slot,
 * so a layer kind only supplies the test. SlotLayer must be initialized from its coordinates
 * before that test can find anything.
 */
#include "match3/model/SlotLayerBase.h"

#include <algorithm>

#include "match3/model/Level.h"
#include "match3/model/SlotInfo.h"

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
    return 0 <= coordinate.X() && coordinate.X() < layout.width() && 0 <= coordinate.Y() &&
           coordinate.Y() < layout.height();
}

// Turns the coordinates into the layout's own slot objects, in layout order, and then drops them.
// A second call without new coordinates therefore leaves the layer empty.
void SlotLayer::Initialize(const Level& layout) {
    slots.clear();
    for (const auto& info : layout.slots) {
        if (info && std::find(coordinates.begin(), coordinates.end(), info->coordinate) != coordinates.end())
            slots.push_back(info);
    }
    coordinates.clear();
}

// Matches by object identity: an equal slot from another layout is not contained.
bool SlotLayer::Contains(const Level&, const SlotInfo& info) const {
    return std::any_of(slots.begin(), slots.end(), [&](const auto& held) { return held.get() == &info; });
}

bool SlotLayer::Contains(const Level&, int2 coordinate) const {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const auto& held) { return held && held->coordinate == coordinate; });
}

}  // namespace ombrix::gameplay::match3
