#include "platform/base/DeviceTimeZone.h"

#include <algorithm>
#include <ctime>

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"

namespace platform {

namespace {

int64_t clampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

}  // namespace

TimeSpan DeviceTimeZone::UtcOffsetAt(int64_t utcTicks) {
    const int64_t unixSeconds = (clampTicks(utcTicks) - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

TimeSpan DeviceTimeZone::CurrentUtcOffset() {
    const int64_t micros = ambientClock().wallMicros();
    return UtcOffsetAt(DateTime::UnixEpochTicks + micros * 10);
}

int64_t DeviceTimeZone::UtcToLocalTicks(int64_t utcTicks) {
    return clampTicks(utcTicks + UtcOffsetAt(utcTicks).ticks());
}

int64_t DeviceTimeZone::LocalToUtcTicks(int64_t localTicks) {
    // The offsets in force a day before and a day after bound any clock change near the wall
    // time; a candidate is right when the zone really shows that offset at its instant.
    const int64_t before = UtcOffsetAt(localTicks - TimeSpan::TicksPerDay).ticks();
    const int64_t after = UtcOffsetAt(localTicks + TimeSpan::TicksPerDay).ticks();
    const bool beforeHolds = UtcOffsetAt(localTicks - before).ticks() == before;
    const bool afterHolds = UtcOffsetAt(localTicks - after).ticks() == after;
    int64_t offset = before;  // a skipped wall time keeps the offset from before the change
    if (beforeHolds && afterHolds) {
        offset = std::min(before, after);  // a repeated wall time is read as standard time
    } else if (afterHolds) {
        offset = after;
    }
    return clampTicks(localTicks - offset);
}

}  // namespace platform
