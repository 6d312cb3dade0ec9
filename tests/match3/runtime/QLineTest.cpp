/*
 * The tests turn point lists into line meshes and rectangles into squircles, then compare
 * vertices, UVs and triangles with values worked out by hand. A shape is described by an order,
 * which FillMesh takes along with the builder it writes to. FillMesh also leaves the smoothed
 * points in the line's order, so a test can inspect them afterwards. Small helpers build a default
 * line or recover the drawn segments from its quads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "match3/runtime/mesh/MeshBuilder.h"
#include "match3/runtime/mesh/QLine.h"
#include "match3/runtime/mesh/QSquircle.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector2;

// Everything but the thickness keeps its default. The thickness is the full width, so 2 puts the
// edges 1 to either side of the line.
QLine::Order ThreadOrder(float thickness) {
    QLine::Order order;
    order.thickness = thickness;
    return order;
}

// Gives a braced list of triangles a type, since a bare one can't be passed to the comparison
// macros.
std::vector<Triangle> Tris(std::initializer_list<Triangle> list) { return list; }

// An open thread line through the points.
MeshBuilder Thread(std::vector<Vector2> points, float thickness) {
    QLine line;
    line.SetPoints(std::move(points));
    MeshBuilder builder;
    auto order = ThreadOrder(thickness);
    line.FillMesh(builder, order);
    return builder;
}

TEST(QLine, TwoPointThreadGivesTheBandItsUvsAndTwoTriangles) {
    const MeshBuilder builder = Thread({{0, 0}, {10, 0}}, 2.0f);
    ASSERT_EQ(builder.vertices.size(), 4u);
    // Each point yields two vertices, first the one left of the direction of travel and then the
    // right one. In the UVs, u is 1 on the left edge and 0 on the right, while v runs from 0 to 1
    // along the line.
    const std::vector<Vector2> positions{{0, 1}, {0, -1}, {10, 1}, {10, -1}};
    const std::vector<Vector2> uvs{{1, 0}, {0, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(builder.vertices[i].position, positions[i]) << i;
        EXPECT_EQ(builder.vertices[i].uv0, uvs[i]) << i;
        EXPECT_EQ(builder.vertices[i].normal, platform::Vector3(0, 0, -1));
    }
    EXPECT_EQ(builder.triangles, Tris({{2, 1, 0}, {1, 2, 3}}));
}

TEST(QLine, RightAngleCornerIsMitredSoBothLegsKeepTheirWidth) {
    const MeshBuilder builder = Thread({{0, 0}, {10, 0}, {10, 10}}, 2.0f);
    ASSERT_EQ(builder.vertices.size(), 6u);
    // With two vertices per point, indices 2 and 3 belong to the corner at (10, 0).
    const Vector2 inner = builder.vertices[2].position;
    const Vector2 outer = builder.vertices[3].position;
    // A corner vertex moves out by the half width divided by the sine of half the corner angle: 1
    // / sin(45) = 1.414. Along the diagonal that gives (9, 1) inside the turn and (11, -1)
    // outside.
    EXPECT_NEAR(Vector2::Distance(inner, {10, 0}), 1.0f / std::sin(45.0f * platform::Mathf::Deg2Rad), 1e-5f);
    EXPECT_NEAR(inner.x, 9.0f, 1e-5f);
    EXPECT_NEAR(inner.y, 1.0f, 1e-5f);
    EXPECT_NEAR(outer.x, 11.0f, 1e-5f);
    EXPECT_NEAR(outer.y, -1.0f, 1e-5f);
    EXPECT_EQ(builder.triangles.size(), 4u);
    EXPECT_FLOAT_EQ(builder.vertices[5].uv0.y, 1.0f);
    // The corner lies 10 along a line of length 20, so its v is 0.5.
    EXPECT_FLOAT_EQ(builder.vertices[3].uv0.y, 0.5f);
}

TEST(QLine, TurningStraightBackStaysFiniteAndBounded) {
    // The path reverses at (10, 0), where the corner angle is 0 and an uncapped mitre would divide
    // by a zero sine. The limit keeps the corner vertices near the point.
    const MeshBuilder builder = Thread({{0, 0}, {10, 0}, {0, 0}}, 2.0f);
    for (const auto& v : builder.vertices) {
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        EXPECT_LE(Vector2::Distance(v.position, {10, 0}), 10.0f + QLine::kMiterLimit);
    }
}

// Recovers the centre line of each segment from its quad of four vertices. Testing i + 3 against
// the size skips an incomplete quad and avoids the unsigned wrap that subtracting from an empty
// size would cause.
std::vector<std::pair<Vector2, Vector2>> Segments(const MeshBuilder& builder, float halfThickness) {
    std::vector<std::pair<Vector2, Vector2>> segments;
    for (size_t i = 0; i + 3 < builder.vertices.size(); i += 4) {
        // The first and third vertex of a quad lie half a thickness beside its segment's ends.
        const Vector2 a = builder.vertices[i].position;
        const Vector2 b = builder.vertices[i + 2].position;
        // The vector points to the right of a to b, which leads back from the left edge to the
        // centre. For a = (0, 0.1) and b = (1, 0.1) it is (0, -0.1), giving (0, 0) and (1, 0).
        const Vector2 side = Vector2(b.y - a.y, a.x - b.x).normalized() * halfThickness;
        segments.emplace_back(a + side, b + side);
    }
    return segments;
}

TEST(QLine, BrickAndChainLinesDrawTheirSegmentSets) {
    QLine line;
    line.SetPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    using Set = std::vector<std::pair<Vector2, Vector2>>;
    auto build = [&](QLine::ConnectionType type, bool loop) {
        MeshBuilder builder;
        QLine::Order order = ThreadOrder(0.2f);
        order.type = type;
        order.loop = loop;
        line.FillMesh(builder, order);
        // Separate quads have four vertices and two triangles each, so there are half as many
        // triangles as vertices.
        EXPECT_EQ(builder.triangles.size(), builder.vertices.size() / 2);
        return Segments(builder, 0.1f);
    };
    auto near = [](const Set& got, const Set& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first.x, want[i].first.x, 1e-5f) << i;
            EXPECT_NEAR(got[i].second.x, want[i].second.x, 1e-5f) << i;
            EXPECT_NEAR(got[i].first.y, 0.0f, 1e-5f) << i;
        }
    };
    // Brick draws alternate segments and leaves the ones between as gaps, so five points give two
    // pieces.
    near(build(QLine::ConnectionType::Brick, false), Set{{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}});
    near(build(QLine::ConnectionType::Chain, false),
         Set{{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {3, 0}}, {{3, 0}, {4, 0}}});
    // A closed chain adds the segment from the last point to the first, and puts it at the front
    // of the mesh.
    near(build(QLine::ConnectionType::Chain, true),
         Set{{{4, 0}, {0, 0}}, {{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {3, 0}}, {{3, 0}, {4, 0}}});
}

TEST(QLine, LengthCountsNoClosingSegmentAndTooLittleBuildsNothing) {
    QLine line;
    line.SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Three sides of the unit square are counted; the side from (0, 1) back to (0, 0) is not.
    EXPECT_FLOAT_EQ(line.GetLength(), 3.0f);
    MeshBuilder looped;
    auto order = ThreadOrder(0.5f);
    order.loop = true;
    line.FillMesh(looped, order);
    // The loop repeats its first corner at the end, giving 5 x 2 vertices for 4 sides of two
    // triangles each. The repeat lets v reach 1 there while the same position at the start has 0.
    EXPECT_EQ(looped.vertices.size(), 10u);
    EXPECT_EQ(looped.triangles.size(), 8u);
    EXPECT_FLOAT_EQ(looped.vertices.back().uv0.y, 1.0f);

    MeshBuilder none;
    auto thin = ThreadOrder(0.0f);
    line.FillMesh(none, thin);
    EXPECT_TRUE(none.vertices.empty());
    line.SetPoints({{5, 5}});
    EXPECT_EQ(line.GetLength(), 0.0f);
    auto one = ThreadOrder(1.0f);
    line.FillMesh(none, one);
    EXPECT_TRUE(none.vertices.empty());
    // Index 3 is past the single point, and the call is ignored instead of growing the list or
    // failing.
    line.ChangePoint(3, {1, 1});
    EXPECT_EQ(line.points[0], Vector2(5, 5));
}

TEST(QLine, SmoothingAddsCurvePointsAndDirectionNormals) {
    QLine line;
    line.SetPoints({{0, 0}, {1, 1}, {2, 0}});
    MeshBuilder builder;
    auto order = ThreadOrder(0.1f);
    order.smooth = 4.0f;
    // With this option normal.z carries the line's angle in radians instead of a unit direction.
    order.directionNormals = true;
    line.FillMesh(builder, order);
    ASSERT_EQ(order.points.size(), 9u);  // 3 sub-points per segment between the 3 corners
    // Smoothing passes through the original points: with four steps per segment, the middle corner
    // is at index 4.
    EXPECT_EQ(order.points[4], Vector2(1, 1));
    EXPECT_GT(order.points[2].y, order.points[2].x + 0.1f) << "the curve bulges above its chord";
    EXPECT_EQ(builder.vertices.size(), 18u);
    // On the apex the line runs along x: d2 - d1 points along x, the normal holds 90 degrees.
    EXPECT_NEAR(builder.vertices[8].normal.z, 90.0f * platform::Mathf::Deg2Rad, 1e-4f);
}

TEST(QSquircle, PowerTwoOnAWideRectTouchesTheFourEdgeMidpoints) {
    QSquircle squircle;
    MeshBuilder builder;
    QSquircle::Order order;
    order.size = {2, 1};
    order.power = 2.0f;
    // Four details give one rim vertex every 90 degrees, after the centre at index 0. The half
    // sizes 1 and 0.5 are the distances to the rim along x and y.
    order.details = 4;
    squircle.FillMesh(builder, order);
    const std::vector<Vector2> expected{{0, 0}, {1, 0}, {0, 0.5f}, {-1, 0}, {0, -0.5f}};
    ASSERT_EQ(builder.vertices.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(builder.vertices[i].position.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(builder.vertices[i].position.y, expected[i].y, 1e-5f) << i;
    }
    // The triangles fan out from the centre. The first one closes the ring by joining rim vertices
    // 1 and 4.
    EXPECT_EQ(builder.triangles, Tris({{0, 1, 4}, {0, 2, 1}, {0, 3, 2}, {0, 4, 3}}));
}

TEST(QSquircle, PivotMovesTheCentreAndAnEmptySizeBuildsNothing) {
    QSquircle squircle;
    MeshBuilder builder;
    QSquircle::Order order;
    order.size = {2, 2};
    // Pivot (0, 0) places the rect's lower left corner at the origin, which moves the centre to
    // half the size, (1, 1).
    order.pivot = {0, 0};
    order.details = 8;
    squircle.FillMesh(builder, order);
    EXPECT_EQ(builder.vertices[0].position, Vector2(1, 1));
    // The default exponent 0.5 squares the rim off: its diagonal vertex lies beyond the circle.
    EXPECT_GT(Vector2::Distance(builder.vertices[2].position, {1, 1}), 1.0f);
    MeshBuilder empty;
    // One zero side is enough to build nothing, not even the centre vertex.
    order.size = {0, 2};
    squircle.FillMesh(empty, order);
    EXPECT_TRUE(empty.vertices.empty());
}

}  // namespace
}  // namespace velmora_test
