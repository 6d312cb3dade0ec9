#pragma once
// The membership rule that both date ranges share. A range that repeats every year is asked
// about a value of any year: the value is moved by whole years next to the range before the
// test (a 29 February becomes 28 February in a common year).
#include <string>

#include "platform/base/DateTime.h"

namespace ombrix::utilities::common {

// Whether [start, end) (every year again when `repeating`) holds the value.
bool RangeContains(const platform::DateTime& start, const platform::DateTime& end, bool repeating,
                   const platform::DateTime& value);

}  // namespace ombrix::utilities::common

namespace ombrix::utilities::common {

// The value moved by `addYears` whole years lies in [start, end).
bool RangeIsInRange(const platform::DateTime& value, const platform::DateTime& start, const platform::DateTime& end,
                    int addYears);

// Day length test of both ranges: more than 366 days when the start's or the end's year is a leap
// year, else more than 365.
bool RangeLongerThanYear(const platform::DateTime& start, const platform::DateTime& end);

// Raises the argument error of a range whose start is later than its end; the texts name both.
void RequireStartNotAfterEnd(const platform::DateTime& start, const platform::DateTime& end,
                             const std::string& startText, const std::string& endText);

}  // namespace ombrix::utilities::common
