/*
 * Measures a layout rectangle and tells listeners when its dimensions change. onEnable takes the
 * first measurements, lateUpdate compares the width and height with those seen last, and both it
 * and an animating clip report through OnChange. The event carries no values and does not refresh
 * the stored position and sizes, so a listener that needs them current calls UpdateParameters
 * first.
 */
#include "match3/presentation/UIAreaRect.h"

#include <algorithm>

#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

namespace {

// The rectangle of the nearest canvas above the object; null when no canvas above has one.
const platform::RectTransform* EnclosingCanvasRect(const platform::GameObject& object) {
    // The search starts at the parent and ends at the first canvas, even when that one has no
    // rectangle.
    for (const platform::GameObject* above = object.parent(); above; above = above->parent())
        if (above->getComponent<platform::UICanvas>()) return above->getComponent<platform::RectTransform>();
    return nullptr;
}

platform::Vector2 Dimensions(const platform::RectTransform& rect) {
    const platform::Rect own = rect.rect();
    return {own.width, own.height};
}

}  // namespace

void UIAreaRect::awake() {
    if (!hideImage) return;
    if (auto* placeholder = gameObject().getComponent<platform::Graphic>()) placeholder->setEnabled(false);
}

void UIAreaRect::onEnable() {
    UpdateParameters();
    // Changes while the area was off are not news: it starts watching from what it has now.
    if (const platform::RectTransform* own = rectTransform()) watched_ = Dimensions(*own);
}

std::array<platform::Vector3, 4> UIAreaRect::WorldCorners() const {
    const auto* own = gameObject().getComponent<platform::RectTransform>();
    if (!own) return {};
    return own->GetWorldCorners();
}

platform::Rect UIAreaRect::WorldRect() const {
    const std::array<platform::Vector3, 4> corners = WorldCorners();
    // Starting from a real corner rather than from zero keeps the origin out of the box: corners
    // at x 3 and 7 give left 3 and width 4.
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const platform::Vector3& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return {left, bottom, right - left, top - bottom};
}

void UIAreaRect::UpdateParameters() {
    // Without such a rectangle the last position and screen size are kept.
    if (const platform::RectTransform* canvas = EnclosingCanvasRect(gameObject())) {
        const platform::Vector3 local = canvas->transform().InverseTransformPoint(transform().position());
        position_ = {local.x, local.y};
        screenSize_ = canvas->sizeDelta;
    }
    if (const platform::RectTransform* own = rectTransform()) size_ = Dimensions(*own);
}

void UIAreaRect::lateUpdate() {
    const platform::RectTransform* own = rectTransform();
    if (!own) return;
    const platform::Vector2 now = Dimensions(*own);
    if (now == watched_) return;
    // Stored before the report, so one resize is handled once, even if no one was listening.
    watched_ = now;
    OnChange();
}

void UIAreaRect::OnChange() {
    if (!isActiveAndEnabled() || onChanged.empty()) return;
    onChanged.raise();
}

}  // namespace ombrix::gameplay::match3
