/*
 * Draws the outline by running the base class's shadow step once per direction over a growing
 * vertex list, then replaces the mesh with that list. Direction tables and the work list are
 * shared by all instances, so rebuilds must not overlap.
 */
#include "match3/runtime/ui/UIOutline2.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

std::vector<platform::UIVertex>& UIOutline2::list() {
    static std::vector<platform::UIVertex> shared = [] {
        std::vector<platform::UIVertex> v;
        v.reserve(1000);
        return v;
    }();
    return shared;
}

const std::vector<platform::Vector2>& UIOutline2::Directions(int count) {
    // A map keeps its entries in place as others are added, so references handed out earlier stay
    // valid. A count of 4 gives right, up, left and down; 0 gives an empty table, which leaves the
    // mesh without an outline.
    static std::map<int, std::vector<platform::Vector2>> angles;
    auto [it, made] = angles.try_emplace(count);
    if (made) {
        for (int i = 0; i < count; ++i) {
            const float a = static_cast<float>(i) * 6.2831855f / static_cast<float>(count);
            it->second.emplace_back(std::cos(a), std::sin(a));
        }
    }
    return it->second;
}

void UIOutline2::ModifyMesh(platform::VertexHelper& vh) {
    if (!isActiveAndEnabled() && gameObject().scene() != nullptr) return;
    const auto& directions = Directions(sides < 0 ? 0 : sides);
    auto& verts = list();
    vh.getUIVertexStream(verts);
    const int n = static_cast<int>(verts.size());
    if (verts.capacity() < directions.size() * static_cast<size_t>(n)) verts.reserve(directions.size() * n);
    const platform::Color32 colour = platform::Color32::FromColor(effectColor);
    int start = 0;
    for (const auto& u : directions) {
        ApplyShadowZeroAlloc(verts, colour, start, start + n, effectDistance.x + outlineSize * u.x,
                             effectDistance.y + outlineSize * u.y);
        // Moves on to the next block of n vertices, which relies on the call having made the list
        // n longer. With n = 6 the passes start at 0, 6, 12 and so on.
        start += n;
    }
    vh.clear();
    vh.addUIVertexTriangleStream(verts);
}

}  // namespace ombrix::gameplay::match3
