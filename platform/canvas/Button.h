#pragma once
// The UI button: a click runs its listeners while the button is interactable and takes part in
// the frame; a button that is not interactable still swallows the pointer (it stays a target),
// as the engine's does.
#include "platform/base/UnityEvent.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {

class Button final : public Cloneable<Button>, public IPointerClickHandler {
public:
    Button() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    Button(const Button& other) : Cloneable<Button>(other), interactable(other.interactable) {}

    bool interactable = true;
    UnityEvent<> onClick;

    bool IsInteractable() const { return interactable; }
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
