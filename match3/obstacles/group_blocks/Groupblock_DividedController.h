#pragma once
// The shelves of the game scene: by shelf number, the items standing on it by coordinate. When
// the last unhit item of a shelf takes its hit, every item of that shelf goes together a moment
// later. The level flow empties it between levels.
//
// It holds the items weakly: an item the board has killed meanwhile counts as gone.
#include <cstdint>
#include <memory>

#include "core/geometry/int2.h"
#include "platform/base/InsertionMap.h"

namespace ombrix::gameplay::match3 {

class Groupblock_Divided;

class Groupblock_DividedController {
public:
    using Shelf = platform::InsertionMap<int2, std::weak_ptr<Groupblock_Divided>>;

    // How long a full shelf stays after its last hit, so the last item's break is seen.
    static constexpr float ShelfDestroyDelay = 0.3f;

    platform::InsertionMap<int32_t, Shelf> shelfItemsDictionary;

    void AddShelf(const std::shared_ptr<Groupblock_Divided>& item);
    void RemoveShelf(const Groupblock_Divided& item);
    // When no item of the item's shelf is left unhit, the whole shelf goes.
    void CheckIfAllShelfGetHit(const Groupblock_Divided& item);
    void DestroyAllShelfItems(const Groupblock_Divided& item);
    void ClearShelfItems();
};

}  // namespace ombrix::gameplay::match3
