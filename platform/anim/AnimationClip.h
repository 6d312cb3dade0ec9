#pragma once
// An animation clip as data: its length, wrap mode, timed events and a sample callback that
// shows the clip on an object at a time (the clip's curves, written as code by whoever makes
// the clip). Clips are shared assets; the player that samples one keeps its own time.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/WrapMode.h"

namespace platform {

class GameObject;

class AnimationClip {
public:
    // Receives the object the clip is shown on (may be null for a clip sampled on its own) and
    // the time in seconds.
    using Sampler = std::function<void(GameObject*, float)>;

    explicit AnimationClip(std::string name = {}, float length = 0.0f, WrapMode wrapMode = WrapMode::Default)
        : name(std::move(name)), length(length), wrapMode(wrapMode) {}

    std::string name;
    float length;
    WrapMode wrapMode;
    Sampler sampler;

    // Events stay sorted by time; events of equal time keep the order they were added in.
    void addEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }
    bool hasEvents() const { return !events_.empty(); }

    void sampleAnimation(GameObject* target, float time) const;

private:
    std::vector<AnimationEvent> events_;
};

}  // namespace platform
