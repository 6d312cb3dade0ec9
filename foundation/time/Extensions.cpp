/*
 * Numbers weekdays from Monday, compares two moments within a tolerance and finds the next
 * occurrence of a weekday and time of day. The search by hour, minute and second checks its parts,
 * then hands them as one time of day to the TimeSpan search, which does the date arithmetic.
 * Nothing here keeps state, and Unix seconds are left to DateTimeSerializer.
 */
#include "foundation/time/Extensions.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Exceptions.h"

namespace ombrix::utilities::common {

namespace {

using platform::DateTime;
using platform::TimeSpan;

constexpr int DaysPerWeek = 7;

void requireWithin(int value, int max, const char* parameter, const char* message) {
    if (value >= 0 && value <= max) return;
    throw std::out_of_range(platform::argumentOutOfRangeMessage(message, parameter, std::to_string(value)));
}

std::string timeSpanText(TimeSpan span) {
    const int64_t ticks = span.ticks();
    const bool negative = ticks < 0;
    // Dividing before negating keeps the most negative tick count from overflowing; fractions of a
    // second are dropped.
    const int64_t magnitude = negative ? -(ticks / TimeSpan::TicksPerSecond) : ticks / TimeSpan::TicksPerSecond;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%02lld:%02lld:%02lld", negative ? "-" : "",
                  static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60),
                  static_cast<long long>(magnitude % 60));
    return buffer;
}

}  // namespace

int Extensions::GetDayIndexWhenMondayIs0(const DateTime& value) {
    // The enumeration has Sunday as 0 and Monday as 1, so adding 6 modulo 7 sends Monday to 0 and
    // Sunday to 6.
    return (static_cast<int>(value.dayOfWeek()) + DaysPerWeek - 1) % DaysPerWeek;
}

int Extensions::GetDayIndexWhenMondayIs1(const DateTime& value) { return GetDayIndexWhenMondayIs0(value) + 1; }

bool Extensions::IsApproximately(const DateTime& a, const DateTime& b, TimeSpan epsilon) {
    return std::fabs((b - a).totalMilliseconds()) <= epsilon.totalMilliseconds();
}

DateTime Extensions::GetNextDayOfWeek(const DateTime& value, platform::DayOfWeek dayOfWeek, int hour, int minute,
                                      int second) {
    // Each part is tested alone: 1 hour 75 minutes adds up to 2:15, which the range test on the
    // whole would accept.
    requireWithin(hour, 23, "hour", "Value is out of range: [0, 23]");
    requireWithin(minute, 59, "minute", "Value is out of range: [0, 59]");
    requireWithin(second, 59, "second", "Value is out of range: [0, 59]");
    return GetNextDayOfWeek(value, dayOfWeek, TimeSpan(hour, minute, second));
}

DateTime Extensions::GetNextDayOfWeek(const DateTime& value, platform::DayOfWeek dayOfWeek, TimeSpan timeOfDay) {
    if (timeOfDay < TimeSpan() || timeOfDay >= TimeSpan(TimeSpan::TicksPerDay)) {
        throw std::out_of_range(platform::argumentOutOfRangeMessage("Value is out of range: [0, 24) hours", "timeOfDay",
                                                                    timeSpanText(timeOfDay)));
    }
    const int current = static_cast<int>(value.dayOfWeek());
    const int requested = static_cast<int>(dayOfWeek);
    if (current == requested) {
        // An equal time of day counts as past: Monday 10:00 asked for at Monday 10:00 gives the
        // Monday seven days on.
        const int weeks = timeOfDay > value.timeOfDay() ? 0 : 1;
        return value.date().AddDays(weeks * DaysPerWeek).Add(timeOfDay);
    }
    // Adding 7 keeps the remainder from going negative: Friday (5) to Monday (1) is (1 - 5 + 7) %
    // 7 = 3 days.
    const int daysAhead = (requested - current + DaysPerWeek) % DaysPerWeek;
    return value.date().AddDays(daysAhead).Add(timeOfDay);
}

int64_t Extensions::ToUnixTimeSeconds(const DateTime& value) {
    return DateTimeSerializer::Timestamp::ToUnixTimeSeconds(value);
}

}  // namespace ombrix::utilities::common
