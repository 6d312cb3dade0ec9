#pragma once
// The layout rectangle of a UI object, beside its transform: anchors within the parent's
// rectangle (fractions of it), the offsets of its own corners from those anchors, and the pivot
// its rectangle is measured from. Without a parent rectangle the size is just sizeDelta (a root
// canvas sets it to the screen's).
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
};

}  // namespace platform
