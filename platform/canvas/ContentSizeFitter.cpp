/*
 * Sets a rectangle's sizeDelta on each axis from the minimum or preferred size its object's layout
 * element reports.
 */
#include "platform/canvas/ContentSizeFitter.h"

#include "platform/canvas/LayoutElement.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace platform {

void ContentSizeFitter::SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size) {
    const RectTransform* parent = rect.parentRect();
    const Rect parentRect = parent ? parent->rect() : Rect{};
    // The size is the parent's span between the anchors plus sizeDelta, so that span is taken off.
    // For 300 wanted in a parent of 400 with anchors 0.25 and 0.75, sizeDelta is 300 - 400 * 0.5 =
    // 100. Without a parent the span is 0.
    const float parentSize = axis == 0 ? parentRect.width : parentRect.height;
    if (axis == 0)
        rect.sizeDelta.x = size - parentSize * (rect.anchorMax.x - rect.anchorMin.x);
    else
        rect.sizeDelta.y = size - parentSize * (rect.anchorMax.y - rect.anchorMin.y);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    auto* rect = gameObject().getComponent<RectTransform>();
    const auto* element = gameObject().getComponent<ILayoutElement>();
    // With no rectangle to size or no element to ask, the axis keeps its size.
    if (!rect || !element) return;
    const float size = fit == FitMode::MinSize ? element->minSize(axis) : element->preferredSize(axis);
    SetSizeWithCurrentAnchors(*rect, axis, size);
}

}  // namespace platform
