/*
 * Converts single directions to and from a circular index, and derives rotation, angles and grid
 * steps from them. Rotation goes through the index: a side becomes 0 to 7, the steps are added,
 * and the sum is wrapped back into the table Sides::all. Components, sines and mirror images come
 * from direct switches instead, whose default covers Null and combined flags.
 */
#include "core/geometry/Side.h"

#include "core/geometry/QMath.h"

namespace ombrix::gameplay::match3 {

int32_t Sides::GetDirectionIndex(Side side) {
    switch (side) {
        case Side::Right: return 0;
        case Side::TopRight: return 1;
        case Side::Top: return 2;
        case Side::TopLeft: return 3;
        case Side::Left: return 4;
        case Side::BottomLeft: return 5;
        case Side::Bottom: return 6;
        case Side::BottomRight: return 7;
        // Null and combinations share index 0 with Right, so a caller that must tell them apart
        // has to check the side as well, as ToInt2 does.
        default: return 0;
    }
}

Side Sides::GetSideFromDirectionIndex(int32_t index) {
    // Repeat may return its upper bound, so % 8 keeps the array index within 0..7. Index -1
    // becomes 7, BottomRight.
    return all[static_cast<size_t>(brintel::QMath::Repeat(index, 8) % 8)];
}

Side Sides::Rotate(Side side, int32_t steps) { return GetSideFromDirectionIndex(GetDirectionIndex(side) + steps); }

Side Sides::BitRotate(Side sides, int32_t steps) {
    // A multiple of eight steps is a full turn. The mask also works for negative steps, since -8 &
    // 7 is 0.
    if ((steps & 7) == 0) return sides;
    Side out = Side::Null;
    // Moves the flags one at a time and gathers them again: Right | Top by one step becomes
    // TopRight | TopLeft.
    for (const Side s : all)
        if ((sides & s) == s) out |= Rotate(s, steps);
    return out;
}

// Reverses both axes, which equals a rotation by four steps for a single direction.
Side Sides::Mirror(Side side) {
    switch (side) {
        case Side::Right: return Side::Left;
        case Side::Left: return Side::Right;
        case Side::Top: return Side::Bottom;
        case Side::Bottom: return Side::Top;
        case Side::TopRight: return Side::BottomLeft;
        case Side::TopLeft: return Side::BottomRight;
        case Side::BottomRight: return Side::TopLeft;
        case Side::BottomLeft: return Side::TopRight;
        default: return Side::Null;
    }
}

int32_t Sides::X(Side side) {
    switch (side) {
        case Side::Right:
        case Side::TopRight:
        case Side::BottomRight: return 1;
        case Side::Left:
        case Side::TopLeft:
        case Side::BottomLeft: return -1;
        default: return 0;
    }
}

int32_t Sides::Y(Side side) {
    switch (side) {
        case Side::Top:
        case Side::TopRight:
        case Side::TopLeft: return 1;
        case Side::Bottom:
        case Side::BottomRight:
        case Side::BottomLeft: return -1;
        default: return 0;
    }
}

float Sides::Sin(Side side) {
    switch (side) {
        case Side::Top: return 1.0f;
        case Side::Bottom: return -1.0f;
        case Side::TopRight:
        case Side::TopLeft: return halfOfSqrtOf2;
        case Side::BottomRight:
        case Side::BottomLeft: return -halfOfSqrtOf2;
        default: return 0.0f;
    }
}

float Sides::Cos(Side side) {
    switch (side) {
        case Side::Right: return 1.0f;
        case Side::Left: return -1.0f;
        case Side::TopRight:
        case Side::BottomRight: return halfOfSqrtOf2;
        case Side::TopLeft:
        case Side::BottomLeft: return -halfOfSqrtOf2;
        default: return 0.0f;
    }
}

int2 Sides::ToInt2(Side side) {
    // Index 0 alone does not prove the side is Right, so the second test sends the other values to
    // the null coordinate instead of (0, 0).
    if (GetDirectionIndex(side) == 0 && side != Side::Right) return int2::Null;
    return {X(side), Y(side)};
}

// Diagonals are not normalized: TopRight gives (1, 1), whereas Cos and Sin describe a vector of
// length one. Null gives the zero vector.
platform::Vector2 Sides::ToVector2(Side side) { return {static_cast<float>(X(side)), static_cast<float>(Y(side))}; }

// Keeps just the x part: TopLeft becomes Left, and Top becomes Null.
Side Sides::Horizontal(Side side) {
    const int32_t x = X(side);
    return x > 0 ? Side::Right : (x < 0 ? Side::Left : Side::Null);
}

Side Sides::Vertical(Side side) {
    const int32_t y = Y(side);
    return y > 0 ? Side::Top : (y < 0 ? Side::Bottom : Side::Null);
}

int32_t Sides::ToAngle(Side side) { return GetDirectionIndex(side) * 45; }

}  // namespace ombrix::gameplay::match3
