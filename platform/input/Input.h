#pragma once
// The engine's pointer input as the game reads it: the touches of this frame, the mouse, a few
// keys, and whether a pointer is over a UI element. Game code asks Input; the SDL window (later)
// or a test script installs the source behind it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vector.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    // Pixels, origin at the lower left of the screen.
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Minus, Equals, Escape, Space, K };

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual int touchCount() const = 0;
    virtual Touch getTouch(int index) const = 0;
    virtual Vector3 mousePosition() const = 0;
    // Button 0 is the left button. Down and up are true only in the frame of the change.
    virtual bool getMouseButtonDown(int button) const = 0;
    virtual bool getMouseButton(int button) const = 0;
    virtual bool getMouseButtonUp(int button) const = 0;
    virtual Vector2 mouseScrollDelta() const = 0;
    virtual bool getKey(KeyCode key) const = 0;
    // How many touches have begun since the source started, those a UI in front of the game took
    // for itself included (the window keeps a press on its canvas off the game's touches, so
    // that the board never sees it). A later count than one remembered means a new touch landed.
    virtual uint64_t touchesBegun() const { return 0; }
    // The text typed during this frame, in UTF-8; a backspace is '\b', a return '\n'.
    virtual std::string inputString() const { return {}; }
};

// What an absent source answers: no touch, no button, the mouse at the origin.
class NoInput final : public InputSource {
public:
    int touchCount() const override { return 0; }
    Touch getTouch(int) const override { return {}; }
    Vector3 mousePosition() const override { return {}; }
    bool getMouseButtonDown(int) const override { return false; }
    bool getMouseButton(int) const override { return false; }
    bool getMouseButtonUp(int) const override { return false; }
    Vector2 mouseScrollDelta() const override { return {}; }
    bool getKey(KeyCode) const override { return false; }
};

class Input {
public:
    // The installed source, or one without any input.
    static const InputSource& source();
    // Not owned; the source must be removed (set to null) before it dies (ScopedInput does).
    static void setSource(const InputSource* source);
    static const InputSource* installedSource();

    static int touchCount() { return source().touchCount(); }
    static Touch getTouch(int index) { return source().getTouch(index); }
    static Vector3 mousePosition() { return source().mousePosition(); }
    static bool getMouseButtonDown(int button) { return source().getMouseButtonDown(button); }
    static bool getMouseButton(int button) { return source().getMouseButton(button); }
    static bool getMouseButtonUp(int button) { return source().getMouseButtonUp(button); }
    static Vector2 mouseScrollDelta() { return source().mouseScrollDelta(); }
    static bool getKey(KeyCode key) { return source().getKey(key); }
    static uint64_t touchesBegun() { return source().touchesBegun(); }
    static std::string inputString() { return source().inputString(); }

    // The UI's hit test for a pointer (finger id, -1 for the mouse). Without one there is no UI
    // event system, and no pointer is over UI.
    using UIHitTest = std::function<bool(int pointerId)>;
    static void setUIHitTest(UIHitTest test);
    static const UIHitTest& uiHitTest();
    static bool hasUIEventSystem();
    static bool isPointerOverUI(int pointerId = -1);
};

// Installs a source (and optionally a UI hit test) for a scope, restoring the previous ones.
class ScopedInput {
public:
    explicit ScopedInput(const InputSource& source, Input::UIHitTest uiHitTest = {});
    ~ScopedInput();
    ScopedInput(const ScopedInput&) = delete;
    ScopedInput& operator=(const ScopedInput&) = delete;

private:
    const InputSource* previous_;
    Input::UIHitTest previousHitTest_;
};

}  // namespace platform
