/*
 * Collects UI vertices and triangle indices in two parallel-living lists, then splits them into
 * per-attribute arrays for a Mesh. An effect takes the flat stream, edits it, calls clear() and
 * appends it back; without the clear() the old geometry stays beside the new.
 */
#include "platform/render/VertexHelper.h"

#include <stdexcept>

namespace platform {

void VertexHelper::clear() {
    vertices_.clear();
    indices_.clear();
}

// Indices are stored unchecked; getUIVertexStream is where a bad one throws.
void VertexHelper::addTriangle(int idx0, int idx1, int idx2) {
    indices_.push_back(idx0);
    indices_.push_back(idx1);
    indices_.push_back(idx2);
}

void VertexHelper::populateUIVertex(UIVertex& vertex, int index) const {
    vertex = vertices_.at(static_cast<size_t>(index));
}

void VertexHelper::setUIVertex(const UIVertex& vertex, int index) { vertices_.at(static_cast<size_t>(index)) = vertex; }

// Shared vertices are copied per use: a quad of 4 vertices and 6 indices gives 6.
void VertexHelper::getUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (const int32_t index : indices_) {
        if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) throw std::out_of_range("index");
        stream.push_back(vertices_[static_cast<size_t>(index)]);
    }
}

void VertexHelper::addUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Read before the append, so new indices start past existing vertices: with 4 present, 6 more
    // give triangles 4,5,6 and 7,8,9.
    const int first = currentVertCount();
    for (const auto& vertex : stream) vertices_.push_back(vertex);
    // One or two leftover vertices are kept but get no triangle.
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        const int base = first + static_cast<int>(i);
        addTriangle(base, base + 1, base + 2);
    }
}

void VertexHelper::fillMesh(Mesh& mesh) const {
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uv0, uv1;
    for (const auto& v : vertices_) {
        positions.push_back(v.position);
        colors.push_back(v.color);
        uv0.push_back(v.uv0);
        uv1.push_back(v.uv1);
    }
    mesh.clear();
    mesh.setVertices(std::move(positions));
    mesh.setColors(std::move(colors));
    mesh.setUVs(0, std::move(uv0));
    mesh.setUVs(1, std::move(uv1));
    mesh.setTriangles(indices_);
}

}  // namespace platform
