/*
 * Deals a bundle's items out over three places in their given order, skipping null entries, and
 * gives the picture scale for a row.
 */
#include "economy/flights/RewardSlots.h"

namespace ombrix::economy::flights {

std::vector<std::vector<std::shared_ptr<data::ConsumableItem>>> RewardSlots::Distribute(
    const data::ConsumableData& consumableData) {
    std::vector<std::shared_ptr<data::ConsumableItem>> items;
    for (const auto& item : consumableData.ConsumableItems)
        if (item) items.push_back(item);
    std::vector<std::vector<std::shared_ptr<data::ConsumableItem>>> slots(MaxSlots);
    const size_t n = items.size();
    size_t next = 0;
    // Stops when the items run out, so with seven the places hold 1, 4 and 2.
    const auto take = [&](size_t slot, size_t count) {
        for (size_t k = 0; k < count && next < n; ++k) slots[slot].push_back(items[next++]);
    };
    if (n <= 3) {
        for (size_t k = 0; k < n; ++k) take(k, 1);
    } else if (n <= 6) {
        take(0, 1);
        take(1, 1);
        take(2, n - 2);
    } else {
        // A remainder of 0 means a full first chest: ten items give 2, 4 and 4, twelve give 4, 4
        // and 4. Thirteen give 1, 4 and 4, leaving four undealt.
        const size_t first = (n == 7 || n == 8) ? 1 : (n % ChestCapacity == 0 ? ChestCapacity : n % ChestCapacity);
        take(0, first);
        take(1, ChestCapacity);
        take(2, ChestCapacity);
    }
    return slots;
}

float RewardSlots::ScaleMultiplier(int slotCount) {
    if (slotCount == 2) return 0.8f;
    if (slotCount == 3) return 0.6f;
    return 1.0f;
}

}  // namespace ombrix::economy::flights
