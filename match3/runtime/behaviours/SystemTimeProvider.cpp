/*
 * Local time is the universal reading shifted by the device zone's offset at that same instant, so
 * both come from one clock read and keep their microseconds.
 */
#include "match3/runtime/behaviours/SystemTimeProvider.h"

#include <ctime>

namespace ombrix::gameplay::match3 {

UtcTime SystemTimeProvider::UTCNow() const { return UtcTime(std::chrono::microseconds(clock_.wallMicros())); }

LocalTime SystemTimeProvider::Now() const {
    const UtcTime utc = UTCNow();
    const std::time_t seconds = static_cast<std::time_t>(utc.time_since_epoch().count() / 1'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalTime(utc.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace ombrix::gameplay::match3
