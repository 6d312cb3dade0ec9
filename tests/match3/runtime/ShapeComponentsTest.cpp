/*
 * Drives the mesh shapes, and the trail that feeds one of them, and checks the meshes they leave
 * in their object's filter. A changed setting marks a line dirty and the next loop step builds the
 * mesh, so the tests change, step and then read. The shapes bring their own filter and renderer,
 * which are looked up after a step. The trail is moved by direct Step calls instead and writes its
 * points into the line beside it. The bound detectors at the end need neither scene nor loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LoopScene.h"
#include "match3/runtime/mesh/BoundDetector.h"
#include "match3/runtime/mesh/QLine2D.h"
#include "match3/runtime/mesh/QSquircle2D.h"
#include "match3/runtime/mesh/Trail.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector2;

using ShapeScene = velmora_test::LoopScene;

TEST_F(ShapeScene, ALineBuildsOnItsFirstFrameAndOnlyAgainWhenChanged) {
    auto& object = scene.createGameObject("Line");
    auto& line = object.addComponent<QLine2D>();
    line.sorting = {3, 7};
    line.Thickness(2.0f);
    line.SetPoints({{0, 0}, {10, 0}});
    loop.step(0.02f);
    auto* filter = object.getComponent<platform::MeshFilter>();
    auto* renderer = object.getComponent<platform::MeshRenderer>();
    ASSERT_TRUE(filter && filter->mesh && renderer);
    EXPECT_EQ(filter->mesh->vertexCount(), 4u);
    // Thickness 2 puts half on each side of the segment, so this corner lies at y = 1.
    EXPECT_EQ(filter->mesh->vertices()[0], platform::Vector3(0, 1, 0));
    EXPECT_EQ(renderer->sortingLayerID, 3);
    EXPECT_EQ(renderer->sortingOrder, 7);
    EXPECT_TRUE(renderer->hideAndDontSave);
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_EQ(renderer->sharedMaterial->shaderName, "Sprites/Default");

    EXPECT_FALSE(line.isDirty);
    line.Thickness(2.0f);
    line.Loop(false);
    // No material was set before, so null is no change either.
    line.setMaterial(nullptr);
    EXPECT_FALSE(line.isDirty) << "setting what it already has changes nothing";

    line.Color(platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    line.AddPoint({10, 10});
    EXPECT_TRUE(line.isDirty);
    loop.step(0.02f);
    // The third point adds two vertices, not four: the two segments share those at their joint.
    EXPECT_EQ(filter->mesh->vertexCount(), 6u);
    EXPECT_EQ(filter->mesh->colors()[0], platform::Color32(255, 0, 0, 255));

    line.Clear();
    loop.step(0.02f);
    // The mesh stays in the filter and is only emptied.
    EXPECT_EQ(filter->mesh->vertexCount(), 0u);
}

TEST_F(ShapeScene, WeldingAndTheInstanceMaterialGoToTheRenderer) {
    auto& object = scene.createGameObject("Chain");
    auto& line = object.addComponent<QLine2D>();
    line.type = QLine::ConnectionType::Chain;
    line.SetPoints({{0, 0}, {1, 0}, {2, 0}});
    line.optimizeMesh = MeshOptimization::OptimizeVertices;
    loop.step(0.02f);
    // Two quads share the corners at x = 1 once welded: 6 distinct positions, 4 triangles.
    const auto& mesh = *object.getComponent<platform::MeshFilter>()->mesh;
    // Positions are gathered through the triangle indices, so a vertex that no triangle uses is
    // not counted.
    std::vector<platform::Vector3> distinct;
    for (int32_t index : mesh.triangles()) {
        if (std::find(distinct.begin(), distinct.end(), mesh.vertices()[index]) == distinct.end())
            distinct.push_back(mesh.vertices()[index]);
    }
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_EQ(mesh.triangles().size(), 12u);

    // No step follows, so the renderer must hold the new material as soon as this call returns.
    auto own = line.InstanceMaterial();
    EXPECT_NE(own, Shape2DBehaviour::defaultMaterial());
    EXPECT_EQ(object.getComponent<platform::MeshRenderer>()->sharedMaterial, own);
    EXPECT_EQ(line.material(), own);
}

TEST_F(ShapeScene, ASquircleFollowsItsLayoutRectangle) {
    auto& object = scene.createGameObject("Badge");
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.sizeDelta = {2.0f, 1.0f};
    auto& squircle = object.addComponent<QSquircle2D>();
    squircle.Power(2.0f);
    squircle.Details(4);
    loop.step(0.02f);
    const auto& mesh = *object.getComponent<platform::MeshFilter>()->mesh;
    // Details of 4 give five vertices. Index 1 reaches half the width, 2 / 2 = 1, and index 2 half
    // the height, 1 / 2 = 0.5.
    ASSERT_EQ(mesh.vertexCount(), 5u);
    EXPECT_NEAR(mesh.vertices()[1].x, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh.vertices()[2].y, 0.5f, 1e-5f);

    // Only the rectangle changes and no setter of the squircle is called, so the shape has to
    // notice the new size by itself.
    rect.sizeDelta = {4.0f, 1.0f};
    loop.step(0.02f);
    // The mesh is read from the filter again, so the check holds whether the rebuild refilled the
    // old mesh or put in a new one.
    EXPECT_NEAR(object.getComponent<platform::MeshFilter>()->mesh->vertices()[1].x, 2.0f, 1e-5f);

    auto& bare = scene.createGameObject("Bare").addComponent<QSquircle2D>();
    loop.step(0.02f);
    EXPECT_EQ(bare.gameObject().getComponent<platform::MeshFilter>()->mesh->vertexCount(), 0u)
        << "no layout rectangle: nothing to fill";
}

TEST_F(ShapeScene, ATrailDropsPointsAlongTheWayAndKeepsItsLength) {
    auto& object = scene.createGameObject("Comet");
    auto& line = object.addComponent<QLine2D>();
    auto& trail = object.addComponent<Trail>();
    trail.vertexDistance = 0.05f;  // raised to the least spacing, 0.1
    trail.maxDistance = 1.0f;
    trail.Step({0, 0});
    // One long move lays down every point it passes, 0.1 apart, and not just one at its end.
    trail.Step({0.55f, 0});
    EXPECT_EQ(trail.vertexDistance, 0.1f);
    ASSERT_EQ(trail.points.size(), 6u);  // 0, 0.1 .. 0.5; the last 0.05 is within reach
    EXPECT_NEAR(trail.points.back().x, 0.5f, 1e-5f);
    // The line gets the six trail points plus the object's own position. The trail keeps its
    // oldest point first, the line its newest.
    ASSERT_EQ(line.line.PointsCount(), 7);
    EXPECT_EQ(line.line.points.front(), Vector2(0.55f, 0)) << "newest first: the object itself";

    trail.Step({2.0f, 0});
    // The length runs from the object at x = 2 back to the newest point, then over the gaps
    // between the points. The oldest end is cut until this total is 1, which leaves the front at x
    // = 1.
    float length = 2.0f - trail.points.back().x;
    for (size_t i = 1; i < trail.points.size(); ++i) length += trail.points[i].x - trail.points[i - 1].x;
    EXPECT_NEAR(length, 1.0f, 1e-4f);
    EXPECT_NEAR(trail.points.front().x, 1.0f, 1e-4f);
}

TEST(BoundDetector, FeedsInAnyOrderAndReportsAnOrderedRange) {
    BoundDetector bounds;
    for (float v : {3.0f, -2.0f, 5.0f}) bounds.Set(v);
    EXPECT_EQ(bounds.GetBound(), FloatRange(-2.0f, 5.0f));
    bounds.Clear();
    // After the clear the first value sets both ends, so nothing of -2 and 5 is left.
    bounds.Set(1.0f);
    EXPECT_EQ(bounds.GetBound(), FloatRange(1.0f, 1.0f));

    BoundDetector2D area;
    area.Set(platform::Rect(1, 2, 3, 4));
    // The rectangle spans x 1 to 4 and y 2 to 6. The point stretches this to -1 to 4 and 0 to 6,
    // which makes width 5 and height 6.
    area.Set(Vector2(-1, 0));
    EXPECT_EQ(area.GetBound(), platform::Rect(-1, 0, 5, 6));
}

}  // namespace
}  // namespace velmora_test
