#pragma once
// Writing and exact reading of dates by a custom pattern, always in the invariant culture:
// digits are ASCII, the separators are the pattern's own characters, and no locale of the
// machine is ever asked, so "01/03/2024" is the first of March on every device.
//
// Pattern letters: d, dd (day), M, MM (month), yy, yyyy (year), H, HH (hour 0-23), m, mm
// (minute), s, ss (second); text in single quotes and every other character stand for
// themselves. A one-letter field reads one or two digits, a two-letter field exactly two,
// yyyy exactly four; the whole text must be used up.
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"

namespace ombrix::utilities::common {

class InvariantDateFormat {
public:
    static std::string Format(const platform::DateTime& value, std::string_view pattern);
    // The date and time the text names, unmarked; none when it does not fit the pattern or names
    // no real date.
    static std::optional<platform::DateTime> ParseExact(std::string_view text, std::string_view pattern);
    // The round-trip form of any zone: "yyyy-MM-ddTHH:mm:ss", optional fraction of up to seven
    // digits, then optionally "Z" or an offset "+HH:mm" / "-HH:mm". A text with a zone is
    // converted to device time and marked local; one without stays unmarked.
    static std::optional<platform::DateTime> ParseRoundTrip(std::string_view text);
};

}  // namespace ombrix::utilities::common
