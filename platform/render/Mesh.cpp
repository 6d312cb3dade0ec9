/*
 * Stores the vertex streams separately and derives normals from positions and triangle indices;
 * setters do not check that the streams agree in length.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>

namespace platform {

void Mesh::clear() {
    vertices_.clear();
    colors_.clear();
    uv0_.clear();
    uv1_.clear();
    normals_.clear();
    triangles_.clear();
}

void Mesh::setUVs(int channel, std::vector<Vector2> uvs) {
    if (channel == 0) {
        uv0_ = std::move(uvs);
    } else if (channel == 1) {
        uv1_ = std::move(uvs);
    } else {
        throw std::out_of_range("channel");
    }
}

const std::vector<Vector2>& Mesh::uv(int channel) const {
    if (channel == 0) return uv0_;
    if (channel == 1) return uv1_;
    throw std::out_of_range("channel");
}

void Mesh::recalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::zero());
    const auto count = static_cast<int32_t>(vertices_.size());
    // One or two leftover indices at the end are ignored: of 7, two triangles are read.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // The cross product is left unnormalised, so its length is twice the triangle's area and
        // larger faces weigh more in a shared vertex's normal. One bad index above skips the whole
        // triangle.
        const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (auto& n : normals_) n = n.normalized();
}

}  // namespace platform
