// The colour runs a tagged label is drawn in: the typewriter's transparent rest, nesting, names,
// tags not understood, and unbalanced closes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/RichTextRuns.h"

namespace velmora_test {
namespace {

using platform::Color;
using platform::RichTextRun;
using platform::RichTextRuns;
using Runs = std::vector<RichTextRun>;

// A run without a colour is text outside any understood colour tag. Neighbouring stretches of one
// colour join into one run, and an empty stretch makes none, as after "typed".
TEST(RichTextRuns, SplitsTheVisibleTextAtItsColourTags) {
    const Color clear{0, 0, 0, 0};
    const Color red{1, 0, 0, 1};
    const struct {
        const char* text;
        // Six hex digits leave alpha at 1; eight carry it last, so 80 gives 128 / 255.
        Runs runs;
    } cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"Hel<color=#00000000>lo there", {{"Hel", std::nullopt}, {"lo there", clear}}},
        {"<color=#00000000>all hidden", {{"all hidden", clear}}},
        {"typed<color=#00000000>", {{"typed", std::nullopt}}},
        {"a<color=red>b<color=#0000FF>c</color>d</color>e",
         {{"a", std::nullopt}, {"b", red}, {"c", Color{0, 0, 1, 1}}, {"d", red}, {"e", std::nullopt}}},
        {"<b>bold</b> <color=#FF000080>half</color>",
         {{"bold ", std::nullopt}, {"half", Color{1, 0, 0, 128 / 255.0f}}}},
        // Not understood: the stretch keeps the colour around it, and its close is its own.
        {"<color=red>x<color=#12>y</color>z", {{"xyz", red}}},
        {"a</color>b", {{"ab", std::nullopt}}},
        {"1 < 2", {{"1 < 2", std::nullopt}}},
        {"<color='red'>!", {{"!", red}}},
    };
    for (const auto& entry : cases) EXPECT_EQ(RichTextRuns::Split(entry.text), entry.runs) << entry.text;
    // A bare "<" is ordinary text, so it must not count as a tag.
    EXPECT_FALSE(RichTextRuns::HasTags("1 < 2"));
    EXPECT_TRUE(RichTextRuns::HasTags("a<color=#00000000>b"));
}

TEST(RichTextRuns, NestingPastTheBoundKeepsTheOuterColoursBalanced) {
    std::string text = "<color=red>";
    // Together with the red one, this opens five tags more than the bound.
    for (size_t i = 0; i < RichTextRuns::MaxDepth + 4; ++i) text += "<color=#00FF00>";
    text += "deep";
    // Closes past the bound must still pair with their opens. If the surplus opens were simply
    // forgotten, their closes would end the red early and "outer" would lose its colour.
    for (size_t i = 0; i < RichTextRuns::MaxDepth + 4; ++i) text += "</color>";
    text += "outer</color>after";
    const Runs runs = RichTextRuns::Split(text);
    // The runs are indexed next, so a wrong count has to stop the test here.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (RichTextRun{"deep", Color{0, 1, 0, 1}}));
    EXPECT_EQ(runs[1], (RichTextRun{"outer", Color{1, 0, 0, 1}}));
    EXPECT_EQ(runs[2], (RichTextRun{"after", std::nullopt}));
}

}  // namespace
}  // namespace velmora_test
