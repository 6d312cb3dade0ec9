#pragma once
// The UI slider as a bar: a value from 0 to 1 shown by a fill rectangle whose right edge is at
// that share of its parent's width (its anchors run from 0 to the value across). A change of the
// value runs onValueChanged with the new value.
#include <algorithm>

#include "platform/base/UnityEvent.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace platform {

class Slider final : public Cloneable<Slider> {
public:
    Slider() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    Slider(const Slider& other) : Cloneable<Slider>(other), fillRect(other.fillRect), value_(other.value_) {}

    RectTransform* fillRect = nullptr;
    UnityEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to 0 .. 1; a value that is no number is taken as 0.
    void setValue(float value) {
        const float previous = value_;
        setValueWithoutNotify(value);
        if (value_ != previous) onValueChanged.Invoke(value_);
    }
    // The same without telling the listeners: for a view that shows a starting value.
    void setValueWithoutNotify(float value) {
        value_ = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
        if (fillRect) {
            fillRect->anchorMin = {0.0f, 0.0f};
            fillRect->anchorMax = {value_, 1.0f};
            fillRect->sizeDelta = {0.0f, 0.0f};
        }
    }

    // A cloned slider fills its own copy of the fill rectangle.
    void onCloned(const CloneMap& map) override { fillRect = map.map(Ref<RectTransform>(fillRect)).get(); }

private:
    float value_ = 0.0f;
};

}  // namespace platform
