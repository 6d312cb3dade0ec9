#pragma once
// Clips every UI element below its object to its own rectangle, for drawing and for pointer
// hits alike; masks inside masks clip to the overlap. The mask's own graphic is not clipped.
// Its padding cuts the clipped window inside the rectangle, in the rectangle's own units.
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

class RectMask final : public Cloneable<RectMask> {
public:
    // Insets from the left, bottom, right and top edges.
    Vector4 padding{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
