#pragma once
// Turns screen pointer input into UI events for one scene: a press goes to the topmost hit
// element and up its ancestors to the first down handler; the release goes to the up handler
// the press found, wherever the pointer is then; a click is sent when the release reaches the
// same click handler as the press did.
// The window feeds it from the mouse or touches, tests from scripted points. A press on a text
// field selects it (a press anywhere else lets it go), and the text typed is given to the
// selected field while it takes part in the frame.
#include <string>

#include "platform/base/Vector.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {

class Component;
class GameObject;
class InputField;
class Scene;

class EventSystem {
public:
    explicit EventSystem(const Scene& scene) : graphics_(scene) {}

    void PointerDown(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    // A held press moved: drags and exits (PointerEvents.h). A move without a press does nothing.
    void PointerMove(Vector2 screenPoint);
    // A press and a release at the same point.
    void Tap(Vector2 screenPoint);

    // The element under the point that a press would hit, or null.
    GameObject* Hit(Vector2 screenPoint) const;
    bool IsPressing() const { return pressing_; }
    bool IsDragging() const { return dragging_; }

    // How far a press must move, in pixels, before it becomes a drag (and no longer a click).
    float dragThreshold = 10.0f;
    // The text typed this frame (UTF-8, '\b' a backspace, '\n' a return), for the selected field.
    void Type(const std::string& typed);
    InputField* Selected() const { return selected_.get(); }
    // Lets the selected field go (a press that another pointer took).
    void Deselect();

private:
    // What a press may hit; a hit test reads the tree again only after it changed.
    mutable CanvasRegistry graphics_;
    bool pressing_ = false;
    Ref<Component> pressDownHandler_;
    Ref<Component> pressUpHandler_;
    Ref<Component> pressClickHandler_;
    Ref<Component> dragHandler_;
    Ref<Component> exitHandler_;
    Vector2 pressPosition_;
    bool dragging_ = false;
    Ref<InputField> selected_;
};

}  // namespace platform
