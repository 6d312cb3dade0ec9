#pragma once
// A time gate that grants access at most once per delay, used to spread long work over frames.
// It reads the monotonic clock, so a device clock set back never stalls it.
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/routine/IEnumerator.h"

namespace brintel::utilities {

class QRandom;

class DelayedAccess {
public:
    enum class AccessMoment : int32_t { Delayed = 0, ThisMoment = 1, Unsync = 2 };

    // Unsync draws its first wait from the generator given (QRandom::main when none).
    explicit DelayedAccess(double delaySeconds, AccessMoment moment = AccessMoment::Delayed,
                           const platform::Clock& clock = platform::ambientClock(), QRandom* random = nullptr);

    void ResetTimer();
    // Grants and closes the gate for one delay, or refuses while it is closed.
    bool GetAccess();
    // Opens the gate for the next GetAccess.
    void Break() { nextTime_ = never; }
    // A routine that pauses until access is granted (and so closes the gate again).
    platform::Enumerator Wait();

private:
    static constexpr int64_t never = std::numeric_limits<int64_t>::min();

    const platform::Clock* clock_;
    int64_t timeSpanMicros_;
    int64_t nextTime_ = never;
};

}  // namespace brintel::utilities
