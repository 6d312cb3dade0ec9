/*
 * Keeps one deadline in microseconds and compares the clock with it on each request. A grant moves
 * the deadline one delay ahead, and the routine from Wait repeats the request at every step until
 * it is granted.
 */
#include "core/utilities/DelayedAccess.h"

#include <cmath>

#include "core/random/QRandom.h"

namespace brintel::utilities {

namespace {

class WaitForAccess final : public platform::IEnumerator {
public:
    explicit WaitForAccess(DelayedAccess& gate) : gate_(&gate) {}
    bool MoveNext() override {
        // Once granted, further steps must not ask again, or they would use up another grant. The
        // gate is held by plain pointer and has to outlive the routine.
        if (done_) return false;
        done_ = gate_->GetAccess();
        return !done_;
    }

private:
    DelayedAccess* gate_;
    bool done_ = false;
};

}  // namespace

DelayedAccess::DelayedAccess(double delaySeconds, AccessMoment moment, const platform::Clock& clock, QRandom* random)
    : clock_(&clock), timeSpanMicros_(static_cast<int64_t>(std::llround(delaySeconds * 1e6))) {
    // Delayed sets no deadline, so the very first request is granted at once.
    if (moment == AccessMoment::ThisMoment) {
        ResetTimer();
    } else if (moment == AccessMoment::Unsync) {
        QRandom& g = random ? *random : QRandom::main();
        const float part = g.Range(0.0f, static_cast<float>(delaySeconds));
        nextTime_ = clock_->monotonicMicros() + static_cast<int64_t>(std::llround(part * 1e6));
    }
}

void DelayedAccess::ResetTimer() { nextTime_ = clock_->monotonicMicros() + timeSpanMicros_; }

bool DelayedAccess::GetAccess() {
    if (nextTime_ != never && clock_->monotonicMicros() < nextTime_) return false;
    // The next delay counts from this grant, not from the old deadline, so late requests do not
    // pile up grants.
    ResetTimer();
    return true;
}

platform::Enumerator DelayedAccess::Wait() { return std::make_shared<WaitForAccess>(*this); }

}  // namespace brintel::utilities
