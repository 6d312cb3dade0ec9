#pragma once
// Scales a root canvas with the screen: one canvas unit becomes as many pixels as the screen is
// larger than the reference resolution, measured by its width, its height, or between the two
// (matchWidthOrHeight 0 the width, 1 the height, averaged in log space as the engine's does).
#include <cmath>

#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

class CanvasScaler final : public Cloneable<CanvasScaler> {
public:
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The scale factor for a screen of that size; 1 for a size or reference that is not positive.
    float ScaleFor(float width, float height) const {
        if (width <= 0.0f || height <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
            return 1.0f;
        const float byWidth = std::log2(width / referenceResolution.x);
        const float byHeight = std::log2(height / referenceResolution.y);
        return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
    }
};

}  // namespace platform
