/*
 * Passes a click on to the listeners, unless the button is not interactable or not active and
 * enabled.
 */
#include "platform/canvas/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace platform
