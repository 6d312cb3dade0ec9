#pragma once
// Time helpers of unlimited items, measured on the device clock (the single
// DefaultDateTimeNowProvider), not the network-checked game clock.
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
    // Now on the device clock, in Unix seconds: the clock unlimited periods and refills are stamped by.
    static int64_t DeviceNowSeconds();
};

}  // namespace ombrix::data
