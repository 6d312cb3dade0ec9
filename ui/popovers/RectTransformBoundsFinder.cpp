/*
 * Works out the world box afresh on each call from the corners of the referenced rectangle.
 */
#include "ui/popovers/RectTransformBoundsFinder.h"

#include <algorithm>

#include "platform/scene/CloneMap.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::ui::popovers {

Bounds RectTransformBoundsFinder::GetRectTransformBounds() const {
    if (!_rect) return {};
    const auto corners = _rect->GetWorldCorners();
    // Starting from a corner, not from zero, keeps the origin out of a box that lies away from it.
    platform::Vector3 low = corners[0];
    platform::Vector3 high = corners[0];
    for (const platform::Vector3& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
    }
    // Corners from x 2 to x 6 give centre 4 and extent 2.
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

void RectTransformBoundsFinder::onCloned(const platform::CloneMap& map) { _rect = map.map(_rect); }

}  // namespace ombrix::ui::popovers
