/*
 * Formats the core value classes as quoted scalars or nested blocks and reads them back from
 * parsed entries. When packing, scalars go straight to the given Writer, while lists, dictionaries
 * and pairs open a sub-writer on the same buffer and let WriteObject find the packer of each
 * element. When unpacking, the scalar classes treat an entry without a value as empty text.
 * Unreadable text is not handled alike: integers, dates and spans fall back to a stored number of
 * 0, bytes and enumerations also log, floats and generators throw.
 */
#include "core/serialization/ValuePackers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/serialization/FormatCharacters.h"
#include "core/serialization/Serializator.h"

namespace brintel::serialization {

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The longest int64_t, -9223372036854775808, takes 20 characters, so the buffer cannot run out and
// the error code of to_chars is not looked at. to_chars writes no terminator, hence the string
// built from two pointers.
template <class T>
std::string Decimal(T value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A parse that yields nothing becomes 0, so callers cannot tell a failure from a stored 0. The
// bounds matter to them: IntPacker narrows the result and DateTimePacker subtracts from it.
int64_t IntegerOr0(const Reader::Entry& entry, int64_t min, int64_t max) {
    return FormatCharacters::ParseInteger(entry.value.value_or(std::string()), min, max).value_or(0);
}

}  // namespace

void IntPacker::PackValue(const int32_t& value, Writer& writer) { writer.AddScreened(Decimal(value)); }

int32_t IntPacker::UnpackValue(const Reader::Entry& entry, const ValueClass&) {
    return static_cast<int32_t>(
        IntegerOr0(entry, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void LongPacker::PackValue(const int64_t& value, Writer& writer) { writer.AddScreened(Decimal(value)); }

int64_t LongPacker::UnpackValue(const Reader::Entry& entry, const ValueClass&) {
    return IntegerOr0(entry, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

// Upper-case hexadecimal without prefix or padding: 10 is written as "A" and 255 as "FF". to_chars
// produces lower-case letters, so they are raised afterwards.
void BytePacker::PackValue(const uint8_t& value, Writer& writer) {
    char buffer[4];
    std::string hex(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    writer.AddScreened(hex);
}

uint8_t BytePacker::UnpackValue(const Reader::Entry& entry, const ValueClass&) {
    const std::string text = entry.value.value_or(std::string());
    std::string_view digits = text;
    // from_chars does not accept a "0x" prefix, so it is cut off first. A bare "0x" is left whole
    // and fails below, because parsing stops at the 'x'.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.remove_prefix(2);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops quietly at the first character that is no digit, so the end test is what
    // rejects "1G". Parsing into unsigned lets "100" arrive as 256 and be refused instead of
    // wrapping to 0.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value > 255) {
        qdebug::Log::Exception(std::invalid_argument("Can't to parse \"" + text + "\" to byte"));
        return 0;
    }
    return static_cast<uint8_t>(value);
}

// Works on the digits and exponent of the scientific form: 1234.5 becomes "1.234500e+03", then
// digits "12345" with exponent 3, then "1234.5". Rounding is done before the notation is chosen,
// so the exponent belongs to the rounded value.
std::string FloatPacker::ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0.0f, so it loses its sign here instead of coming out as
    // "-0".
    if (value == 0.0f) return "0";
    // d.dddddde+XX: the value rounded to seven significant digits.
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6).ptr;
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars takes a leading minus but not a plus.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent > -5 && exponent < 7) {
        // The leading zeros come from the exponent: 0.00123 has digits "123" and exponent -3,
        // giving "0.", two zeros and "123".
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const size_t whole = static_cast<size_t>(exponent) + 1;
            // Puts back the zeros stripped above when they belong to the whole part: 1500 has
            // digits "15" and four whole places, so two zeros follow.
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += '.';
                out += digits.substr(whole);
            }
        }
        return out;
    }
    // Exponent form, with at least two exponent digits: 1.5e-7 has digits "15" and exponent -7 and
    // becomes "1.5E-07".
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2) out += '0';
    out += magnitude;
    return out;
}

