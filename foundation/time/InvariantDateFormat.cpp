/*
 * Writes and reads dates by walking a pattern from left to right, one run of equal letters, one
 * quoted literal or one plain character at a time. Both directions share a Fields record and the
 * mapping from pattern letter to field, so a letter added there reaches both. Reading moves a
 * second position through the text and gives up at the first mismatch; the collected fields become
 * a date only once the whole text is used and the values pass the calendar check. The round-trip
 * reader uses the exact reader for its fixed part and handles fraction and zone by hand.
 */
#include "foundation/time/InvariantDateFormat.h"

#include <cstdio>

namespace ombrix::utilities::common {

namespace {

// The defaults stand for whatever a pattern leaves out: text read with "HH:mm" alone lands on 1
// January of year 1.
struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads between `minDigits` and `maxDigits` digits at `pos`.
bool readNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& out) {
    // On failure `pos` may already have moved, so callers must give up rather than try another
    // reading from there. The small `maxDigits` also keeps the value from overflowing.
    int value = 0;
    int count = 0;
    while (count < maxDigits && pos < text.size() && isDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits) return false;
    out = value;
    return true;
}

// `pos` must lie inside the pattern; the result is then at least 1, which keeps the callers' loops
// moving.
size_t runLength(std::string_view pattern, size_t pos) {
    size_t end = pos;
    while (end < pattern.size() && pattern[end] == pattern[pos]) ++end;
    return end - pos;
}

// The width is a minimum, not a cut: 7 at width 2 gives "07", and 12 at width 1 still gives "12".
void appendPadded(std::string& out, int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    out += buffer;
}

// The field a pattern letter stands for, or null for a literal.
int* fieldOf(Fields& fields, char letter) {
    switch (letter) {
        case 'd': return &fields.day;
        case 'M': return &fields.month;
        case 'y': return &fields.year;
        case 'H': return &fields.hour;
        case 'm': return &fields.minute;
        case 's': return &fields.second;
        default: return nullptr;
    }
}

std::optional<platform::DateTime> toDateTime(const Fields& f) {
    // Digits alone can name 31 February or hour 25, so the values are tested before a date is
    // built from them.
    if (!platform::DateTime::IsValid(f.year, f.month, f.day, f.hour, f.minute, f.second)) return std::nullopt;
    return platform::DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// A two-digit year is read the engine's way: 00-29 in this century, 30-99 in the last.
constexpr int TwoDigitYearMax = 2029;

int fullYear(int twoDigits) {
    // The century is 2000, so 29 gives 2029 and stays, while 30 gives 2030, past the limit, and
    // becomes 1930.
    const int century = TwoDigitYearMax / 100 * 100;
    const int year = century + twoDigits;
    return year > TwoDigitYearMax ? year - 100 : year;
}

}  // namespace

std::string InvariantDateFormat::Format(const platform::DateTime& value, std::string_view pattern) {
    Fields fields{value.year(), value.month(), value.day(), value.hour(), value.minute(), value.second()};
    std::string out;
    for (size_t pos = 0; pos < pattern.size();) {
        const char letter = pattern[pos];
        if (letter == '\'') {
            const size_t close = pattern.find('\'', pos + 1);
            // A quote that is never closed takes the rest of the pattern as literal text; `pos`
            // then passes the end and the loop stops.
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(pos + 1, end - pos - 1));
            pos = end + 1;
            continue;
        }
        int* field = fieldOf(fields, letter);
        const size_t length = field ? runLength(pattern, pos) : 1;
        if (!field) {
            out += letter;
        } else if (letter == 'y') {
            // For 2005, "yy" writes "05" and "y" writes "5"; three or more letters write four
            // digits.
            appendPadded(out, length <= 2 ? *field % 100 : *field, length <= 2 ? static_cast<int>(length) : 4);
        } else {
            appendPadded(out, *field, length >= 2 ? 2 : 1);
        }
        pos += length;
    }
    return out;
}

