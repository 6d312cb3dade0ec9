/*
 * Copies the gathered vertices and triangles into separate arrays and loads them into one engine
 * mesh, created on the first Build if CreateMesh was not called before. The gathered lists are
 * left as they are, so more can be added and built again.
 */
#include "match3/runtime/mesh/MeshBuilder.h"

#include "platform/scene/Screen.h"

namespace ombrix::gameplay::match3 {

void MeshBuilder::CreateMesh() { mesh = std::make_shared<platform::Mesh>("MeshBuilder"); }

void MeshBuilder::Clear() {
    MeshBuilderBase::Clear();
    if (mesh) mesh->clear();
}

std::shared_ptr<platform::Mesh> MeshBuilder::Build() {
    CheckAlive();
    if (!mesh) CreateMesh();
    std::vector<platform::Vector3> positions;
    std::vector<platform::Color32> colors;
    std::vector<platform::Vector2> uv0, uv1;
    positions.reserve(vertices.size());
    colors.reserve(vertices.size());
    uv0.reserve(vertices.size());
    uv1.reserve(vertices.size());
    for (const auto& v : vertices) {
        positions.emplace_back(v.position.x, v.position.y, 0.0f);
        colors.push_back(v.color);
        uv0.push_back(v.uv0);
        uv1.push_back(v.uv1);
    }
    std::vector<int32_t> indices;
    indices.reserve(triangles.size() * 3);
    for (const auto& t : triangles) {
        indices.push_back(t.idx0);
        indices.push_back(t.idx1);
        indices.push_back(t.idx2);
    }
    // The same mesh object is refilled by each Build, so holders of an earlier result see the new
    // shape. The stored per-vertex normals and tangents are not passed on.
    mesh->clear();
    mesh->setVertices(std::move(positions));
    mesh->setColors(std::move(colors));
    mesh->setUVs(0, std::move(uv0));
    mesh->setUVs(1, std::move(uv1));
    mesh->setTriangles(std::move(indices));
    mesh->recalculateNormals();
    return mesh;
}

float MeshBuilder::GetPointSize() {
    // The game's cameras are all orthographic; without one (or a screen) there is no pixel.
    if (!camera || platform::Screen::height() <= 0) return 0.0f;
    // orthographicSize is half the visible height: size 5 on a screen 1000 pixels high gives 0.01
    // units per pixel.
    return 2.0f * camera->orthographicSize() / static_cast<float>(platform::Screen::height());
}

}  // namespace ombrix::gameplay::match3
