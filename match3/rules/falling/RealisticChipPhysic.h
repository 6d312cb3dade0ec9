#pragma once
// The falling rules every board plays by. Each cell knows the cell it falls into and the cell
// that feeds it; a chip falls straight whenever it can, and slides diagonally (the first
// diagonal before the second, never at random) only into a gap whose own column will not be
// filled from above: no chip, generator or portal upstream of it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/rules/falling/ChipPhysic.h"
#include "match3/rules/gameplay/CellGrid.h"
#include "match3/rules/spawning/ChipGenerators.h"

namespace ombrix::gameplay::match3 {

class Gravitation;
class GroupblockController;
class Portal;
class Slots;

class RealisticChipPhysic : public rules::ChipPhysic, public IChipGenerationPhysic {
public:
    // What a flow asks of its target when a chip asks, not when the flows are made: the board
    // changes under them.
    enum class Condition : uint8_t { CanFallTo, CanFallDiagonallyInto };

    // One way out of a cell. The side is a tag: Bottom for the straight fall, BottomLeft and
    // BottomRight for the first and second diagonal, whatever the real direction. `into` is the
    // target while `target` has not expired: a falling chip asks every frame, and the question
    // needs the cell, not a share of it.
    struct Flow {
        std::weak_ptr<Slot> target;
        Side side = Side::Null;
        Condition condition = Condition::CanFallTo;
        Slot* into = nullptr;
        // The contents count at which the target was last found taking no chip for what it holds
        // alone (a chip, a block, a cover, a generator), 0 for none: what a cell holds changes only
        // with a stamp of the cell, so the answer stands while the target is not stamped after it.
        // Resting chips ask of their neighbours on every change near them.
        mutable uint64_t closedAt = 0;
    };

    // The flows of every cell of the board, found by the cell's coordinate.
    class FlowTable {
    public:
        // Room for the cells from `min` to `max`, both included, none with flows yet.
        void Reset(int2 min, int2 max) { cells.Reset(min, max); }
        void clear() { cells.clear(); }
        // The cell's list, new and empty, filed at `coordinate`.
        std::vector<Flow>& Add(int2 coordinate, const Slot& slot);
        // The cell's list; none for a cell that was not on the board when the flows were made.
        std::vector<Flow>* Find(const Slot& slot) {
            // Asked at the start of every search: the cell is nearly always where it was filed.
            if (Entry* at = cells.At(slot.coordinate); at != nullptr && at->slot == &slot) return &at->flows;
            return FindMoved(slot);
        }

    private:
        // A cell given another coordinate since the flows were made, found by its identity.
        std::vector<Flow>* FindMoved(const Slot& slot);
        struct Entry {
            const Slot* slot = nullptr;
            std::vector<Flow> flows;
        };
        CellGrid<Entry> cells;
    };

    // For a falling side: the opposite side, the two sides across, then the first and second
    // diagonal.
    static const std::array<Side, 5>* GravityDirectionToOppositeDirections(Side falling);

    RealisticChipPhysic();

    std::vector<std::shared_ptr<Slot>> straightSlots;
    std::shared_ptr<Portal> portalCache;
    std::shared_ptr<match3::Slots> slots;
    std::shared_ptr<GroupblockController> groupblockController;
    FlowTable slotFlows;
    std::shared_ptr<Gravitation> gravitation;

    void SetIncomingSlotForAllSlots() override;
    void UpdateFlows() override;
    std::shared_ptr<Slot> GetFallingSlot(const std::shared_ptr<Slot>& slot, match3::Chip& chip) override;
    Slot* GetFallingSlotFromCentre(Slot& slot, match3::Chip& chip, bool& keepable, CellReads& reads,
                                   const std::weak_ptr<Slot>*& handle) override;
    bool Renews(const CellReads& reads, uint64_t since) override;

    // Nothing blocks the cell for a chip falling straight in.
    static bool CanFallTo(const Slot* slot);
    // The cell is free and its own column will not fill it.
    bool CanFallDiagonallyInto(const Slot* slot);

    // The loaded start speed of generated chips, offered to the generators.
    float speedInitialGen() const override { return rules::ChipPhysic::speedInitialGen; }

    std::string ClassName() const override { return "RealisticChipPhysic"; }

    void OnAddToSpace(Space& space) override;

private:
    // Whether a slide into the gap `start` must wait for a supply from upstream; the cells the
    // trace passes join `reads`. A trace that reads more than what the cells hold (a portal's
    // source, a block group's state) clears `keepable`: its answer may change while the cells stay.
    bool IsSuppliedFromAbove(const Slot* start, bool& keepable, CellReads* reads);
    bool CanFallDiagonallyInto(const Slot* slot, bool& keepable, CellReads* reads);
    // Whether the flow takes the chip now; clears `keepable` when the answer may change while the
    // cells it read, which join `reads`, stay.
    bool Passes(const Flow& flow, bool& keepable, CellReads& reads);
    // Whether what `slot` holds alone keeps a chip out by the flow's condition.
    static bool ClosedByContents(const Slot& slot, Condition condition);

    // The cells one supply trace has passed, kept between traces so that a trace allocates nothing.
    std::vector<const Slot*> traced;
};

}  // namespace ombrix::gameplay::match3
