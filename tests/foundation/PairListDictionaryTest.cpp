// The dictionary stored as two parallel lists: mirroring before writing, rebuilding after
// reading, the shorter list winning, a repeated key keeping its later value.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/common/LevelRange.h"
#include "foundation/common/PairListDictionary.h"
#include "platform/json/Json.h"

namespace {

using ombrix::utilities::common::LevelRange;
using ombrix::utilities::common::PairListDictionary;

// A concrete dictionary as the recent-level results keep one.
class LevelRanges : public PairListDictionary<int32_t, LevelRange> {};

using Names = PairListDictionary<std::string, int>;

// The entries are copied in the dictionary's own order, so comparing the vectors checks the order
// as well as the content.
std::vector<std::pair<std::string, int>> entriesOf(const Names& names) { return {names.begin(), names.end()}; }

}  // namespace

// The codec is chosen by exact type, so a class derived from the dictionary needs its own
// specialisation; the plain Names type needs none here. It has to stand outside the unnamed
// namespace and before the first JSON call that uses LevelRanges.
template <>
struct platform::JsonCodec<LevelRanges> : ombrix::utilities::common::PairListDictionaryJsonCodec<LevelRanges> {};

namespace {

// Entries are paired by position up to the end of the shorter list, so the key "c" has no partner
// and is dropped without an error.
TEST(PairListDictionaryTest, ThreeKeysAndTwoValuesGiveTwoEntries) {
    Names names;
    names.keyData = {"a", "b", "c"};
    names.valueData = {1, 2};
    names.OnAfterDeserialize();
    EXPECT_EQ(entriesOf(names), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
}

TEST(PairListDictionaryTest, RepeatedKeyKeepsTheLaterValue) {
    Names names;
    names.insert_or_assign("stale", 9);
    names.keyData = {"x", "y", "x"};
    // Pairs are entered from front to back, so the third one replaces the value 1 of "x" by 3 and
    // leaves two entries.
    names.valueData = {1, 2, 3};
    names.OnAfterDeserialize();
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names.at("x"), 3);
    EXPECT_FALSE(names.contains("stale"));  // reading replaces every entry
}

TEST(PairListDictionaryTest, MirrorsItsEntriesBeforeWriting) {
    Names names;
    names.insert_or_assign("one", 1);
    names.insert_or_assign("two", 2);
    // The leftover key shows that the lists are rebuilt and not appended to. Without clearing
    // them, "old" would be written again and shift the keys against their values.
    names.keyData = {"old"};
    names.OnBeforeSerialize();
    EXPECT_EQ(names.keyData, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(names.valueData, (std::vector<int>{1, 2}));
}

TEST(PairListDictionaryTest, JsonRoundTrip) {
    // An empty dictionary still writes both lists, because a document lacking one of them is
    // refused on reading.
    EXPECT_EQ(platform::toJsonText(Names()), R"({"keyData":[],"valueData":[]})");
    Names empty;
    ASSERT_TRUE(platform::fromJsonText(R"({"keyData":[],"valueData":[]})", empty));
    EXPECT_TRUE(empty.empty());

    LevelRanges ranges;
    ranges.insert_or_assign(7, LevelRange(1, 3));
    ranges.insert_or_assign(9, LevelRange(2, 2));
    const std::string text = platform::toJsonText(ranges);
    EXPECT_EQ(text, R"({"keyData":[7,9],"valueData":[{"minLevel":1,"maxLevel":3},{"minLevel":2,"maxLevel":2}]})");
    LevelRanges back;
    ASSERT_TRUE(platform::fromJsonText(text, back));
    EXPECT_EQ(back.at(7), LevelRange(1, 3));
    EXPECT_EQ(back.at(9), LevelRange(2, 2));
}

// The first document lacks the values and the second has a text where a number belongs. Both reads
// answer false and leave the existing entries alone, so a failed load does not cost the data
// already held.
TEST(PairListDictionaryTest, DocumentWithoutBothListsIsRefused) {
    Names names;
    names.insert_or_assign("kept", 1);
    EXPECT_FALSE(platform::fromJsonText(R"({"keyData":["a"]})", names));
    EXPECT_FALSE(platform::fromJsonText(R"({"keyData":["a"],"valueData":["not a number"]})", names));
    EXPECT_EQ(names.at("kept"), 1);
}

}  // namespace
