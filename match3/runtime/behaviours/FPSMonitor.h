#pragma once
// A frame-rate meter: every tenth frame it turns the frames counted into frames per second of
// the time that passed.
#include <cstdint>

#include "platform/base/Clock.h"

namespace ombrix::gameplay::match3 {

class FPSMonitor {
public:
    explicit FPSMonitor(const platform::Clock& clock = platform::ambientClock());

    void Frame();
    // Writes the last reading and answers whether it is defined.
    bool GetFPS(float& fps) const;

    float FPS = 30.0f;
    bool isDefined = false;
    int frames = 0;

private:
    const platform::Clock& clock_;
    int64_t lastTime_;
};

}  // namespace ombrix::gameplay::match3
