#pragma once
// The UI slider as a bar: a value from 0 to 1 shown by a fill rectangle whose right edge is at
// that share of its parent's width (its anchors run from 0 to the value across).
#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace platform {

class Slider final : public Cloneable<Slider> {
public:
    RectTransform* fillRect = nullptr;

    float value() const { return value_; }
    // Clamped to 0 .. 1; a value that is no number is taken as 0.
    void setValue(float value) {
        value_ = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
        if (!fillRect) return;
        fillRect->anchorMin = {0.0f, 0.0f};
        fillRect->anchorMax = {value_, 1.0f};
        fillRect->sizeDelta = {0.0f, 0.0f};
    }

private:
    float value_ = 0.0f;
};

}  // namespace platform
