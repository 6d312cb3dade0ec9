/*
 * Holds soils by weak reference in a map of groups, each a map by coordinate, and ignores those
 * that can't be locked or are no longer alive. SoilDestroy finds neighbours through SoilAt and
 * passes the fall on by one step. The set of falling groups is filled there and emptied by
 * OnFieldChanged.
 */
#include "match3/obstacles/group_blocks/GroupblockController.h"

#include "match3/obstacles/group_blocks/Groupblock.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3::obstacles {

void GroupblockController::AddSoil(const std::shared_ptr<Groupblock>& soil) {
    if (!soil) return;
    // A later soil at the same group and coordinate replaces the earlier one.
    soils[soil->GroupID()].insert_or_assign(soil->Coordinate(), soil);
}

void GroupblockController::RemoveSoil(const Groupblock& soil) {
    if (Soils* group = soils.tryGet(soil.GroupID())) group->erase(soil.Coordinate());
}

bool GroupblockController::CanTargetable(const Groupblock& soil) const {
    const Soils* group = soils.tryGet(soil.GroupID());
    if (group == nullptr) return true;
    for (const auto& [coordinate, held] : *group) {
        const auto other = held.lock();
        // Ties pass: with layers 3, 1 and 1, both soils at 1 can be targeted and the one at 3
        // can't.
        if (Alive(other) && other->layer() < soil.layer()) return false;
    }
    return true;
}

std::shared_ptr<Groupblock> GroupblockController::SoilAt(int32_t groupId, int2 coordinate) const {
    const Soils* group = soils.tryGet(groupId);
    if (group == nullptr) return nullptr;
    const auto* held = group->tryGet(coordinate);
    if (held == nullptr) return nullptr;
    auto soil = held->lock();
    return Alive(soil) ? soil : nullptr;
}

void GroupblockController::SoilDestroy(const Groupblock& soil) {
    if (!soils.contains(soil.GroupID())) return;
    for (const int2 coordinate : soil.NeighbourCoordinates) {
        const auto neighbour = SoilAt(soil.GroupID(), coordinate);
        // Without the Executed test two touching soils would schedule each other again. The group
        // is marked only when a live, unscheduled neighbour is found.
        if (!neighbour || neighbour->Executed) continue;
        _destroyedSoilGroupIDs.insert(soil.GroupID());
        neighbour->Destroy(DESTROY_TIME_OFFSET);
    }
}

void GroupblockController::SetLookings() {
    for (auto& [groupId, group] : soils) {
        // A look only reads the group, so the walk over it stays valid.
        for (const auto& [coordinate, held] : group)
            if (const auto soil = held.lock(); Alive(soil)) soil->SetLooking(group);
    }
}

void GroupblockController::ClearSoils() {
    soils.clear();
    platform::Log::info("SoilController Soil dictionary reset");
}

}  // namespace ombrix::gameplay::match3::obstacles
