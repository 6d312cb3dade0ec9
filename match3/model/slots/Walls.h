#pragma once
// Walls between neighbouring cells of a board. A wall cuts the link between the two cells it
// separates, and a diagonal link survives only while the other diagonal across the same corner
// still stands both ways, so chips neither fall nor slide across a wall. The cut is made again
// every time the grid bakes its links afresh.
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "core/utilities/CodeLocker.h"
#include "match3/model/gameplay/LevelExtension.h"
#include "match3/model/slots/Slots.h"
#include "match3/model/slots/WallsVariable.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class Walls : public LevelSlotExtension {
public:
    // Where the wall between a cell and its neighbour on one side is kept.
    struct WallInfo {
        bool exist = false;
        int2 coord;
        brintel::utilities::OrientationLine orientation = brintel::utilities::OrientationLine::Horizontal;

        // No position for a diagonal side or a side without a cell.
        static WallInfo GetWall(int2 coordinate, Side side, const Slots::SlotMap& slots);
        static bool IsWall(int2 coordinate, Side side, const Slots::SlotMap& slots, const WallsVariable& walls);
    };

    const std::shared_ptr<WallsVariable>& Info() const { return info; }

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;

    std::string ClassName() const override { return "Walls"; }

    // Body templates for drawn walls; walls are not drawn yet, so nothing sets them.
    std::string verticalWallBodyName;
    std::string horizontalWallBodyName;
    std::string cornerBodyName;

private:
    void Apply();
    static void CutLinks(const Slots::SlotMap& all, const WallsVariable& walls);

    std::shared_ptr<WallsVariable> info;
    std::shared_ptr<Slots> slots;
    platform::Connection bakedConnection;
};

}  // namespace ombrix::gameplay::match3
