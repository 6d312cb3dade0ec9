#pragma once
// The vertex stream a UI element fills when its mesh is rebuilt: indexed vertices and triangles.
// Mesh effects read it as a flat triangle list (three vertices a triangle), change it and write
// it back.
#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/UIVertex.h"

namespace platform {

class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void clear();
    void addVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void addTriangle(int idx0, int idx1, int idx2);
    void populateUIVertex(UIVertex& vertex, int index) const;
    void setUIVertex(const UIVertex& vertex, int index);

    // Expands the indexed stream into a triangle list.
    void getUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces nothing: appends the triangle list as new vertices and triangles.
    void addUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    void fillMesh(Mesh& mesh) const;

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int32_t> indices_;
};

}  // namespace platform
