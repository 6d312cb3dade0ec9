/*
 * Turns seconds or a time span into label text in three styles: a clock that gives way to days and
 * hours from one day up, a clock that leaves out the hours below one hour, and a reward time in a
 * single unit. The unit words come from the localized texts, while the clocks are plain digits.
 */
#include "ui/timers/TimerFormatter.h"

#include <cmath>
#include <cstdlib>

#include "foundation/localization/LocalizationEditorClasses.h"

namespace ombrix::ui::timers {

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;

std::string Word(const char* key) { return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key); }

// At least two digits, the sign before them, as the game's "D2" format writes numbers.
std::string D2(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string Clock(int64_t first, int64_t second, int64_t third) {
    return D2(first) + ":" + D2(second) + ":" + D2(third);
}

}  // namespace

std::string TimerFormatter::GetFormattedTimerString(int64_t secs) {
    return GetFormattedTimerString(platform::TimeSpan::FromSeconds(static_cast<double>(secs)));
}

std::string TimerFormatter::GetFormattedTimerString(platform::TimeSpan timeSpan) {
    const int days = timeSpan.days();
    const int hours = timeSpan.hours();
    if (days < 1) return Clock(hours, timeSpan.minutes(), timeSpan.seconds());
    // From one day up, minutes and seconds are dropped: 93784 s, which is 1 day 2 h 3 min 4 s,
    // shows only the 1 and the 2 with their unit words.
    if (hours == 0) return std::to_string(days) + Word("d");
    return std::to_string(days) + Word("d") + " " + std::to_string(hours) + Word("h");
}

std::string TimerFormatter::GetFormatTimeToHourMinute(int64_t secs) {
    return GetFormatTimeToHourMinute(platform::TimeSpan::FromSeconds(static_cast<double>(secs)));
}

std::string TimerFormatter::GetFormatTimeToHourMinute(platform::TimeSpan timeSpan) {
    // The total folds whole days into the hours: 90061 s gives 25:01:01, whereas 59 s gives 00:59.
    const double totalHours = timeSpan.totalHours();
    if (totalHours >= 1.0)
        return Clock(static_cast<int64_t>(std::floor(totalHours)), timeSpan.minutes(), timeSpan.seconds());
    return D2(timeSpan.minutes()) + ":" + D2(timeSpan.seconds());
}

std::string TimerFormatter::GetFormattedTimeForReward(int64_t seconds) {
    // Takes the largest unit that divides evenly, so nothing is rounded away: 7200 becomes 2
    // hours, 5400 becomes 90 minutes and 90 stays 90 seconds. The lower bounds send 0, which
    // divides evenly by everything, to the seconds form.
    if (seconds >= kSecondsPerHour && seconds % kSecondsPerHour == 0)
        return std::to_string(seconds / kSecondsPerHour) + Word("h");
    if (seconds >= kSecondsPerMinute && seconds % kSecondsPerMinute == 0)
        return std::to_string(seconds / kSecondsPerMinute) + Word("m");
    return std::to_string(seconds) + Word("s");
}

}  // namespace ombrix::ui::timers
