#pragma once
// Named subsets of a board's cells. The default layer of every layout holds every cell inside
// the board size; an explicit layer holds a given set of cells. The board uses a layer as its
// interaction layer (only its cells react to touch); an explicit layer made from no cells stops
// all touch on the board.
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

class Level;
class Slot;
class SlotInfo;

class SlotLayerBase {
public:
    virtual ~SlotLayerBase() = default;

    std::string ID;
    bool isDefault = false;

    virtual void Initialize(const Level& layout) {}
    virtual bool Contains(const Level& layout, const SlotInfo& info) const = 0;
    virtual bool Contains(const Level& layout, int2 coordinate) const = 0;
    // The layout's slot layouts that the layer holds, in the layout's order.
    std::vector<std::shared_ptr<SlotInfo>> GetSlots(const Level& layout) const;
};

class AllSlotsLayer final : public SlotLayerBase {
public:
    AllSlotsLayer();
    bool Contains(const Level& layout, const SlotInfo& info) const override;
    bool Contains(const Level& layout, int2 coordinate) const override;
};

class SlotLayer final : public SlotLayerBase {
public:
    // Takes the layout's slot layouts at the given coordinates, then forgets the coordinates.
    void Initialize(const Level& layout) override;
    // The same for the board in play (the one shown in the puzzle space): tutorials and
    // boosters name cells, not slot layouts. Without a board in play the coordinates are kept
    // for a later Initialize with a layout, and the layer holds what it held.
    void Initialize(const std::vector<int2>& cells);
    void Initialize(const std::vector<std::shared_ptr<Slot>>& cells);
    bool Contains(const Level& layout, const SlotInfo& info) const override;
    bool Contains(const Level& layout, int2 coordinate) const override;
    void SetSelection(std::vector<std::shared_ptr<SlotInfo>> selection) { slots = std::move(selection); }

    std::vector<std::shared_ptr<SlotInfo>> slots;
    std::vector<int2> coordinates;
};

}  // namespace ombrix::gameplay::match3
