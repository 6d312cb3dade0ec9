#pragma once
// TEMPORARY stand-in for the runtime's grid geometry (int2, Side) until that lands; replaced by
// an include of the real header on merge. Only what the records need is here.
#include <cstdint>

namespace ombrix::gameplay::match3 {

struct int2 {
    enum class DistanceType : int32_t { Four = 0, Eight = 1 };

    int32_t _x = 0;
    int32_t _y = 0;
    bool isNull = false;

    constexpr int2() = default;
    constexpr int2(int32_t x, int32_t y) : _x(x), _y(y) {}

    constexpr int32_t X() const { return _x; }
    constexpr int32_t Y() const { return _y; }

    friend constexpr bool operator==(const int2& a, const int2& b) {
        return a.isNull == b.isNull && a._x == b._x && a._y == b._y;
    }
    friend constexpr bool operator<(const int2& a, const int2& b) {
        return a._x != b._x ? a._x < b._x : a._y < b._y;
    }
};

enum class Side : int32_t {
    Null = 0,
    Right = 1,
    Left = 2,
    Top = 4,
    Bottom = 8,
    TopRight = 16,
    TopLeft = 32,
    BottomRight = 64,
    BottomLeft = 128,
};

}  // namespace ombrix::gameplay::match3
