#pragma once
// A range of dates read from configuration texts: its texts are dates in any form the common
// parse accepts, and its values keep the kind they are given.
#include <string>

#include "foundation/time/BasicDateRange.h"
#include "platform/base/DateTime.h"

namespace ombrix::utilities::common {

struct DateForm {
    static constexpr const char* LogName = "DateRange";
    static constexpr bool UtcOnly = false;
    static platform::DateTime Mark(const platform::DateTime& value) { return value; }
    static std::string Text(const platform::DateTime& value);
    // The Unix epoch for a text that does not read.
    static platform::DateTime Parse(const std::string& text);
};

using DateRange = BasicDateRange<DateForm>;

}  // namespace ombrix::utilities::common
