/*
 * Implements the overlap test, hash, text form and cell listing of a cell rectangle. The hash and
 * text check for the null area first; the other two read the edges, which raises
 * NullReferenceError on it.
 */
#include "core/geometry/area.h"

namespace ombrix::gameplay::match3 {

bool area::IsItIntersect(const area& other) const {
    const int32_t l = left() > other.left() ? left() : other.left();
    const int32_t r = right() < other.right() ? right() : other.right();
    const int32_t d = down() > other.down() ? down() : other.down();
    const int32_t u = up() < other.up() ? up() : other.up();
    // Edges are inclusive, so touching columns overlap: 0..2 and 2..4 give l = r = 2.
    return l <= r && d <= u;
}

int32_t area::GetHashCode() const {
    if (isNull) return 0;
    return static_cast<int32_t>(637u + 7u * static_cast<uint32_t>(position.GetHashCode()) +
                                static_cast<uint32_t>(size.GetHashCode()));
}

std::string area::ToString() const {
    if (isNull) return std::string(nullText);
    return "position:" + position.ToString() + " size:" + size.ToString();
}

std::vector<int2> area::GetPoints() const {
    std::vector<int2> points;
    // A width of 0 puts right one below left, so the list stays empty.
    for (int32_t x = left(); x <= right(); ++x)
        for (int32_t y = down(); y <= up(); ++y) points.emplace_back(x, y);
    return points;
}

}  // namespace ombrix::gameplay::match3
