// A window's SDL events as the window's content reads them: the kind, which pointer, whether a
// mouse press is the left button's, a finger's id, the point in screen pixels from the lower
// left, and a key's modifiers.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/SdlInput.h"
#include "platform/sdl/WindowEvents.h"
#include "tests/platform/sdl/SdlTestEvents.h"

namespace velmora_test {

namespace {

using platform::sdl::WindowEvent;

// A row pairs a raw SDL event with the fields `DescribeWindowEvent` should give for it. `name`
// serves to label a failed check, since the cases share one loop and a bare line number would not
// tell which row failed.
struct WindowEventCase {
    const char* name;
    SDL_Event event;
    WindowEvent::Kind kind;
    WindowEvent::Pointer pointer;
    // False just for the right button's row: moves and fingers have no button to name, yet they
    // count as primary.
    bool primary;
    // SDL's own finger id passed through unchanged (77 stays 77), unlike the small touch numbers
    // `SdlInput` hands out. Mouse rows expect 0.
    int64_t finger;
    float x;
    float y;
};

// Mouse points arrive in window units and are scaled, then flipped: (50, 25) becomes 50 * 400/200
// = 100 across and 300 - 25 * 300/100 = 225 up. Finger points arrive as fractions of the window,
// so (0.25, 0.5) becomes 0.25 * 400 = 100 and 300 - 0.5 * 300 = 150. The corner rows pin the flip:
// the top edge reads 300 and the bottom edge 0.
TEST(WindowEventsTest, PointerEventsSayWhichPointerWhereAndWhetherTheLeftButton) {
    using Kind = WindowEvent::Kind;
    using Pointer = WindowEvent::Pointer;
    // A window of 200 x 100 screen units drawn on 400 x 300 pixels.
    const WindowEventCase cases[] = {
        {"left press", SdlTestButton(SDL_MOUSEBUTTONDOWN, 50, 25, 0, SDL_BUTTON_LEFT), Kind::PointerDown,
         Pointer::Mouse, true, 0, 100.0f, 225.0f},
        {"right release", SdlTestButton(SDL_MOUSEBUTTONUP, 50, 25, 0, SDL_BUTTON_RIGHT), Kind::PointerUp,
         Pointer::Mouse, false, 0, 100.0f, 225.0f},
        {"finger's mouse", SdlTestButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT),
         Kind::PointerDown, Pointer::FingerMouse, true, 0, 0.0f, 300.0f},
        {"mouse move", SdlTestMotion(200, 100, 0), Kind::PointerMove, Pointer::Mouse, true, 0, 400.0f, 0.0f},
        {"finger's mouse move", SdlTestMotion(0, 0, SDL_TOUCH_MOUSEID), Kind::PointerMove, Pointer::FingerMouse, true,
         0, 0.0f, 300.0f},
        {"finger down", SdlTestFinger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), Kind::PointerDown, Pointer::Finger, true, 77,
         100.0f, 150.0f},
        {"finger move", SdlTestFinger(SDL_FINGERMOTION, 78, 1.0f, 0.0f), Kind::PointerMove, Pointer::Finger, true, 78,
         400.0f, 300.0f},
        {"finger up", SdlTestFinger(SDL_FINGERUP, 77, 0.0f, 1.0f), Kind::PointerUp, Pointer::Finger, true, 77, 0.0f,
         0.0f},
    };
    platform::sdl::SdlInput input;
    // Renderer pixels come first, window units second. The two ratios differ (2 across, 3 down),
    // so a mix-up of the axes would show in the expected points.
    input.SetSizes(400, 300, 200, 100);
    for (const auto& c : cases) {
        const WindowEvent described = platform::sdl::DescribeWindowEvent(c.event, input);
        EXPECT_EQ(described.kind, c.kind) << c.name;
        EXPECT_EQ(described.pointer, c.pointer) << c.name;
        EXPECT_EQ(described.primary, c.primary) << c.name;
        EXPECT_EQ(described.finger, c.finger) << c.name;
        EXPECT_FLOAT_EQ(described.at.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(described.at.y, c.y) << c.name;
    }
}

// `input` gets no sizes here because kinds, keys and modifiers are checked, never a point.
TEST(WindowEventsTest, KeysCarryTheirModifiersAndWindowEventsTheirKind) {
    platform::sdl::SdlInput input;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F4;
    // One modifier bit from one side of the keyboard is enough to set the flag: the right shift
    // here, the left control below.
    key.key.keysym.mod = KMOD_RSHIFT;
    WindowEvent described = platform::sdl::DescribeWindowEvent(key, input);
    EXPECT_EQ(described.kind, WindowEvent::Kind::KeyDown);
    EXPECT_EQ(described.key, platform::sdl::WindowKeys::f4);
    EXPECT_TRUE(described.shift);
    EXPECT_FALSE(described.ctrl);
    // Assigned, not or-ed in, so the shift bit is gone and `shift` must fall back to false.
    key.key.keysym.mod = KMOD_LCTRL;
    described = platform::sdl::DescribeWindowEvent(key, input);
    EXPECT_FALSE(described.shift);
    EXPECT_TRUE(described.ctrl);

    // Window events share a single SDL type and differ by the subtype in `window.event`, so one
    // event is reused with its subtype swapped.
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(platform::sdl::DescribeWindowEvent(window, input).kind, WindowEvent::Kind::Resized);
    window.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(platform::sdl::DescribeWindowEvent(window, input).kind, WindowEvent::Kind::Closed);
    // Out of sight and back: the game's pause and resume.
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_EQ(platform::sdl::DescribeWindowEvent(window, input).kind, WindowEvent::Kind::Minimized);
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    EXPECT_EQ(platform::sdl::DescribeWindowEvent(window, input).kind, WindowEvent::Kind::Restored);
    // A window event of no interest (it was moved) is nothing to the content.
    window.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_EQ(platform::sdl::DescribeWindowEvent(window, input).kind, WindowEvent::Kind::Other);
}

}  // namespace

}  // namespace velmora_test
