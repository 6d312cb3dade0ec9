// Level ranges: validation and its order of errors, indexing, bundles, packing a level list,
// overlap, text forms and stored form.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/common/LevelRange.h"
#include "platform/base/Exceptions.h"
#include "platform/json/Json.h"

namespace {

using ombrix::utilities::common::LevelRange;
using ombrix::utilities::common::MaxLevelLessThanMinLevelException;

// Error has to be named by the caller, while Make is deduced from the lambda. Other exception
// types are not caught and fail the test, so a matching text also proves the type.
template <class Error, class Make>
std::string errorOf(Make make) {
    try {
        make();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned. It serves messages of which only the opening is checked.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The order of the checks decides which error a caller sees. LevelRange(5, 0) breaks both the rule
// for the last level and the rule for the order, and must be reported as a last level below 1.
TEST(LevelRangeTest, BoundsAreCheckedFirstLastThenOrder) {
    EXPECT_TRUE(
        startsWith(errorOf<std::out_of_range>([] { LevelRange(0, 5); }), "minLevel (0) cannot be less than 1."));
    // The last-below-1 test comes before the order test.
    EXPECT_TRUE(
        startsWith(errorOf<std::out_of_range>([] { LevelRange(5, 0); }), "maxLevel (0) cannot be less than 1."));
    EXPECT_EQ(errorOf<MaxLevelLessThanMinLevelException>([] { LevelRange(5, 3); }),
              "maxLevel (3) cannot be less than minLevel (5).");
    // The With methods run the same validation, so a changed copy cannot end up with its last
    // level before its first.
    EXPECT_THROW(LevelRange(3, 4).WithMaxLevel(2), MaxLevelLessThanMinLevelException);
    EXPECT_EQ(LevelRange(3, 4).WithMinLevel(1), LevelRange(1, 4));
}

// Both ends belong to the range, so equal bounds give one level and not an empty range.
TEST(LevelRangeTest, SingleLevelRange) {
    const LevelRange range(3, 3);
    EXPECT_EQ(range.Count(), 1);
    EXPECT_TRUE(range.Contains(3));
    EXPECT_FALSE(range.Contains(2));
    EXPECT_FALSE(range.Contains(4));
    EXPECT_EQ(range.Levels(), std::vector<int32_t>{3});
}

TEST(LevelRangeTest, IndexerAndEnumerator) {
    const LevelRange range(4, 9);
    // Indexes count from 0: index 5 is 4 + 5 = 9, the last of six levels. Index 6 is the first
    // refused, and the message names 5 as the upper bound.
    EXPECT_EQ(range[5], 9);
    EXPECT_TRUE(startsWith(errorOf<std::out_of_range>([&] { (void)range[6]; }), "Index (6) out of range [0, 5]"));
    EXPECT_THROW((void)range[-1], std::out_of_range);
    auto it = range.GetEnumerator();
    std::vector<int32_t> walked;
    while (it.MoveNext()) walked.push_back(it.Current());
    EXPECT_EQ(walked, (std::vector<int32_t>{4, 5, 6, 7, 8, 9}));
    // Levels start at 1, so the 0 cannot be mistaken for a level of the range.
    EXPECT_EQ(it.Current(), 0);  // after the end
    // Reset goes back to before the first level, so MoveNext has to be called again before Current
    // is meaningful.
    it.Reset();
    ASSERT_TRUE(it.MoveNext());
    EXPECT_EQ(it.Current(), 4);
}

// Three numbers mean level, bundle size and offset. The levels up to the offset form a range of
// their own, and bundles are counted from the level after it. With size 5 and offset 3, levels 2
// and 3 give 1 to 3, while level 4 opens the bundle 4 to 8. Without an offset, level 10 still
// closes 6 to 10 and level 11 opens the next bundle.
TEST(LevelRangeTest, BundleRanges) {
    struct Case {
        int32_t level, size, offset;
        LevelRange expected;
    } cases[] = {
        {7, 5, 0, LevelRange(6, 10)}, {10, 5, 0, LevelRange(6, 10)}, {11, 5, 0, LevelRange(11, 15)},
        {2, 5, 3, LevelRange(1, 3)},  {4, 5, 3, LevelRange(4, 8)},   {3, 5, 3, LevelRange(1, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " in bundles of " + std::to_string(c.size) + " after " +
                     std::to_string(c.offset));
        EXPECT_EQ(LevelRange(c.level, c.size, c.offset), c.expected);
    }
    EXPECT_TRUE(
        startsWith(errorOf<std::out_of_range>([] { LevelRange(0, 5, 3); }), "level (0) cannot be less than 1."));
}

TEST(LevelRangeTest, CreateFromPacksConsecutiveLevels) {
    // The input need not be sorted. A new range begins wherever a level is missing, here at the
    // gaps 4 and 6, so the lone 5 becomes a range of one level.
    EXPECT_EQ(LevelRange::CreateFrom({5, 1, 2, 3, 7, 8}),
              (std::vector<LevelRange>{LevelRange(1, 3), LevelRange(5, 5), LevelRange(7, 8)}));
    EXPECT_TRUE(LevelRange::CreateFrom(std::vector<int32_t>{}).empty());
    EXPECT_TRUE(LevelRange::CreateFrom(nullptr).empty());
    // A repeated level does not continue a run, since it is not one higher than its predecessor.
    // It is kept as a second range and not merged away.
    EXPECT_EQ(LevelRange::CreateFrom({4, 4}), (std::vector<LevelRange>{LevelRange(4, 4), LevelRange(4, 4)}));
    EXPECT_EQ(LevelRange::CreateFrom({9}), std::vector<LevelRange>{LevelRange(9, 9)});
    EXPECT_THROW(LevelRange::CreateFrom({0, 1}), std::out_of_range);
}

// The question is whether the first or last level of this range lies inside the other, so the two
// directions can differ. Neither 1 nor 10 lies in 3 to 5, but 3 does lie in 1 to 10. One shared
// end level is enough, as 5 shows; neighbours such as 4 and 5 do not meet.
TEST(LevelRangeTest, IntersectsLooksAtThisRangesEnds) {
    EXPECT_FALSE(LevelRange(1, 10).Intersects(LevelRange(3, 5)));
    EXPECT_TRUE(LevelRange(3, 5).Intersects(LevelRange(1, 10)));
    EXPECT_TRUE(LevelRange(1, 5).Intersects(LevelRange(5, 9)));
    EXPECT_TRUE(LevelRange(5, 9).Intersects(LevelRange(1, 5)));
    EXPECT_FALSE(LevelRange(1, 4).Intersects(LevelRange(5, 9)));
}

TEST(LevelRangeTest, TextForms) {
    EXPECT_EQ(LevelRange(5, 10).ToString(), "5_10");
    EXPECT_EQ(LevelRange(5, 10).ToString('-'), "5-10");
    for (const char* text : {"12-20", "12_20", "12 20"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LevelRange::Parse(text), LevelRange(12, 20));
    }
    // With the delimiter fixed by the method, spaces around the numbers are allowed, although
    // Parse takes a space as a delimiter itself.
    EXPECT_EQ(LevelRange::ParseUnderscoreDelimited(" 12 _ 20 "), LevelRange(12, 20));
    EXPECT_EQ(LevelRange::ParseHyphenDelimited("+1-2"), LevelRange(1, 2));
    EXPECT_EQ(LevelRange::ParseUnderscoreDelimited("1_2"), LevelRange(1, 2));
    EXPECT_EQ(errorOf<std::invalid_argument>([] { LevelRange::Parse("12"); }),
              "The given input contains no instances of the specified delimiter.");
    EXPECT_EQ(errorOf<std::invalid_argument>([] { LevelRange::Parse("1-2-3"); }),
              "The given input contains multiple instances of the specified delimiter.");
    // The hyphen is read as the delimiter and not as a sign, which leaves an empty first number. A
    // number too large for 32 bits is also a format error, whereas 0_5 is well formed and fails
    // only at the bounds check.
    EXPECT_THROW(LevelRange::Parse("-5"), platform::FormatException);
    EXPECT_THROW(LevelRange::Parse("a_5"), platform::FormatException);
    EXPECT_THROW(LevelRange::Parse("1_99999999999"), platform::FormatException);
    EXPECT_THROW(LevelRange::Parse("0_5"), std::out_of_range);
}

TEST(LevelRangeTest, EqualityHashAndStoredForm) {
    EXPECT_EQ(LevelRange(5, 10), LevelRange(5, 10));
    EXPECT_EQ(LevelRange(5, 10).GetHashCode(), LevelRange(5, 10).GetHashCode());
    // The exact value is fixed: 5 * 397 = 1985, and combined with 10 by exclusive or it gives
    // 1995. Changing the formula changes this result even if equal ranges still hash alike.
    EXPECT_EQ(LevelRange(5, 10).GetHashCode(), (5 * 397) ^ 10);
    EXPECT_NE(LevelRange(5, 10), LevelRange(5, 11));
    EXPECT_EQ(platform::toJsonText(LevelRange(2, 7)), R"({"minLevel":2,"maxLevel":7})");
    LevelRange read;
    ASSERT_TRUE(platform::fromJsonText(R"({"minLevel":3,"maxLevel":4})", read));
    EXPECT_EQ(read, LevelRange(3, 4));
    int32_t first = 0, last = 0;
    read.Deconstruct(first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 4);
}

}  // namespace
