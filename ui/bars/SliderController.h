#pragma once
// Keeps an empty slider free of a sliver of fill: at a value of 0 or below its fill image's
// object is hidden, above it shown, on creation and on every change of the value.
#include "platform/base/UnityEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

namespace ombrix::ui::bars {

class SliderController final : public platform::Cloneable<SliderController> {
public:
    SliderController() = default;
    SliderController(const SliderController& other) : Cloneable(other) {}

    void CheckValue(float value);
    void OpenSliderFill();
    void CloseSliderFill();

protected:
    // Fetches the slider on its object and the image on the slider's fill.
    void awake() override;
    void onDestroy() override;

private:
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::Image> _sliderImage;
    platform::UnityEvent<float>::ListenerId listener_{};
    bool listening_ = false;
};

}  // namespace ombrix::ui::bars
