#pragma once
// The UI toggle: a click flips its on state while it is interactable and takes part in the
// frame, and every change of the state (by a click or by a caller) tells the value listeners.
// Setting the state it already has tells nobody, as the engine's does.
#include "platform/base/UnityEvent.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {

class Toggle final : public Cloneable<Toggle>, public IPointerClickHandler {
public:
    Toggle() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    Toggle(const Toggle& other) : Cloneable<Toggle>(other), interactable(other.interactable), isOn_(other.isOn_) {}

    bool interactable = true;
    UnityEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // For a screen that shows a stored value without writing it back.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void OnPointerClick(const PointerEventData& data) override;

private:
    bool isOn_ = false;
};

}  // namespace platform
