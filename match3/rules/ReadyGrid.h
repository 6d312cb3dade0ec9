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
#include "match3/rules/CellGrid.h"

namespace ombrix::gameplay::match3 {

class SlotContent;

class ReadyGrid {
public:
    using Entry = std::pair<std::shared_ptr<SlotContent>, bool>;

    // Empties the grid and sizes it for the coordinates from `min` to `max`, both included.
    void Reset(int2 min, int2 max) {
        cells.Reset(min, max);
        count = 0;
        ++changes;
    }
    void clear() { Reset(int2(0, 0), int2(-1, -1)); }
    // False, and nothing changed, for a coordinate outside the bounds or already there.
    bool add(int2 coordinate, Entry entry) {
        auto* cell = cells.At(coordinate);
        if (cell == nullptr || cell->has_value()) return false;
        cell->emplace(std::move(entry));
        ++count;
        ++changes;
        return true;
    }
    const Entry* tryGet(int2 coordinate) const {
        const auto* cell = cells.At(coordinate);
        return cell != nullptr && cell->has_value() ? &**cell : nullptr;
    }
    // Exchanges the entries of two coordinates that both have one; false, and nothing changed,
    // otherwise. A trial swap moves the entries with its pieces this way.
    bool Exchange(int2 a, int2 b) {
        auto* first = cells.At(a);
        auto* second = cells.At(b);
        if (first == nullptr || second == nullptr || !first->has_value() || !second->has_value()) return false;
        std::swap(**first, **second);
        ++changes;
        return true;
    }
    bool contains(int2 coordinate) const { return tryGet(coordinate) != nullptr; }
    // The bounds the grid was sized for; `max` is below `min` for an empty grid.
    int2 min() const { return cells.min(); }
    int2 max() const { return cells.max(); }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // Counts every change to the grid (a reset, an entry added, an exchange): a value read
    // from the grid and kept apart stays true while the count is the same.
    uint64_t version() const { return changes; }
    // Sizes `into` as this grid widened by `margin` cells on every side, and sets each cell with
    // an entry to `of(entry)`; the others, and the margin, keep a new value.
    template <class T, class Of>
    void Project(CellGrid<T>& into, const Of& of, int32_t margin = 0) const {
        const int2 low = cells.min();
        const int2 high = cells.max();
        if (high._x < low._x || high._y < low._y) {
            into.Reset(low, high);
            return;
        }
        into.Reset(int2(low._x - margin, low._y - margin), int2(high._x + margin, high._y + margin));
        auto cell = cells.begin();
        for (int32_t y = low._y; y <= high._y; ++y) {
            T* target = into.At(int2(low._x, y));
            for (int32_t x = low._x; x <= high._x; ++x, ++cell, ++target)
                if (cell->has_value()) *target = of(**cell);
        }
    }

private:
    CellGrid<std::optional<Entry>> cells;
    size_t count = 0;
    uint64_t changes = 0;
};

}  // namespace ombrix::gameplay::match3
