/*
 * Fits a squircle to the layout rectangle. Each update compares the rectangle with the size and
 * pivot recorded at the last fill and marks the shape dirty on a difference, before the base
 * update does the rebuild. The fill records the new values and passes them on with the exponent,
 * detail and colour.
 */
#include "match3/runtime/mesh/QSquircle2D.h"

#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

void QSquircle2D::Power(float value) { Change(_Power, value); }

void QSquircle2D::Details(int value) { Change(_Details, value); }

const AnimatableMembers& QSquircle2D::Members() const {
    // Built on the first call and shared by all instances; it holds member pointers, not values.
    static const AnimatableMembers table =
        AnimatableMembers("QSquircle2D")
            .Field("color", &QSquircle2D::color)
            .Field("_Power", &QSquircle2D::_Power)
            .Property<QSquircle2D, float>("Power", &QSquircle2D::Power, &QSquircle2D::Power)
            .Field("_Details", &QSquircle2D::_Details)
            .Property<QSquircle2D, int>("Details", &QSquircle2D::Details, &QSquircle2D::Details);
    return table;
}

// Looked up on first need and then kept; while none is found the result is null and the next call
// tries again.
platform::RectTransform* QSquircle2D::Layout() {
    if (!rectTransform) rectTransform = BaseBehaviour::rectTransform();
    return rectTransform.get();
}

void QSquircle2D::update() {
    // The engine reports a change of the rectangle's dimensions; here the shape looks for one.
    if (auto* layout = Layout()) {
        const platform::Rect rect = layout->rect();
        // Only size and pivot are compared, since the rectangle's offset does not enter the mesh.
        if (rect.width != builtRect_.width || rect.height != builtRect_.height || layout->pivot.x != builtPivot_.x ||
            layout->pivot.y != builtPivot_.y) {
            SetDirty();
        }
    }
    Shape2DBehaviour::update();
}

void QSquircle2D::FillMesh(MeshBuilder& builder) {
    auto* layout = Layout();
    if (!layout) return;
    // Recorded here, so the next update finds no difference and the shape is not rebuilt every
    // frame.
    builtRect_ = layout->rect();
    builtPivot_ = layout->pivot;
    QSquircle::Order order;
    order.size = {builtRect_.width, builtRect_.height};
    order.pivot = layout->pivot;
    order.power = _Power;
    order.details = _Details;
    order.color = color;
    squircle.FillMesh(builder, order);
    builder.Optimize(optimizeMesh);
}

}  // namespace ombrix::gameplay::match3
