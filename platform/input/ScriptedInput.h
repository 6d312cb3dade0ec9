#pragma once
// A scripted input source for tests and automated play. Calls made between two frames describe
// what happens during the next frame; beginFrame() (run by the frame loop before every other
// per-frame step once attached) turns them into that frame's touches and mouse state. A touch
// that was not moved in a frame is Stationary; an ended or cancelled touch is gone a frame later.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/input/Input.h"

namespace platform {

class FrameLoop;

class ScriptedInput final : public InputSource {
public:
    // The script for the coming frame.
    void touchBegin(int fingerId, Vector2 position);
    void touchMove(int fingerId, Vector2 position);
    void touchEnd(int fingerId, Vector2 position);
    void touchCancel(int fingerId);
    void mouseMove(Vector2 position);
    void mouseDown(Vector2 position);
    void mouseUp(Vector2 position);
    void scroll(float vertical);
    void setKey(KeyCode key, bool held);
    // Text typed during the coming frame ('\b' a backspace, '\n' a return).
    void type(const std::string& text) { textScript_ += text; }

    // Applies the script: this frame's input becomes what was scripted since the last call.
    void beginFrame();
    // Runs beginFrame at the start of every frame's per-frame steps.
    void attach(FrameLoop& loop);

    int touchCount() const override { return static_cast<int>(touches_.size()); }
    Touch getTouch(int index) const override { return touches_.at(static_cast<size_t>(index)); }
    Vector3 mousePosition() const override { return mouse_; }
    bool getMouseButtonDown(int button) const override { return button == 0 && down_; }
    bool getMouseButton(int button) const override { return button == 0 && held_; }
    bool getMouseButtonUp(int button) const override { return button == 0 && up_; }
    Vector2 mouseScrollDelta() const override { return {0.0f, scrollNow_}; }
    bool getKey(KeyCode key) const override { return keys_.count(key) != 0; }
    uint64_t touchesBegun() const override { return touchesBegun_; }
    // A touch a UI in front of the game took: it counts as begun at once, and is no touch of the
    // game's.
    void noteUITouchBegan() { ++touchesBegun_; }
    std::string inputString() const override { return textNow_; }

private:
    struct TouchEvent {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    struct MouseEvent {
        bool press;
        bool release;
        Vector2 position;
    };

    std::vector<TouchEvent> touchScript_;
    std::vector<MouseEvent> mouseScript_;
    float scrollScript_ = 0.0f;
    std::string textScript_;
    std::string textNow_;

    std::vector<Touch> touches_;
    Vector3 mouse_;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    float scrollNow_ = 0.0f;
    uint64_t touchesBegun_ = 0;
    std::set<KeyCode> keys_;
    Connection frameStep_;
};

}  // namespace platform
