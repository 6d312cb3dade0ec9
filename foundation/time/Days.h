#pragma once
// Days of the week as flags, for schedules that run on some days only.
#include <cstdint>

namespace ombrix::utilities::common {

enum class Days : int32_t {
    None = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 4,
    Thursday = 8,
    Friday = 16,
    Saturday = 32,
    Sunday = 64,
    Weekday = 31,
    Weekend = 96,
    Any = 127,
};

class DaysExtensions {
public:
    // Only working days (Monday to Friday) are set; every day counts as both kinds, no day as none.
    static bool IsWeekday(Days days);
    // Only Saturday and Sunday are set; as above for Any and None.
    static bool IsWeekend(Days days);
};

}  // namespace ombrix::utilities::common
