/*
 * Covers grid coordinates, cell areas, the eight directions, numeric ranges and rectangle offsets,
 * which build on each other: a side becomes a coordinate step, and areas are made of coordinates.
 * A null coordinate is a value of its own, so the tests settle where it passes through quietly and
 * where it raises an error. Printed forms are parsed back where a parser exists, and the exact
 * error texts are compared too. Integer ranges and areas include their last cell, which is where
 * most of the expected counts come from.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/geometry/RectOffsetFloat.h"
#include "core/geometry/Side.h"
#include "core/geometry/area.h"
#include "core/geometry/int2.h"
#include "core/random/QRandomExtensionsForUnity.h"
#include "core/ranges/FloatRange.h"
#include "core/ranges/IntRange.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using brintel::NullReferenceError;
using brintel::utilities::QRandom;
using brintel::utilities::QRandomExtensionsForUnity;

TEST(int2, NullCoordinate) {
    EXPECT_EQ(int2::Null, int2::Null);
    EXPECT_NE(int2::Null, int2::zero);
    EXPECT_THROW(int2::Null.X(), NullReferenceError);
    // Stepping from Null gives Null again, while reading a coordinate, adding or ordering raises
    // an error. Code that chains steps must therefore check the result before using its parts.
    EXPECT_EQ(int2::Null.Up(1), int2::Null);
    EXPECT_EQ(int2::Null.GetHashCode(), 0);
    EXPECT_THROW((void)(int2::Null + int2::one), NullReferenceError);
    EXPECT_THROW(int2::Null.CompareTo(int2::zero), NullReferenceError);
}

TEST(int2, ArithmeticWithSides) {
    // TopLeft is the step (-1, 1), so adding gives (1, 4) and subtracting (3, 2).
    EXPECT_EQ(int2(2, 3) + Side::TopLeft, int2(1, 4));
    EXPECT_EQ(int2(2, 3) - Side::TopLeft, int2(3, 2));
    EXPECT_THROW((void)(int2(2, 3) + Side::Null), NullReferenceError);
    // A combination of sides has no single step, so it fails just as Side::Null does.
    EXPECT_THROW((void)(int2(2, 3) + (Side::Top | Side::Left)), NullReferenceError);
    EXPECT_EQ(3 * int2(1, -2), int2(3, -6));
    // The distances along the axes are 3 and 4. Moving along four sides costs their sum, 7; with
    // eight directions a diagonal covers both at once and the larger, 4, remains.
    EXPECT_EQ(int2(1, 2).FourSideDistanceTo(int2(4, -2)), 7);
    EXPECT_EQ(int2(1, 2).DistanceTo(int2(4, -2), int2::DistanceType::Eight), 4);
    EXPECT_EQ(int2(1, 2).DistanceTo(int2(4, -2), static_cast<int2::DistanceType>(7)), 0);
    EXPECT_EQ(int2(2, 3).GetHashCode(), 2 * 7 + 3 + 637);
    // Order goes by x first, and y decides only when the x values are equal, so a large y doesn't
    // outweigh a smaller x.
    EXPECT_TRUE(int2(1, 9) < int2(2, 0));
    EXPECT_TRUE(int2(1, 0) < int2(1, 1));
}

TEST(int2, PrintAndParse) {
    struct Case {
        int2 value;
        const char* text;
    };
    for (const Case& c : {Case{int2(3, -1), "(3, -1)"}, Case{int2::zero, "(0, 0)"}, Case{int2::Null, "null"},
                          Case{int2(-12, 40), "(-12, 40)"}}) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(int2::Parse(c.text), c.value) << c.text;
    }
    // The parser finds the coordinate inside other text and accepts any amount of space after the
    // comma, including none.
    EXPECT_EQ(int2::Parse("cell (4,5) here"), int2(4, 5));
    EXPECT_EQ(int2::Parse("(4,   5)"), int2(4, 5));
    try {
        int2::Parse("4;5");
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The whole message is compared, so any change to its wording, however small, fails here.
        EXPECT_STREQ(e.what(), "Can't to parse \"4;5\" to int2 format. It must have next format: (int,int)");
    }
}

TEST(area, EdgesPointsAndBoundingBox) {
    const area a(int2(0, 0), int2(3, 2));
    EXPECT_EQ(a.GetPoints(), (std::vector<int2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    // Edges are the last cells inside: 0 + 3 - 1 = 2. A width of 3 therefore covers x from 0 to 2,
    // and x = 3 is already outside.
    EXPECT_EQ(a.right(), 2);
    EXPECT_EQ(a.up(), 1);
    EXPECT_TRUE(a.Contains(2, 1));
    EXPECT_FALSE(a.Contains(int2(3, 1)));
    EXPECT_TRUE(a.Contains(area(int2(1, 1))));
    // The two areas share the single cell (2, 1). The next one starts at x = 3, directly beside
    // the edge, and shares none.
    EXPECT_TRUE(a.IsItIntersect(area(int2(2, 1), int2(5, 5))));
    EXPECT_FALSE(a.IsItIntersect(area(int2(3, 0), int2(5, 5))));

    EXPECT_TRUE(area(std::vector<int2>{}).isNull);
    const area single(std::vector<int2>{int2(4, 7)});
    EXPECT_EQ(single, area(int2(4, 7), int2(1, 1)));
    // The box runs from the smallest to the largest coordinate, both included: x from -1 to 2
    // gives a width of 4, y from 3 to 8 a height of 6.
    EXPECT_EQ(area(std::vector<int2>{{2, 5}, {-1, 3}, {0, 8}}), area(int2(-1, 3), int2(4, 6)));

    // A null size makes the whole area null despite its valid position, so its edges can't be read
    // and it equals area::Null.
    const area nullSize(int2(1, 1), int2::Null);
    EXPECT_TRUE(nullSize.isNull);
    EXPECT_THROW(nullSize.left(), NullReferenceError);
    EXPECT_EQ(nullSize, area::Null);
    EXPECT_NE(area::Null, a);
}

TEST(area, Prints) {
    EXPECT_EQ(area(int2(0, 0), int2(9, 9)).ToString(), "position:(0, 0) size:(9, 9)");
    EXPECT_EQ(area::Null.ToString(), "null");
    EXPECT_EQ(area::Null.GetHashCode(), 0);
}

TEST(Sides, Rotations) {
    // One step is 45 degrees counterclockwise, so two steps lead from Right to Top.
    EXPECT_EQ(Sides::Rotate(Side::Right, 2), Side::Top);
    EXPECT_EQ(Sides::Rotate(Side::Right, -1), Side::BottomRight);
    // Side::Null rotates as if it were Right.
    EXPECT_EQ(Sides::Rotate(Side::Null, 2), Side::Top);
    // Left has index 4, and 4 + 12 = 16 wraps round eight directions to 0, which is Right.
    EXPECT_EQ(Sides::Rotate(Side::Left, 12), Side::Right);
    EXPECT_EQ(Sides::GetSideFromDirectionIndex(-1), Side::BottomRight);
    EXPECT_EQ(Sides::BitRotate(Side::Right | Side::Top, 2), Side::Top | Side::Left);
    EXPECT_EQ(Sides::BitRotate(Side::Right | Side::Top, 8), Side::Right | Side::Top);
    EXPECT_EQ(Sides::BitRotate(Side::Right | Side::Top, -16), Side::Right | Side::Top);
    // Every side in the set moves by one step, and BottomRight, the last direction, wraps round to
    // Right.
    EXPECT_EQ(Sides::BitRotate(Side::BottomRight | Side::Bottom, 1), Side::Right | Side::BottomRight);
    for (const Side s : Sides::all) {
        EXPECT_EQ(Sides::Mirror(Sides::Mirror(s)), s);
        EXPECT_EQ(Sides::Rotate(s, 4), Sides::Mirror(s));
        // A side and its mirror cancel out, so stepping there and back must end on the same cell.
        EXPECT_EQ(int2::zero + s + Sides::Mirror(s), int2::zero);
    }
}

TEST(Sides, PartsOfEachDirection) {
    EXPECT_EQ(Sides::ToInt2(Side::TopRight), int2(1, 1));
    EXPECT_EQ(Sides::ToInt2(Side::Bottom), int2(0, -1));
    EXPECT_EQ(Sides::ToInt2(Side::Null), int2::Null);
    EXPECT_EQ(Sides::ToAngle(Side::BottomRight), 315);
    // A combined value isn't a direction and gives angle 0, the same as Right, so the angle alone
    // can't tell them apart.
    EXPECT_EQ(Sides::ToAngle(Side::Top | Side::Left), 0);
    EXPECT_EQ(Sides::Horizontal(Side::BottomLeft), Side::Left);
    EXPECT_EQ(Sides::Vertical(Side::BottomLeft), Side::Bottom);
    EXPECT_EQ(Sides::Vertical(Side::Right), Side::Null);
    EXPECT_FLOAT_EQ(Sides::Sin(Side::TopLeft), 0.70710677f);
    EXPECT_FLOAT_EQ(Sides::Cos(Side::TopLeft), -0.70710677f);
    // The vector is the plain grid step and isn't normalized, whereas Sin and Cos describe a
    // direction of length 1.
    EXPECT_EQ(Sides::ToVector2(Side::TopRight), platform::Vector2(1, 1));
    EXPECT_TRUE(Sides::IsSlanted(Side::BottomLeft));
    EXPECT_FALSE(Sides::IsStraight(Side::Top | Side::Bottom));
    EXPECT_EQ(Sides::GetDirectionIndex(Side::TopLeft), 3);
}

TEST(IntRange, ConstructionLerpAndEnumeration) {
    // The constructor puts the ends in order, so min is 2 even though 5 comes first.
    const IntRange r(5, 2);
    EXPECT_EQ(r.min, 2);
    EXPECT_EQ(r.max, 5);
    EXPECT_EQ(std::vector<int32_t>(r.begin(), r.end()), (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(r.Count(), 4);
    // Halves round to the even number: 1.5 becomes 2, and so does 2.5 on the next line.
    EXPECT_EQ(IntRange(0, 3).Lerp(0.5f), 2);
    EXPECT_EQ(IntRange(0, 5).Lerp(0.5f), 2);
    EXPECT_EQ(IntRange(0, 5).Lerp(7.0f), 5);
    // The fields can be set directly, which bypasses the ordering in the constructor. Min() and
    // IsInRange must therefore cope with reversed ends themselves.
    IntRange raw;
    raw.min = 9;
    raw.max = 1;
    EXPECT_EQ(raw.Min(), 1);
    EXPECT_TRUE(raw.IsInRange(9));
    EXPECT_TRUE(IntRange(1, 3).Overlaps(IntRange(3, 8)));
    EXPECT_FALSE(IntRange(1, 3).Overlaps(IntRange(4, 8)));
    EXPECT_EQ(IntRange(7).Count(), 1);
}

TEST(IntRange, PrintAndParse) {
    EXPECT_EQ(IntRange(2, 5).ToString(), "(2;5)");
    // Three separators are accepted, and reversed ends are put in order as in the constructor.
    for (const char* text : {"(1x3)", "(1,3)", "(1;3)", "level (1;3) range", "(3;1)"})
        EXPECT_EQ(IntRange::Parse(text), IntRange(1, 3)) << text;
    EXPECT_EQ(IntRange::Parse(IntRange(40, 12).ToString()), IntRange(12, 40));
    try {
        // A minus sign isn't part of the accepted format, and neither is a space before the
        // separator, so a range with a negative end can't be read this way.
        IntRange::Parse("(-1;3)");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Can't to parse \"(-1;3)\" to IntRange format. It must have next format: (int;int)");
    }
    EXPECT_THROW(IntRange::Parse("(1 ;3)"), std::invalid_argument);
}

TEST(FloatRange, PrintParseAndTime) {
    EXPECT_EQ(FloatRange(0.5f, 2.0f).ToString(), "(0.5;2)");
    EXPECT_EQ(FloatRange::Parse("(0.5;2)"), FloatRange(0.5f, 2.0f));
    EXPECT_EQ(FloatRange::Parse("x (.25x1.5)"), FloatRange(0.25f, 1.5f));
    EXPECT_THROW(FloatRange::Parse("(-0.5;2)"), std::invalid_argument);
    // An empty span would mean dividing by zero, so the time is defined as 0.
    EXPECT_EQ(FloatRange(1.0f, 1.0f).GetTime(7.0f), 0.0f);
    // The time isn't limited to the range: (4 - 1) / 2 = 1.5, so a caller that needs 0 to 1 has to
    // clamp it.
    EXPECT_FLOAT_EQ(FloatRange(1.0f, 3.0f).GetTime(4.0f), 1.5f);
    EXPECT_FLOAT_EQ(FloatRange(1.0f, 3.0f).Lerp(0.25f), 1.5f);
    EXPECT_EQ(FloatRange(1.0f, 3.0f).Clamp(5.0f), 3.0f);
}

TEST(RangeDraws, IntegerDrawsIncludeBothEnds) {
    QRandom r(17);
    std::set<int32_t> seen;
    // The seed is fixed, so the run is repeatable. The set at the end proves that both ends, 2 and
    // 4, really are drawn.
    for (int i = 0; i < 300; ++i) {
        const int32_t v = QRandomExtensionsForUnity::Range(r, IntRange(2, 4));
        ASSERT_TRUE(v >= 2 && v <= 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));
    QRandom a(3), b(3);
    EXPECT_EQ(QRandomExtensionsForUnity::Range(a, FloatRange(1.0f, 2.0f), "fx"),
              QRandomExtensionsForUnity::Range(b, FloatRange(1.0f, 2.0f), "fx"));
    // A draw with a key leaves the generator's state where it was.
    EXPECT_EQ(a.last(), 3);
}

TEST(RectOffsetFloat, AddAndDeltaAreInverse) {
    const platform::Rect a(0, 0, 10, 6);
    const platform::Rect b(1, 2, 7, 3);
    // The inner rectangle spans x 1 to 8 and y 2 to 5 within 10 by 6. That leaves 1 on the left,
    // 10 - 8 = 2 on the right, 6 - 5 = 1 at the top and 2 at the bottom, with y pointing up.
    const auto d = RectOffsetFloat::Delta(a, b);
    EXPECT_EQ(d, (RectOffsetFloat{1, 2, 1, 2}));
    EXPECT_EQ(d.Add(a), b);
    EXPECT_EQ(d.Horizontal(), 3.0f);
    EXPECT_EQ(d.ToString(), "(Left:1, Right:2, Top:1, Bottom:2)");
}

TEST(int2, ToVector3LaysTheCellIntoAPlane) {
    using brintel::Asix3D;
    struct Case {
        Asix3D plane;
        bool inverse;
        float x, y, z;
    };
    // The coordinates differ from each other and from 0, so a swapped or misplaced axis shows up.
    // An undefined plane gives the zero vector, but a null cell still raises an error.
    const int2 c(2, 5);
    for (const Case& k :
         {Case{Asix3D::XY, false, 2, 5, 0}, Case{Asix3D::XY, true, 5, 2, 0}, Case{Asix3D::XZ, false, 2, 0, 5},
          Case{Asix3D::XZ, true, 5, 0, 2}, Case{Asix3D::YZ, false, 0, 2, 5}, Case{Asix3D::YZ, true, 0, 5, 2},
          Case{static_cast<Asix3D>(7), false, 0, 0, 0}}) {
        const platform::Vector3 v = c.ToVector3(k.plane, k.inverse);
        EXPECT_EQ(v.x, k.x);
        EXPECT_EQ(v.y, k.y);
        EXPECT_EQ(v.z, k.z);
    }
    EXPECT_THROW(int2::Null.ToVector3(Asix3D::XY, false), brintel::NullReferenceError);
}

}  // namespace velmora_test
