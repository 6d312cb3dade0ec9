/*
 * Gathers vertices and triangles, then works on the finished lists: welding redirects triangles to
 * shared vertices, and the UV passes derive uv0 from positions. The UV passes measure what has
 * been added so far, so they belong after the last AddVert. Dispose ends the builder's use, and
 * later changes through its methods throw.
 */
#include "match3/runtime/mesh/MeshBuilderBase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace ombrix::gameplay::match3 {

using platform::Color32;
using platform::Rect;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

namespace {

// Coordinates on the 0.001 welding grid, as whole thousandths (halves to even).
std::pair<int64_t, int64_t> WeldKey(Vector2 p) {
    // Rounding to a cell, not measuring distance: 1.2344 gives 1234 and 1.2346 gives 1235, so two
    // points closer than 0.001 can still stay apart.
    return {static_cast<int64_t>(std::nearbyint(p.x * 1000.0f)), static_cast<int64_t>(std::nearbyint(p.y * 1000.0f))};
}

// A coordinate's place within a span; a span of no width puts everything at its start, where
// dividing would give non-finite texture coordinates.
float Stretch(float v, float min, float max) { return max > min ? (v - min) / (max - min) : 0.0f; }

}  // namespace

void MeshBuilderBase::CheckAlive() const {
    if (disposed_) throw std::logic_error("MeshBuilderBase used after Dispose");
}

int MeshBuilderBase::currentVertCount() const { return static_cast<int>(vertices.size()); }

void MeshBuilderBase::AddVert(Vector2 position, Color32 color, Vector2 uv0, Vector2 uv1, Vector3 normal,
                              Vector4 tangent) {
    CheckAlive();
    // The index stays 0 until welding numbers the vertices.
    vertices.push_back({0, position, color, uv0, uv1, normal, tangent});
}

void MeshBuilderBase::AddVert(Vector2 position, Color32 color) {
    AddVert(position, color, Vector2::zero(), Vector2::zero(), Vector3(0.0f, 0.0f, -1.0f),
            Vector4(1.0f, 0.0f, 0.0f, -1.0f));
}

void MeshBuilderBase::AddTriangle(int idx0, int idx1, int idx2, bool flip) {
    CheckAlive();
    // Indices are stored unchecked, so a triangle may be added before its vertices.
    triangles.push_back(flip ? Triangle{idx0, idx2, idx1} : Triangle{idx0, idx1, idx2});
}

// Can be called repeatedly. currentVertCount still works afterwards and answers 0.
void MeshBuilderBase::Dispose() {
    vertices = {};
    triangles = {};
    disposed_ = true;
}

void MeshBuilderBase::Clear() {
    CheckAlive();
    vertices.clear();
    triangles.clear();
}

void MeshBuilderBase::Optimize(MeshOptimization flags) {
    CheckAlive();
    if (HasFlag(flags, MeshOptimization::OptimizeVertices)) WeldVertices();
}

// With vertices 0 and 2 in one cell and 1 elsewhere, remap becomes 2, 1, 2 and the output holds
// copies of 2, 1, 2. The vertex count does not shrink, so every remapped index stays valid.
// Colour, UVs and the exact position come from the last member, so coincident vertices meant to
// differ in these lose the difference.
void MeshBuilderBase::WeldVertices() {
    // Every vertex of a group takes the number of the group's last member, and each output slot
    // holds a copy of that member: the group renders as one shared vertex.
    const size_t count = vertices.size();
    std::map<std::pair<int64_t, int64_t>, size_t> lastOfGroup;
    std::vector<std::pair<int64_t, int64_t>> keys(count);
    for (size_t i = 0; i < count; ++i) {
        vertices[i].index = static_cast<int32_t>(i);
        keys[i] = WeldKey(vertices[i].position);
        // Later members overwrite earlier ones, so the map is complete only after this loop; the
        // remapping needs its own second pass.
        lastOfGroup[keys[i]] = i;
    }
    std::vector<Vertex> output;
    output.reserve(count);
    std::vector<int32_t> remap(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t last = lastOfGroup[keys[i]];
        remap[i] = static_cast<int32_t>(last);
        output.push_back(vertices[last]);
        output.back().index = static_cast<int32_t>(last);
    }
    std::vector<Triangle> kept;
    kept.reserve(triangles.size());
    auto map = [&](int32_t idx) {
        // An index outside the vertex list passes through unchanged instead of reading past remap.
        return idx >= 0 && static_cast<size_t>(idx) < count ? remap[static_cast<size_t>(idx)] : idx;
    };
    for (const auto& t : triangles) {
        const Triangle welded{map(t.idx0), map(t.idx1), map(t.idx2)};
        // Tested after renumbering, because welding can collapse a triangle that was sound before.
        if (!welded.IsEmpty()) kept.push_back(welded);
    }
    vertices = std::move(output);
    triangles = std::move(kept);
}

// Without vertices the result is no real rectangle, so callers either leave early or use it only
// inside a loop over vertices.
Rect MeshBuilderBase::PositionBounds() const {
    BoundDetector2D bounds;
    bounds.Clear();
    for (const auto& v : vertices) bounds.Set(v.position);
    return bounds.GetBound();
}

void MeshBuilderBase::GenerateUV(UVGenerator generator) {
    CheckAlive();
    if (generator == UVGenerator::None || vertices.empty()) return;
    if (generator == UVGenerator::Zero) {
        for (auto& v : vertices) v.uv0 = Vector2::zero();
        return;
    }
    if (generator != UVGenerator::Stretch) return;
    const Rect bounds = PositionBounds();
    for (auto& v : vertices) {
        // Each axis is scaled on its own, so the shape fills 0 to 1 both ways: with x running from
        // 2 to 6, a vertex at 3 gets 0.25.
        v.uv0 = {Stretch(v.position.x, bounds.x, bounds.x + bounds.width),
                 Stretch(v.position.y, bounds.y, bounds.y + bounds.height)};
    }
}

void MeshBuilderBase::GenerateUV(const std::function<Vector2(const Rect&, Vector2)>& function) {
    CheckAlive();
    if (!function) throw std::invalid_argument("function");
    const Rect bounds = PositionBounds();
    for (auto& v : vertices) v.uv0 = function(bounds, v.position);
}

void MeshBuilderBase::GenerateUVBurst() {
    CheckAlive();
    if (vertices.empty()) return;
    float size = sizeForUVGeneration;
    if (size <= 0.0f) {
        const Rect bounds = PositionBounds();
        // The farthest reach from the origin along either axis. For x from -1 to 3 and y from -2
        // to 2 it is 3, so the point (3, -1.5) gets (1, -0.5). The origin maps to (0, 0) and
        // proportions are kept, unlike the Stretch mode.
        size = std::max({-bounds.x, bounds.x + bounds.width, -bounds.y, bounds.y + bounds.height});
    }
    // A shape that is one point on the origin has no size to fit; it stays at the centre.
    for (auto& v : vertices) v.uv0 = size > 0.0f ? v.position / size : Vector2::zero();
}

}  // namespace ombrix::gameplay::match3
