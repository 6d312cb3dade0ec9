#pragma once
// The falling rules every board plays by. Each cell knows the cell it falls into and the cell
// that feeds it; a chip falls straight whenever it can, and slides diagonally (the first
// diagonal before the second, never at random) only into a gap whose own column will not be
// filled from above: no chip, generator or portal upstream of it.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/geometry/Side.h"
#include "match3/rules/ChipGenerators.h"
#include "match3/rules/ChipPhysic.h"

namespace ombrix::gameplay::match3 {

class Gravitation;
class GroupblockController;
class Portal;
class Slots;

class RealisticChipPhysic : public rules::ChipPhysic, public IChipGenerationPhysic {
public:
    // One way out of a cell. The side is a tag: Bottom for the straight fall, BottomLeft and
    // BottomRight for the first and second diagonal, whatever the real direction.
    struct Flow {
        std::weak_ptr<Slot> target;
        Side side = Side::Null;
        std::function<bool()> condition;
    };

    // For a falling side: the opposite side, the two sides across, then the first and second
    // diagonal.
    static const std::array<Side, 5>* GravityDirectionToOppositeDirections(Side falling);

    std::vector<std::shared_ptr<Slot>> straightSlots;
    std::shared_ptr<Portal> portalCache;
    std::shared_ptr<match3::Slots> slots;
    std::shared_ptr<GroupblockController> groupblockController;
    std::unordered_map<const Slot*, std::vector<Flow>> slotFlows;
    std::shared_ptr<Gravitation> gravitation;

    void SetIncomingSlotForAllSlots() override;
    void UpdateFlows() override;
    std::shared_ptr<Slot> GetFallingSlot(const std::shared_ptr<Slot>& slot, match3::Chip& chip) override;

    // Nothing blocks the cell for a chip falling straight in.
    static bool CanFallTo(const Slot* slot);
    // The cell is free and its own column will not fill it.
    bool CanFallDiagonallyInto(const std::shared_ptr<Slot>& slot);

    // The loaded start speed of generated chips, offered to the generators.
    float speedInitialGen() const override { return rules::ChipPhysic::speedInitialGen; }

    std::string ClassName() const override { return "RealisticChipPhysic"; }

    void OnAddToSpace(Space& space) override;

private:
    // Whether a slide into the gap `start` must wait for a supply from upstream.
    bool IsSuppliedFromAbove(const std::shared_ptr<Slot>& start);
};

}  // namespace ombrix::gameplay::match3
