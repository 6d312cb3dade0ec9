#pragma once
// The ready dictionary of the matching: for each cell coordinate, the cell's current content
// and whether it may match now. The match search reads it several times per cell and pass, so
// it is a flat grid over the board's bounds, not a hash map: a coordinate outside the bounds or
// never added has no entry.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

class SlotContent;

class ReadyGrid {
public:
    using Entry = std::pair<std::shared_ptr<SlotContent>, bool>;

    // Empties the grid and sizes it for the coordinates from `min` to `max`, both included.
    void Reset(int2 min, int2 max) {
        cells.clear();
        count = 0;
        origin = min;
        width = max.X() >= min.X() ? max.X() - min.X() + 1 : 0;
        const int32_t height = max.Y() >= min.Y() ? max.Y() - min.Y() + 1 : 0;
        cells.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    }
    void clear() { Reset(int2(0, 0), int2(-1, -1)); }
    // False, and nothing changed, for a coordinate outside the bounds or already there.
    bool add(int2 coordinate, Entry entry) {
        auto* cell = At(coordinate);
        if (cell == nullptr || cell->has_value()) return false;
        cell->emplace(std::move(entry));
        ++count;
        return true;
    }
    const Entry* tryGet(int2 coordinate) const {
        const auto* cell = const_cast<ReadyGrid*>(this)->At(coordinate);
        return cell != nullptr && cell->has_value() ? &**cell : nullptr;
    }
    bool contains(int2 coordinate) const { return tryGet(coordinate) != nullptr; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }

private:
    std::optional<Entry>* At(int2 coordinate) {
        if (coordinate.isNull) return nullptr;
        const int32_t x = coordinate._x - origin._x;
        const int32_t y = coordinate._y - origin._y;
        if (x < 0 || y < 0 || x >= width) return nullptr;
        const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        return index < cells.size() ? &cells[index] : nullptr;
    }

    std::vector<std::optional<Entry>> cells;
    int2 origin;
    int32_t width = 0;
    size_t count = 0;
};

}  // namespace ombrix::gameplay::match3
