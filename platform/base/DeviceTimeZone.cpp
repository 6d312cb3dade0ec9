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
    // The first guess reads the offset at the wall time taken as UTC; the second corrects it by
    // the offset at the instant that guess names.
    const int64_t guess = localTicks - UtcOffsetAt(localTicks).ticks();
    return clampTicks(localTicks - UtcOffsetAt(guess).ticks());
}

}  // namespace platform
