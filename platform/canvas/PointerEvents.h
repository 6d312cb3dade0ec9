#pragma once
// The pointer events beyond press, release and click: a drag, which begins once a held press has
// moved dragThreshold pixels from where it went down and then follows every move until the
// release, and the exit of the pointer from the element it was over. Like the others they go to
// the first handler from the hit element up its ancestors.
#include "platform/canvas/PointerHandlers.h"

namespace platform {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    // Only on a component that also handles the drag itself.
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Every move of a press that has begun to drag; data.position is the pointer now,
    // data.pressPosition where the press went down.
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    // The release that ends a drag, before the release's own up event.
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    // The pointer left the element it was over: it moved off it, or the finger lifted.
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

}  // namespace platform
