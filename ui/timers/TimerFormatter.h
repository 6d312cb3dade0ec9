#pragma once
// The duration texts of every timer and reward label. Unit words come from the localized texts
// under the keys "d", "h", "m" and "s" (the key itself where a language has no text).
#include <cstdint>
#include <string>

#include "platform/base/TimeSpan.h"

namespace ombrix::ui::timers {

class TimerFormatter {
public:
    // Under a day "03:05:09"; from a day on only days and hours: "2d", or "2d 5h".
    static std::string GetFormattedTimerString(int64_t secs);
    static std::string GetFormattedTimerString(platform::TimeSpan timeSpan);
    // From an hour on "30:00:00" with the whole hours, which may pass 23; under an hour "14:59".
    static std::string GetFormatTimeToHourMinute(int64_t secs);
    static std::string GetFormatTimeToHourMinute(platform::TimeSpan timeSpan);
    // The largest whole unit that divides the time: "2h", "90m", "45s".
    static std::string GetFormattedTimeForReward(int64_t seconds);
};

}  // namespace ombrix::ui::timers
