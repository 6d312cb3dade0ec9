#pragma once
// Clips every UI element below its object to its own rectangle, for drawing and for pointer
// hits alike; masks inside masks clip to the overlap. The mask's own graphic is not clipped.
#include "platform/scene/Component.h"

namespace platform {

class RectMask final : public Cloneable<RectMask> {};

}  // namespace platform
