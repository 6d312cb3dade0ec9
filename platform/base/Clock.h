#pragma once
// Every clock the game reads is injected. Game code asks a Clock; only RealClock touches the
// system clock, and tests drive a FakeClock in whole microseconds.
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Microseconds on a clock that never goes back (not related to the calendar).
    virtual int64_t monotonicMicros() const = 0;
    // Microseconds since 1970-01-01T00:00:00Z on the wall clock (may jump either way).
    virtual int64_t wallMicros() const = 0;

    double monotonicSeconds() const { return static_cast<double>(monotonicMicros()) / 1e6; }
};

class RealClock final : public Clock {
public:
    int64_t monotonicMicros() const override;
    int64_t wallMicros() const override;
};

// A clock that moves only when told. Both readings advance together; the wall reading can
// also be set on its own (a player changing the device date).
class FakeClock final : public Clock {
public:
    explicit FakeClock(int64_t wallMicros = 1'767'225'600'000'000 /* 2026-01-01 */) : wall_(wallMicros) {}

    int64_t monotonicMicros() const override { return monotonic_; }
    int64_t wallMicros() const override { return wall_; }

    void advanceMicros(int64_t micros) {
        monotonic_ += micros;
        wall_ += micros;
    }
    void advanceSeconds(double seconds) { advanceMicros(static_cast<int64_t>(seconds * 1e6)); }
    void setWallMicros(int64_t micros) { wall_ = micros; }

private:
    int64_t monotonic_ = 0;
    int64_t wall_;
};

// The clock used by code that has no clock handed to it (the library's own statics). It is a
// RealClock unless a ScopedClock replaces it; main-thread use only.
Clock& ambientClock();

class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace platform
