#pragma once
#include <string>

namespace ombrix::gameplay::match3 {

// A component that reacts to a clip name (the animator plays it, the sound component sounds it).
class IClipComponent {
public:
    virtual ~IClipComponent() = default;
    virtual void Play(const std::string& name) = 0;
};

// Told after every sampled animation frame, so it can show the values a clip animated.
class IOnAnimateHandler {
public:
    virtual ~IOnAnimateHandler() = default;
    virtual void OnAnimate() = 0;
};

}  // namespace ombrix::gameplay::match3
