#pragma once
// An inclusive rectangle of board cells (all four edges belong to it), or the null area.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

struct area {
    bool isNull = false;
    int2 position;
    int2 size;

    static const area Null;
    static constexpr std::string_view nullText = "null";

    constexpr area() = default;
    constexpr area(int2 position_, int2 size_)
        : isNull(position_.isNull || size_.isNull), position(position_), size(size_) {}
    constexpr explicit area(int2 position_) : area(position_, int2::one) {}

    // The bounding box of the cells; the null area when there are none.
    template <class Range>
        requires requires(const Range& r) {
            std::begin(r);
            std::end(r);
        }
    explicit area(const Range& points) {
        int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
        isNull = true;
        for (const int2& p : points) {
            isNull = false;
            minX = p.X() < minX ? p.X() : minX;
            minY = p.Y() < minY ? p.Y() : minY;
            maxX = p.X() > maxX ? p.X() : maxX;
            maxY = p.Y() > maxY ? p.Y() : maxY;
        }
        if (!isNull) {
            position = int2(minX, minY);
            size = int2(maxX - minX + 1, maxY - minY + 1);
        }
    }

    // The edges of the null area are a mistake to read, whatever its coordinates hold.
    int32_t left() const { return valid().position.X(); }
    int32_t down() const { return valid().position.Y(); }
    int32_t right() const { return valid().position.X() + size.X() - 1; }
    int32_t up() const { return valid().position.Y() + size.Y() - 1; }
    int32_t width() const { return valid().size.X(); }
    int32_t height() const { return valid().size.Y(); }

    bool Contains(int2 point) const { return Contains(point.X(), point.Y()); }
    bool Contains(int32_t x, int32_t y) const { return left() <= x && x <= right() && down() <= y && y <= up(); }
    bool Contains(const area& other) const {
        return left() <= other.left() && other.right() <= right() && down() <= other.down() && other.up() <= up();
    }
    bool IsItIntersect(const area& other) const;

    bool operator==(const area& o) const {
        if (isNull || o.isNull) return isNull == o.isNull;
        return position == o.position && size == o.size;
    }
    bool Equals(const area& o) const { return *this == o; }
    int32_t GetHashCode() const;
    std::string ToString() const;
    area GetClone() const { return *this; }

    // Every cell, x outer and y inner (the board's walking order).
    std::vector<int2> GetPoints() const;

private:
    const area& valid() const {
        if (isNull) throw brintel::NullReferenceError();
        return *this;
    }
};

inline constexpr area area::Null = area(int2::Null, int2::Null);

}  // namespace ombrix::gameplay::match3
