/*
 * Decides when a shelf is finished and sends its items off together. Items enter through AddShelf,
 * each hit item asks CheckIfAllShelfGetHit, and the last one leads to DestroyAllShelfItems.
 */
#include "match3/obstacles/group_blocks/Groupblock_DividedController.h"

#include <vector>

#include "match3/obstacles/group_blocks/Groupblock_Divided.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

// A later item at the same coordinate replaces the earlier one.
void Groupblock_DividedController::AddShelf(const std::shared_ptr<Groupblock_Divided>& item) {
    if (!item) return;
    shelfItemsDictionary[item->ShelfId()].insert_or_assign(item->Coordinate(), item);
}

// Finds the entry by the item's present coordinate, so the item must still stand in the cell it
// was added with.
void Groupblock_DividedController::RemoveShelf(const Groupblock_Divided& item) {
    if (Shelf* shelf = shelfItemsDictionary.tryGet(item.ShelfId())) shelf->erase(item.Coordinate());
}

void Groupblock_DividedController::CheckIfAllShelfGetHit(const Groupblock_Divided& item) {
    const Shelf* shelf = shelfItemsDictionary.tryGet(item.ShelfId());
    if (shelf == nullptr) return;
    for (const auto& [coordinate, held] : *shelf) {
        const auto other = held.lock();
        // With three items on a shelf, the first and second hits each find a live unhit item and
        // stop here; the third finds none and the shelf goes. Items already gone do not hold it
        // back.
        if (Alive(other) && !other->IsGetHit) return;
    }
    DestroyAllShelfItems(item);
}

void Groupblock_DividedController::DestroyAllShelfItems(const Groupblock_Divided& item) {
    const Shelf* shelf = shelfItemsDictionary.tryGet(item.ShelfId());
    if (shelf == nullptr) return;
    // Taken first: an item's destruction leaves the shelf, which must not change under the walk.
    std::vector<std::shared_ptr<Groupblock_Divided>> items;
    for (const auto& [coordinate, held] : *shelf)
        if (auto each = held.lock(); Alive(each)) items.push_back(std::move(each));
    for (const auto& each : items) each->Destroy(ShelfDestroyDelay);
}

void Groupblock_DividedController::ClearShelfItems() {
    shelfItemsDictionary.clear();
    platform::Log::info("ShelfController Shelf dictionary reset");
}

}  // namespace ombrix::gameplay::match3
