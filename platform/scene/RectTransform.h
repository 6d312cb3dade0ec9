#pragma once
// The layout rectangle of a UI object, beside its transform: anchors within the parent's
// rectangle (fractions of it), the offsets of its own corners from those anchors, and the pivot
// its rectangle is measured from. Without a parent rectangle the size is just sizeDelta (a root
// canvas sets it to the screen's).
//
// The anchored position and the transform's local position are two views of one placement, as
// in the engine: the pivot sits at anchorReference() + anchoredPosition in the parent's space.
// Code may move either one; syncPlacement() (run by the UI canvas before it lays out, draws or
// hit-tests) brings the other in line.
#include <array>

#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

class RectTransform final : public Cloneable<RectTransform> {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    // Move one corner and keep the other where it is.
    void setOffsetMin(Vector2 value);
    void setOffsetMax(Vector2 value);

    // The rectangle in the object's own space, its pivot at the origin.
    Rect rect() const;
    // The rectangle's corners in world space through the object's transform, in the engine's
    // order: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle of the nearest ancestor that has one; null for a root rectangle.
    const RectTransform* parentRect() const;

    // Where in the parent's space an anchored position of zero puts the pivot: the anchors'
    // point inside the parent's rectangle, weighted by the pivot for stretched anchors. The
    // origin for a root rectangle.
    Vector2 anchorReference() const;
    // A transform moved directly since the last call keeps its place and the anchored position
    // follows it; otherwise the anchored position (and through the anchors the parent's size)
    // places the transform. The first call places the transform from the anchored position.
    void syncPlacement();

private:
    Vector2 placedAt_;
    bool placed_ = false;
};

}  // namespace platform
