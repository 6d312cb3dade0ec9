#include "core/serialization/FormatCharacters.h"

#include <charconv>

namespace brintel::serialization {

// The next character: one well-formed UTF-8 sequence, or a single byte when the sequence is
// broken (it is then carried through unchanged).
std::string_view FormatCharacters::NextCharacter(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        length = 2;
    if (pos + length > text.size()) return text.substr(pos, 1);
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return text.substr(pos, 1);
    return text.substr(pos, length);
}

namespace {

uint32_t CodePoint(std::string_view c) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(c[i])); };
    switch (c.size()) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// The white space of the game's texts: the Unicode space separators, line and paragraph
// separators and the control characters tab to carriage return and next line.
}  // namespace

bool FormatCharacters::IsWhiteSpace(std::string_view c) {
    const uint32_t u = CodePoint(c);
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

std::string FormatCharacters::Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end) {
        const std::string_view c = NextCharacter(text, begin);
        if (!IsWhiteSpace(c)) break;
        begin += c.size();
    }
    // Walk back to the start of each last character.
    while (end > begin) {
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        const std::string_view c = NextCharacter(text, start);
        if (start + c.size() != end || !IsWhiteSpace(c)) break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

std::optional<int64_t> FormatCharacters::ParseInteger(std::string_view text, int64_t min, int64_t max) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace brintel::serialization
