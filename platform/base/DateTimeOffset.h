#pragma once
// A wall date and time with its offset from UTC: the form in which Unix seconds are read and
// written. Unix seconds are whole seconds, rounded down (toward the past) like the engine's.
#include <cstdint>
#include <stdexcept>

#include "platform/base/DateTime.h"

namespace platform {

class DateTimeOffset {
public:
    // The smallest and largest Unix seconds a DateTime holds (0001-01-01 and 9999-12-31 23:59:59).
    static constexpr int64_t MinUnixSeconds = -62'135'596'800;
    static constexpr int64_t MaxUnixSeconds = 253'402'300'799;

    DateTimeOffset(DateTime wall, TimeSpan offset)
        : wall_(DateTime::SpecifyKind(wall, DateTimeKind::Unspecified)), offset_(offset) {}
    // A UTC value gets offset 0; a local or unspecified one the device's offset at that moment.
    explicit DateTimeOffset(DateTime value)
        : DateTimeOffset(value, value.kind() == DateTimeKind::Utc ? TimeSpan() : localOffset(value)) {}

    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds) {
        if (seconds < MinUnixSeconds || seconds > MaxUnixSeconds)
            throw std::out_of_range("Valid values are between -62135596800 and 253402300799, inclusive.");
        return DateTimeOffset(DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond), TimeSpan());
    }

    DateTime dateTime() const { return wall_; }
    TimeSpan offset() const { return offset_; }
    DateTime utcDateTime() const {
        return DateTime::SpecifyKind(DateTime(wall_.ticks() - offset_.ticks()), DateTimeKind::Utc);
    }
    DateTime localDateTime() const { return utcDateTime().ToLocalTime(); }
    int64_t ToUnixTimeSeconds() const {
        // Ticks count from year 1, so truncating them rounds down for every representable date.
        return utcDateTime().ticks() / TimeSpan::TicksPerSecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    }

private:
    static TimeSpan localOffset(DateTime value);

    DateTime wall_;
    TimeSpan offset_;
};

inline TimeSpan DateTimeOffset::localOffset(DateTime value) {
    const DateTime utc = DateTime::SpecifyKind(value, DateTimeKind::Local).ToUniversalTime();
    return TimeSpan(value.ticks() - utc.ticks());
}

}  // namespace platform
