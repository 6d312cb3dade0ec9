/*
 * Turns the helper's visual and amount pairs into the records popovers read, in the same order.
 */
#include "economy/flights/PopoverItemVisuals.h"

namespace ombrix::economy::flights {

std::vector<ui::popovers::ConsumableItemVisual> PopoverItemVisuals::GetConsumableItemByData(
    const data::ConsumableData& data, bool usePile) const {
    std::vector<ui::popovers::ConsumableItemVisual> visuals;
    // A pair without a visual keeps its entry and amount, with an empty sprite.
    for (const auto& [visual, amount] : helper_->GetConsumableItemByData(data, usePile))
        visuals.push_back({visual ? visual->sprite : platform::Sprite{}, amount, helper_->IsUnlimited(visual)});
    return visuals;
}

}  // namespace ombrix::economy::flights
