#include "platform/canvas/EventSystem.h"

#include "platform/canvas/InputField.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// The first component from the object up its ancestors that handles events of kind Handler
// and takes part in the frame.
template <class Handler>
Component* FindHandler(GameObject* from) {
    for (GameObject* at = from; at; at = at->parent()) {
        for (size_t i = 0; i < at->componentCount(); ++i) {
            Component& component = at->component(i);
            if (component.isActiveAndEnabled() && dynamic_cast<Handler*>(&component)) return &component;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* EventSystem::Hit(Vector2 screenPoint) const { return graphics_.Raycast(screenPoint); }

void EventSystem::PointerDown(Vector2 screenPoint) {
    GameObject* hit = Hit(screenPoint);
    pressing_ = true;
    pressDownHandler_ = FindHandler<IPointerDownHandler>(hit);
    pressUpHandler_ = FindHandler<IPointerUpHandler>(hit);
    pressClickHandler_ = FindHandler<IPointerClickHandler>(hit);
    selected_ = static_cast<InputField*>(nullptr);
    for (GameObject* at = hit; at; at = at->parent())
        if (auto* field = at->getComponent<InputField>(); field && field->isActiveAndEnabled()) {
            selected_ = field;
            break;
        }
    if (Component* handler = pressDownHandler_.get())
        dynamic_cast<IPointerDownHandler*>(handler)->OnPointerDown({screenPoint, hit});
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    if (!pressing_) return;
    pressing_ = false;
    GameObject* hit = Hit(screenPoint);
    const PointerEventData data{screenPoint, hit};
    Component* upHandler = pressUpHandler_.get();
    Component* pressed = pressClickHandler_.get();
    pressDownHandler_ = nullptr;
    pressUpHandler_ = nullptr;
    pressClickHandler_ = nullptr;
    if (upHandler) dynamic_cast<IPointerUpHandler*>(upHandler)->OnPointerUp(data);
    if (pressed && pressed == FindHandler<IPointerClickHandler>(hit))
        dynamic_cast<IPointerClickHandler*>(pressed)->OnPointerClick(data);
}

void EventSystem::Type(const std::string& typed) {
    InputField* field = selected_.get();
    if (typed.empty() || !field || !field->isActiveAndEnabled()) return;
    field->AppendTyped(typed);
}

void EventSystem::Tap(Vector2 screenPoint) {
    PointerDown(screenPoint);
    PointerUp(screenPoint);
}

}  // namespace platform
