#pragma once
// What a reward row takes from the consumables' visuals, which belong to the reward flights above
// this library: for each item of a bundle, in the bundle's order, its icon, its amount, and
// whether that amount is a duration (the unlimited lives and power-ups count seconds).
#include <cstdint>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "platform/render/Sprite.h"

namespace ombrix::ui::popovers {

struct ConsumableItemVisual {
    platform::Sprite sprite;
    int64_t amount = 0;
    bool isUnlimited = false;
};

class IConsumableItemUIHelper {
public:
    virtual ~IConsumableItemUIHelper() = default;
    // A name without a visual is an error: std::out_of_range.
    virtual std::vector<ConsumableItemVisual> GetConsumableItemByData(const data::ConsumableData& data,
                                                                      bool usePile) const = 0;
};

}  // namespace ombrix::ui::popovers
