/*
 * Switches the object holding a slider's fill image on or off according to the slider's value.
 * Waking looks up both parts, applies the current value and then subscribes, so later changes take
 * the same path until destruction removes the listener.
 */
#include "ui/bars/SliderController.h"

#include "platform/canvas/Slider.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::ui::bars {

void SliderController::awake() {
    _slider = gameObject().getComponent<platform::Slider>();
    if (!_slider) return;
    if (_slider->fillRect) _sliderImage = _slider->fillRect->gameObject().getComponent<platform::Image>();
    // The listener hears changes only, so the value already set is applied by hand.
    CheckValue(_slider->value());
    listener_ = _slider->onValueChanged.AddListener([this](float value) { CheckValue(value); });
    listening_ = true;
}

void SliderController::onDestroy() {
    // The flag tells a real subscription from the default id left when waking found no slider.
    if (listening_ && _slider) _slider->onValueChanged.RemoveListener(listener_);
    listening_ = false;
}

void SliderController::CheckValue(float value) {
    if (value <= 0.0f)
        CloseSliderFill();
    else
        OpenSliderFill();
}

void SliderController::OpenSliderFill() {
    if (_sliderImage) _sliderImage->gameObject().setActive(true);
}

void SliderController::CloseSliderFill() {
    if (_sliderImage) _sliderImage->gameObject().setActive(false);
}

}  // namespace ombrix::ui::bars
