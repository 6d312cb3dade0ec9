/*
 * Computes a UI rectangle from anchors, sizeDelta and pivot, and ties its anchored position to the
 * transform. Nothing computed is cached: each call climbs the ancestors' rectangles again, so a
 * parent's new size shows at once. The transform follows only through syncPlacement, which must
 * run before GetWorldCorners reflects a new anchoredPosition.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2(1.0f, 1.0f) - pivot);
}

void RectTransform::setOffsetMin(Vector2 value) {
    // With size 100, pivot 0.5 and position 0, moving the corner from -50 to -30 gives shift 20,
    // size 80 and position 10; the opposite corner stays at 50.
    const Vector2 shift = value - offsetMin();
    sizeDelta = sizeDelta - shift;
    anchoredPosition = anchoredPosition + Vector2::Scale(shift, Vector2(1.0f, 1.0f) - pivot);
}

void RectTransform::setOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    sizeDelta = sizeDelta + shift;
    anchoredPosition = anchoredPosition + Vector2::Scale(shift, pivot);
}

const RectTransform* RectTransform::parentRect() const {
    for (GameObject* up = gameObject().parent(); up; up = up->parent()) {
        if (auto* found = up->getComponent<RectTransform>()) return found;
    }
    return nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta;
    if (const RectTransform* parent = parentRect()) {
        const Rect outer = parent->rect();
        // Stretched anchors add their share of the parent: width 200, anchors 0.25 to 0.75 and
        // sizeDelta -20 give 80.
        size = size + Vector2::Scale(Vector2(outer.width, outer.height), anchorMax - anchorMin);
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    const Rect outer = parent->rect();
    const Vector2 weight = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return {outer.xMin() + outer.width * weight.x, outer.yMin() + outer.height * weight.y};
}

void RectTransform::syncPlacement() {
    Transform& placed = transform();
    const Vector3 local = placed.localPosition();
    const Vector2 reference = anchorReference();
    // Exact comparison works because placedAt_ holds what the transform itself returned. If both
    // views changed, the transform wins and the new anchoredPosition is overwritten.
    const bool movedDirectly = placed_ && (local.x != placedAt_.x || local.y != placedAt_.y);
    if (movedDirectly) {
        anchoredPosition = Vector2(local.x, local.y) - reference;
    } else {
        const Vector2 at = reference + anchoredPosition;
        placed.setLocalPosition({at.x, at.y, local.z});
    }
    const Vector3 now = placed.localPosition();
    placedAt_ = {now.x, now.y};
    placed_ = true;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect local = rect();
    const Transform& placed = transform();
    return {placed.TransformPoint({local.xMin(), local.yMin(), 0.0f}),
            placed.TransformPoint({local.xMin(), local.yMax(), 0.0f}),
            placed.TransformPoint({local.xMax(), local.yMax(), 0.0f}),
            placed.TransformPoint({local.xMax(), local.yMin(), 0.0f})};
}

}  // namespace platform
