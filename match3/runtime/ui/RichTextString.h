#pragma once
// The inline markup of the UI text renderer (colour, alignment, monospace, inline sprites,
// styles, size, links) and a few number and text helpers for coloured log lines.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Color.h"

namespace ombrix::gameplay::match3 {

enum class TextAlignment { Left, Center, Right, Justified, Flush };

struct RichTextString {
    enum class Bracket { Round = 0, Box = 1, Curly = 2, Angle = 3 };

    static std::string Colorize(std::string_view text, const platform::Color& color);
    static std::string Align(std::string_view text, TextAlignment alignment);
    static std::string Monospace(std::string_view text, float spacing);
    static std::string AsInlineSprite(std::string_view name);
    static std::string AsInlineSpriteTint(std::string_view name);
    static std::string AsInlineSpriteColor(std::string_view name, std::string_view hex);
    static std::string AsInlineSpriteColor(std::string_view name, const platform::Color& color);
    static std::string Italic(std::string_view text) { return Wrap("<i>", text, "</i>"); }
    static std::string Bold(std::string_view text) { return Wrap("<b>", text, "</b>"); }
    static std::string Strikethrough(std::string_view text) { return Wrap("<s>", text, "</s>"); }
    static std::string Underline(std::string_view text) { return Wrap("<u>", text, "</u>"); }
    static std::string Scale(std::string_view text, float scale);
    static std::string HyperLinkURL(std::string_view text, std::string_view address);
    static std::string HyperLink(std::string_view text,
                                 const std::vector<std::pair<std::string, std::string>>& attributes);
    static std::string Add(std::string_view text, std::string_view addition, std::string_view separator);
    static std::string Brackets(std::string_view text, Bracket bracket);
    static std::string PlusIfPossitive(int value);
    // Any numeric format code ("F1", "0.00", "N0" ...), invariant; empty: the shortest form.
    static std::string PlusIfPossitive(float value, std::string_view format = {});
    // maxLength counts UTF-16 units, as the text renderer does.
    static std::string Ellipsis(std::string_view text, int maxLength);

private:
    static std::string Wrap(std::string_view open, std::string_view text, std::string_view close);
};

}  // namespace ombrix::gameplay::match3
