#pragma once
// What a component implements to hear the pointer. A pointer event goes to the topmost element
// that takes hits under the pointer and from there up its ancestors to the first component
// that handles that kind of event.
#include "platform/base/Vector.h"

namespace platform {

class GameObject;

struct PointerEventData {
    // Screen pixels, origin at the lower left.
    Vector2 position;
    // The element the pointer landed on (the topmost hit), or null.
    GameObject* hit = nullptr;
    // Where the press that this pointer event belongs to went down.
    Vector2 pressPosition;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the handler that took the press, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // A press and a release that both reach this handler.
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace platform