std::optional<platform::DateTime> InvariantDateFormat::ParseExact(std::string_view text, std::string_view pattern) {
    Fields fields;
    size_t at = 0;
    for (size_t pos = 0; pos < pattern.size();) {
        const char letter = pattern[pos];
        if (letter == '\'') {
            const size_t close = pattern.find('\'', pos + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            const std::string_view literal = pattern.substr(pos + 1, end - pos - 1);
            // Each advance of `at` follows a match, so it stays within the text and substr cannot
            // throw. A text that is too short gives a shorter piece, which compares unequal.
            if (text.substr(at, literal.size()) != literal) return std::nullopt;
            at += literal.size();
            pos = end + 1;
            continue;
        }
        int* field = fieldOf(fields, letter);
        if (!field) {
            if (at >= text.size() || text[at] != letter) return std::nullopt;
            ++at;
            ++pos;
            continue;
        }
        const size_t length = runLength(pattern, pos);
        if (letter == 'y') {
            const int digits = length <= 2 ? 2 : 4;
            if (!readNumber(text, at, digits, digits, *field)) return std::nullopt;
            if (length <= 2) *field = fullYear(*field);
        } else {
            const int digits = length >= 2 ? 2 : 1;
            // A one-letter field takes a second digit whenever there is one: "d" reads "12" as 12,
            // and "7/" as 7 with the slash left for the pattern.
            if (!readNumber(text, at, digits, 2, *field)) return std::nullopt;
        }
        pos += length;
    }
    if (at != text.size()) return std::nullopt;
    return toDateTime(fields);
}

std::optional<platform::DateTime> InvariantDateFormat::ParseRoundTrip(std::string_view text) {
    // The length of "2024-03-01T10:20:30", the part that must be present.
    constexpr size_t BodyLength = 19;
    if (text.size() < BodyLength) return std::nullopt;
    auto wall = ParseExact(text.substr(0, BodyLength), "yyyy-MM-dd'T'HH:mm:ss");
    if (!wall) return std::nullopt;
    size_t at = BodyLength;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        int64_t scale = platform::TimeSpan::TicksPerSecond;
        while (at < text.size() && isDigit(text[at]) && digits < 7) {
            // Each digit is worth a tenth of the one before. With 10,000,000 ticks to the second,
            // ".25" adds 2,000,000 and 500,000. An eighth digit is left unread and then fails as a
            // zone.
            scale /= 10;
            fraction += (text[at] - '0') * scale;
            ++at;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
    }
    platform::DateTime value = wall->AddTicks(fraction);
    if (at == text.size()) return value;
    int64_t offsetTicks = 0;
    if (text[at] == 'Z' && at + 1 == text.size()) {
        offsetTicks = 0;
    } else if ((text[at] == '+' || text[at] == '-') && text.size() - at == 6 && text[at + 3] == ':') {
        size_t pos = at + 1;
        int hours = 0;
        int minutes = 0;
        if (!readNumber(text, pos, 2, 2, hours)) return std::nullopt;
        ++pos;
        if (!readNumber(text, pos, 2, 2, minutes) || hours > 14 || minutes > 59) return std::nullopt;
        offsetTicks = (hours * platform::TimeSpan::TicksPerHour + minutes * platform::TimeSpan::TicksPerMinute) *
                      (text[at] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    // Local time is UTC plus the offset, so the offset is taken away: 00:30 on 1 March 2024 at
    // +02:00 is 22:30 UTC on 29 February. Near either end of the calendar this can leave the valid
    // range, hence the test before a date is made.
    const int64_t utcTicks = value.ticks() - offsetTicks;
    if (utcTicks < 0 || utcTicks > platform::DateTime::MaxTicks) return std::nullopt;
    return platform::DateTime(utcTicks, platform::DateTimeKind::Utc).ToLocalTime();
}

}  // namespace ombrix::utilities::common
