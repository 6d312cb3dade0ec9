#pragma once
// The game clock for tests of dated features: it reads whatever UTC instant the test set, and
// moves only when the test moves it.
#include <cstdint>

#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"

namespace velmora_test {

class SettableUtcClock final : public ombrix::utilities::common::IDateTimeNowProvider {
public:
    explicit SettableUtcClock(platform::DateTime present) : present(present) {}

    platform::DateTime present;

    int64_t utcNowTimestamp() const override {
        return (present.ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
    }
    platform::DateTime utcNow() const override { return present; }
    platform::DateTime now() const override { return present; }
    platform::DateTime today() const override { return present.date(); }
    bool isUsingNetworkTime() const override { return false; }
};

}  // namespace velmora_test
