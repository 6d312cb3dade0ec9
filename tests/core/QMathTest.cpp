/*
 * Checks the edge behaviour of small numeric helpers: reversed bounds, wrapping of negatives, ties
 * in rounding and comparison, and angle units. Exact comparison is used where the result must be
 * exact, tolerant comparison where float error is expected.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "core/geometry/QMath.h"

namespace velmora_test {

using brintel::QMath;

TEST(QMath, ClampSwapsBounds) {
    EXPECT_EQ(QMath::Clamp(5, 10, 0), 5);
    EXPECT_EQ(QMath::Clamp(-1, 10, 0), 0);
    EXPECT_EQ(QMath::Clamp(11.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(QMath::Clamp01(-0.5f), 0.0f);
    // INT_MIN has no positive counterpart in int, so it comes back unchanged and callers cannot
    // rely on a non-negative result.
    EXPECT_EQ(QMath::Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(QMath::Sign(std::nanf("")), 0);
}

TEST(QMath, RepeatWrapsIntoTheLength) {
    // The result lies in 0 to length - 1, whereas the % operator would give -1 here.
    EXPECT_EQ(QMath::Repeat(-1, 3), 2);
    EXPECT_EQ(QMath::Repeat(7, 3), 1);
    EXPECT_EQ(QMath::Repeat(3, 3), 0);
    EXPECT_EQ(QMath::Repeat(-1, 8), 7);
    EXPECT_FLOAT_EQ(QMath::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(QMath::Repeat(7.5f, 3.0f), 1.5f);
}

TEST(QMath, RoundingIsTiesToEven) {
    EXPECT_EQ(QMath::RoundToInt(0.5f), 0);
    EXPECT_EQ(QMath::RoundToInt(1.5f), 2);
    EXPECT_EQ(QMath::RoundToInt(-1.5f), -2);
    EXPECT_EQ(QMath::Round(2.5f), 2.0f);
    EXPECT_EQ(QMath::Round(3.5f), 4.0f);
    EXPECT_EQ(QMath::Round(-2.5f), -2.0f);
    // Rounds to a multiple of the step: 7 / 5 = 1.4 goes to 1, giving 5.
    EXPECT_EQ(QMath::Round(7.0f, 5.0f), 5.0f);
    EXPECT_EQ(QMath::RoundToInt(12.5f, 5), 10);  // 2.5 rounds to 2
}

TEST(QMath, MoveTowards) {
    EXPECT_EQ(QMath::MoveTowards(0, 1, 2), 1.0f);
    EXPECT_EQ(QMath::MoveTowards(0, -1, 0.25f), -0.25f);
}

// Ties say which object comes back, so compare objects that are equal but distinguishable.
struct Ranked {
    int rank;
    int id;
    bool operator>(const Ranked& o) const { return rank > o.rank; }
    bool operator<(const Ranked& o) const { return rank < o.rank; }
};

TEST(QMath, TieBreaks) {
    const Ranked a{1, 1}, b{1, 2}, c{1, 3};
    // On a tie the two-argument forms return the second object, but the forms with more arguments
    // and the span form return the first.
    EXPECT_EQ(QMath::Max(a, b).id, 2);
    EXPECT_EQ(QMath::Min(a, b).id, 2);
    EXPECT_EQ(QMath::Max(a, b, c).id, 1);
    EXPECT_EQ(QMath::Min(a, b, c, Ranked{1, 4}).id, 1);
    std::vector<Ranked> all{a, b, c};
    EXPECT_EQ(QMath::Max(std::span<const Ranked>(all)).id, 1);
    // An empty span yields 0 instead of failing.
    EXPECT_EQ(QMath::Max(std::span<const int>()), 0);
    EXPECT_EQ(QMath::Max(3, 9, 4), 9);
    EXPECT_EQ(QMath::Min(3, 9, 4, -2), -2);
}

TEST(QMath, Trigonometry) {
    EXPECT_FLOAT_EQ(QMath::SinDeg(90), 1.0f);
    // The argument is in units of pi, so 0.5 means a quarter turn.
    EXPECT_FLOAT_EQ(QMath::SinNatural(0.5f), 1.0f);
    EXPECT_NEAR(QMath::CosDeg(180), -1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(QMath::RadToDeg(QMath::PI), 180.0f);
}

}  // namespace velmora_test
