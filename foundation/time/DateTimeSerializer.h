#pragma once
// The text forms in which dates travel through configuration records and save data, and their
// conversions to and from Unix seconds. Every text is written and read in the invariant culture
// (see InvariantDateFormat): a device set to a month-first or a German locale reads the same
// dates as every other.
//
// The common parse (TryParseFromDateTimeString), first success wins:
//   1. exactly "yyyy-MM-dd";
//   2. the invariant round-trip form ("2024-03-01T10:30:00Z"), which no day-first text can
//      match, so such texts always reach step 3;
//   3. exactly one of the twelve Formats;
//   4. a 64-bit integer: Unix seconds.
// Steps 1 and 3 mark the result local when the local assumption is asked for, else leave it
// unmarked; step 4 gives local or UTC time accordingly.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"
#include "platform/base/DateTimeOffset.h"

namespace ombrix::utilities::common {

class DateTimeSerializer {
public:
    static constexpr std::string_view DefaultDateFormat = "yyyy-MM-dd";
    // The accepted date-and-time patterns. Order matters: the first is the date-and-time text
    // form, the fourth the older stored form.
    static constexpr std::array<std::string_view, 12> Formats = {
        "dd/MM/yyyy HH:mm:ss", "dd-MM-yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",
        "dd-MM-yyyy HH:mm",    "dd.MM.yyyy HH:mm",    "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss",
        "yyyy.MM.dd HH:mm:ss", "yyyy/MM/dd HH:mm",    "yyyy-MM-dd HH:mm",    "yyyy.MM.dd HH:mm"};

    static bool TryParseFromDateTimeString(std::string_view text, platform::DateTime& result, bool assumeLocal);

    class Timestamp {
    public:
        static int64_t ToUnixTimeSeconds(const platform::DateTime& value);
        static int64_t ToUnixTimeSeconds(const platform::DateTimeOffset& value) { return value.ToUnixTimeSeconds(); }
        // Seconds outside the date range are an out-of-range error.
        static platform::DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
        static platform::DateTime FromUnixTimeSecondsUtc(int64_t seconds);
        static platform::DateTime FromUnixTimeSecondsLocal(int64_t seconds);
    };

    class Date {
    public:
        static std::string ToDateString(const platform::DateTime& value);
        static std::string ToDateString(const platform::DateTime& value, std::string_view format);
        static platform::DateTime FromDateString(std::string_view text, const platform::DateTime& defaultValue);
        static platform::DateTime FromDateString(std::string_view text, const platform::DateTime& defaultValue,
                                                 std::string_view format);
    };

    class DateAndTime {
    public:
        static std::string ToString(const platform::DateTime& value);
        // Raise a FormatException for a text that matches none of the Formats.
        static platform::DateTime ParseDateTimeLocal(std::string_view text);
        static platform::DateTime ParseDateTimeUtc(std::string_view text);
        static platform::DateTime ParseDateTimeLocal(std::string_view text, const platform::DateTime& defaultValue);
        static platform::DateTime ParseDateTimeUtc(std::string_view text, const platform::DateTime& defaultValue);
    };

    class Legacy {
    public:
        static platform::DateTime ParseDate(std::string_view text) { return DateAndTime::ParseDateTimeLocal(text); }
        // An integer too large for the date range is no date: the answer is false.
        static bool TryParseTimestampOrDateTime(std::string_view text, platform::DateTime& result,
                                                bool assumeLocal = false);
        static platform::DateTime ParseTimestampOrDateTime(std::string_view text,
                                                           const platform::DateTime& defaultValue,
                                                           bool assumeLocal = false);
        // An empty format reads the round-trip form; any other is read exactly.
        static platform::DateTime ParseTimestampOrDateTime(std::string_view text,
                                                           const platform::DateTime& defaultValue,
                                                           std::string_view format, bool assumeLocal = false);
        // A literal format must not turn into the flag of the overload above.
        static platform::DateTime ParseTimestampOrDateTime(std::string_view text,
                                                           const platform::DateTime& defaultValue, const char* format,
                                                           bool assumeLocal = false) {
            return ParseTimestampOrDateTime(text, defaultValue, std::string_view(format), assumeLocal);
        }
        static std::string SerializeDateTime(const platform::DateTime& value);
        static std::string ConvertToTimestamp(std::string_view text, const platform::DateTime& defaultValue);
    };
};

}  // namespace ombrix::utilities::common
