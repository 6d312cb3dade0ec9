/*
 * Collects SDL events as they arrive and feeds them to the input state one frame at a time. Push
 * turns an event into a queued entry, converting positions to renderer pixels with y counted up
 * from the bottom, and BeginFrame hands entries to Apply in order of arrival. Positions are
 * converted on pushing, so SetSizes has to come before the events it should affect. Finger numbers
 * are likewise given and freed on pushing, not on applying.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>
#include <algorithm>
#include <set>

namespace platform::sdl {

namespace {

// The mouse's finger; SDL's fingers count from the next one.
constexpr int mouseFinger = 0;

}  // namespace

// Sizes are held to at least 1, so a zero window size can't make FromWindow divide by zero.
void SdlInput::SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
}

// Scales window units to pixels and flips y. With an 800 by 600 pixel output in a 400 by 300
// window, (100, 50) becomes (200, 500).
Vector2 SdlInput::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {x * sx, static_cast<float>(pixelHeight_) - y * sy};
}

// SDL gives finger positions as fractions of the window, so the window size plays no part: (0.25,
// 0.25) at 800 by 600 becomes (200, 450).
Vector2 SdlInput::FromFinger(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

// Only a finger going down may make an entry; for an unknown finger otherwise the result is -1 and
// Push drops the event. With 1 and 2 held and 1 lifted, the next finger gets 1 again.
int SdlInput::FingerOf(int64_t sdlFinger, bool make) {
    if (auto found = fingers_.find(sdlFinger); found != fingers_.end()) return found->second;
    if (!make) return -1;
    // The lowest number no finger down holds, as a touch screen numbers its fingers.
    std::set<int> taken;
    for (const auto& [id, finger] : fingers_) taken.insert(finger);
    int finger = mouseFinger + 1;
    while (taken.count(finger) != 0) ++finger;
    fingers_.emplace(sdlFinger, finger);
    return finger;
}

void SdlInput::Push(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. Those still move
            // the mouse but are not passed on as touches, since the finger events already bring
            // the same contact.
            queue_.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, mouseFinger,
                              FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), 0.0f,
                              KeyCode::Space, event.button.which != SDL_TOUCH_MOUSEID});
            return;
        case SDL_MOUSEMOTION:
            queue_.push_back({Kind::Move, mouseFinger,
                              FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), 0.0f,
                              KeyCode::Space, event.motion.which != SDL_TOUCH_MOUSEID});
            return;
        case SDL_MOUSEWHEEL:
            queue_.push_back({Kind::Scroll, mouseFinger, {}, static_cast<float>(event.wheel.y)});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int finger = FingerOf(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (finger < 0) return;
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                              : event.type == SDL_FINGERUP ? Kind::Release
                                                           : Kind::Move;
            queue_.push_back({kind, finger, FromFinger(event.tfinger.x, event.tfinger.y)});
            // Freed only after the release is queued with its number.
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            return;
        }
        case SDL_TEXTINPUT:
            queue_.push_back({Kind::Text, mouseFinger, {}, 0.0f, KeyCode::Space, true, event.text.text});
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode code = event.key.keysym.sym;
            // The editing keys a text field reads, as the text they stand for.
            if (event.type == SDL_KEYDOWN && (code == SDLK_BACKSPACE || code == SDLK_RETURN)) {
                // SDL sends no text event for these two keys, so their key press is queued as text
                // instead.
                queue_.push_back(
                    {Kind::Text, mouseFinger, {}, 0.0f, KeyCode::Space, true, code == SDLK_BACKSPACE ? "\b" : "\n"});
                return;
            }
            KeyCode key;
            if (code == SDLK_MINUS)
                key = KeyCode::Minus;
            else if (code == SDLK_EQUALS)
                key = KeyCode::Equals;
            else if (code == SDLK_SPACE)
                key = KeyCode::Space;
            else if (code == SDLK_ESCAPE)
                key = KeyCode::Escape;
            else if (code == SDLK_k)
                key = KeyCode::K;
            else
                return;
            queue_.push_back({event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, mouseFinger, {}, 0.0f, key});
            return;
        }
        default: return;
    }
}

// Finger 0 drives the mouse state and, unless the event came from a touch, a touch as well, so a
// real mouse click is seen both ways.
void SdlInput::Apply(const Queued& event) {
    const bool mouse = event.finger == mouseFinger;
    switch (event.kind) {
        case Kind::Press:
            if (mouse) state_.mouseDown(event.position);
            if (event.asTouch) state_.touchBegin(event.finger, event.position);
            return;
        case Kind::Move:
            if (mouse) state_.mouseMove(event.position);
            if (event.asTouch) state_.touchMove(event.finger, event.position);
            return;
        case Kind::Release:
            if (mouse) state_.mouseUp(event.position);
            if (event.asTouch) state_.touchEnd(event.finger, event.position);
            return;
        case Kind::Scroll: state_.scroll(event.scroll); return;
        case Kind::KeyDown: state_.setKey(event.key, true); return;
        case Kind::KeyUp: state_.setKey(event.key, false); return;
        case Kind::Text: state_.type(event.text); return;
    }
}

// Applies queued events up to the first that would give a pointer its second press or release this
// frame. A press, move and release of finger 0 queued together become press and move now, release
// next frame, so a quick tap is not lost between frames. Everything behind the stopping point
// waits too, which keeps the order.
void SdlInput::BeginFrame() {
    std::set<int> changed;
    size_t taken = 0;
    for (; taken < queue_.size(); ++taken) {
        const Queued& event = queue_[taken];
        const bool press = event.kind == Kind::Press || event.kind == Kind::Release;
        // A second press or release of one pointer waits for the next step.
        if (press && !changed.insert(event.finger).second) break;
        Apply(event);
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
    state_.beginFrame();
}

}  // namespace platform::sdl
