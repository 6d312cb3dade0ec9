/*
 * The tests grow point sets with seeded random generators and check their spacing, then fit and
 * rotate fixed sets with known results. The seeds make each run draw the same numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "match3/runtime/space/PointSpaceGenerator.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector2;

TEST(PointSpaceGenerator, GrownPointsKeepTheirSpacingAndStayNearAParent) {
    brintel::utilities::QRandom random(42);
    const FloatRange range(1.0f, 2.0f);
    // With no starting points the set begins at the origin, so asking for one point returns just
    // that.
    EXPECT_EQ(PointSpaceGenerator::GeneratePoints({}, 1, 0, 1, range, &random), (std::vector<Vector2>{{0, 0}}));
    const auto points = PointSpaceGenerator::GeneratePoints({}, 5, 1, 1, range, &random);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0], Vector2(0, 0));
    for (size_t i = 0; i < points.size(); ++i) {
        float nearest = 1e9f;
        for (size_t j = 0; j < points.size(); ++j) {
            if (i != j) nearest = std::min(nearest, Vector2::Distance(points[i], points[j]));
        }
        EXPECT_GE(nearest, 1.0f) << i;
        // Each grown point lies at most 2 from its parent, which bounds the distance to its
        // nearest neighbour. The small slack absorbs rounding.
        EXPECT_LE(nearest, 2.0f + 1e-4f) << i;
    }
}

TEST(PointSpaceGenerator, ASpaceWithNoRoomEndsAtTheAttemptLimit) {
    brintel::utilities::QRandom random(7);
    // Every candidate lies at most 1 away from its parent, yet must keep 3 from every point.
    FloatRange inverted;
    inverted.min = 3.0f;
    inverted.max = 1.0f;
    const auto points = PointSpaceGenerator::GeneratePoints({}, 4, 0, 0, inverted, &random);
    // Four points were asked for and one came back without an exception, so callers must go by the
    // size of the result.
    EXPECT_EQ(points, (std::vector<Vector2>{{0, 0}}));
}

TEST(PointSpaceGenerator, FitsAndTurnsPointSets) {
    const std::vector<Vector2> wide{{0, 0}, {10, 0}, {10, 2}};
    const auto fitted = PointSpaceGenerator::PutIntoRect(wide, {0, 0, 4, 4});
    // The width shrinks from 10 to 4, while the height of 2 already fits and is kept. Centred in
    // the 4 high rect, y runs from 1 to 3.
    EXPECT_EQ(fitted[0], Vector2(0, 1));
    EXPECT_EQ(fitted[2], Vector2(4, 3));
    // The farthest point from the centre (2, 0) is (5, 0); it turns to point up.
    const auto turned = PointSpaceGenerator::AlignToVector({{0, 0}, {1, 0}, {5, 0}}, {0, 1});
    // The centre is the mean, (0 + 1 + 5) / 3 = 2. The offset (3, 0) turns into (0, 3), giving (2,
    // 3), and the first point's offset (-2, 0) turns into (0, -2).
    EXPECT_NEAR(turned[2].x, 2.0f, 1e-5f);
    EXPECT_NEAR(turned[2].y, 3.0f, 1e-5f);
    EXPECT_NEAR(turned[0].y, -2.0f, 1e-5f);
    EXPECT_THROW(PointSpaceGenerator::PutIntoRect({}, {0, 0, 1, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace velmora_test
