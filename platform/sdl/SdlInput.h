#pragma once
// The window's pointer as the game reads it: SDL's mouse and finger events, queued as they come
// and handed to the game one game step at a time. The mouse is the left button's finger 0 (and
// the mouse state the desktop reader asks for); real fingers are touches 1 and up. A step takes
// at most one press or release per pointer, so that a quick click seen between two steps is
// still a press in one step and a release in the next. Positions are screen pixels with the
// origin at the lower left, as the engine's input gives them. Typed text (and backspace and
// return) reaches the game in the step it was typed before.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

union SDL_Event;

namespace platform::sdl {

class SdlInput final : public InputSource {
public:
    // The renderer's size in pixels and the window's in screen units: mouse events come in the
    // latter, the game's screen is the former.
    void SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
    // Takes the pointer and key events of a window; others are ignored.
    void Push(const SDL_Event& event);
    // The next game step's input: what was queued, up to one press or release per pointer.
    void BeginFrame();
    bool HasQueued() const { return !queue_.empty(); }

    int touchCount() const override { return state_.touchCount(); }
    Touch getTouch(int index) const override { return state_.getTouch(index); }
    Vector3 mousePosition() const override { return state_.mousePosition(); }
    bool getMouseButtonDown(int button) const override { return state_.getMouseButtonDown(button); }
    bool getMouseButton(int button) const override { return state_.getMouseButton(button); }
    bool getMouseButtonUp(int button) const override { return state_.getMouseButtonUp(button); }
    Vector2 mouseScrollDelta() const override { return state_.mouseScrollDelta(); }
    bool getKey(KeyCode key) const override { return state_.getKey(key); }
    uint64_t touchesBegun() const override { return state_.touchesBegun(); }
    // A press the window's canvas took: no touch of the game's, but a touch all the same.
    void NoteUITouchBegan() { state_.noteUITouchBegan(); }
    // The mouse over the canvas still moves the game's pointer: what a canvas click hands on to
    // the world (a tap on the room) reads it there.
    void NoteUIPointerAt(Vector2 screenPoint) { state_.mouseMove(screenPoint); }
    std::string inputString() const override { return state_.inputString(); }

    // A mouse position in window units and a finger's in fractions of the window, as screen
    // pixels with the origin at the lower left.
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromFinger(float x, float y) const;

private:
    enum class Kind { Press, Move, Release, Scroll, KeyDown, KeyUp, Text };
    struct Queued {
        Kind kind;
        int finger;  // 0 the mouse
        Vector2 position;
        float scroll = 0.0f;
        KeyCode key = KeyCode::Space;
        // False for the mouse SDL makes of a finger: the finger is a touch of its own already.
        bool asTouch = true;
        std::string text = {};
    };
    int FingerOf(int64_t sdlFinger, bool make);
    void Apply(const Queued& event);

    ScriptedInput state_;
    std::vector<Queued> queue_;
    std::map<int64_t, int> fingers_;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
};

}  // namespace platform::sdl
