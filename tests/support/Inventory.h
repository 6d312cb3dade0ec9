#pragma once
// Inventories and change sets as a test writes them: `{name, amount}` pairs in the order the list
// keeps them (a third number caps the item). A new list is `Inventory` (or `SharedInventory`, as
// the game hands its lists around); items added to a list already held, such as a player's, are
// `AddItems`, and a player whose inventory holds the items is `PlayerWithItems`. Each item is made as the game makes
// one from its record: the name, the amount and the cap, nothing else set.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"

namespace velmora_test {

// One item of a list.
struct ItemAmount {
    std::string name;
    int64_t amount = 0;
    int64_t maxCount = ombrix::data::ConsumableItem::NoCap;
};

// Appends the items to the list's end, in their order.
inline void AddItems(ombrix::data::ConsumableData& list, std::initializer_list<ItemAmount> items) {
    for (const auto& item : items)
        list.ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>(item.name, item.amount, item.maxCount));
}

// A list of the items, in their order.
inline ombrix::data::ConsumableData Inventory(std::initializer_list<ItemAmount> items) {
    ombrix::data::ConsumableData list;
    AddItems(list, items);
    return list;
}

inline std::shared_ptr<ombrix::data::ConsumableData> SharedInventory(std::initializer_list<ItemAmount> items) {
    auto list = std::make_shared<ombrix::data::ConsumableData>();
    AddItems(*list, items);
    return list;
}

// A player whose inventory is a list of the items (an empty one for none).
inline std::shared_ptr<ombrix::data::PlayerData> PlayerWithItems(std::initializer_list<ItemAmount> items = {}) {
    auto player = std::make_shared<ombrix::data::PlayerData>();
    player->SetConsumableData(SharedInventory(items));
    return player;
}

}  // namespace velmora_test
