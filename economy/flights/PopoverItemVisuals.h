#pragma once
// The consumables' visuals as popovers read them: the helper's (visual, amount) pairs of a
// bundle, each with its icon and whether its visual is one of the unlimited kinds.
#include <memory>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "ui/popovers/ConsumableItemVisuals.h"

namespace ombrix::economy::flights {

class PopoverItemVisuals final : public ui::popovers::IConsumableItemUIHelper {
public:
    explicit PopoverItemVisuals(std::shared_ptr<const ConsumableItemUIHelper> helper) : helper_(std::move(helper)) {}

    std::vector<ui::popovers::ConsumableItemVisual> GetConsumableItemByData(const data::ConsumableData& data,
                                                                            bool usePile) const override;

private:
    std::shared_ptr<const ConsumableItemUIHelper> helper_;
};

}  // namespace ombrix::economy::flights
