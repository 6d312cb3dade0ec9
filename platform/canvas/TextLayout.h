#pragma once
// A label's text laid out in lines inside a box, measured through TextMeasure so that the draw
// list and the window agree on every break. A line ends at every '\n'; with word wrapping on, a
// line also ends before the word that would run past the box's width (a word wider than the box
// on its own is broken between characters). What does not fit follows the label's overflow mode:
// drawn anyway, cut, or cut with an ellipsis; a label's rectangle clips its glyphs either way.
// The colour tags of the text stay with the characters they colour, across breaks.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/canvas/RichTextRuns.h"

namespace platform {

enum class TextOverflowModes { Overflow, Ellipsis, Truncate };

struct TextLine {
    // The visible characters of the line (no tags), and the same split by colour.
    std::string text;
    std::vector<RichTextRun> runs;
    float width = 0.0f;

    bool operator==(const TextLine&) const = default;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
    // The widest line and the whole block's height.
    float width = 0.0f;
    float height = 0.0f;
    // A word had to be broken between characters to fit the width.
    bool brokeWord = false;
    // Characters or lines were left out (Ellipsis and Truncate).
    bool cut = false;

    // Every line within the box's width and the block within its height.
    bool FitsIn(Vector2 box) const;
};

class TextLayout {
public:
    // Bounds what one label can cost: a longer text is laid out by its first characters only.
    static constexpr size_t MaxCharacters = 4096;
    static constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

    // `text` may carry colour tags; `box` is the label's rectangle in the units of `fontSize`.
    static TextLayoutResult Lay(std::string_view text, float fontSize, Vector2 box, bool wrap,
                                TextOverflowModes overflow);
};

}  // namespace platform
