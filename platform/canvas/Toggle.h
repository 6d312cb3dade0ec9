#pragma once
// The UI toggle: a click flips its on state while it is interactable and takes part in the
// frame, and every change of the state (by a click or by a caller) tells the value listeners.
// Setting the state it already has tells nobody, as the engine's does. Its graphic (a check mark)
// is shown exactly while it is on, however the state was set.
#include "platform/base/UnityEvent.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

class Toggle final : public Cloneable<Toggle>, public IPointerClickHandler {
public:
    Toggle() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    Toggle(const Toggle& other)
        : Cloneable<Toggle>(other), interactable(other.interactable), graphic(other.graphic), isOn_(other.isOn_) {}

    bool interactable = true;
    UnityEvent<bool> onValueChanged;
    Ref<GameObject> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // For a screen that shows a stored value without writing it back.
    void SetIsOnWithoutNotify(bool on) {
        isOn_ = on;
        ShowGraphic();
    }
    void OnPointerClick(const PointerEventData& data) override;
    void onCloned(const CloneMap& map) override { graphic = map.map(graphic); }

private:
    void ShowGraphic() {
        if (GameObject* mark = graphic.get()) mark->setActive(isOn_);
    }

    bool isOn_ = false;
};

}  // namespace platform
