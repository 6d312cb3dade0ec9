/*
 * Updates the state and its graphic before the listeners run, so they find the toggle already
 * settled.
 */
#include "platform/canvas/Toggle.h"

namespace platform {

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!interactable || !isActiveAndEnabled()) return;
    setIsOn(!isOn_);
}

}  // namespace platform
