#pragma once
// A step's rewards spread over its three places, as the step rows of the timed chains show them:
// up to three items one a place; four to six, two items and a chest of the rest; more, a chest of
// what four-item chests leave over (one item for seven or eight) and two chests of four. Items past
// the third place are neither shown nor flown. A row of two or three places draws its pictures
// smaller.
#include <memory>
#include <vector>

#include "foundation/data/ConsumableData.h"

namespace ombrix::economy::flights {

struct RewardSlots {
    static constexpr size_t ChestCapacity = 4;
    static constexpr size_t MaxSlots = 3;
    static std::vector<std::vector<std::shared_ptr<data::ConsumableItem>>> Distribute(
        const data::ConsumableData& consumableData);
    // 1 for one place, 0.8 for two, 0.6 for three.
    static float ScaleMultiplier(int slotCount);
};

}  // namespace ombrix::economy::flights
