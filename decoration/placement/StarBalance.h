#pragma once
// The player's stars: the "MetaCurrency" amount of an inventory, 0 without one or without the
// item; and an item's star price as the one-item change set its payment removes.
#include <cstdint>
#include <memory>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"

namespace ombrix::decoration {

inline int64_t StarsHeld(const data::PlayerData* inventory) {
    if (!inventory || !inventory->consumableData()) return 0;
    const auto held = (*inventory->consumableData())[data::ConsumableItemNames::MetaCurrency];
    return held ? held->amount() : 0;
}

inline data::ConsumableData StarPrice(int requiredStar) {
    data::ConsumableData price;
    price.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::MetaCurrency,
                                                                           requiredStar, data::ConsumableItem::NoCap));
    return price;
}

}  // namespace ombrix::decoration
