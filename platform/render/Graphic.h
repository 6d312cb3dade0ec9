#pragma once
// A UI element as data: its colour, its material and the mesh it fills when its vertices are
// marked dirty. The mesh effects on its object (IMeshModifier components, in component order)
// then change that mesh, as the UI library runs them; the canvas draws the result.
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/VertexHelper.h"
#include "platform/scene/Component.h"

namespace platform {

// A component that changes the mesh of the UI element on its object after it was filled.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Component(other), material(other.material), raycastTarget(other.raycastTarget), color_(other.color_) {}

    std::shared_ptr<Material> material;
    // Whether pointer events that land on the element stop at it (the canvas's hit test).
    bool raycastTarget = true;

    Color color() const { return color_; }
    // A new colour marks the vertices dirty.
    void setColor(Color value);

    void setVerticesDirty() {
        verticesDirty_ = true;
        wakeLateUpdate();
    }
    bool verticesDirty() const { return verticesDirty_; }
    // Fills the mesh anew and runs the mesh effects over it.
    void rebuild();
    const VertexHelper& mesh() const { return mesh_; }

    // This element's own mesh filling, without the effects (another element may borrow it).
    void populateMesh(VertexHelper& vh) { OnPopulateMesh(vh); }

protected:
    // The default element is a quad over its layout rectangle in its colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Stands in for the canvas's rebuild before drawing. Clean vertices leave nothing to do until
    // they are marked dirty, which wakes the element: it rests from the late passes meanwhile. An
    // element marked dirty every frame is found dirty at each turn and never rests.
    void lateUpdate() override {
        if (verticesDirty_)
            rebuild();
        else
            restLateUpdate();
    }

private:
    Color color_ = Color::white();
    bool verticesDirty_ = true;
    VertexHelper mesh_;
};

// A UI image: a sprite of the atlas tinted by its colour, or a plain coloured quad without one.
// A filled image shows only the share fillAmount of its rectangle, from the left edge.
class Image final : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple = 0, Filled = 3 };

    Sprite sprite;
    Type type = Type::Simple;
    // The sprite keeps its shape: drawn as large as it fits its rectangle, centred in it (the
    // rectangle still takes the pointer's hits whole).
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0 .. 1; a value that is no number is taken as 0.
    void setFillAmount(float value) {
        fillAmount_ = value >= 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
        setVerticesDirty();
    }

private:
    float fillAmount_ = 1.0f;
};

// The UI library's shadow effect: a copy of the mesh under it, displaced and in one colour.
class Shadow : public Component, public IMeshModifier {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // For vertices [start, end): appends a copy of each, then turns the originals into the
    // displaced, effect-coloured copy, so the unshifted copies end up drawn on top.
    void ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x, float y) const;
};

}  // namespace platform
