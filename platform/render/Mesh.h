#pragma once
// A mesh as plain data: what a renderer would draw, kept so that headless tests read it and the
// SDL backend turns it into geometry. One submesh of triangles (three indices each).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"

namespace platform {

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    std::string name;

    void clear();

    void setVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    void setColors(std::vector<Color32> colors) { colors_ = std::move(colors); }
    // Channel 0 and 1 are the two texture coordinate sets the game uses.
    void setUVs(int channel, std::vector<Vector2> uvs);
    void setNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    void setTriangles(std::vector<int32_t> indices) { triangles_ = std::move(indices); }

    // Face normals of the triangles averaged per vertex; a vertex no triangle names gets (0, 0, 0).
    void recalculateNormals();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Color32>& colors() const { return colors_; }
    const std::vector<Vector2>& uv(int channel) const;
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    size_t vertexCount() const { return vertices_.size(); }

private:
    std::vector<Vector3> vertices_;
    std::vector<Color32> colors_;
    std::vector<Vector2> uv0_;
    std::vector<Vector2> uv1_;
    std::vector<Vector3> normals_;
    std::vector<int32_t> triangles_;
};

}  // namespace platform
