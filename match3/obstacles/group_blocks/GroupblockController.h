#pragma once
// The soil groups of the game scene: by group number, the soils by coordinate. It spreads a
// group's fall from a broken soil through its touching soils, remembers which groups have begun
// to fall (chips must not slide into a cell under such a soil until the board changes), lets
// seeking pieces aim only at a group's weakest soils, and sets every soil's joined look. The
// level flow empties it between levels.
//
// It holds the soils weakly: a soil the board has killed meanwhile counts as gone.
#include <cstdint>
#include <memory>
#include <set>

#include "core/geometry/int2.h"
#include "match3/rules/ports/GroupblockPort.h"
#include "platform/base/InsertionMap.h"

namespace ombrix::gameplay::match3::obstacles {

class Groupblock;

class GroupblockController : public match3::GroupblockController {
public:
    using Soils = platform::InsertionMap<int2, std::weak_ptr<Groupblock>>;

    // The pause between two steps of a group's fall, in seconds of field time.
    static constexpr float DESTROY_TIME_OFFSET = 0.075f;

    platform::InsertionMap<int32_t, Soils> soils;
    std::set<int32_t> _destroyedSoilGroupIDs;

    void AddSoil(const std::shared_ptr<Groupblock>& soil);
    void RemoveSoil(const Groupblock& soil);
    // True for a soil of no known group, else only while no soil of its group has fewer layers.
    bool CanTargetable(const Groupblock& soil) const;
    // One step of the fall from that soil: each not yet scheduled soil beside it is scheduled.
    void SoilDestroy(const Groupblock& soil);
    bool IsSoilGroupDestroyed(int32_t groupId) const override { return _destroyedSoilGroupIDs.contains(groupId); }
    void SetLookings();
    void ClearSoils();
    void OnFieldChanged() { _destroyedSoilGroupIDs.clear(); }

    // The live soil of the group at that coordinate, none when there is none.
    std::shared_ptr<Groupblock> SoilAt(int32_t groupId, int2 coordinate) const;
};

}  // namespace ombrix::gameplay::match3::obstacles
