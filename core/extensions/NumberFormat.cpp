#include "core/extensions/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace brintel::extensions {

namespace {

[[noreturn]] void badFormat() { throw std::invalid_argument("Input string was not in a correct format."); }

// Significant digits a custom code starts from: .NET first cuts a floating value to these (as
// .NET Framework did) and only then rounds to the code's places, half away from zero. So
// 1.005 with "0.00" gives 1.01 although its stored value lies just below 1.005.
constexpr int doubleCustomDigits = 15;
constexpr int singleCustomDigits = 7;
// The general form of the shortest digits stays fixed-point up to this many integer digits.
constexpr int doubleGeneralDigits = 15;
constexpr int singleGeneralDigits = 7;
constexpr int defaultDecimals = 2;  // invariant NumberDecimalDigits, PercentDecimalDigits...
constexpr int defaultExponentDecimals = 6;
constexpr int maxExponentDigits = 10;
constexpr std::string_view currencySymbol = "\xC2\xA4";  // ¤
constexpr std::string_view perMille = "\xE2\x80\xB0";    // ‰

// A value as decimal digits: value = 0.d1d2d3... x 10^scale. No leading or trailing zeros;
// zero has no digits. A floating zero may still be negative.
struct Digits {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;

    bool zero() const { return digits.empty(); }
    char at(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
    }
};

void normalise(Digits& n) {
    const size_t first = n.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        n.digits.clear();
    } else {
        n.digits.erase(0, first);
        n.scale -= static_cast<int>(first);
        n.digits.erase(n.digits.find_last_not_of('0') + 1);
    }
    if (n.zero()) {
        n.scale = 0;
        if (!n.floating) n.negative = false;
    }
}

Digits fromInteger(const FormatArgument& value) {
    Digits n;
    uint64_t magnitude = value.unsignedValue();
    if (value.kind() == FormatArgument::Kind::Signed) {
        const int64_t v = value.signedValue();
        n.negative = v < 0;
        magnitude = n.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    n.digits.assign(buffer, end);
    n.scale = static_cast<int>(n.digits.size());
    normalise(n);
    return n;
}

// The digits of a written magnitude ("12.5", "1.25"), the point placed `scale` digits after
// their start.
Digits readDigits(std::string_view written, int scale, bool negative) {
    Digits n;
    n.negative = negative;
    n.floating = true;
    n.scale = scale;
    for (const char c : written)
        if (c != '.') n.digits += c;
    normalise(n);
    return n;
}

// Reads "d.ddde+x" (fmt's or to_chars' scientific form of a magnitude).
Digits fromScientific(std::string_view text, bool negative) {
    const size_t e = text.find_first_of("eE");
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    return readDigits(text.substr(0, e), power + 1, negative);
}

// Reads "iii.fff" (fmt's fixed form of a magnitude).
Digits fromFixed(std::string_view text, bool negative) {
    const size_t point = text.find('.');
    return readDigits(text, static_cast<int>(point == std::string_view::npos ? text.size() : point), negative);
}

// The exact value correctly rounded to `decimals` places, ties to the even digit: .NET Core's
// rule for codes whose precision counts decimals ("F", "N", "P", "C").
Digits exactFixed(double value, int decimals) {
    return fromFixed(fmt::format("{:.{}f}", std::fabs(value), decimals), std::signbit(value));
}

// The exact value correctly rounded to `count` significant digits, ties to even ("E", "G<n>").
Digits exactSignificant(double value, int count) {
    return fromScientific(fmt::format("{:.{}e}", std::fabs(value), count - 1), std::signbit(value));
}

// The fewest digits that read back as the same value ("G", "R" and the empty code).
Digits shortest(const FormatArgument& value) {
    char buffer[64];
    const double magnitude = std::fabs(value.floatingValue());
    const auto end = value.kind() == FormatArgument::Kind::Single
                         ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                                         std::chars_format::scientific)
                               .ptr
                         : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    return fromScientific(std::string_view(buffer, static_cast<size_t>(end - buffer)),
                          std::signbit(value.floatingValue()));
}

