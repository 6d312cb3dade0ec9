/*
 * Decides whether a date lies in a half-open span, once or every year again. RangeContains first
 * moves the value by whole years into the start's or the end's year, then compares full dates;
 * RangeIsInRange leaves the choice of the shift to its caller. No state is kept between calls.
 */
#include "foundation/time/RangeMembership.h"

namespace ombrix::utilities::common {

namespace {

using platform::DateTime;

DateTime movedIntoYear(const DateTime& value, int year) { return value.AddYears(year - value.year()); }

// The end itself is outside, so ranges that meet at a date never both hold it, and equal start and
// end hold nothing.
bool within(const DateTime& start, const DateTime& end, const DateTime& value) { return start <= value && value < end; }

// The end falls on an earlier day of the year than the start (20 December to 10 January).
bool endsEarlierInYear(const DateTime& start, const DateTime& end) {
    return end.month() < start.month() || (end.month() == start.month() && end.day() < start.day());
}

}  // namespace

bool RangeContains(const DateTime& start, const DateTime& end, bool repeating, const DateTime& value) {
    if (!repeating) return within(start, end, value);
    if (start.year() == end.year()) return within(start, end, movedIntoYear(value, start.year()));
    if (end.month() == start.month() && end.day() > start.day()) return true;  // longer than a year
    if (endsEarlierInYear(start, end)) {
        const DateTime inEndYear = movedIntoYear(value, end.year());
        // Tests the gap instead of the range: for 20 December 2023 to 10 January 2024 the gap is
        // 10 January to 20 December 2024, so 5 January is in and 10 January is out.
        return !within(end, movedIntoYear(start, end.year()), inEndYear);
    }
    // A repeating range of more than a year of some other shape; no caller asks one.
    if (value.month() > start.month()) return within(start, end, movedIntoYear(value, start.year()));
    // For 1 March 2023 to 1 June 2024, 10 March comes here because its month equals the start's,
    // and it is tested as 10 March 2024.
    if (value.month() < end.month()) return within(start, end, movedIntoYear(value, end.year()));
    return false;
}

}  // namespace ombrix::utilities::common

#include <stdexcept>

namespace ombrix::utilities::common {

bool RangeIsInRange(const platform::DateTime& value, const platform::DateTime& start, const platform::DateTime& end,
                    int addYears) {
    const platform::DateTime moved = value.AddYears(addYears);
    return start <= moved && moved < end;
}

bool RangeLongerThanYear(const platform::DateTime& start, const platform::DateTime& end) {
    const bool leap = platform::DateTime::IsLeapYear(start.year()) || platform::DateTime::IsLeapYear(end.year());
    // Exactly one year is not longer: 1 March 2023 to 1 March 2024 is 366 days, and the leap year
    // 2024 lifts the limit to 366.
    return (end - start).totalDays() > (leap ? 366.0 : 365.0);
}

void RequireStartNotAfterEnd(const platform::DateTime& start, const platform::DateTime& end,
                             const std::string& startText, const std::string& endText) {
    if (start <= end) return;
    throw std::invalid_argument("The start date (" + startText + ") cannot be later than the end date (" + endText +
                                ").");
}

}  // namespace ombrix::utilities::common
