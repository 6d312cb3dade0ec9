/*
 * Builds the legacy slot mesh from lists of cells and checks its points, triangles and atlas
 * coordinates. Make supplies a renderer with equal border sizes on all sides, and the tests hand
 * it cells through Rebuild, which only marks it dirty. The mesh must then be brought up to date by
 * a frame of the loop or by RebuildImmediate before it is read. Cells are 0.7 wide, and the
 * positions expected here follow from that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "PresentationScene.h"
#include "match3/presentation/slots/SlotRendererLegacy.h"
#include "platform/render/Renderers.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector2;
using platform::Vector3;

constexpr float LegacyMeshNear = 1e-4f;

struct LegacyMesh : PresentationScene {
    // The size is a share of the cell: 0.2 gives pieces of 0.2 * 0.7 = 0.14, and 0 gives none at
    // all. The two atlas rectangles start at different points so that PieceAt can tell their
    // pieces apart.
    SlotRendererLegacy& Make(float size) {
        auto& legacy = scene.createGameObject("Board").addComponent<SlotRendererLegacy>();
        legacy.sizeLeft = legacy.sizeRight = legacy.sizeTop = legacy.sizeBottom = size;
        legacy.oBR = {0.5f, 0.5f, 0.25f, 0.25f};
        legacy.iTL = {0.0f, 0.75f, 0.25f, 0.25f};
        return legacy;
    }
    // The box of the piece whose first point takes the atlas rectangle starting at uv; a piece's
    // four points are written one after the other.
    static platform::Rect PieceAt(const platform::Mesh& mesh, Vector2 uv) {
        const auto& uvs = mesh.uv(1);
        // Exact comparison works because the rectangles use values such as 0.25 and 0.75, which
        // floats hold exactly.
        const auto first = std::find(uvs.begin(), uvs.end(), uv);
        // A missing piece yields an empty box, which fails the callers' checks on width.
        if (first == uvs.end()) return {};
        const auto i = static_cast<size_t>(first - uvs.begin());
        const auto& bl = mesh.vertices()[i];
        // A piece's first point is its bottom left and its fourth the top right, so these two give
        // the whole box.
        const auto& tr = mesh.vertices()[i + 3];
        return {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y};
    }
};

TEST_F(LegacyMesh, OneSlotHasItsQuadFourStripsAndFourCornerPieces) {
    auto& legacy = Make(0.2f);
    legacy.Rebuild({{0, 0}});
    EXPECT_TRUE(legacy.isDirty);
    loop.step(0.02f);
    EXPECT_FALSE(legacy.isDirty);
    const auto& mesh = *legacy.mesh;
    EXPECT_EQ(mesh.name, "Board_SRMesh");
    // Nine pieces of four points each: the cell, four strips and four corners. Two triangles
    // apiece make the 18 below.
    ASSERT_EQ(mesh.vertexCount(), 36u);
    EXPECT_EQ(mesh.triangles().size(), 18u * 3);
    EXPECT_EQ(legacy.gameObject().getComponent<platform::MeshFilter>()->mesh, legacy.mesh);
    // The cell's own points carry no atlas piece.
    EXPECT_EQ(mesh.uv(1)[0], Vector2(-1.0f, 0.0f));
    EXPECT_EQ(mesh.vertices()[3], Vector3(0.7f, 0.7f, 0.0f));

    // The top-right convex piece spans 0.14 outward from the cell's corner, from oBR.
    const auto corner = PieceAt(mesh, {0.5f, 0.5f});
    EXPECT_NEAR(corner.x, 0.7f, LegacyMeshNear);
    EXPECT_NEAR(corner.y, 0.7f, LegacyMeshNear);
    EXPECT_NEAR(corner.width, 0.14f, LegacyMeshNear);
    EXPECT_NEAR(corner.height, 0.14f, LegacyMeshNear);
}

TEST_F(LegacyMesh, NoSizesLeaveTheQuadsAndHiddenQuadsKeepTheirPoints) {
    auto& legacy = Make(0.0f);
    legacy.Rebuild({{0, 0}, {1, 0}});
    legacy.RebuildImmediate();
    // Two quads have eight points, less the two on the common edge.
    EXPECT_EQ(legacy.mesh->vertexCount(), 6u) << "neighbours share their edge's points";
    EXPECT_EQ(legacy.mesh->triangles().size(), 2u * 2 * 3);
    // A plain field, so the change shows only after another rebuild. It drops the triangles but
    // not the points.
    legacy.innerMesh = false;
    legacy.RebuildImmediate();
    EXPECT_EQ(legacy.mesh->vertexCount(), 6u);
    EXPECT_TRUE(legacy.mesh->triangles().empty());
}

TEST_F(LegacyMesh, AnLTakesOneConcavePieceAndShortensTheStripsThatMeetThere) {
    auto& legacy = Make(0.2f);
    legacy.BB = {0.25f, 0.25f, 0.125f, 0.125f};
    // (0, 1) has an open top as well. PieceAt returns the first match, so the check below relies
    // on the strip of (1, 0) being written earlier.
    legacy.Rebuild({{0, 0}, {1, 0}, {0, 1}});
    legacy.RebuildImmediate();
    // The top strip of (1, 0) (a top strip shows the atlas's bottom piece) starts past the notch.
    const auto topOfRight = PieceAt(*legacy.mesh, {0.25f, 0.25f});
    // Without the notch the strip would run from 0.7 to 1.4; its left end gives way by 0.14 and
    // its right end stays.
    EXPECT_NEAR(topOfRight.x, 0.84f, LegacyMeshNear);
    EXPECT_NEAR(topOfRight.x + topOfRight.width, 1.4f, LegacyMeshNear);
    // The notch above (1, 0) and right of (0, 1) takes the inner piece of the top-right diagonal.
    const auto inner = PieceAt(*legacy.mesh, {0.0f, 0.75f});
    EXPECT_NEAR(inner.x, 0.7f, LegacyMeshNear);
    EXPECT_NEAR(inner.y, 0.7f, LegacyMeshNear);
    EXPECT_NEAR(inner.width, 0.14f, LegacyMeshNear);
}

TEST_F(LegacyMesh, APulledInSideSeparatesCellsThatTouchAtACorner) {
    auto& legacy = Make(0.0f);
    legacy.Rebuild({{0, 0}, {1, 1}});
    legacy.RebuildImmediate();
    EXPECT_EQ(legacy.mesh->vertexCount(), 7u) << "the contact point is shared";
    // The right side of (0, 0) moves in from 0.7, so its top-right point no longer coincides with
    // the bottom-left point of (1, 1).
    legacy.offsetRight = 0.1f;
    legacy.RebuildImmediate();
    EXPECT_EQ(legacy.mesh->vertexCount(), 8u);
}

TEST_F(LegacyMesh, RectLookupsRefuseTheWrongKindOfSide) {
    auto& legacy = Make(0.0f);
    EXPECT_THROW(legacy.OuterCornerRect(Side::Top), std::invalid_argument);
    EXPECT_THROW(legacy.InnerCornerRect(Side::Left), std::invalid_argument);
    EXPECT_THROW(legacy.BorderRect(Side::TopRight), std::invalid_argument);
    // Comparing addresses shows that the lookup returns the field itself, not a copy.
    EXPECT_EQ(&legacy.OuterCornerRect(Side::TopRight), &legacy.oBR);
    // Clearing empties the mesh at once, with no frame in between.
    legacy.Clear();
    EXPECT_TRUE(legacy.slots.empty());
    EXPECT_EQ(legacy.mesh->vertexCount(), 0u);
}

}  // namespace
}  // namespace velmora_test
