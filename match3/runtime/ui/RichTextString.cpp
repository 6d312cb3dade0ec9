/*
 * Builds marked-up strings by plain concatenation, with nearly every markup helper ending in Wrap,
 * which puts an opening and a closing part around the text. Nothing is parsed or escaped, so
 * results can be fed back in to nest styles. Numbers go through an invariant formatter, which
 * keeps the markup the same in any locale. The helpers share no state and return new strings.
 */
#include "match3/runtime/ui/RichTextString.h"

#include <array>
#include <cmath>

#include "core/color/ColorExtensions.h"
#include "core/extensions/ExtensionString.h"
#include "core/extensions/NumberFormat.h"

namespace ombrix::gameplay::match3 {

namespace {

// The invariant text of a number as the format code asks (empty: the shortest that reads back).
std::string Invariant(float value, std::string_view format = {}) {
    return brintel::extensions::NumberFormat::ToString(brintel::extensions::FormatArgument::Of(value), format);
}

// The value goes in as it stands, so it must not contain a double quote itself: that would end the
// attribute early.
std::string Quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }

}  // namespace

std::string RichTextString::Wrap(std::string_view open, std::string_view text, std::string_view close) {
    return std::string(open) + std::string(text) + std::string(close);
}

std::string RichTextString::Colorize(std::string_view text, const platform::Color& color) {
    return Wrap("<color=#" + ColorExtensions::ToHex(color) + ">", text, "</color>");
}

std::string RichTextString::Align(std::string_view text, TextAlignment alignment) {
    // Indexed by the enum's value, so the order must match TextAlignment: Right is 2 and picks
    // "right". A new alignment needs its name here and a larger array.
    static constexpr std::array<std::string_view, 5> names{"left", "center", "right", "justified", "flush"};
    return Wrap("<align=" + std::string(names[static_cast<size_t>(alignment)]) + ">", text, "</align>");
}

std::string RichTextString::Monospace(std::string_view text, float spacing) {
    return Wrap("<mspace=" + Invariant(spacing) + "em>", text, "</mspace>");
}

std::string RichTextString::AsInlineSprite(std::string_view name) { return "<sprite name=" + Quoted(name) + ">"; }

std::string RichTextString::AsInlineSpriteTint(std::string_view name) {
    return "<sprite name=" + Quoted(name) + " tint>";
}

// The number sign is added here, so hex comes without one.
std::string RichTextString::AsInlineSpriteColor(std::string_view name, std::string_view hex) {
    return "<sprite name=" + Quoted(name) + " color=#" + std::string(hex) + ">";
}

std::string RichTextString::AsInlineSpriteColor(std::string_view name, const platform::Color& color) {
    return AsInlineSpriteColor(name, ColorExtensions::ToHex(color));
}

std::string RichTextString::Scale(std::string_view text, float scale) {
    // Whole percents only: 1.5 becomes 150. With the default rounding mode a tie goes to the even
    // number, so 0.125 gives 12, not 13.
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
        // The space goes between pairs, not after the last: (k, v) and (m, w) give k="v" m="w".
        if (i > 0) open += " ";
        open += attributes[i].first + "=" + Quoted(attributes[i].second);
    }
    return Wrap(open + ">", text, "</a>");
}

std::string RichTextString::Add(std::string_view text, std::string_view addition, std::string_view separator) {
    // An empty text takes no separator, so a list can be built up in a loop from an empty string.
    // An empty addition still gets one: "a" with ", " ends as "a, ".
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
    // Reached only by a value cast from outside the enum; the text then stays bare.
    return std::string(text);
}

// 3 gives "+3", 0 stays "0", and -2 brings its own minus.
std::string RichTextString::PlusIfPossitive(int value) { return (value >= 1 ? "+" : "") + std::to_string(value); }

std::string RichTextString::PlusIfPossitive(float value, std::string_view format) {
    // The sign is judged before formatting, so a small positive value that the format rounds to
    // zero still carries its plus.
    return (value > 0.0f ? "+" : "") + Invariant(value, format);
}

std::string RichTextString::Ellipsis(std::string_view text, int maxLength) {
    // Zero or less means no limit. The test must come before the cast, which would turn a negative
    // length into a huge one.
    if (maxLength < 1) return std::string(text);
    return brintel::extensions::ExtensionString::EllipsisUtf16(text, static_cast<size_t>(maxLength));
}

}  // namespace ombrix::gameplay::match3
