#pragma once
// Time helpers of unlimited items, and the clock the inventory stamps removals and unlimited
// periods with: the run's game clock (the one NetworkTimeManager the app makes and binds), so
// that refills and unlimited time follow the same network-checked clock as the lives
// controller; without one (tools, tests of the data alone) the device clock, the single
// DefaultDateTimeNowProvider. Values stay Unix seconds.
#include <cstdint>

#include "foundation/data/ConsumableItem.h"

namespace ombrix::data {

class ConsumableItemExtensions {
public:
    // An unlimited item whose end lies in the future.
    static bool HasUnlimited(const ConsumableItem& item);
    // End minus now for an unlimited item (may be negative); 0 for any other.
    static int64_t RemainingUnlimitedTimeSeconds(const ConsumableItem& item);
    // The amount of a normal item; the remaining seconds of an unlimited one.
    static int64_t GetNormalizedCount(const ConsumableItem& item);
    // The same, never below 0.
    static int64_t GetNormalizedCountForEvent(const ConsumableItem& item);
    // Now in Unix seconds on the clock unlimited periods and refills are stamped by.
    static int64_t DeviceNowSeconds();
};

}  // namespace ombrix::data
