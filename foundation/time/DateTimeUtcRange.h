#pragma once
// A range of UTC date-times read from remote records: its texts are date-and-time texts of the
// accepted patterns, read as UTC wall times. Membership is asked in UTC only; a value of another
// kind is logged and answered false by ContainsUtc (Contains and the constructor mark their values
// UTC without converting them).
#include <string>

#include "foundation/time/BasicDateRange.h"
#include "platform/base/DateTime.h"

namespace ombrix::utilities::common {

struct DateTimeUtcForm {
    static constexpr const char* LogName = "DateTimeUtcRange";
    static constexpr bool UtcOnly = true;
    static platform::DateTime Mark(const platform::DateTime& value) {
        return platform::DateTime::SpecifyKind(value, platform::DateTimeKind::Utc);
    }
    static std::string Text(const platform::DateTime& value);
    // The Unix epoch for a text that does not read.
    static platform::DateTime Parse(const std::string& text);
};

using DateTimeUtcRange = BasicDateRange<DateTimeUtcForm>;

}  // namespace ombrix::utilities::common
