/*
 * Checks the drawing side of the platform: mesh data, material copies, the vertex builder, and
 * when a graphic rebuilds its vertices. The first tests work on single objects without a scene.
 * The last one runs whole frames on a scene, where a small helper component dirties an image
 * during the late pass, and its place before or after the image decides in which frame the rebuild
 * happens.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/VertexHelper.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
using namespace platform;
namespace {

TEST(Mesh, RecalculatedNormalsFollowTheWindingAndSkipBadIndices) {
    Mesh mesh("quad");
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 0}});
    // The first triangle turns from x to y, and (1,0,0) x (0,1,0) gives (0,0,1). The second names
    // vertex 9 of a mesh with four, so it is skipped as a whole.
    mesh.setTriangles({0, 1, 2, 0, 2, 9});
    mesh.recalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, 1));
    // No valid triangle uses vertex 3, so its normal stays zero.
    EXPECT_EQ(mesh.normals()[3], Vector3::zero());
    // The same corners in the opposite order flip the normal, and nothing of the earlier result
    // may be left in it.
    mesh.setTriangles({0, 2, 1});
    mesh.recalculateNormals();
    EXPECT_EQ(mesh.normals()[1], Vector3(0, 0, -1));
}

TEST(Mesh, HasTwoUvChannelsAndClearEmptiesEverything) {
    Mesh mesh;
    mesh.setUVs(1, {{0.5f, 0.5f}});
    EXPECT_EQ(mesh.uv(1).size(), 1u);
    EXPECT_TRUE(mesh.uv(0).empty());
    // Channels 0 and 1 exist; 2 is refused even with an empty list.
    EXPECT_THROW(mesh.setUVs(2, {}), std::out_of_range);
    mesh.setVertices({{1, 1, 0}});
    mesh.clear();
    EXPECT_EQ(mesh.vertexCount(), 0u);
    EXPECT_TRUE(mesh.uv(1).empty());
}

TEST(Material, InstanceIsAnIndependentCopy) {
    Material shared("Sprites/Default", "Board");
    shared.setTextureOffset("_MainTex", {0.0f, 0.5f});
    auto copy = shared.instantiate();
    EXPECT_EQ(copy->name, "Board (Instance)");
    EXPECT_EQ(copy->getTextureOffset("_MainTex"), Vector2(0.0f, 0.5f));
    // From here the copy is changed and the original is read, to show that they share neither
    // texture settings nor colour.
    copy->setTextureOffset("_MainTex", {1.0f, 1.0f});
    copy->color = Color::red();
    EXPECT_EQ(shared.getTextureOffset("_MainTex"), Vector2(0.0f, 0.5f));
    EXPECT_EQ(shared.color, Color::white());
    // A texture name that was never set reads as scale one.
    EXPECT_EQ(shared.getTextureScale("_Other"), Vector2::one());
}

TEST(VertexHelper, TriangleStreamRoundTripsThroughTheIndexedForm) {
    VertexHelper vh;
    for (int i = 0; i < 4; ++i) {
        UIVertex v;
        v.position = {static_cast<float>(i), 0.0f, 0.0f};
        vh.addVert(v);
    }
    vh.addTriangle(0, 1, 2);
    vh.addTriangle(2, 3, 0);
    std::vector<UIVertex> stream;
    vh.getUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u);
    // The stream writes out each corner, 0 1 2 2 3 0, so entry 3 is vertex 2 and entry 5 is vertex
    // 0 again.
    EXPECT_EQ(stream[3].position, Vector3(2, 0, 0));
    EXPECT_EQ(stream[5].position, Vector3(0, 0, 0));

    vh.clear();
    vh.addUIVertexTriangleStream(stream);
    // Going back does not merge shared corners: four vertices became six, numbered in order.
    EXPECT_EQ(vh.currentVertCount(), 6);
    EXPECT_EQ(vh.indices(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    Mesh mesh;
    vh.fillMesh(mesh);
    EXPECT_EQ(mesh.vertexCount(), 6u);
    EXPECT_EQ(mesh.triangles().size(), 6u);

    // The bad index is accepted here and found only when the triangles are read out.
    vh.addTriangle(0, 1, 40);
    EXPECT_THROW(vh.getUIVertexStream(stream), std::out_of_range);
}

}  // namespace
namespace {

// Gives its image a new colour in its late turn, once asked.
class LateTint : public Cloneable<LateTint> {
public:
    Image* image = nullptr;

protected:
    void lateUpdate() override {
        if (image != nullptr) image->setColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
        // The pointer is also the request, so clearing it makes the tint happen once; otherwise
        // the image would be dirtied every frame and never rest.
        image = nullptr;
    }
};

void RunFrame(Scene& scene) {
    scene.fixedUpdate();
    scene.update();
    scene.lateUpdate();
    scene.endFrame();
}

}  // namespace

// An element whose vertices stayed clean rests from the late passes; marked dirty, it is rebuilt
// in the same late pass when its turn is still to come, and in the next one when it has passed.
TEST(Graphic, AnElementMarkedDirtyAfterRestingIsRebuiltAtItsNextLateTurn) {
    struct Case {
        const char* what;
        bool tintFirst;
        bool cleanAtTheFrameEnd;
    };
    for (const Case& c : {Case{"marked before its turn", true, true}, Case{"marked after its turn", false, false}}) {
        SCOPED_TRACE(c.what);
        Scene scene;
        GameObject& root = scene.createGameObject("root");
        GameObject& first = scene.createGameObject("first", &root);
        GameObject& second = scene.createGameObject("second", &root);
        // The late pass reaches "first" before "second", so swapping the two components decides
        // whether the tint comes before or after the image's turn.
        auto& image = (c.tintFirst ? second : first).addComponent<Image>();
        auto& tint = (c.tintFirst ? first : second).addComponent<LateTint>();
        // Lets the image be built and come to rest, which is the state the test is about.
        for (int i = 0; i < 3; ++i) RunFrame(scene);
        ASSERT_FALSE(image.verticesDirty());
        tint.image = &image;
        RunFrame(scene);
        // With the tint first, the image's turn is still ahead and it ends the frame clean. With
        // the tint second, that turn has passed and the image stays dirty until the next frame.
        EXPECT_EQ(image.verticesDirty(), !c.cleanAtTheFrameEnd);
        RunFrame(scene);
        EXPECT_FALSE(image.verticesDirty());
        // Marked dirty between frames, again after it rested once more.
        for (int i = 0; i < 3; ++i) RunFrame(scene);
        // Changed between frames, the image has the whole late pass ahead in both layouts, so one
        // frame is enough.
        image.setFillAmount(0.5f);
        RunFrame(scene);
        EXPECT_FALSE(image.verticesDirty());
    }
}

}  // namespace velmora_test