// Keeps `count` digits, rounding half away from zero on the digits at hand: .NET's rule for
// integers and for custom codes.
void roundHalfAway(Digits& n, int count) {
    if (count < 0) {
        n.digits.clear();
    } else if (count < static_cast<int>(n.digits.size())) {
        const bool up = n.digits[static_cast<size_t>(count)] >= '5';
        n.digits.resize(static_cast<size_t>(count));
        if (up) {
            int i = count - 1;
            while (i >= 0 && n.digits[static_cast<size_t>(i)] == '9') --i;
            if (i < 0) {
                n.digits = "1";
                ++n.scale;
            } else {
                ++n.digits[static_cast<size_t>(i)];
                n.digits.resize(static_cast<size_t>(i) + 1);
            }
        }
    }
    normalise(n);
}

void group(std::string& integer) {
    for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) integer.insert(static_cast<size_t>(at), ",");
}

std::string fixedText(const Digits& n, int decimals, bool grouped) {
    std::string text;
    if (n.scale <= 0) text = "0";
    for (int i = 0; i < n.scale; ++i) text += n.at(i);
    if (grouped) group(text);
    if (decimals <= 0) return text;
    text += '.';
    for (int k = 0; k < decimals; ++k) text += n.at(n.scale + k);
    return text;
}

