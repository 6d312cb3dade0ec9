#pragma once
// Date-time helpers: weekday numbers counted from Monday, a tolerance comparison, the next
// moment of a given weekday and time of day, and Unix seconds.
#include <cstdint>

#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"

namespace ombrix::utilities::common {

class Extensions {
public:
    static int GetDayIndexWhenMondayIs0(const platform::DateTime& value);
    static int GetDayIndexWhenMondayIs1(const platform::DateTime& value);
    // |b - a| is at most epsilon, in milliseconds.
    static bool IsApproximately(const platform::DateTime& a, const platform::DateTime& b, platform::TimeSpan epsilon);
    static bool IsNotApproximately(const platform::DateTime& a, const platform::DateTime& b,
                                   platform::TimeSpan epsilon) {
        return !IsApproximately(a, b, epsilon);
    }
    // Out-of-range errors for an hour outside 0-23 or a minute or second outside 0-59.
    static platform::DateTime GetNextDayOfWeek(const platform::DateTime& value, platform::DayOfWeek dayOfWeek,
                                               int hour = 0, int minute = 0, int second = 0);
    // The next time the clock shows that weekday and time of day, strictly after `value`; a time
    // of day outside [0, 24) hours is an out-of-range error.
    static platform::DateTime GetNextDayOfWeek(const platform::DateTime& value, platform::DayOfWeek dayOfWeek,
                                               platform::TimeSpan timeOfDay);
    static int64_t ToUnixTimeSeconds(const platform::DateTime& value);
};

}  // namespace ombrix::utilities::common
