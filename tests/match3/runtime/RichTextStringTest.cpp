/*
 * Pins the exact strings of the rich text helpers, which are static calls that wrap a text in tags
 * or make small edits to texts and numbers.
 */
#include <gtest/gtest.h>

#include "match3/runtime/ui/RichTextString.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using R = RichTextString;

TEST(RichTextString, MarkupTags) {
    EXPECT_EQ(R::Colorize("hit", platform::Color(1, 0, 0, 1)), "<color=#FF0000FF>hit</color>");
    EXPECT_EQ(R::Align("x", TextAlignment::Center), "<align=center>x</align>");
    EXPECT_EQ(R::Monospace("42", 0.5f), "<mspace=0.5em>42</mspace>");
    EXPECT_EQ(R::AsInlineSpriteTint("coin"), "<sprite name=\"coin\" tint>");
    EXPECT_EQ(R::AsInlineSpriteColor("coin", "00FF00FF"), "<sprite name=\"coin\" color=#00FF00FF>");
    // The factor becomes a whole percentage: 0.75 * 100 = 75.
    EXPECT_EQ(R::Scale("small", 0.75f), "<size=75%>small</size>");
    EXPECT_EQ(R::Scale("tie", 0.125f), "<size=12%>tie</size>") << "12.5 rounds to the even 12";
    EXPECT_EQ(R::HyperLink("open", {{"id", "7"}, {"kind", "log"}}), "<a id=\"7\" kind=\"log\">open</a>");
    EXPECT_EQ(R::HyperLinkURL("site", "https://example.org"), "<a href=\"https://example.org\">site</a>");
    // The inner call runs first, so its tag also closes first.
    EXPECT_EQ(R::Bold(R::Italic("b")), "<b><i>b</i></b>");
}

TEST(RichTextString, TextAndNumberHelpers) {
    EXPECT_EQ(R::Brackets("a", R::Bracket::Angle), "<a>");
    EXPECT_EQ(R::Brackets("a", R::Bracket::Box), "[a]");
    // A value outside the enum adds nothing and the text comes back bare.
    EXPECT_EQ(R::Brackets("a", static_cast<R::Bracket>(9)), "a");
    // The limit counts the kept text and not the dots, so a limit of 3 gives six characters here.
    EXPECT_EQ(R::Ellipsis("abcdef", 3), "abc...");
    EXPECT_EQ(R::Ellipsis("abc", 3), "abc");
    // Zero means no limit, not an empty text.
    EXPECT_EQ(R::Ellipsis("abcdef", 0), "abcdef");
    // Each accented letter takes two bytes, so the two characters kept are three bytes long.
    EXPECT_EQ(R::Ellipsis("\xC3\xA9t\xC3\xA9s", 2), "\xC3\xA9t...") << "counts characters, not bytes";
    // A character outside the basic plane takes two units: the cut falls before it, never inside.
    const std::string grin = "\xF0\x9F\x98\x80";
    // The two characters make four units. A cut at 3 would split the second, so it moves back to
    // 2.
    EXPECT_EQ(R::Ellipsis(grin + grin, 3), grin + "...");
    // Here the cut moves back to 0 and only the dots are left.
    EXPECT_EQ(R::Ellipsis(grin + grin, 1), "...");
    EXPECT_EQ(R::Ellipsis(grin + grin, 2), grin + "...");
    EXPECT_EQ(R::Ellipsis(grin + grin, 4), grin + grin);
    // Zero is not positive and gets no sign.
    EXPECT_EQ(R::PlusIfPossitive(0), "0");
    EXPECT_EQ(R::PlusIfPossitive(3), "+3");
    EXPECT_EQ(R::PlusIfPossitive(-3), "-3");
    EXPECT_EQ(R::PlusIfPossitive(1.5f), "+1.5");
    EXPECT_EQ(R::PlusIfPossitive(0.26f, "F1"), "+0.3");
    EXPECT_EQ(R::PlusIfPossitive(-2.0f, "0.00"), "-2.00");
    // The separator stands only between two parts, so an empty first part drops it.
    EXPECT_EQ(R::Add("", "b", ", "), "b");
    EXPECT_EQ(R::Add("a", "b", ", "), "a, b");
}

}  // namespace
}  // namespace velmora_test