float FloatPacker::Parse(std::string_view raw) {
    const std::string text = FormatCharacters::Trim(raw);
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    std::string_view number = text;
    // from_chars refuses a leading plus, so one is dropped. In "+-5" it stays, which makes the
    // text fail rather than read as -5.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
    // from_chars would also accept spellings such as "inf" and "nan"; this character check leaves
    // only the exact names tested above.
    const bool plain = !number.empty() && number.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    float value = 0.0f;
    if (plain) {
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc() && end == number.data() + number.size()) return value;
        // Beyond float's range: the nearest float (an infinity or zero), as the game expects.
        double wide = 0.0;
        // An out-of-range result leaves value unset, so the text is read again as a double and
        // narrowed: "1e39" gives infinity and "1e-50" gives zero. Text that a double cannot hold
        // either, such as "1e400", still throws.
        if (error == std::errc::result_out_of_range &&
            std::from_chars(number.data(), number.data() + number.size(), wide).ec == std::errc())
            return static_cast<float>(wide);
    }
    throw std::invalid_argument("Can't to parse \"" + std::string(raw) + "\" to float");
}

void FloatPacker::PackValue(const float& value, Writer& writer) { writer.AddScreened(ToText(value)); }

float FloatPacker::UnpackValue(const Reader::Entry& entry, const ValueClass&) {
    // An entry without a value throws here, since Parse rejects empty text; the integer packers
    // give 0 instead.
    return Parse(entry.value.value_or(std::string()));
}

void EnumPacker::PackValue(const ValueRef& value, Writer& writer) {
    writer.AddScreened(Decimal(static_cast<int32_t>(value.cls->enumValue(value.ptr))));
}

std::any EnumPacker::UnpackValue(const Reader::Entry& entry, const ValueClass& type) {
    const std::string text = entry.value.value_or(std::string());
    const auto number =
        FormatCharacters::ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    // Unreadable text is logged and yields the enumeration's value for 0, so reading goes on. A
    // number that does parse is passed to enumFrom without checking here that it names an
    // enumerator.
    if (!number) {
        qdebug::Log::Exception(std::invalid_argument("Can't to parse \"" + text + "\" to " + type.name));
        return type.enumFrom(0);
    }
    return type.enumFrom(*number);
}

void DateTimePacker::PackValue(const DateTimeTicks& value, Writer& writer) {
    writer.AddScreened(Decimal(value.time_since_epoch().count() + kUnixEpochTicks));
}

DateTimeTicks DateTimePacker::UnpackValue(const Reader::Entry& entry, const ValueClass&) {
    // The lower bound is raised by the epoch offset so that the subtraction below cannot overflow.
    // Unreadable text counts as 0 ticks, which is the date 0001-01-01.
    const int64_t ticks =
        IntegerOr0(entry, std::numeric_limits<int64_t>::min() + kUnixEpochTicks, std::numeric_limits<int64_t>::max());
    return DateTimeTicks(TimeSpanTicks(ticks - kUnixEpochTicks));
}

void TimeSpanPacker::PackValue(const TimeSpanTicks& value, Writer& writer) {
    writer.AddScreened(Decimal(value.count()));
}

TimeSpanTicks TimeSpanPacker::UnpackValue(const Reader::Entry& entry, const ValueClass&) {
    return TimeSpanTicks(IntegerOr0(entry, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()));
}

// The pointer is dereferenced at once, so it must not be null. Seed 5 with last 5 is written as
// "5"; seed 5 with last -12 as "5.-12".
void QRandomPacker::PackValue(const std::shared_ptr<utilities::QRandom>& value, Writer& writer) {
    if (value->seed() == value->last()) {
        writer.AddScreened(Decimal(value->seed()));
        return;
    }
    writer.AddScreened(Decimal(value->seed()) + "." + Decimal(value->last()));
}

