/*
 * Reads the system clocks and holds the one process-wide pointer that ambientClock() follows and
 * ScopedClock swaps.
 */
#include "platform/base/Clock.h"

#include <chrono>

namespace platform {

int64_t RealClock::monotonicMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t RealClock::wallMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

Clock*& ambientSlot() {
    static RealClock real;
    static Clock* current = &real;
    return current;
}

}  // namespace

Clock& ambientClock() { return *ambientSlot(); }

ScopedClock::ScopedClock(Clock& clock) : previous_(ambientSlot()) { ambientSlot() = &clock; }

// Puts back whatever was installed when this scope began, so nested scopes must end in reverse
// order of creation.
ScopedClock::~ScopedClock() { ambientSlot() = previous_; }

}  // namespace platform
