/*
 * Converts shape vertices to UI vertices and feeds them to a vertex helper by two routes.
 * MeshUIBuilder replays its gathered lists in one go, while VertexHelperBuilder passes each call
 * on at once. Both convert through ToUIVertex, so a shape comes out with the same vertices either
 * way.
 */
#include "match3/runtime/mesh/MeshUIBuilder.h"

#include <stdexcept>

namespace ombrix::gameplay::match3 {

platform::UIVertex ToUIVertex(platform::Vector2 position, platform::Color32 color, platform::Vector2 uv0,
                              platform::Vector2 uv1, platform::Vector3 normal, platform::Vector4 tangent) {
    platform::UIVertex v;
    v.position = {position.x, position.y, 0.0f};
    v.color = color;
    v.uv0 = uv0;
    v.uv1 = uv1;
    v.normal = normal;
    v.tangent = tangent;
    return v;
}

// Triangle indices go out as gathered, with no offset for vertices that vh may already hold.
void MeshUIBuilder::Build(platform::VertexHelper& vh) const {
    CheckAlive();
    for (const auto& v : vertices) vh.addVert(ToUIVertex(v.position, v.color, v.uv0, v.uv1, v.normal, v.tangent));
    for (const auto& t : triangles) vh.addTriangle(t.idx0, t.idx1, t.idx2);
}

// A scale factor of 2 gives 0.5; with no canvas the size is 0.
float MeshUIBuilder::GetPointSize() { return canvas ? 1.0f / canvas->scaleFactor : 0.0f; }

void VertexHelperBuilder::AddVert(platform::Vector2 position, platform::Color32 color, platform::Vector2 uv0,
                                  platform::Vector2 uv1, platform::Vector3 normal, platform::Vector4 tangent) {
    vh.addVert(ToUIVertex(position, color, uv0, uv1, normal, tangent));
}

void VertexHelperBuilder::AddTriangle(int idx0, int idx1, int idx2, bool flip) {
    if (flip) {
        // Swapping the last two indices reverses the winding: (0, 1, 2) is sent as (0, 2, 1).
        vh.addTriangle(idx0, idx2, idx1);
    } else {
        vh.addTriangle(idx0, idx1, idx2);
    }
}

float VertexHelperBuilder::GetPointSize() {
    if (!canvas) throw std::logic_error("canvas");
    return 1.0f / canvas->scaleFactor;
}

}  // namespace ombrix::gameplay::match3
