#pragma once
// One value per cell coordinate of a board, laid out flat over the board's bounds. The frame's
// hot paths look cells up many times per chip and pass; a flat grid answers with an index where a
// hash or a tree of coordinates would hash or walk. A coordinate outside the bounds (or the null
// coordinate) has no value.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

template <class T>
class CellGrid {
public:
    // Sizes the grid for the coordinates from `min` to `max`, both included, every value new.
    void Reset(int2 min, int2 max) {
        cells.clear();
        origin = min;
        width = max._x >= min._x ? max._x - min._x + 1 : 0;
        const int32_t height = max._y >= min._y ? max._y - min._y + 1 : 0;
        cells.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    }
    void clear() { Reset(int2(0, 0), int2(-1, -1)); }
    // The bounds the grid was sized for; `max` is below `min` for an empty grid.
    int2 min() const { return origin; }
    int2 max() const {
        const int32_t height = width > 0 ? static_cast<int32_t>(cells.size()) / width : 0;
        return int2(origin._x + width - 1, origin._y + height - 1);
    }
    // How far apart in memory two cells a row apart are: the value a row above or below the one
    // `At` gave is this many values after or before it.
    int32_t stride() const { return width; }

    T* At(int2 coordinate) {
        if (coordinate.isNull) return nullptr;
        const int32_t x = coordinate._x - origin._x;
        const int32_t y = coordinate._y - origin._y;
        if (x < 0 || y < 0 || x >= width) return nullptr;
        const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        return index < cells.size() ? &cells[index] : nullptr;
    }
    const T* At(int2 coordinate) const { return const_cast<CellGrid*>(this)->At(coordinate); }
    // The place of the coordinate's value among all values, for `AtIndex`; npos when it has none.
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t IndexOf(int2 coordinate) const {
        const T* cell = At(coordinate);
        return cell ? static_cast<size_t>(cell - cells.data()) : npos;
    }
    T& AtIndex(size_t index) { return cells[index]; }
    const T& AtIndex(size_t index) const { return cells[index]; }

    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    std::vector<T> cells;
    int2 origin;
    int32_t width = 0;
};

}  // namespace ombrix::gameplay::match3
