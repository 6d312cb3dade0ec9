/*
 * Generates the rounded slot mesh and the tutorial mask from lists of cells and checks their
 * geometry by vertex counts, positions and bounds. The helpers read the shape's builder, which a
 * rebuild fills either at once through RebuildImmediate or in the next frame after a setter has
 * marked the shape dirty. Counts are sums of fixed parts: four vertices for a quad or a border
 * strip, and seven for a corner fan at the default detail. Several tests index vertices directly,
 * so they also pin the order in which the parts are written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PresentationScene.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "match3/presentation/tutorial/TutorialMaskRenderer.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector2;
using Cells = std::vector<int2>;

constexpr float SlotNear = 1e-4f;

struct SlotMesh : PresentationScene {
    template <class Shape>
    Shape& Make() {
        return scene.createGameObject("Shape").addComponent<Shape>();
    }
    static size_t Vertices(const Shape2DBehaviour& shape) { return shape.builder->vertices.size(); }
    static size_t Triangles(const Shape2DBehaviour& shape) { return shape.builder->triangles.size(); }
    // The index is not checked, so callers compare the vertex count first.
    static Vector2 At(const Shape2DBehaviour& shape, size_t index) { return shape.builder->vertices[index].position; }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, SlotNear);
    EXPECT_NEAR(actual.y, expected.y, SlotNear);
}

TEST_F(SlotMesh, OneSlotIsAnInsetQuadWithFourStripsAndFourRoundedCorners) {
    auto& shape = Make<SlotRenderer>();
    shape.RebuildImmediate(Cells{{0, 0}});
    EXPECT_FLOAT_EQ(shape.borderSize, 0.05f);
    // Four fans of 7, a quad of 4 and four strips of 4 make 48. In triangles that is 4 * 5 + 2 + 4
    // * 2 = 30.
    ASSERT_EQ(Vertices(shape), 48u);
    EXPECT_EQ(Triangles(shape), 30u);

    // The four fans come first: top-right, top-left, bottom-left, bottom-right, each a hub and
    // six arc vertices about a centre 0.1 inside both outline edges.
    const std::vector<Vector2> centres{{0.6f, 0.6f}, {0.1f, 0.6f}, {0.1f, 0.1f}, {0.6f, 0.1f}};
    const std::vector<float> topRightArc{90.0f, 71.9f, 53.8f, 35.7f, 17.6f, 0.0f};
    // Fan n starts at vertex 7n with its hub, followed by its six arc vertices; the third fan's
    // hub is vertex 14.
    for (size_t fan = 0; fan < 4; ++fan) {
        const Vector2 hub = At(shape, fan * 7);
        for (size_t k = 1; k <= 6; ++k)
            EXPECT_NEAR((At(shape, fan * 7 + k) - centres[fan]).magnitude(), 0.1f, SlotNear) << fan << " " << k;
        // The hub is not the arc's centre: it lies 0.05 further out on both axes, which for the
        // first fan fits the quad's corner at (0.65, 0.65).
        EXPECT_NEAR((hub - centres[fan]).magnitude(), std::sqrt(2.0f) * 0.05f, SlotNear);
    }
    // The arc runs from the top edge at 90 degrees to the right edge at 0, so its last vertex is
    // (0.7, 0.6).
    for (size_t k = 0; k < topRightArc.size(); ++k) {
        const float a = topRightArc[k] * 3.14159265f / 180.0f;
        ExpectNear(At(shape, 1 + k), centres[0] + Vector2(std::cos(a), std::sin(a)) * 0.1f);
    }

    // Then the quad (bl, tl, br, tr), then the strips, which reach the cell's own edge.
    ExpectNear(At(shape, 28), {0.05f, 0.05f});
    ExpectNear(At(shape, 31), {0.65f, 0.65f});
    const auto bounds = VertexBounds(*shape.builder);
    EXPECT_NEAR(bounds.x, 0.0f, SlotNear);
    EXPECT_NEAR(bounds.y, 0.0f, SlotNear);
    EXPECT_NEAR(bounds.width, 0.7f, SlotNear);
    EXPECT_NEAR(bounds.height, 0.7f, SlotNear);
    // The right strip's top end was moved onto the top-right fan's last arc vertex.
    ExpectNear(At(shape, 32 + 3), At(shape, 6));
}

TEST_F(SlotMesh, InnerCornersAreCountedByTheirOwnDetail) {
    // Inner details of 2 make three arc vertices instead of six: three fewer per inner corner.
    struct Case {
        Cells cells;
        size_t innerCorners;
    };
    const std::vector<Case> cases{
        {{{0, 0}, {1, 0}}, 0},
        {{{0, 0}, {1, 0}, {0, 1}}, 1},
        {RoundedSlotMesh::TestShapeSlots(), 6},
    };
    for (const auto& c : cases) {
        auto& shape = Make<SlotRenderer>();
        shape.RebuildImmediate(c.cells);
        const size_t fine = Vertices(shape);
        // Affects only the inner corners, so the outer fans keep their vertices and the difference
        // counts the notches alone.
        shape.InnerCornerDetails(2);
        EXPECT_TRUE(shape.isDirty);
        loop.step(0.02f);
        // An L of three cells has one notch and loses three vertices; a straight pair has none and
        // loses nothing.
        EXPECT_EQ(fine - Vertices(shape), 3 * c.innerCorners) << c.cells.size() << " cells";
    }
}

TEST_F(SlotMesh, APairSharesItsMiddleEdge) {
    auto& shape = Make<SlotRenderer>();
    shape.RebuildImmediate(Cells{{0, 0}, {1, 0}});
    // Two quads, six strips, four outer fans.
    EXPECT_EQ(Vertices(shape), 2 * 4 + 6 * 4 + 4 * 7u);
    EXPECT_EQ(shape.GetFillAtPoint({0, 0}), Side::Right);
}

TEST_F(SlotMesh, ALargeOffsetClampsTheRadiiAndAPastHalfOffsetDropsTheBorder) {
    auto& shape = Make<SlotRenderer>();
    shape.Offset(0.3f);
    shape.RebuildImmediate(Cells{{0, 0}});
    // Half a cell is 0.35, which less the offset of 0.3 leaves 0.05 for a radius.
    EXPECT_NEAR(shape.OuterCornerRadius(), 0.05f, SlotNear);
    EXPECT_NEAR(shape.InnerCornerRadius(), 0.05f, SlotNear);
    EXPECT_NEAR(shape.borderSize, 0.025f, SlotNear);
    EXPECT_EQ(Vertices(shape), 48u);

    shape.Offset(0.4f);
    // Without an argument the cells of the last rebuild are used again.
    shape.RebuildImmediate();
    // 0.35 - 0.4 is negative, and a radius or border below zero produces no geometry of its own.
    EXPECT_NEAR(shape.OuterCornerRadius(), -0.05f, SlotNear);
    EXPECT_NEAR(shape.borderSize, -0.0125f, SlotNear);
    ASSERT_EQ(Vertices(shape), 4u) << "no strips and no corners";
    // The offset plus the negative border: 0.4 - 0.0125.
    ExpectNear(At(shape, 0), {0.3875f, 0.3875f});
}

TEST_F(SlotMesh, SquareCornersWhereARadiusIsZero) {
    auto& shape = Make<SlotRenderer>();
    shape.OuterCornerRadius(0.0f);
    shape.InnerCornerRadius(0.2f);
    shape.RebuildImmediate(Cells{{0, 0}, {1, 0}, {0, 1}});
    // Border 0.05 from the inner radius; no outer fans, one inner fan of seven vertices.
    EXPECT_NEAR(shape.borderSize, 0.05f, SlotNear);
    // One inner fan, three quads and the eight open sides of the L: 7 + 12 + 32 = 51.
    EXPECT_EQ(Vertices(shape), 7 + 3 * 4 + 8 * 4u);
}

TEST_F(SlotMesh, FromSlotCenterMovesTheSameShapeByHalfACell) {
    auto& lattice = Make<SlotRenderer>();
    auto& centred = Make<SlotRenderer>();
    centred.fromSlotCenter = true;
    lattice.RebuildImmediate(RoundedSlotMesh::TestShapeSlots());
    centred.RebuildImmediate(RoundedSlotMesh::TestShapeSlots());
    ASSERT_EQ(Vertices(lattice), Vertices(centred));
    // Comparing index by index also requires both shapes to write their vertices in the same
    // order. The shift of 0.35 is half of a cell's 0.7.
    for (size_t i = 0; i < Vertices(lattice); ++i) ExpectNear(At(centred, i), At(lattice, i) - Vector2(0.35f, 0.35f));
}

TEST_F(SlotMesh, ARepeatedCellIsOneFaceAndNoCellsIsAnEmptyMesh) {
    auto& once = Make<SlotRenderer>();
    auto& twice = Make<SlotRenderer>();
    once.RebuildImmediate(Cells{{0, 0}, {1, 0}});
    twice.RebuildImmediate(Cells{{1, 0}, {0, 0}, {1, 0}});
    // Only the counts are compared, because the cells are listed in a different order.
    EXPECT_EQ(Vertices(once), Vertices(twice));
    EXPECT_TRUE(twice.IsThereSlot(1, 0));
    EXPECT_EQ(twice.GetFillAtPoint({0, 0}), Side::Right);

    twice.RebuildImmediate(Cells{});
    EXPECT_EQ(Vertices(twice), 0u);
    EXPECT_FALSE(twice.IsThereSlot(1, 0));
}

TEST_F(SlotMesh, SettersMarkDirtyOnlyForANewValueAndRebuildNextFrame) {
    auto& shape = Make<SlotRenderer>();
    shape.RebuildImmediate(Cells{{0, 0}});
    // This colour and the zero offset are the values the shape already has, so neither call may
    // ask for a rebuild.
    shape.Color(platform::Color32(255, 255, 255, 255));
    shape.Offset(0.0f);
    EXPECT_FALSE(shape.isDirty);
    shape.Color(platform::Color32(0, 0, 0, 255));
    EXPECT_TRUE(shape.isDirty);
    loop.step(0.02f);
    EXPECT_FALSE(shape.isDirty);
    EXPECT_EQ(shape.builder->vertices[0].color, platform::Color32(0, 0, 0, 255));

    shape.AddPoints({{0, 0}, {1, 0}});
    // (0, 0) was there already and is not added twice. The list grows at once, while the mesh
    // follows in the next frame.
    EXPECT_EQ(shape.GetSlots().size(), 2u);
    loop.step(0.02f);
    EXPECT_TRUE(shape.IsThereSlot(1, 0));
}

TEST_F(SlotMesh, TheMaskOfOneSlotGrowsPastTheCellByItsBorder) {
    auto& mask = Make<TutorialMaskRenderer>();
    // The first list holds the cells to cover, the second the excluded ones.
    mask.Rebuild({{0, 0}}, {});
    loop.step(0.02f);
    ASSERT_EQ(Vertices(mask), 48u);
    EXPECT_EQ(Triangles(mask), 30u);
    const auto bounds = VertexBounds(*mask.builder);
    // The outline lies 0.05 outside the cell on every side, from -0.05 to 0.75, where the plain
    // slot shape stays within 0 to 0.7.
    EXPECT_NEAR(bounds.x, -0.05f, SlotNear);
    EXPECT_NEAR(bounds.y, -0.05f, SlotNear);
    EXPECT_NEAR(bounds.x + bounds.width, 0.75f, SlotNear);
    EXPECT_NEAR(bounds.y + bounds.height, 0.75f, SlotNear);
    // The top-right fan turns about (0.65, 0.65).
    EXPECT_NEAR((At(mask, 1) - Vector2(0.65f, 0.65f)).magnitude(), 0.1f, SlotNear);
}

TEST_F(SlotMesh, TheMaskPullsInOnlyTheSidesThatFaceAnExcludedCell) {
    auto& mask = Make<TutorialMaskRenderer>();
    // With both radii at zero there is no border either, so the bounds show the offsets alone.
    mask.OuterCornerRadius(0.0f);
    mask.InnerCornerRadius(0.0f);
    mask.Offset(0.05f);
    // Replaces the general offset on sides that face an excluded cell, here the right one: 0.7 -
    // 0.2 = 0.5, while the top ends at 0.7 - 0.05 = 0.65.
    mask.Offset2(0.2f);
    mask.Rebuild({{0, 0}}, {{1, 0}});
    loop.step(0.02f);
    // No border: the quad alone, pulled in 0.2 on the right and 0.05 elsewhere.
    ASSERT_EQ(Vertices(mask), 4u);
    const auto bounds = VertexBounds(*mask.builder);
    EXPECT_NEAR(bounds.x, 0.05f, SlotNear);
    EXPECT_NEAR(bounds.x + bounds.width, 0.5f, SlotNear);
    EXPECT_NEAR(bounds.y + bounds.height, 0.65f, SlotNear);
}

}  // namespace
}  // namespace velmora_test
