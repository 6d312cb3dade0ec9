#pragma once
// The device's time zone, read from the C library (the TZ environment variable or the system
// zone), so a test sets TZ and calls tzset() to play in another zone. Only the offset from UTC
// is read: names and the locale are never consulted, so nothing here depends on the machine's
// language settings. Results saturate at the ends of the date range instead of failing.
#include <cstdint>

#include "platform/base/TimeSpan.h"

namespace platform {

class DeviceTimeZone {
public:
    // The offset of local time from UTC at the instant `utcTicks` (DateTime ticks, UTC).
    static TimeSpan UtcOffsetAt(int64_t utcTicks);
    // The offset now, by the ambient clock's wall reading.
    static TimeSpan CurrentUtcOffset();
    static int64_t UtcToLocalTicks(int64_t utcTicks);
    // A local wall time to UTC: the offset is the one in force at the resulting instant. A wall
    // time skipped by a clock change takes the offset from before it; one that comes twice is
    // read as standard time (the smaller offset).
    static int64_t LocalToUtcTicks(int64_t localTicks);
};

}  // namespace platform
