#include "foundation/data/ConsumableItemExtensions.h"

#include <algorithm>

#include "foundation/time/DefaultDateTimeNowProvider.h"

namespace ombrix::data {

int64_t ConsumableItemExtensions::DeviceNowSeconds() {
    return utilities::common::DefaultDateTimeNowProvider::Instance().utcNowTimestamp();
}

bool ConsumableItemExtensions::HasUnlimited(const ConsumableItem& item) {
    return item.isUnlimited() && DeviceNowSeconds() < item.amount();
}

int64_t ConsumableItemExtensions::RemainingUnlimitedTimeSeconds(const ConsumableItem& item) {
    return item.isUnlimited() ? item.amount() - DeviceNowSeconds() : 0;
}

int64_t ConsumableItemExtensions::GetNormalizedCount(const ConsumableItem& item) {
    return item.isUnlimited() ? RemainingUnlimitedTimeSeconds(item) : item.amount();
}

int64_t ConsumableItemExtensions::GetNormalizedCountForEvent(const ConsumableItem& item) {
    return std::max<int64_t>(GetNormalizedCount(item), 0);
}

}  // namespace ombrix::data
