/*
 * Queues scripted touch, mouse, scroll and text events, then turns them into one frame's state
 * when beginFrame runs. That call first ages the last frame's touches, then replays the queues in
 * the order they were filled and empties them. Keys bypass the queues: setKey changes the held set
 * at once.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/loop/FrameLoop.h"

namespace platform {

void ScriptedInput::touchBegin(int fingerId, Vector2 position) {
    touchScript_.push_back({fingerId, TouchPhase::Began, position});
}
void ScriptedInput::touchMove(int fingerId, Vector2 position) {
    touchScript_.push_back({fingerId, TouchPhase::Moved, position});
}
void ScriptedInput::touchEnd(int fingerId, Vector2 position) {
    touchScript_.push_back({fingerId, TouchPhase::Ended, position});
}
void ScriptedInput::touchCancel(int fingerId) { touchScript_.push_back({fingerId, TouchPhase::Canceled, {}}); }
void ScriptedInput::mouseMove(Vector2 position) { mouseScript_.push_back({false, false, position}); }
void ScriptedInput::mouseDown(Vector2 position) { mouseScript_.push_back({true, false, position}); }
void ScriptedInput::mouseUp(Vector2 position) { mouseScript_.push_back({false, true, position}); }
void ScriptedInput::scroll(float vertical) { scrollScript_ += vertical; }
void ScriptedInput::setKey(KeyCode key, bool held) {
    if (held)
        keys_.insert(key);
    else
        keys_.erase(key);
}

void ScriptedInput::beginFrame() {
    // Touches that ended last frame go before the script is replayed, so the same finger id can
    // begin again in this one.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
    for (const TouchEvent& event : touchScript_) {
        auto found = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.fingerId == event.fingerId; });
        if (event.phase == TouchPhase::Began) {
            if (found == touches_.end()) {
                touches_.push_back({event.fingerId, event.position, Vector2::zero(), TouchPhase::Began});
                ++touchesBegun_;
            }
            continue;
        }
        if (found == touches_.end()) continue;
        // A cancel carries no position, so the finger stays where it was. Deltas add up: a finger
        // at x 10 moved to 14 and then 20 reports 10.
        const Vector2 position = event.phase == TouchPhase::Canceled ? found->position : event.position;
        found->deltaPosition += position - found->position;
        found->position = position;
        // The frame in which a finger lands stays its Began frame, whatever else it did.
        if (found->phase != TouchPhase::Began || event.phase != TouchPhase::Moved) found->phase = event.phase;
    }
    touchScript_.clear();

    down_ = false;
    up_ = false;
    for (const MouseEvent& event : mouseScript_) {
        mouse_ = Vector3(event.position.x, event.position.y, 0.0f);
        // A press and release scripted together leave down_ and up_ both true and held_ false; a
        // second press while held sets nothing.
        if (event.press && !held_) {
            down_ = true;
            held_ = true;
        }
        if (event.release && held_) {
            up_ = true;
            held_ = false;
        }
    }
    mouseScript_.clear();
    scrollNow_ = scrollScript_;
    scrollScript_ = 0.0f;
    textNow_ = std::move(textScript_);
    // A moved-from string has unspecified content, so it is cleared before more is appended.
    textScript_.clear();
}

void ScriptedInput::attach(FrameLoop& loop) {
    // The step captures this, so the object must stay in place while it is installed.
    frameStep_ = loop.insertStep(
        LoopPhase::Update, [this] { beginFrame(); }, std::numeric_limits<int>::min());
}

}  // namespace platform
