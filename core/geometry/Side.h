/*
 * Lets one type serve both as a direction and as a set of directions. The operators build and
 * filter sets, BitRotate turns a whole set, and the other conversions in Sides expect a single
 * flag. The constant tables fix the circular order that the index functions rely on.
 */
#pragma once
// The eight directions of the board as bit flags, counted counter-clockwise from Right in steps
// of 45 degrees (y up). A value that is not one single direction acts as Null in every
// single-side operation.
#include <array>
#include <cmath>
#include <cstdint>

#include "core/geometry/int2.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

// Diagonals have bits of their own: TopRight is 16, while Top | Right is 5 and counts as a
// combination of two directions.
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

constexpr Side operator|(Side a, Side b) {
    return static_cast<Side>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr Side operator&(Side a, Side b) {
    return static_cast<Side>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Also sets the bits above the eight directions, so the result is suited to masking with &, not to
// comparing with a direction.
constexpr Side operator~(Side a) { return static_cast<Side>(~static_cast<int32_t>(a)); }
constexpr Side& operator|=(Side& a, Side b) { return a = a | b; }
constexpr Side& operator&=(Side& a, Side b) { return a = a & b; }

struct Sides {
    // The position here must equal the value from GetDirectionIndex, because
    // GetSideFromDirectionIndex reads this array by that index. Reordering it would break
    // rotation.
    static constexpr std::array<Side, 8> all{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                             Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
    static constexpr std::array<Side, 4> straight{Side::Right, Side::Top, Side::Left, Side::Bottom};
    static constexpr std::array<Side, 4> slanted{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};
    // About 0.7071, the size of both the sine and the cosine on a diagonal.
    static inline const float halfOfSqrtOf2 = std::sqrt(2.0f) * 0.5f;

    static int32_t GetDirectionIndex(Side side);
    static Side GetSideFromDirectionIndex(int32_t index);
    static Side Rotate(Side side, int32_t steps);
    static Side BitRotate(Side sides, int32_t steps);
    static Side Mirror(Side side);

    // Combinations pass this test too, so it does not prove that the side is a single direction.
    static bool IsNotNull(Side side) { return side != Side::Null; }
    // Compares whole values rather than testing bits, so Right | Top is not straight.
    static bool IsStraight(Side side) {
        return side == Side::Right || side == Side::Left || side == Side::Top || side == Side::Bottom;
    }
    static bool IsSlanted(Side side) {
        return side == Side::TopRight || side == Side::TopLeft || side == Side::BottomRight || side == Side::BottomLeft;
    }
    static bool IsHorizontal(Side side) { return side == Side::Right || side == Side::Left; }
    static bool IsVertical(Side side) { return side == Side::Top || side == Side::Bottom; }

    static int32_t X(Side side);
    static int32_t Y(Side side);
    static float Sin(Side side);
    static float Cos(Side side);
    // int2::Null for Null and for combinations.
    static int2 ToInt2(Side side);
    static platform::Vector2 ToVector2(Side side);
    static Side Horizontal(Side side);
    static Side Vertical(Side side);
    static int32_t ToAngle(Side side);
};

}  // namespace ombrix::gameplay::match3
