/*
 * The tests build small meshes by hand and check welding, winding order, the copy into an engine
 * mesh, generated UVs, point size and disposal. Vertices go in first and triangles then name them
 * by index; after that Optimize, Build or a UV generator runs, and the test reads the public
 * vertex and triangle lists or the finished mesh. Each test makes its own builder, so no state
 * passes between them. The last test covers the UI builders, which write into a VertexHelper
 * instead of a mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "match3/runtime/mesh/MeshBuilder.h"
#include "match3/runtime/mesh/MeshUIBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Color32;
using platform::Vector2;

const Color32 kWhite{255, 255, 255, 255};

// Holds the x coordinates of two vertices that both have y 0, and whether optimising should merge
// them.
struct WeldCase {
    float a;
    float b;
    bool weld;
};

class Welding : public ::testing::TestWithParam<WeldCase> {};

TEST_P(Welding, VerticesOnTheSameThousandthShareOneIndex) {
    const auto c = GetParam();
    MeshBuilder builder;
    builder.AddVert({c.a, 0.0f}, kWhite);
    builder.AddVert({c.b, 0.0f}, kWhite);
    // The third corner lies far from both others, so the triangle can collapse only if the first
    // two weld.
    builder.AddVert({1.0f, 1.0f}, kWhite);
    builder.AddTriangle(0, 1, 2);
    builder.Optimize(MeshOptimization::OptimizeVertices);
    // Welding redirects triangle indices but leaves the vertex list alone, so all three vertices
    // remain even when two of them merged.
    ASSERT_EQ(builder.vertices.size(), 3u);
    if (c.weld) {
        EXPECT_TRUE(builder.triangles.empty()) << "the triangle collapsed onto two positions";
    } else {
        ASSERT_EQ(builder.triangles.size(), 1u);
        const auto& t = builder.triangles[0];
        EXPECT_NE(t.idx0, t.idx1);
        EXPECT_EQ(builder.vertices[t.idx0].position.x, c.a);
        EXPECT_EQ(builder.vertices[t.idx1].position.x, c.b);
    }
}

INSTANTIATE_TEST_SUITE_P(Mesh, Welding,
                         ::testing::Values(WeldCase{0.0001f, 0.0004f, true}, WeldCase{0.0004f, 0.0006f, false},
                                           WeldCase{0.0f, 0.0f, true}));

TEST(MeshBuilder, WeldedQuadSharesItsDiagonalAndKeepsTriangleOrder) {
    MeshBuilder builder;
    // Two triangles written with their own copies of the shared corners.
    builder.AddVert({0, 0}, kWhite);
    builder.AddVert({1, 0}, kWhite);
    builder.AddVert({1, 1}, kWhite);
    builder.AddVert({0, 0}, kWhite);
    builder.AddVert({1, 1}, kWhite);
    builder.AddVert({0, 1}, kWhite);
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(3, 4, 5);
    builder.AddTriangle(0, 3, 4);  // degenerate once welded
    builder.Optimize(MeshOptimization::Antialising);
    EXPECT_EQ(builder.triangles.size(), 3u) << "only OptimizeVertices welds";
    builder.Optimize(MeshOptimization::OptimizeVertices | MeshOptimization::Antialising);
    // Vertices 0 and 3 now share one index, and so do 2 and 4. The third triangle therefore names
    // the same corner twice and is dropped, while the other two keep their places in the list.
    ASSERT_EQ(builder.triangles.size(), 2u);
    const auto& first = builder.triangles[0];
    const auto& second = builder.triangles[1];
    // The shared diagonal runs from (0, 0) to (1, 1). It is corners 0 and 2 of the first triangle
    // and corners 0 and 1 of the second, so the corner order within each triangle has to survive
    // welding as well.
    EXPECT_EQ(first.idx0, second.idx0);
    EXPECT_EQ(first.idx2, second.idx1);
    EXPECT_EQ(builder.vertices[second.idx2].position, Vector2(0, 1));
    EXPECT_EQ(builder.vertices[first.idx1].position, Vector2(1, 0));
}

TEST(MeshBuilder, FlipSwapsTheLastTwoCorners) {
    MeshBuilder builder;
    // Flipping reverses the winding, so 0, 1, 2 is stored as 0, 2, 1. The builder holds no
    // vertices here, which means AddTriangle accepts indices before the vertices they name exist.
    builder.AddTriangle(0, 1, 2, true);
    EXPECT_EQ(builder.triangles[0], (Triangle{0, 2, 1}));
}

TEST(MeshBuilder, BuildWritesPositionsColoursUvsAndIndices) {
    MeshBuilder builder;
    // The two Vector2 arguments after the colour end up in UV channels 0 and 1, and the first
    // vector after them in the normals.
    builder.AddVert({0, 0}, {10, 20, 30, 40}, {0.5f, 0.5f}, {1, 0}, {0, 0, -1}, {1, 0, 0, -1});
    builder.AddVert({1, 0}, kWhite);
    builder.AddVert({0, 1}, kWhite);
    builder.AddTriangle(0, 2, 1);
    const auto mesh = builder.Build();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "MeshBuilder");
    EXPECT_EQ(mesh->vertices()[1], platform::Vector3(1, 0, 0));
    EXPECT_EQ(mesh->colors()[0], (Color32{10, 20, 30, 40}));
    EXPECT_EQ(mesh->uv(0)[0], Vector2(0.5f, 0.5f));
    EXPECT_EQ(mesh->uv(1)[0], Vector2(1, 0));
    EXPECT_EQ(mesh->triangles(), (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(mesh->normals()[0], platform::Vector3(0, 0, -1));
    // The mesh returned by Build stays tied to the builder: clearing the builder empties the mesh
    // the caller still holds. Finish with the mesh, or copy it, before reusing the builder.
    builder.Clear();
    EXPECT_EQ(mesh->vertexCount(), 0u);
}

TEST(MeshBuilder, UvGenerationStretchesSquaresAndStaysFiniteOnAFlatShape) {
    MeshBuilder builder;
    builder.AddVert({-1, 2}, kWhite);
    builder.AddVert({3, 2}, kWhite);
    // Both vertices have y 2, so the bounds are 4 wide and 0 high. Stretch maps x from -1..3 onto
    // 0..1, and the zero height must give v = 0 rather than a division by zero.
    builder.GenerateUV(UVGenerator::Stretch);
    EXPECT_EQ(builder.vertices[0].uv0, Vector2(0, 0));
    EXPECT_EQ(builder.vertices[1].uv0, Vector2(1, 0));
    EXPECT_TRUE(std::isfinite(builder.vertices[1].uv0.y));

    builder.GenerateUVBurst();  // half-size: the largest of 1, 3, -2, 2
    EXPECT_EQ(builder.vertices[0].uv0, Vector2(-1.0f / 3.0f, 2.0f / 3.0f));
    // A size set by hand replaces the measured half-size of 3, so (3, 2) becomes (3/4, 2/4).
    builder.sizeForUVGeneration = 4.0f;
    builder.GenerateUVBurst();
    EXPECT_EQ(builder.vertices[1].uv0, Vector2(0.75f, 0.5f));

    // The callback receives the bounds of all vertices and one position at a time. The width is 3
    // - (-1) = 4 and y is 2, which gives (4, 2).
    builder.GenerateUV([](const platform::Rect& bounds, Vector2 p) { return Vector2(bounds.width, p.y); });
    EXPECT_EQ(builder.vertices[0].uv0, Vector2(4, 2));
    // An empty std::function is rejected up front; calling it would raise std::bad_function_call
    // instead.
    EXPECT_THROW(builder.GenerateUV(std::function<Vector2(const platform::Rect&, Vector2)>{}), std::invalid_argument);
    builder.GenerateUV(UVGenerator::Zero);
    EXPECT_EQ(builder.vertices[1].uv0, Vector2::zero());
}

TEST(MeshBuilder, PointSizeNeedsAnOrthographicCamera) {
    MeshBuilder builder;
    EXPECT_EQ(builder.GetPointSize(), 0.0f);
    platform::ScreenInfo screen;
    screen.height = 1000;
    platform::ScopedScreen scoped(screen);
    auto holder = platform::GameObject::createDetached("Main Camera");
    auto& camera = holder->addComponent<platform::Camera>();
    camera.setOrthographicSize(5.0f);
    builder.camera = &camera;
    // An orthographic size of 5 is half the visible height, so 10 units spread over 1000 pixels
    // make 0.01 units per pixel.
    EXPECT_FLOAT_EQ(builder.GetPointSize(), 0.01f);
    // The reset destroys the camera while the builder still refers to it, so that member has to
    // notice the destruction; a plain pointer would dangle here.
    holder.reset();
    EXPECT_EQ(builder.GetPointSize(), 0.0f) << "a destroyed camera reads as none";
}

TEST(MeshBuilder, DisposedBuilderRefusesWork) {
    MeshBuilder builder;
    builder.AddVert({0, 0}, kWhite);
    builder.Dispose();
    EXPECT_TRUE(builder.vertices.empty());
    // Disposal is final: adding to the builder afterwards throws instead of quietly starting a new
    // mesh.
    EXPECT_THROW(builder.AddVert({0, 0}, kWhite), std::logic_error);
}

TEST(MeshUIBuilder, CopiesIntoTheVertexStreamAndReadsTheCanvasScale) {
    MeshUIBuilder builder;
    builder.AddVert({2, 3}, kWhite);
    builder.AddVert({0, 0}, kWhite);
    builder.AddVert({1, 0}, kWhite);
    builder.AddTriangle(0, 1, 2);
    platform::VertexHelper vh;
    builder.Build(vh);
    EXPECT_EQ(vh.currentVertCount(), 3);
    EXPECT_EQ(vh.vertices()[0].position, platform::Vector3(2, 3, 0));
    EXPECT_EQ(builder.GetPointSize(), 0.0f);
    // Without a canvas the point size is 0; with a scale of 2 it is the inverse, 1 / 2 = 0.5.
    builder.canvas = std::make_shared<platform::Canvas>(platform::Canvas{2.0f});
    EXPECT_FLOAT_EQ(builder.GetPointSize(), 0.5f);

    // This builder writes straight into the helper with no Build step. The flipped triangle
    // arrives as 0, 2, 1, so the last index in the stream is 1. Asking it for a point size throws,
    // where MeshUIBuilder without a canvas returns 0.
    VertexHelperBuilder direct(vh, nullptr);
    direct.AddTriangle(0, 1, 2, true);
    EXPECT_EQ(vh.indices().back(), 1);
    EXPECT_THROW(direct.GetPointSize(), std::logic_error);
}

}  // namespace
}  // namespace velmora_test
