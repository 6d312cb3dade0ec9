/*
 * Feeds small hand-built meshes to the UI mesh effects and compares the colours and positions that
 * come out. Most tests put the effect on a detached object and call ModifyMesh directly, so no
 * scene or frame step takes part. The mesh is changed in place, and some effects hand back
 * separate triangles, which shifts the vertex indices the checks read. The last two tests go
 * through an Image, for its geometry and its dirty flag.
 */
#include <gtest/gtest.h>

#include "match3/runtime/ui/UIGradient.h"
#include "match3/runtime/ui/UIInstancer.h"
#include "match3/runtime/ui/UIOutline2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Color;
using platform::Color32;

// A quad from (0, 0) to (2, 2) as two triangles, white.
platform::VertexHelper Quad(float height = 2.0f) {
    platform::VertexHelper vh;
    // Corners run counter-clockwise from the lower left: 0 at (0, 0), 1 at (2, 0), 2 at (2,
    // height), 3 at (0, height). The tests pick vertices by these indices.
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, height}, {0.0f, height}}) {
        platform::UIVertex v;
        v.position = {x, y, 0.0f};
        vh.addVert(v);
    }
    vh.addTriangle(0, 1, 2);
    vh.addTriangle(2, 3, 0);
    return vh;
}

platform::Gradient BlackToWhite() {
    platform::Gradient g;
    // The first list holds colours with their times, the second alphas with theirs. Alpha is 1 at
    // both ends, so it stays 255 in the results.
    g.SetKeys({{Color(0, 0, 0, 1), 0.0f}, {Color(1, 1, 1, 1), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

TEST(UIGradient, LinearRunsAcrossTheMeshAndAScaleOfZeroStaysFinite) {
    auto object = platform::GameObject::createDetached("Panel");
    auto& effect = object->addComponent<UIGradient>();
    effect.gradient = BlackToWhite();
    auto vh = Quad();
    effect.ModifyMesh(vh);
    EXPECT_EQ(vh.vertices()[0].color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(vh.vertices()[1].color, (Color32{255, 255, 255, 255}));

    effect.scale = 0.0f;
    auto flat = Quad();
    effect.ModifyMesh(flat);
    // With no scale to spread over, every vertex takes the middle of the gradient: 0.5 * 255 =
    // 127.5, rounded to 128.
    for (const auto& v : flat.vertices()) EXPECT_EQ(v.color, (Color32{128, 128, 128, 255}));
}

TEST(UIGradient, RadialOverASinglePointUsesTheGradientEnd) {
    auto object = platform::GameObject::createDetached("Dot");
    auto& effect = object->addComponent<UIGradient>();
    effect.GradientType = UIGradient::Type::Radial;
    effect.gradient = BlackToWhite();
    auto point = Quad(2.0f);
    // Moves all corners to (1, 1), so the mesh has no extent. The vertex is edited in a copy,
    // which must be written back to take effect.
    for (int i = 0; i < point.currentVertCount(); ++i) {
        platform::UIVertex v;
        point.populateUIVertex(v, i);
        v.position = {1.0f, 1.0f, 0.0f};
        point.setUIVertex(v, i);
    }
    effect.ModifyMesh(point);
    EXPECT_EQ(point.vertices()[0].color, (Color32{255, 255, 255, 255}));
}

TEST(UIGradientLegacy, VerticalPutsTheStartOnTopAndOffsetFillsTheLowerHalf) {
    auto object = platform::GameObject::createDetached("Panel");
    auto& effect = object->addComponent<UIGradientLegacy>();
    auto vh = Quad();
    effect.ModifyMesh(vh);
    EXPECT_EQ(vh.vertices()[0].color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(vh.vertices()[2].color, (Color32{255, 255, 255, 255}));
    effect.Offset = 0.5f;
    platform::VertexHelper tall = Quad(4.0f);
    platform::UIVertex middle;
    middle.position = {0.0f, 2.0f, 0.0f};
    tall.addVert(middle);
    tall.addTriangle(0, 1, 4);
    effect.ModifyMesh(tall);
    // The legacy effect leaves three vertices per triangle. The third triangle (0, 1, 4) fills
    // places 6 to 8, so place 8 is the added vertex, at 2 / 4 = 0.5 of the height.
    EXPECT_EQ(tall.vertices()[8].color, (Color32{0, 0, 0, 255})) << "the middle is still the end colour";

    auto line = Quad(0.0f);  // no height to spread over
    effect.ModifyMesh(line);
    EXPECT_EQ(line.vertices()[0].color, (Color32{0, 0, 0, 255}));
}

TEST(UIOutline2, FourSidesGiveFourShiftedCopiesUnderTheMesh) {
    auto object = platform::GameObject::createDetached("Label");
    auto& outline = object->addComponent<UIOutline2>();
    outline.sides = 4;
    outline.effectDistance = {0.0f, 0.0f};
    outline.effectColor = Color(1, 0, 0, 1);
    platform::VertexHelper vh = Quad();
    outline.ModifyMesh(vh);
    std::vector<platform::UIVertex> stream;
    vh.getUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 30u);  // 4 copies and the mesh, 6 vertices each
    // Four sides step by 90 degrees, starting to the right. The shift is 0.1 long although
    // effectDistance is zero.
    const platform::Vector2 shifts[4] = {{0.1f, 0.0f}, {0.0f, 0.1f}, {-0.1f, 0.0f}, {0.0f, -0.1f}};
    for (int copy = 0; copy < 4; ++copy) {
        const auto& v = stream[static_cast<size_t>(copy * 6 + 1)];  // the corner at (2, 0)
        EXPECT_NEAR(v.position.x, 2.0f + shifts[copy].x, 1e-5f) << copy;
        EXPECT_NEAR(v.position.y, shifts[copy].y, 1e-5f) << copy;
        EXPECT_EQ(v.color, Color32(255, 0, 0, 255)) << copy;
    }
    EXPECT_EQ(stream[25].position, platform::Vector3(2, 0, 0)) << "the mesh itself comes last";
    EXPECT_EQ(stream[25].color, Color32(255, 255, 255, 255));

    outline.sides = 0;
    platform::VertexHelper plain = Quad();
    outline.ModifyMesh(plain);
    // No copies are added, yet the 4 shared corners come back as 6 separate ones.
    EXPECT_EQ(plain.currentVertCount(), 6);
}

TEST(UIInstancer, DrawsItsSourcesGeometryAndNothingWithoutOne) {
    auto object = platform::GameObject::createDetached("Icon");
    object->addComponent<platform::RectTransform>().sizeDelta = {4.0f, 2.0f};
    auto& image = object->addComponent<platform::Image>();
    auto copy = platform::GameObject::createDetached("Copy");
    auto& instancer = copy->addComponent<UIInstancer>();
    instancer.rebuild();
    EXPECT_EQ(instancer.mesh().currentVertCount(), 0);
    instancer.source = &image;
    instancer.rebuild();
    ASSERT_EQ(instancer.mesh().currentVertCount(), 4);
    // The corners lie around the centre of the 4 by 2 rectangle, so the upper right one is at (4 /
    // 2, 2 / 2).
    EXPECT_EQ(instancer.mesh().vertices()[2].position, platform::Vector3(2, 1, 0));
}

TEST(UIGradientLegacy, ColourSettersRebuildOnlyOnARealChange) {
    auto object = platform::GameObject::createDetached("Bar");
    auto& image = object->addComponent<platform::Image>();
    auto& gradient = object->addComponent<UIGradientLegacy>();
    // Clears the dirty flag first, so that the checks below see the setters alone. White is
    // already the start colour, blue is a new end colour.
    image.rebuild();
    gradient.SetStartColor(Color(1, 1, 1, 1));
    EXPECT_FALSE(image.verticesDirty());
    gradient.SetEndColor(Color(0, 0, 1, 1));
    EXPECT_TRUE(image.verticesDirty());
    EXPECT_EQ(gradient.EndColor, Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace velmora_test
