/*
 * Reads item amounts against the current time. Unlimited items hold an end second, so their
 * helpers compare it with DeviceNowSeconds, while normal items pass their count through.
 */
#include "foundation/data/ConsumableItemExtensions.h"

#include <algorithm>

#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "foundation/time/NetworkTimeManager.h"

namespace ombrix::data {

int64_t ConsumableItemExtensions::DeviceNowSeconds() {
    // Read at each call: the game clock may be made after the inventory, and ends with its scene.
    if (const auto* gameClock = utilities::common::NetworkTimeManager::Instance()) return gameClock->utcNowTimestamp();
    return utilities::common::DefaultDateTimeNowProvider::Instance().utcNowTimestamp();
}

// The end second itself is already outside the period: an end of 1600 at 1600 gives false.
bool ConsumableItemExtensions::HasUnlimited(const ConsumableItem& item) {
    return item.isUnlimited() && DeviceNowSeconds() < item.amount();
}

int64_t ConsumableItemExtensions::RemainingUnlimitedTimeSeconds(const ConsumableItem& item) {
    return item.isUnlimited() ? item.amount() - DeviceNowSeconds() : 0;
}

int64_t ConsumableItemExtensions::GetNormalizedCount(const ConsumableItem& item) {
    return item.isUnlimited() ? RemainingUnlimitedTimeSeconds(item) : item.amount();
}

// An end of 1500 read at 1600 is -100 and becomes 0, as does a negative count.
int64_t ConsumableItemExtensions::GetNormalizedCountForEvent(const ConsumableItem& item) {
    return std::max<int64_t>(GetNormalizedCount(item), 0);
}

}  // namespace ombrix::data
