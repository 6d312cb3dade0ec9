/*
 * Turns SDL's event queue into WindowEvent values and offers them to callbacks, with SdlInput as
 * the last stop. Each polled event passes the optional `before`, then DescribeWindowEvent, then
 * `take`, and the raw event reaches the input only if neither keeps it. Pointer positions are
 * converted by that same input, so its sizes must be current before polling. The remaining
 * functions wrap window size, frame clearing and timing.
 */
#include "platform/sdl/WindowEvents.h"

#include <SDL.h>
#include <algorithm>

#include "platform/sdl/Display.h"
#include "platform/sdl/SdlInput.h"

namespace platform::sdl {

const int WindowKeys::escape = SDLK_ESCAPE;
const int WindowKeys::f2 = SDLK_F2;
const int WindowKeys::f3 = SDLK_F3;
const int WindowKeys::f4 = SDLK_F4;
const int WindowKeys::f5 = SDLK_F5;
const int WindowKeys::f6 = SDLK_F6;
const int WindowKeys::f7 = SDLK_F7;

WindowEvent DescribeWindowEvent(const SDL_Event& event, const SdlInput& input) {
    WindowEvent described;
    switch (event.type) {
        case SDL_QUIT: described.kind = WindowEvent::Kind::Quit; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) described.kind = WindowEvent::Kind::Closed;
            // SDL sends SIZE_CHANGED for resizes made by the program as well as by the user, while
            // its RESIZED event covers only the latter.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) described.kind = WindowEvent::Kind::Resized;
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) described.kind = WindowEvent::Kind::Minimized;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) described.kind = WindowEvent::Kind::Restored;
            break;
        case SDL_KEYDOWN:
            described.kind = WindowEvent::Kind::KeyDown;
            described.key = event.key.keysym.sym;
            // KMOD_SHIFT and KMOD_CTRL are masks of the left and right keys, so either side sets
            // the flag.
            described.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            described.ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            described.kind =
                event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp;
            described.pointer = event.button.which == SDL_TOUCH_MOUSEID ? WindowEvent::Pointer::FingerMouse
                                                                        : WindowEvent::Pointer::Mouse;
            // Other buttons still arrive as PointerDown or PointerUp, with primary false.
            described.primary = event.button.button == SDL_BUTTON_LEFT;
            described.at = input.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            described.kind = WindowEvent::Kind::PointerMove;
            described.pointer = event.motion.which == SDL_TOUCH_MOUSEID ? WindowEvent::Pointer::FingerMouse
                                                                        : WindowEvent::Pointer::Mouse;
            described.at = input.FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            described.kind = event.type == SDL_FINGERDOWN ? WindowEvent::Kind::PointerDown
                             : event.type == SDL_FINGERUP ? WindowEvent::Kind::PointerUp
                                                          : WindowEvent::Kind::PointerMove;
            described.pointer = WindowEvent::Pointer::Finger;
            described.finger = static_cast<int64_t>(event.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, not in window units like the
            // mouse, hence the separate conversion.
            described.at = input.FromFinger(event.tfinger.x, event.tfinger.y);
            break;
        // Kind stays Other, yet the event is still offered to `take`, which must return false for
        // the input to receive it.
        default: break;
    }
    return described;
}

void PollWindowEvents(SdlInput& input, const std::function<bool(const WindowEvent&)>& take) {
    PollWindowEvents(input, {}, take);
}

void PollWindowEvents(SdlInput& input, const std::function<bool(const SDL_Event&)>& before,
                      const std::function<bool(const WindowEvent&)>& take) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Calling an empty std::function throws, so `before` is tested first; `take` is not tested
        // and must be callable.
        if (before && before(event)) continue;
        if (!take(DescribeWindowEvent(event, input))) input.Push(event);
    }
}

void WindowSize(const Display& display, int& width, int& height) {
    width = display.width();
    height = display.height();
    if (display.window() != nullptr) SDL_GetWindowSize(display.window(), &width, &height);
}

void ClearFrame(Display& display, Rgba colour) {
    SDL_SetRenderDrawColor(display.renderer(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(display.renderer());
}

double SecondsNow() {
    // Both values become doubles before dividing, as integer division would lose the fraction.
    // Only differences between two readings mean anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void RestFor(double seconds) {
    // The cast drops the fraction: 0.0168 s rests 16 ms, while 0.0004 s gives 0 and is raised to
    // 1, as are negative times.
    const int millis = std::max(1, static_cast<int>(seconds * 1000.0));
    // Left in the queue: the next poll reads it.
    SDL_WaitEventTimeout(nullptr, millis);
}

}  // namespace platform::sdl
