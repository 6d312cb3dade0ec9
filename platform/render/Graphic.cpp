/*
 * Fills a UI element's mesh and applies the effects attached to its object. A rebuild clears the
 * mesh, lets the element draw itself through OnPopulateMesh and passes the result to each enabled
 * modifier in turn, so a later effect works on what an earlier one left. Shadow is such a
 * modifier: it takes the mesh out as a vertex stream, doubles it and puts it back.
 */
#include "platform/render/Graphic.h"

#include "platform/base/CachedCast.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace platform {

void Graphic::setColor(Color value) {
    // An equal colour returns early, so setting it every frame causes no rebuild.
    if (value == color_) return;
    color_ = value;
    setVerticesDirty();
}

void Graphic::rebuild() {
    mesh_.clear();
    OnPopulateMesh(mesh_);
    // Rebuilt in frames where a text or a colour changed: the kind of each component is read from
    // its class's remembered answer, not asked of the language again.
    for (auto* component : gameObject().getComponents<Component>()) {
        if (auto* modifier = CachedCast<IMeshModifier>(component); modifier && component->enabled())
            modifier->ModifyMesh(mesh_);
    }
    verticesDirty_ = false;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.clear();
    const auto* layout = gameObject().getComponent<RectTransform>();
    // Without a layout rectangle the mesh stays empty.
    if (!layout) return;
    const Rect r = layout->rect();
    const Color32 c = Color32::FromColor(color_);
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        UIVertex v;
        v.position = {corners[i].x, corners[i].y, 0.0f};
        v.color = c;
        v.uv0 = uvs[i];
        vh.addVert(v);
    }
    // The two triangles share the diagonal from corner 0 to corner 2.
    vh.addTriangle(0, 1, 2);
    vh.addTriangle(2, 3, 0);
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    std::vector<UIVertex> verts;
    vh.getUIVertexStream(verts);
    ApplyShadowZeroAlloc(verts, Color32::FromColor(effectColor), 0, static_cast<int>(verts.size()), effectDistance.x,
                         effectDistance.y);
    vh.clear();
    vh.addUIVertexTriangleStream(verts);
}

void Shadow::ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x,
                                  float y) const {
    // With 6 vertices the list grows to 12: places 0 to 5 become the shadow and 6 to 11 hold the
    // untouched copies.
    verts.reserve(verts.size() + static_cast<size_t>(end - start));
    for (int i = start; i < end; ++i) {
        UIVertex vertex = verts[static_cast<size_t>(i)];
        verts.push_back(vertex);
        vertex.position.x += x;
        vertex.position.y += y;
        Color32 shade = color;
        // Place i still holds the original vertex here, as it is overwritten only below. A shadow
        // alpha of 128 over a vertex alpha of 100 gives 12800 / 255, cut to 50.
        if (useGraphicAlpha) shade.a = static_cast<uint8_t>(shade.a * verts[static_cast<size_t>(i)].color.a / 255);
        vertex.color = shade;
        verts[static_cast<size_t>(i)] = vertex;
    }
}

}  // namespace platform
