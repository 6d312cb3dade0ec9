#include "foundation/time/DateTimeSerializer.h"

#include <charconv>
#include <optional>

#include "foundation/time/InvariantDateFormat.h"
#include "platform/base/Exceptions.h"

namespace ombrix::utilities::common {

namespace {

using platform::DateTime;
using platform::DateTimeKind;

// The older stored form keeps minutes only.
constexpr std::string_view LegacyFormat = "dd/MM/yyyy HH:mm";

bool isDateBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A whole-number text as the engine's integer parse reads it: blanks around it and a sign.
std::optional<int64_t> parseInteger(std::string_view text) {
    while (!text.empty() && isDateBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isDateBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<DateTime> fromUnixSeconds(int64_t seconds, bool toLocal) {
    if (seconds < platform::DateTimeOffset::MinUnixSeconds || seconds > platform::DateTimeOffset::MaxUnixSeconds)
        return std::nullopt;
    const auto offset = platform::DateTimeOffset::FromUnixTimeSeconds(seconds);
    return toLocal ? offset.localDateTime() : offset.utcDateTime();
}

std::optional<DateTime> parseAnyFormat(std::string_view text) {
    for (const auto format : DateTimeSerializer::Formats) {
        if (auto value = InvariantDateFormat::ParseExact(text, format)) return value;
    }
    return std::nullopt;
}

DateTime marked(const DateTime& value, bool local) {
    return DateTime::SpecifyKind(value, local ? DateTimeKind::Local : DateTimeKind::Unspecified);
}

DateTime notRecognised(std::string_view text) {
    throw platform::FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace

bool DateTimeSerializer::TryParseFromDateTimeString(std::string_view text, DateTime& result, bool assumeLocal) {
    if (auto date = InvariantDateFormat::ParseExact(text, DefaultDateFormat)) {
        result = marked(*date, assumeLocal);
        return true;
    }
    if (auto roundTrip = InvariantDateFormat::ParseRoundTrip(text)) {
        result = *roundTrip;
        return true;
    }
    if (auto value = parseAnyFormat(text)) {
        result = marked(*value, assumeLocal);
        return true;
    }
    if (auto seconds = parseInteger(text)) {
        if (auto value = fromUnixSeconds(*seconds, assumeLocal)) {
            result = *value;
            return true;
        }
    }
    return false;
}

int64_t DateTimeSerializer::Timestamp::ToUnixTimeSeconds(const DateTime& value) {
    return platform::DateTimeOffset(value).ToUnixTimeSeconds();
}

platform::DateTimeOffset DateTimeSerializer::Timestamp::FromUnixTimeSeconds(int64_t seconds) {
    return platform::DateTimeOffset::FromUnixTimeSeconds(seconds);
}

DateTime DateTimeSerializer::Timestamp::FromUnixTimeSecondsUtc(int64_t seconds) {
    return FromUnixTimeSeconds(seconds).utcDateTime();
}

DateTime DateTimeSerializer::Timestamp::FromUnixTimeSecondsLocal(int64_t seconds) {
    return FromUnixTimeSeconds(seconds).localDateTime();
}

std::string DateTimeSerializer::Date::ToDateString(const DateTime& value) {
    return InvariantDateFormat::Format(value, DefaultDateFormat);
}

std::string DateTimeSerializer::Date::ToDateString(const DateTime& value, std::string_view format) {
    return InvariantDateFormat::Format(value, format);
}

DateTime DateTimeSerializer::Date::FromDateString(std::string_view text, const DateTime& defaultValue) {
    DateTime parsed;
    if (!TryParseFromDateTimeString(text, parsed, true)) return marked(defaultValue, true);
    return marked(parsed.date(), true);
}

DateTime DateTimeSerializer::Date::FromDateString(std::string_view text, const DateTime& defaultValue,
                                                  std::string_view format) {
    const auto parsed = InvariantDateFormat::ParseExact(text, format);
    return marked(parsed ? *parsed : defaultValue, true);
}

std::string DateTimeSerializer::DateAndTime::ToString(const DateTime& value) {
    return InvariantDateFormat::Format(value, Formats[0]);
}

DateTime DateTimeSerializer::DateAndTime::ParseDateTimeLocal(std::string_view text) {
    const auto parsed = parseAnyFormat(text);
    return parsed ? marked(*parsed, true) : notRecognised(text);
}

DateTime DateTimeSerializer::DateAndTime::ParseDateTimeUtc(std::string_view text) {
    const auto parsed = parseAnyFormat(text);
    return parsed ? DateTime::SpecifyKind(*parsed, DateTimeKind::Utc) : notRecognised(text);
}

DateTime DateTimeSerializer::DateAndTime::ParseDateTimeLocal(std::string_view text, const DateTime& defaultValue) {
    const auto parsed = parseAnyFormat(text);
    return marked(parsed ? *parsed : defaultValue, true);
}

DateTime DateTimeSerializer::DateAndTime::ParseDateTimeUtc(std::string_view text, const DateTime& defaultValue) {
    const auto parsed = parseAnyFormat(text);
    return DateTime::SpecifyKind(parsed ? *parsed : defaultValue, DateTimeKind::Utc);
}

bool DateTimeSerializer::Legacy::TryParseTimestampOrDateTime(std::string_view text, DateTime& result,
                                                             bool assumeLocal) {
    if (auto seconds = parseInteger(text)) {
        const auto value = fromUnixSeconds(*seconds, assumeLocal);
        result = value ? *value : DateTime::MinValue();
        return value.has_value();
    }
    if (TryParseFromDateTimeString(text, result, false)) return true;
    result = DateTime::MinValue();
    return false;
}

DateTime DateTimeSerializer::Legacy::ParseTimestampOrDateTime(std::string_view text, const DateTime& defaultValue,
                                                              bool assumeLocal) {
    DateTime parsed;
    const DateTime value = TryParseTimestampOrDateTime(text, parsed, assumeLocal) ? parsed : defaultValue;
    return DateTime::SpecifyKind(value, assumeLocal ? DateTimeKind::Local : DateTimeKind::Utc);
}

DateTime DateTimeSerializer::Legacy::ParseTimestampOrDateTime(std::string_view text, const DateTime& defaultValue,
                                                              std::string_view format, bool assumeLocal) {
    const DateTimeKind kind = assumeLocal ? DateTimeKind::Local : DateTimeKind::Utc;
    if (auto seconds = parseInteger(text)) {
        const auto value = fromUnixSeconds(*seconds, assumeLocal);
        return DateTime::SpecifyKind(value ? *value : defaultValue, kind);
    }
    const auto parsed =
        format.empty() ? InvariantDateFormat::ParseRoundTrip(text) : InvariantDateFormat::ParseExact(text, format);
    return DateTime::SpecifyKind(parsed ? *parsed : defaultValue, kind);
}

std::string DateTimeSerializer::Legacy::SerializeDateTime(const DateTime& value) {
    return InvariantDateFormat::Format(value, LegacyFormat);
}

std::string DateTimeSerializer::Legacy::ConvertToTimestamp(std::string_view text, const DateTime& defaultValue) {
    DateTime parsed;
    const DateTime value = TryParseFromDateTimeString(text, parsed, false) ? parsed : defaultValue;
    return std::to_string(Timestamp::ToUnixTimeSeconds(value));
}

}  // namespace ombrix::utilities::common