std::string exponentText(int exponent, char letter, int minDigits, bool plus) {
    std::string text(1, letter);
    if (exponent < 0) {
        text += '-';
    } else if (plus) {
        text += '+';
    }
    const std::string digits = std::to_string(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
    text.append(static_cast<size_t>(std::max(0, minDigits - static_cast<int>(digits.size()))), '0');
    return text + digits;
}

int exponentOf(const Digits& n) { return n.zero() ? 0 : n.scale - 1; }

// "E": one digit, `decimals` more after the point, a signed exponent of at least three digits.
std::string scientificText(const Digits& n, int decimals, char letter) {
    std::string text(1, n.zero() ? '0' : n.digits[0]);
    if (decimals > 0) {
        text += '.';
        for (int k = 1; k <= decimals; ++k) text += n.at(k);
    }
    return text + exponentText(exponentOf(n), letter, 3, true);
}

// "G": fixed-point while the integer digits fit in `maxDigits` and the value is not below
// 0.0001, otherwise scientific with an exponent of at least two digits; no trailing zeros.
std::string generalText(const Digits& n, int maxDigits, char letter) {
    const int count = static_cast<int>(n.digits.size());
    if (n.scale > maxDigits || n.scale < -3) {
        std::string text(1, n.zero() ? '0' : n.digits[0]);
        if (count > 1) text += "." + n.digits.substr(1);
        return text + exponentText(exponentOf(n), letter, 2, true);
    }
    return fixedText(n, std::max(0, count - n.scale), false);
}

// At least `width` digits: zeros in front of shorter ones ("D5", "X4").
std::string zeroPadded(std::string digits, int width) {
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

std::string hexText(const FormatArgument& value, int precision, bool upper) {
    uint64_t bits = value.kind() == FormatArgument::Kind::Signed ? static_cast<uint64_t>(value.signedValue())
                                                                 : value.unsignedValue();
    // A negative number is written in its own width's two's complement: -1 as an int is FFFFFFFF.
    if (value.bytes() < 8) bits &= (uint64_t{1} << (value.bytes() * 8)) - 1;
    return zeroPadded(upper ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits), precision);
}

std::string sign(const Digits& n) { return n.negative ? "-" : ""; }

std::string standardText(const FormatArgument& value, char code, int precision) {
    const bool integral = value.integral();
    const double v = value.floatingValue();
    const bool single = value.kind() == FormatArgument::Kind::Single;
    const char upper = static_cast<char>(code & ~0x20);
    const int decimals = precision < 0 ? defaultDecimals : precision;
    switch (upper) {
        case 'D': {
            if (!integral) badFormat();
            const Digits n = fromInteger(value);
            return sign(n) + zeroPadded(fixedText(n, 0, false), precision);
        }
        case 'X':
            if (!integral) badFormat();
            return hexText(value, precision, code == 'X');
        case 'F':
        case 'N': {
            const Digits n = integral ? fromInteger(value) : exactFixed(v, decimals);
            return sign(n) + fixedText(n, decimals, upper == 'N');
        }
        case 'P': {
            Digits n = integral ? fromInteger(value) : exactFixed(v, decimals + 2);
            if (!n.zero()) n.scale += 2;
            return sign(n) + fixedText(n, decimals, true) + " %";
        }
        case 'C': {
            const Digits n = integral ? fromInteger(value) : exactFixed(v, decimals);
            const std::string amount = std::string(currencySymbol) + fixedText(n, decimals, true);
            return n.negative ? "(" + amount + ")" : amount;
        }
        case 'E': {
            const int places = precision < 0 ? defaultExponentDecimals : precision;
            Digits n = integral ? fromInteger(value) : exactSignificant(v, places + 1);
            if (integral) roundHalfAway(n, places + 1);
            return sign(n) + scientificText(n, places, code == 'e' ? 'e' : 'E');
        }
        case 'G':
        case 'R': {
            const char letter = code == 'g' || code == 'r' ? 'e' : 'E';
            const bool shortestForm = upper == 'R' || precision <= 0;
            if (integral && upper == 'R') badFormat();  // the round-trip code is for fractions only
            if (integral) {
                Digits n = fromInteger(value);
                if (!shortestForm) roundHalfAway(n, precision);
                return sign(n) + generalText(n, shortestForm ? std::max(n.scale, 1) : precision, letter);
            }
            if (shortestForm) {
                const Digits n = shortest(value);
                const int least = single ? singleGeneralDigits : doubleGeneralDigits;
                return sign(n) + generalText(n, std::max(static_cast<int>(n.digits.size()), least), letter);
            }
            const Digits n = exactSignificant(v, precision);
            return sign(n) + generalText(n, precision, letter);
        }
        default: badFormat();
    }
}

// --- Custom codes -------------------------------------------------------------------------

bool isPerMille(std::string_view text, size_t at) { return text.substr(at, perMille.size()) == perMille; }

// Index past the quoted run that starts at `at` (the quote itself).
size_t skipQuoted(std::string_view text, size_t at) {
    const size_t close = text.find(text[at], at + 1);
    return close == std::string_view::npos ? text.size() : close + 1;
}

// The up to three sections (positive; negative; zero) of a custom code.
std::vector<std::string_view> sectionsOf(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0, i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            i = skipQuoted(format, i);
        } else if (c == '\\') {
            i += 2;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    return sections;
}

// A missing or empty section falls back to the first.
size_t pickSection(const std::vector<std::string_view>& sections, size_t wanted) {
    return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
}

// Whether an exponent ("E0", "E+00", "e-0") starts after the letter at `at`.
bool exponentFollows(std::string_view text, size_t at) {
    const size_t next = at + 1;
    if (next < text.size() && text[next] == '0') return true;
    return next + 1 < text.size() && (text[next] == '+' || text[next] == '-') && text[next + 1] == '0';
}

// What a section asks of the digits, measured in digit placeholders ("0" and "#").
struct Layout {
    int digitCount = 0;
    int decimalPos = -1;
    int firstZero = std::numeric_limits<int>::max();
    int lastZero = 0;
    int scaleAdjust = 0;  // powers of ten from "%", "‰" and "," before the point
    bool grouped = false;
    bool scientific = false;
};

Layout layoutOf(std::string_view section) {
    Layout layout;
    int groupAt = -1, groupCount = 0;
    for (size_t i = 0; i < section.size();) {
        const char c = section[i];
        if (c == '#') {
            ++layout.digitCount;
        } else if (c == '0') {
            layout.firstZero = std::min(layout.firstZero, layout.digitCount);
            layout.lastZero = ++layout.digitCount;
        } else if (c == '.') {
            if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
        } else if (c == ',') {
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                if (groupAt == layout.digitCount) {
                    ++groupCount;
                } else {
                    if (groupAt >= 0) layout.grouped = true;
                    groupAt = layout.digitCount;
                    groupCount = 1;
                }
            }
        } else if (c == '%') {
            layout.scaleAdjust += 2;
        } else if (isPerMille(section, i)) {
            layout.scaleAdjust += 3;
            i += perMille.size();
            continue;
        } else if (c == '\'' || c == '"') {
            i = skipQuoted(section, i);
            continue;
        } else if (c == '\\') {
            i += 2;
            continue;
        } else if ((c == 'E' || c == 'e') && exponentFollows(section, i)) {
            layout.scientific = true;
            i += 2;
            while (i < section.size() && section[i] == '0') ++i;
            continue;
        }
        ++i;
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    // Commas right before the point (or the end) divide by a thousand each instead of grouping.
    if (groupAt >= 0) {
        if (groupAt == layout.decimalPos) {
            layout.scaleAdjust -= groupCount * 3;
        } else {
            layout.grouped = true;
        }
    }
    return layout;
}

// Lays the digits into the section, placeholder by placeholder, the way .NET's custom
// formatter walks it: extra integer digits go before the first placeholder, "#" writes only
// digits that are there, "0" writes a zero where there is none.
std::string customText(const Digits& n, std::string_view section, const Layout& layout, bool withSign) {
    const int firstZero = layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
    const int lastZero = layout.lastZero > layout.decimalPos ? layout.decimalPos - layout.lastZero : 0;
    int digPos = layout.scientific ? layout.decimalPos : std::max(n.scale, layout.decimalPos);
    int adjust = layout.scientific ? 0 : n.scale - layout.decimalPos;
    size_t next = 0;
    bool exponentPending = layout.scientific;
    bool pointWritten = false;
    std::string out = withSign ? "-" : "";

    const auto takeDigit = [&]() -> char { return next < n.digits.size() ? n.digits[next++] : '\0'; };
    const auto separatorAfter = [&] {
        if (layout.grouped && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
    };

    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            for (; adjust > 0; --adjust, --digPos) {
                const char digit = takeDigit();
                out += digit ? digit : '0';
                separatorAfter();
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char digit;
                if (adjust < 0) {
                    ++adjust;
                    digit = digPos <= firstZero ? '0' : '\0';
                } else {
                    digit = takeDigit();
                    if (!digit) digit = digPos > lastZero ? '0' : '\0';
                }
                if (digit) {
                    out += digit;
                    separatorAfter();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || pointWritten) break;
                if (lastZero < 0 || (layout.decimalPos < layout.digitCount && next < n.digits.size())) {
                    out += '.';
                    pointWritten = true;
                }
                break;
            case ',': break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                while (j < section.size() && section[j] != c) out += section[j++];
                i = j;
                break;
            }
            case '\\':
                if (i + 1 < section.size()) out += section[++i];
                break;
            case 'E':
            case 'e': {
                size_t j = i + 1;
                if (exponentPending && exponentFollows(section, i)) {
                    const bool plus = section[j] == '+';
                    if (section[j] == '+' || section[j] == '-') ++j;
                    int zeros = 0;
                    for (; j < section.size() && section[j] == '0'; ++j) ++zeros;
                    out += exponentText(n.zero() ? 0 : n.scale - layout.decimalPos, c,
                                        std::min(zeros, maxExponentDigits), plus);
                    exponentPending = false;
                } else {
                    // A later exponent is written as it stands, its zeros included.
                    out += c;
                    if (j < section.size() && (section[j] == '+' || section[j] == '-')) out += section[j++];
                    for (; j < section.size() && section[j] == '0'; ++j) out += '0';
                }
                i = j - 1;
                break;
            }
            default:
                if (isPerMille(section, i)) {
                    out += perMille;
                    i += perMille.size() - 1;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string customFormat(const FormatArgument& value, std::string_view format) {
    Digits n = value.integral() ? fromInteger(value)
                                : exactSignificant(value.floatingValue(), value.kind() == FormatArgument::Kind::Single
                                                                              ? singleCustomDigits
                                                                              : doubleCustomDigits);
    const auto sections = sectionsOf(format);
    size_t section = pickSection(sections, n.zero() ? 2 : n.negative ? 1 : 0);
    Layout layout;
    for (;;) {
        layout = layoutOf(sections[section]);
        if (n.zero()) break;
        n.scale += layout.scaleAdjust;
        roundHalfAway(n, layout.scientific ? layout.digitCount : n.scale + layout.digitCount - layout.decimalPos);
        // A value that rounds to zero takes the zero section when there is one.
        const size_t zeroSection = pickSection(sections, 2);
        if (!n.zero() || zeroSection == section) break;
        section = zeroSection;
    }
    // The negative section writes its own sign; so does a value that rounded to zero (none).
    return customText(n, sections[section], layout, n.negative && section == 0 && !n.zero());
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A letter with up to nine digits is a standard code; anything else is custom.
bool standardCode(std::string_view format, int& precision) {
    if (format.empty() || !isAsciiLetter(format[0]) || format.size() > 10) return false;
    const std::string_view digits = format.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), isDigit)) return false;
    precision = -1;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    return true;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

size_t utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;  // four-byte forms lie outside the basic plane: two units
    }
    return units;
}

int readNumber(std::string_view format, size_t& i, int limit) {
    if (i >= format.size() || !isDigit(format[i])) badFormat();
    int value = 0;
    while (i < format.size() && isDigit(format[i])) {
        value = value * 10 + (format[i++] - '0');
        if (value > limit) badFormat();
    }
    return value;
}

void skipSpaces(std::string_view format, size_t& i) {
    while (i < format.size() && format[i] == ' ') ++i;
}

// One "{index[,alignment][:format]}" item starting after its brace; answers the index after it.
size_t formatItem(std::string_view format, size_t i, std::span<const FormatArgument> values, std::string& out) {
    const int index = readNumber(format, i, NumberFormat::maxIndex);
    skipSpaces(format, i);
    int width = 0;
    bool leftAligned = false;
    if (i < format.size() && format[i] == ',') {
        skipSpaces(format, ++i);
        if (i < format.size() && format[i] == '-') {
            leftAligned = true;
            ++i;
        }
        width = readNumber(format, i, NumberFormat::maxAlignment);
        skipSpaces(format, i);
    }
    std::string_view code;
    if (i < format.size() && format[i] == ':') {
        const size_t start = ++i;
        while (i < format.size() && format[i] != '}') {
            if (format[i] == '{') badFormat();
            ++i;
        }
        code = format.substr(start, i - start);
    }
    if (i >= format.size() || format[i] != '}') badFormat();
    if (static_cast<size_t>(index) >= values.size())
        throw std::invalid_argument(
            "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    const std::string text = NumberFormat::ToString(values[static_cast<size_t>(index)], code);
    const size_t length = utf16Length(text);
    const std::string padding(length < static_cast<size_t>(width) ? static_cast<size_t>(width) - length : 0, ' ');
    out += leftAligned ? text + padding : padding + text;
    return i + 1;
}

}  // namespace

std::string NumberFormat::ToString(const FormatArgument& value, std::string_view format) {
    if (value.kind() == FormatArgument::Kind::Text) return value.text();
    if (!value.integral() && !std::isfinite(value.floatingValue())) return nonFinite(value.floatingValue());
    int precision = -1;
    if (format.empty()) return standardText(value, 'G', -1);
    if (!standardCode(format, precision)) return customFormat(value, format);
    if (precision > maxPrecision) badFormat();
    return standardText(value, format[0], precision);
}

std::string NumberFormat::Composite(std::string_view format, std::span<const FormatArgument> values) {
    std::string out;
    out.reserve(format.size() + 16 * values.size());
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '{' && !doubled) {
            i = formatItem(format, i + 1, values, out);
            continue;
        }
        if (c == '}' && !doubled) badFormat();
        out += c;
        i += (c == '{' || c == '}') ? 2 : 1;
    }
    return out;
}

}  // namespace brintel::extensions
