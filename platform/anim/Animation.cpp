/*
 * Keeps a list of named states, each with its own clock, and turns elapsed frame time into poses
 * and events. Starting a clip resets the clocks and shows the first pose; update then moves each
 * enabled state, applies its wrap mode, shows the pose and delivers the events passed. Poses come
 * before events, so a receiver sees the object as it looks at that step.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace platform {

void Animation::setClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    if (clip_ && !state(clip_->name)) addClip(clip_, clip_->name);
}

// Replacing a clip keeps the state's time, speed and enabled flag, so a running state carries on
// with the new clip. Adding a new name may move the list and invalidate pointers obtained from
// state().
void Animation::addClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (State* existing = state(name)) {
        existing->clip = std::move(clip);
        return;
    }
    states_.push_back(State{name, std::move(clip)});
}

Animation::State* Animation::state(const std::string& name) {
    for (State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::play() { return clip_ && play(clip_->name); }

// The checks come before stop(), so a failed request leaves the current clip running. Speed is not
// reset.
bool Animation::play(const std::string& name) {
    State* chosen = state(name);
    if (!chosen || !chosen->clip) return false;
    stop();
    chosen->enabled = true;
    chosen->time = 0.0f;
    show(*chosen);
    return true;
}

void Animation::stop() {
    for (State& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    for (const State& s : states_)
        if (s.enabled) return true;
    return false;
}

void Animation::sample() {
    for (const State& s : states_)
        if (s.enabled) show(s);
}

void Animation::update() {
    const FrameLoop* loop = FrameLoop::main();
    const float dt = loop ? loop->time().deltaTime() : 0.0f;
    for (State& s : states_) {
        if (!s.enabled || !s.clip) continue;
        const float from = s.time;
        s.time += dt * s.speed;
        const float length = s.length();
        switch (s.clip->wrapMode) {
            case WrapMode::Loop:
                if (length > 0.0f && s.time >= length) {
                    // With length 2, a step from 1.9 to 2.2 wraps to 0.2: events in (1.9, 2] go
                    // out first, then those in (-1, 0.2]. Starting from -1 lets an event at time 0
                    // through.
                    s.time = std::fmod(s.time, length);
                    show(s);
                    deliverEvents(s, from, length);
                    // A receiver may have stopped the state during the tail events, in which case
                    // the new pass delivers nothing.
                    if (s.enabled) deliverEvents(s, -1.0f, s.time);
                    continue;
                }
                break;
            // Time runs on past the length here and under ClampForever, and show() maps it back
            // into the clip. Such a state stays enabled until something stops it.
            case WrapMode::PingPong: break;
            case WrapMode::ClampForever: break;
            default:
                if (s.time >= length) {
                    s.time = length;
                    show(s);
                    // Disabled before the events go out, so a receiver that plays this clip again
                    // is not switched off afterwards.
                    s.enabled = false;
                    deliverEvents(s, from, length);
                    continue;
                }
        }
        show(s);
        deliverEvents(s, from, s.time);
    }
}

void Animation::deliverEvents(State& state, float from, float to) {
    // This copy keeps the event list alive if a receiver replaces the state's clip during the
    // loop.
    const std::shared_ptr<const AnimationClip> clip = state.clip;
    if (!clip || !clip->hasEvents() || !(to > from)) return;
    // Compared with a snapshot, not with true, because a clip that has just ended arrives here
    // already disabled.
    const bool wasEnabled = state.enabled;
    const float startedAt = state.time;
    for (const AnimationEvent& event : clip->events()) {
        if (event.time <= from || event.time > to) continue;
        for (AnimationEventReceiver* receiver : gameObject().getComponents<AnimationEventReceiver>())
            if (receiver->ReceiveAnimationEvent(event)) break;
        // A receiver that played another clip, stopped this one or destroyed the object ends
        // the delivery: the rest belongs to a time line that no longer runs.
        if (gameObject().isDestroying() || state.clip != clip || state.enabled != wasEnabled || state.time != startedAt)
            return;
    }
}

void Animation::show(const State& state) {
    if (!state.clip) return;
    float t = state.time;
    const float length = state.length();
    // Folds the running time into a there-and-back path: with length 2, time 3 shows the pose at 1
    // and time 4 is back at 0.
    if (state.clip->wrapMode == WrapMode::PingPong && length > 0.0f) {
        const float phase = std::fmod(t, 2.0f * length);
        t = phase <= length ? phase : 2.0f * length - phase;
    } else if (state.clip->wrapMode == WrapMode::ClampForever && t > length) {
        t = length;
    }
    state.clip->sampleAnimation(&gameObject(), t);
}

}  // namespace platform
