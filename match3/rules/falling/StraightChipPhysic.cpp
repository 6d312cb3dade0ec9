#include "match3/rules/falling/StraightChipPhysic.h"

#include "match3/model/slots/Slot.h"

namespace ombrix::gameplay::match3 {

std::shared_ptr<Slot> StraightChipPhysic::GetFallingSlot(const std::shared_ptr<Slot>& slot, match3::Chip&) {
    if (!slot) return nullptr;
    std::shared_ptr<Slot> chosen;
    int32_t available = 0;
    for (const auto& [side, target] : slot->falling) {
        const auto candidate = target.lock();
        if (!IsAvailableForFalling(candidate.get())) continue;
        // The k-th free target takes over with chance 1/k: every target ends equally likely.
        ++available;
        if (random().Chance(1.0f / static_cast<float>(available))) chosen = candidate;
    }
    return chosen;
}

}  // namespace ombrix::gameplay::match3
