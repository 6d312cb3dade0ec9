#pragma once
// A label's text split at its colour tags, for the window's drawing: each run is a stretch of the
// visible text (tags removed, as GetParsedText removes them) with the colour its innermost open
// "<color=...>" gives it, or none for the label's own colour. "</color>" closes the innermost one.
// Colours are "#RRGGBB", "#RRGGBBAA" or one of the common names; a tag that is not understood is
// dropped like any other tag, and its stretch keeps the colour around it. The layout of a line is
// that of all its runs together, so a run drawn fully transparent still takes its place: the
// typewriter hides the untyped rest of a line that way.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace platform {

struct RichTextRun {
    std::string text;
    std::optional<Color> color;

    bool operator==(const RichTextRun&) const = default;
};

class RichTextRuns {
public:
    // Nested colours deeper than this take no new colour (the text is still shown).
    static constexpr size_t MaxDepth = 16;

    static std::vector<RichTextRun> Split(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a name ("red", "white"...); none for anything else.
    static std::optional<Color> ParseColor(std::string_view value);
    // Whether the text holds anything that could be a tag (a '<' before a later '>').
    static bool HasTags(std::string_view text);
};

}  // namespace platform
