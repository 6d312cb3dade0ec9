#include "match3/runtime/behaviours/FPSMonitor.h"

#include <cmath>

namespace ombrix::gameplay::match3 {

// Elapsed time is read on the monotonic clock: a change of the device date must not turn the
// reading negative or huge.
FPSMonitor::FPSMonitor(const platform::Clock& clock) : clock_(clock), lastTime_(clock.monotonicMicros()) {}

void FPSMonitor::Frame() {
    ++frames;
    if (frames < 10) return;
    const int64_t now = clock_.monotonicMicros();
    const double seconds = static_cast<double>(now - lastTime_) / 1e6;
    const double reading = seconds > 0.0 ? std::nearbyint(frames / seconds) : 0.0;
    FPS = static_cast<float>(reading);
    isDefined = reading > 0.0;
    frames = 0;
    lastTime_ = now;
}

bool FPSMonitor::GetFPS(float& fps) const {
    fps = FPS;
    return isDefined;
}

}  // namespace ombrix::gameplay::match3
