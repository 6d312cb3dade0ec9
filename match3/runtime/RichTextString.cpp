/*
 * Builds strings for display: text enclosed in rich-text tags, inline sprite tags, links,
 * brackets, signed numbers and joined or shortened text. The methods that enclose text go through
 * Wrap, which only concatenates, so text, sprite names and attribute values end up in the result
 * exactly as given. Numbers are turned into text by the small helpers at the top or by
 * std::to_string. No state is kept between calls.
 */
#include "match3/runtime/RichTextString.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/ColorExtensions.h"
#include "core/ExtensionString.h"

namespace ombrix::gameplay::match3 {

namespace {

std::string Shortest(float value) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), end};
}

std::string Fixed(float value, int decimals) {
    std::array<char, 128> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return {buffer.data(), result.ptr};
}

// Decimals of an "F<n>" or "0.00" format; none for a format this helper does not write.
std::optional<int> FixedDecimals(std::string_view format) {
    // "F" alone means two decimals and "F3" means three. The number must run to the end of the
    // format, so "F2x" is refused.
    if (format.size() >= 1 && (format[0] == 'F' || format[0] == 'f')) {
        if (format.size() == 1) return 2;
        int n = 0;
        const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), n);
        if (error == std::errc() && end == format.data() + format.size()) return n;
        return std::nullopt;
    }
    // A zero pattern is measured by its digits after the point: "0.00" gives 2, "0" gives 0.
    // Anything but zeros on either side, as in "0.##", or nothing before the point, gives none.
    const size_t dot = format.find('.');
    const std::string_view whole = format.substr(0, dot);
    if (whole.empty() || whole.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    if (dot == std::string_view::npos) return 0;
    const std::string_view fraction = format.substr(dot + 1);
    if (fraction.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    return static_cast<int>(fraction.size());
}

std::string Quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }

}  // namespace

std::string RichTextString::Wrap(std::string_view open, std::string_view text, std::string_view close) {
    return std::string(open) + std::string(text) + std::string(close);
}

std::string RichTextString::Colorize(std::string_view text, const platform::Color& color) {
    return Wrap("<color=#" + ColorExtensions::ToHex(color) + ">", text, "</color>");
}

std::string RichTextString::Align(std::string_view text, TextAlignment alignment) {
    // Indexed by the enumerator's numeric value, so the names must stay in the order of
    // TextAlignment.
    static constexpr std::array<std::string_view, 5> names{"left", "center", "right", "justified", "flush"};
    return Wrap("<align=" + std::string(names[static_cast<size_t>(alignment)]) + ">", text, "</align>");
}

std::string RichTextString::Monospace(std::string_view text, float spacing) {
    return Wrap("<mspace=" + Shortest(spacing) + "em>", text, "</mspace>");
}

std::string RichTextString::AsInlineSprite(std::string_view name) { return "<sprite name=" + Quoted(name) + ">"; }

std::string RichTextString::AsInlineSpriteTint(std::string_view name) {
    return "<sprite name=" + Quoted(name) + " tint>";
}

std::string RichTextString::AsInlineSpriteColor(std::string_view name, std::string_view hex) {
    return "<sprite name=" + Quoted(name) + " color=#" + std::string(hex) + ">";
}

std::string RichTextString::AsInlineSpriteColor(std::string_view name, const platform::Color& color) {
    return AsInlineSpriteColor(name, ColorExtensions::ToHex(color));
}

std::string RichTextString::Scale(std::string_view text, float scale) {
    // Rounds to a whole percent instead of cutting off: 0.333 gives 33. Under the default rounding
    // mode a tie goes to the even number, so 0.125 becomes 12.
    const auto percent = static_cast<long long>(std::nearbyint(scale * 100.0f));
    return Wrap("<size=" + std::to_string(percent) + "%>", text, "</size>");
}

std::string RichTextString::HyperLinkURL(std::string_view text, std::string_view address) {
    return Wrap("<a href=" + Quoted(address) + ">", text, "</a>");
}

std::string RichTextString::HyperLink(std::string_view text,
                                      const std::vector<std::pair<std::string, std::string>>& attributes) {
    std::string open = "<a ";
    for (size_t i = 0; i < attributes.size(); ++i) {
        // The space goes between attributes only, so href and id come out as href="u" id="x" with
        // none trailing.
        if (i > 0) open += " ";
        open += attributes[i].first + "=" + Quoted(attributes[i].second);
    }
    return Wrap(open + ">", text, "</a>");
}

std::string RichTextString::Add(std::string_view text, std::string_view addition, std::string_view separator) {
    // The separator is written only after existing text, so a list can be built up from an empty
    // string. An empty addition to non-empty text still leaves the separator at the end.
    if (text.empty()) return std::string(addition);
    return std::string(text) + std::string(separator) + std::string(addition);
}

std::string RichTextString::Brackets(std::string_view text, Bracket bracket) {
    switch (bracket) {
        case Bracket::Round: return Wrap("(", text, ")");
        case Bracket::Box: return Wrap("[", text, "]");
        case Bracket::Curly: return Wrap("{", text, "}");
        case Bracket::Angle: return Wrap("<", text, ">");
    }
    // Reached only by a value outside the four enumerators; the text then comes back without
    // brackets.
    return std::string(text);
}

std::string RichTextString::PlusIfPossitive(int value) {
    // Zero gets no sign, and a negative number already brings its minus from to_string.
    return (value >= 1 ? "+" : "") + std::to_string(value);
}

std::string RichTextString::PlusIfPossitive(float value, std::string_view format) {
    const auto decimals = FixedDecimals(format);
    // A format that FixedDecimals does not know falls back to the shortest form, so 1.5 with
    // "0.##" gives "+1.5".
    const std::string number = decimals ? Fixed(value, *decimals) : Shortest(value);
    // The sign follows the value before rounding: 0.004 with "0.00" reads "+0.00".
    return (value > 0.0f ? "+" : "") + number;
}

std::string RichTextString::Ellipsis(std::string_view text, int maxLength) {
    // A limit below 1 means no shortening. It has to be caught before the cast, which would turn a
    // negative limit into a huge size.
    if (maxLength < 1) return std::string(text);
    return brintel::extensions::ExtensionString::EllipsisUtf16(text, static_cast<size_t>(maxLength));
}

}  // namespace ombrix::gameplay::match3
