#pragma once
// The world box around a UI rectangle: its centre and its half-size per axis, enclosing the four
// world corners (a rotated rectangle gets the box around it).
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
}

namespace ombrix::ui::popovers {

struct Bounds {
    platform::Vector3 center;
    platform::Vector3 extents;
};

class RectTransformBoundsFinder final : public platform::Cloneable<RectTransformBoundsFinder> {
public:
    platform::Ref<platform::RectTransform> _rect;

    // An empty box at the origin without a rectangle.
    Bounds GetRectTransformBounds() const;
    void onCloned(const platform::CloneMap& map) override;
};

}  // namespace ombrix::ui::popovers
