/*
 * Each press is settled at its start: PointerDown climbs from the hit element, stores one handler
 * per kind of event, and moves the text selection. PointerMove and PointerUp then work from those
 * stored references and do nothing unless pressing_ is set, so PointerDown has to come first. The
 * release takes local copies, clears the press state and only then calls the handlers. Text typed
 * goes to whichever field the last press selected.
 */
#include "platform/canvas/EventSystem.h"

#include "platform/canvas/InputField.h"
#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// The first component from the object up its ancestors that handles events of kind Handler
// and takes part in the frame.
template <class Handler>
Component* FindHandler(GameObject* from) {
    // A null start skips the loop and gives null, so a press that hit nothing needs no check at
    // the callers.
    for (GameObject* at = from; at; at = at->parent()) {
        for (size_t i = 0; i < at->componentCount(); ++i) {
            Component& component = at->component(i);
            // Because the component passed this cast, later casts of a stored handler to the same
            // interface are used without a null test.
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
    dragHandler_ = FindHandler<IDragHandler>(hit);
    exitHandler_ = FindHandler<IPointerExitHandler>(hit);
    pressPosition_ = screenPoint;
    dragging_ = false;
    // The old field loses the focus before the search, so pressing the field already selected
    // turns it off and on again and leaves it focused.
    if (InputField* left = selected_.get()) left->setFocused(false);
    selected_ = static_cast<InputField*>(nullptr);
    for (GameObject* at = hit; at; at = at->parent())
        if (auto* field = at->getComponent<InputField>(); field && field->isActiveAndEnabled()) {
            selected_ = field;
            field->setFocused(true);
            break;
        }
    if (Component* handler = pressDownHandler_.get())
        dynamic_cast<IPointerDownHandler*>(handler)->OnPointerDown({screenPoint, hit, screenPoint});
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    if (!pressing_) return;
    GameObject* hit = Hit(screenPoint);
    const PointerEventData data{screenPoint, hit, pressPosition_};
    if (Component* left = exitHandler_.get(); left && left != FindHandler<IPointerExitHandler>(hit)) {
        // Cleared before the call, so the exit is sent once per press even if the pointer returns
        // and leaves again.
        exitHandler_ = nullptr;
        dynamic_cast<IPointerExitHandler*>(left)->OnPointerExit(data);
    }
    Component* dragger = dragHandler_.get();
    if (!dragger) return;
    if (!dragging_) {
        const Vector2 moved = screenPoint - pressPosition_;
        // Squares are compared to spare a root: with a threshold of 10, a move of (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag.
        if (moved.x * moved.x + moved.y * moved.y < dragThreshold * dragThreshold) return;
        dragging_ = true;
        if (auto* begin = dynamic_cast<IBeginDragHandler*>(dragger)) begin->OnBeginDrag(data);
    }
    // Read again because OnBeginDrag may itself end the press, and PointerUp empties this
    // reference.
    if (Component* still = dragHandler_.get()) dynamic_cast<IDragHandler*>(still)->OnDrag(data);
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    if (!pressing_) return;
    pressing_ = false;
    GameObject* hit = Hit(screenPoint);
    const PointerEventData data{screenPoint, hit, pressPosition_};
    Component* upHandler = pressUpHandler_.get();
    Component* pressed = pressClickHandler_.get();
    Component* dragger = dragging_ ? dragHandler_.get() : nullptr;
    Component* left = exitHandler_.get();
    // A press that became a drag is no click.
    const bool dragged = dragging_;
    pressDownHandler_ = nullptr;
    pressUpHandler_ = nullptr;
    pressClickHandler_ = nullptr;
    dragHandler_ = nullptr;
    exitHandler_ = nullptr;
    dragging_ = false;
    // The cast of a null dragger is null, so a press that never became a drag sends no end.
    if (auto* end = dynamic_cast<IEndDragHandler*>(dragger)) end->OnEndDrag(data);
    if (upHandler) dynamic_cast<IPointerUpHandler*>(upHandler)->OnPointerUp(data);
    // The lookup climbs from the release point, so letting go over another child of the same click
    // handler still counts.
    if (!dragged && pressed && pressed == FindHandler<IPointerClickHandler>(hit))
        dynamic_cast<IPointerClickHandler*>(pressed)->OnPointerClick(data);
    // A lifted finger is over nothing any more.
    if (left) dynamic_cast<IPointerExitHandler*>(left)->OnPointerExit(data);
}

void EventSystem::Type(const std::string& typed) {
    InputField* field = selected_.get();
    if (typed.empty() || !field || !field->isActiveAndEnabled()) return;
    field->AppendTyped(typed);
}

void EventSystem::Deselect() {
    if (InputField* left = selected_.get()) left->setFocused(false);
    selected_ = static_cast<InputField*>(nullptr);
}

void EventSystem::Tap(Vector2 screenPoint) {
    PointerDown(screenPoint);
    PointerUp(screenPoint);
}

}  // namespace platform
