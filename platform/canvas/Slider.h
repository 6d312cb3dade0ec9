#pragma once
// The UI slider as a bar: a value from minValue to maxValue (0 to 1 unless set), shown by a fill
// rectangle whose right edge is at the value's share of its parent's width (its anchors run from
// 0 to that share across). A slider of whole numbers rounds every value it takes, ties to even.
// A change of the value runs onValueChanged with the new value.
//
// The bar itself takes no pointer: a SliderHandle on the same object lets presses and drags
// across it set the value, so the game's progress bars stay out of the pointer's way.
#include <algorithm>
#include <cmath>

#include "platform/base/UnityEvent.h"
#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace platform {

class Slider final : public Cloneable<Slider> {
public:
    Slider() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    Slider(const Slider& other)
        : Cloneable<Slider>(other),
          fillRect(other.fillRect),
          minValue(other.minValue),
          maxValue(other.maxValue),
          wholeNumbers(other.wholeNumbers),
          value_(other.value_) {}

    RectTransform* fillRect = nullptr;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UnityEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); a value that is no number is taken
    // as the minimum.
    void setValue(float value) {
        const float previous = value_;
        setValueWithoutNotify(value);
        if (value_ != previous) onValueChanged.Invoke(value_);
    }
    // The same without telling the listeners: for a view that shows a starting value.
    void setValueWithoutNotify(float value) {
        const float low = std::min(minValue, maxValue);
        const float high = std::max(minValue, maxValue);
        float taken = value >= low ? std::min(value, high) : low;
        if (wholeNumbers) taken = std::nearbyint(taken);
        value_ = taken;
        if (fillRect) {
            fillRect->anchorMin = {0.0f, 0.0f};
            fillRect->anchorMax = {normalizedValue(), 1.0f};
            fillRect->sizeDelta = {0.0f, 0.0f};
        }
    }
    // The value's share of the range, 0 to 1.
    float normalizedValue() const {
        const float span = maxValue - minValue;
        return span == 0.0f ? 0.0f : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
    }
    void setNormalizedValue(float share) { setValue(minValue + (maxValue - minValue) * std::clamp(share, 0.0f, 1.0f)); }

    // A cloned slider fills its own copy of the fill rectangle.
    void onCloned(const CloneMap& map) override { fillRect = map.map(Ref<RectTransform>(fillRect)).get(); }

private:
    float value_ = 0.0f;
};

// Lets the pointer set the slider of its object: a press or a drag puts the value at the
// pointer's share of the slider's width.
class SliderHandle final : public Cloneable<SliderHandle>, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEventData& data) override { Follow(data.position); }
    void OnDrag(const PointerEventData& data) override { Follow(data.position); }

private:
    void Follow(Vector2 screenPoint) {
        auto* slider = gameObject().getComponent<Slider>();
        auto* rect = gameObject().getComponent<RectTransform>();
        if (!slider || !rect || !slider->isActiveAndEnabled()) return;
        const auto corners = rect->GetWorldCorners();
        const float width = corners[2].x - corners[0].x;
        if (width <= 0.0f) return;
        slider->setNormalizedValue((screenPoint.x - corners[0].x) / width);
    }
};

}  // namespace platform
