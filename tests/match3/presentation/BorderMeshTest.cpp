#include <gtest/gtest.h>

#include <vector>

#include "PresentationScene.h"
#include "match3/presentation/slots/BorderRenderer.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector2;
using Cells = std::vector<int2>;
using Part = BorderRenderer::Part;

constexpr float Near = 1e-4f;

struct BorderMesh : PresentationScene {
    // One picture facing up for the four sides, one for outer and one for inner corners.
    BorderRenderer& Make() {
        auto& border = scene.createGameObject("Border").addComponent<BorderRenderer>();
        border.parts = {{PartType::Side, Side::Top, {0.0f, 0.0f, 0.5f, 0.5f}},
                        {PartType::Outer, Side::Null, {0.5f, 0.0f, 0.25f, 0.25f}},
                        {PartType::Inner, Side::Null, {0.75f, 0.0f, 0.25f, 0.25f}}};
        border.OnValidate();
        return border;
    }
    static size_t Faces(const BorderRenderer& border) { return border.builder->vertices.size() / 4; }
    // Vertices go bottom-left, top-left, bottom-right, top-right per face.
    static Vector2 Corner(const BorderRenderer& border, size_t face, size_t corner) {
        return border.builder->vertices[face * 4 + corner].position;
    }
};

TEST_F(BorderMesh, OneSlotHasFourStripsCutToItsFourCornerSquares) {
    auto& border = Make();
    border.RebuildImmediate(Cells{{0, 0}});
    ASSERT_EQ(Faces(border), 8u);
    // The top strip is the second strip made (right, top, left, bottom): its ends stop at the
    // inner edges of the corner squares, 0.05 in from the cell's corners.
    EXPECT_NEAR(Corner(border, 1, 0).x, 0.05f, Near);
    EXPECT_NEAR(Corner(border, 1, 3).x, 0.65f, Near);
    EXPECT_NEAR(Corner(border, 1, 0).y, 0.65f, Near);
    EXPECT_NEAR(Corner(border, 1, 3).y, 0.75f, Near);
    // The first corner square is the top-right one, centred on the cell's corner.
    EXPECT_NEAR(Corner(border, 4, 0).x, 0.65f, Near);
    EXPECT_NEAR(Corner(border, 4, 3).y, 0.75f, Near);
    EXPECT_EQ(border.builder->vertices[0].normal, platform::Vector3(0, 0, 1));

    border.OuterCornerSize(0.0f);
    loop.step(0.02f);
    ASSERT_EQ(Faces(border), 4u);
    EXPECT_NEAR(Corner(border, 1, 3).x - Corner(border, 1, 0).x, 0.7f, Near) << "uncut strips keep their length";
}

TEST_F(BorderMesh, AnLHasFiveOuterSquaresAndOneInner) {
    auto& border = Make();
    border.InnerCornerSize(0.0f);
    border.RebuildImmediate(Cells{{0, 0}, {1, 0}, {0, 1}});
    // Eight strips, five outer squares and the inner one, made even with no size.
    ASSERT_EQ(Faces(border), 8u + 5u + 1u);
    // Corners come after the strips, the top-right ones first: the inner one at (0, 0) leads,
    // a point on the notch's grid corner.
    const Vector2 inner = Corner(border, 8, 0);
    EXPECT_NEAR(inner.x, 0.7f, Near);
    EXPECT_NEAR(inner.y, 0.7f, Near);
    EXPECT_NEAR(Corner(border, 8, 3).x, 0.7f, Near);
}

TEST_F(BorderMesh, APictureFacingUpIsTurnedForEachSide) {
    auto& border = Make();
    struct Case {
        Side side;
        int32_t rotation;
    };
    for (const Case c : {Case{Side::Right, 2}, Case{Side::Top, 0}, Case{Side::Left, -2}, Case{Side::Bottom, -4}}) {
        BorderRenderer::PartData data;
        ASSERT_TRUE(border.GetPartData(c.side, false, data));
        EXPECT_EQ(data.rotation, c.rotation) << static_cast<int>(c.side);
    }
    BorderRenderer::PartData data;
    EXPECT_TRUE(border.GetPartData(Side::TopRight, true, data));
    EXPECT_FLOAT_EQ(data.uv.x, 0.75f);

    // The right strip shows the picture's top edge on its outer side.
    border.RebuildImmediate(Cells{{0, 0}});
    const auto& right = border.builder->vertices;
    EXPECT_EQ(right[3].uv0, Vector2(0.0f, 0.5f)) << "top-right corner takes the picture's top-left";
    EXPECT_EQ(right[1].uv0, Vector2(0.0f, 0.0f)) << "top-left corner takes the picture's bottom-left";
}

TEST_F(BorderMesh, TheFirstPartForASideWins) {
    auto& border = Make();
    border.parts.insert(border.parts.begin(), Part{PartType::Right, Side::Null, {0.9f, 0.9f, 0.1f, 0.1f}});
    border.OnValidate();
    BorderRenderer::PartData data;
    ASSERT_TRUE(border.GetPartData(Side::Right, false, data));
    EXPECT_FLOAT_EQ(data.uv.x, 0.9f);
    ASSERT_TRUE(border.GetPartData(Side::Top, false, data));
    EXPECT_FLOAT_EQ(data.uv.x, 0.0f);
}

TEST_F(BorderMesh, TheSameCellsMarkTheMeshDirtyOnceAndChangedCellsAlwaysDraw) {
    auto& border = Make();
    const Cells cells{{0, 0}, {1, 0}};
    border.Rebuild(cells);
    EXPECT_TRUE(border.isDirty);
    loop.step(0.02f);
    EXPECT_FALSE(border.isDirty);
    EXPECT_EQ(border.pointsHash, border.GetHash());
    border.Rebuild(cells);
    EXPECT_FALSE(border.isDirty) << "the same cells again cost nothing";

    // Cells changed round the dirty mark still draw on the next immediate rebuild.
    border.ClearPoints();
    border.OnAnimate();
    EXPECT_EQ(Faces(border), 0u);
    EXPECT_EQ(border.pointsHash, 0);
}

}  // namespace
}  // namespace velmora_test