std::shared_ptr<utilities::QRandom> QRandomPacker::UnpackValue(const Reader::Entry& entry, const ValueClass&) {
    const std::string text = entry.value.value_or(std::string());
    std::vector<int64_t> numbers;
    size_t start = 0;
    for (;;) {
        const size_t point = text.find('.', start);
        // Without a further point, point is npos and the length is larger than what remains;
        // substr cuts it to the end of the text.
        const std::string_view part = std::string_view(text).substr(start, point - start);
        const auto number = FormatCharacters::ParseInteger(part, std::numeric_limits<int64_t>::min(),
                                                           std::numeric_limits<int64_t>::max());
        if (!number) throw std::invalid_argument("Can't to parse \"" + text + "\" to QRandom");
        numbers.push_back(*number);
        if (point == std::string::npos) break;
        start = point + 1;
    }
    if (numbers.size() == 1) return std::make_shared<utilities::QRandom>(numbers[0]);
    if (numbers.size() == 2) return std::make_shared<utilities::QRandom>(numbers[0], numbers[1]);
    // Three or more numbers, as in "1.2.3", give a null generator, whereas a part that is no
    // number throws above.
    return nullptr;
}

void ListPacker::PackValue(const ValueRef& value, Writer& writer) {
    // The constructor opens the block and the destructor closes it on return, so nothing may be
    // written to the parent in between. Items carry no key.
    Writer sub = writer.Subwriter();
    value.cls->forEachItem(value.ptr, [&](const ValueRef& item) { sub.WriteObject(std::nullopt, item); });
}

std::any ListPacker::UnpackValue(const Reader::Entry&, const ValueClass&) {
    throw std::logic_error("Don't try to unpack IList using this method. Use ReadCollection");
}

void DictionaryPacker::PackValue(const ValueRef& value, Writer& writer) {
    Writer sub = writer.Subwriter();
    value.cls->forEachEntry(value.ptr, [&](const ValueRef& key, const ValueRef& item) {
        // A skipped entry does not reach WriteObject, so it leaves no stray comma behind.
        if (const std::string* text = key.As<std::string>()) sub.WriteObject(*text, item);
    });
}

std::any DictionaryPacker::UnpackValue(const Reader::Entry&, const ValueClass&) {
    throw std::logic_error("Don't try to unpack IDictionary using this method. Use ReadDictionary");
}

void KeyValuePacker::PackValue(const ValueRef& value, Writer& writer) {
    const core::IKeyValue* pair = value.cls->keyValue(value.ptr);
    Writer sub = writer.Subwriter();
    // The key must be written before the value, because UnpackValue tells them apart by position
    // alone.
    sub.WriteObject("key", pair->GetKey());
    sub.WriteObject("value", pair->GetValue());
}

std::any KeyValuePacker::UnpackValue(const Reader::Entry& entry, const ValueClass& type) {
    std::any result = type.makeDefault();
    core::IKeyValue* pair = type.keyValueIn(result);
    const auto arguments = type.genericArguments();
    // pair is used to fill result in place, so result must not be moved before both halves are
    // set. Any number of children other than two gives the default pair.
    if (!pair || arguments.size() != 2 || entry.childs.size() != 2) return result;
    // Children are taken by position, not by their keys.
    for (size_t i = 0; i < 2; ++i) {
        IValuePacker* packer = Serializator::GetPackerFromType(*arguments[i]);
        // A half whose class has no packer keeps its default, and the other half is still read.
        if (!packer) continue;
        // A preset packer has to see the entry before Unpack is called on it.
        if (auto* preset = dynamic_cast<IValuePackerPreset*>(packer)) preset->Prepare(entry.childs[i]);
        std::any part = packer->Unpack(entry.childs[i], *arguments[i]);
        if (i == 0)
            pair->SetKey(std::move(part));
        else
            pair->SetValue(std::move(part));
    }
    return result;
}

}  // namespace brintel::serialization
