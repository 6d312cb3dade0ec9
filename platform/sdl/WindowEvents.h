#pragma once
// A window's events as what the window shows reads them, without SDL's types: a close, a resize,
// a minimize and a restore, a key, or a pointer's press, move or release at a screen point (pixels, origin at the lower
// left, as the game's input gives them). Whatever shows the window takes the events it wants;
// the rest go on to the game's input as they came. The keys a window listens for, the backdrop
// cleared each frame and the wall clock of real-time play sit here too, so that the code above
// the platform never names SDL.
#include <cstdint>
#include <functional>

#include "platform/base/Vector.h"
#include "platform/sdl/Frame.h"

union SDL_Event;

namespace platform::sdl {

class Display;
class SdlInput;

struct WindowEvent {
    // Minimized and Restored: the window went out of sight and came back, the desktop's way of
    // sending a game to the background and back.
    enum class Kind { Other, Quit, Closed, Resized, Minimized, Restored, KeyDown, PointerDown, PointerMove, PointerUp };
    // The mouse, the mouse SDL makes of a finger (the finger is reported on its own as well), or
    // a finger.
    enum class Pointer { Mouse, FingerMouse, Finger };

    Kind kind = Kind::Other;
    // KeyDown: the key (one of WindowKeys, or any other SDL key code) and its modifiers.
    int key = 0;
    bool shift = false;
    bool ctrl = false;
    // Pointer events.
    Pointer pointer = Pointer::Mouse;
    // A mouse press or release of the left button (always true for moves and fingers).
    bool primary = true;
    int64_t finger = 0;
    Vector2 at;
};

// The key codes a window listens for.
struct WindowKeys {
    static const int escape;
    static const int f2;
    static const int f3;
    static const int f4;
    static const int f5;
    static const int f6;
    static const int f7;
};

// What one SDL event says; pointer positions through the input's sizes.
WindowEvent DescribeWindowEvent(const SDL_Event& event, const SdlInput& input);

// Takes every event the window has waiting: each is described and handed to `take`; one that
// `take` does not keep (false) goes on to the input.
void PollWindowEvents(SdlInput& input, const std::function<bool(const WindowEvent&)>& take);
// The same, each event first offered whole to `before` (an overlay drawn over the game); one it
// keeps (true) goes no further.
void PollWindowEvents(SdlInput& input, const std::function<bool(const SDL_Event&)>& before,
                      const std::function<bool(const WindowEvent&)>& take);

// The window's size in screen units (a window's pointer events come in them); the drawable size
// for an off-screen display.
void WindowSize(const Display& display, int& width, int& height);
// Fills the whole frame with one colour.
void ClearFrame(Display& display, Rgba colour);

// The wall clock real-time play steps by.
double SecondsNow();
// Rests the thread until about `seconds` from now, or until the window has an event waiting,
// whichever comes first (at least a millisecond, so a loop that asks never spins).
void RestFor(double seconds);

}  // namespace platform::sdl
