/*
 * Checks that the map is walked in slot order, which equals insertion order until an erased slot
 * is filled again, and how it treats duplicate and absent keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/InsertionMap.h"

namespace velmora_test {

using platform::InsertionMap;

namespace {
std::string walk(const InsertionMap<std::string, int>& map) {
    std::string out;
    for (const auto& [k, v] : map) out += k;
    return out;
}
}  // namespace

TEST(InsertionMap, NewEntryReusesTheLastFreedSlot) {
    InsertionMap<std::string, int> map;
    for (auto k : {"a", "b", "c"}) map.add(k, 1);
    map.erase("b");
    map.add("d", 2);
    EXPECT_EQ(walk(map), "adc");
    // Two removals: the most recently freed slot is filled first.
    map.erase("a");
    // Slots now read free, d, free, with c's freed last: e takes c's place, f takes a's, and g,
    // finding none free, goes to the end.
    map.erase("c");
    map.add("e", 3);
    map.add("f", 4);
    map.add("g", 5);
    EXPECT_EQ(walk(map), "fdeg");
    EXPECT_EQ(map.size(), 4u);
}

TEST(InsertionMap, AssignKeepsTheSlotAndDuplicatesAreRefused) {
    InsertionMap<std::string, int> map;
    map.add("x", 1);
    map.add("y", 2);
    map.insert_or_assign("x", 9);
    EXPECT_EQ(walk(map), "xy");
    EXPECT_EQ(map.at("x"), 9);
    // A refused duplicate is reported by exception or by false, depending on the call.
    EXPECT_THROW(map.add("y", 3), std::invalid_argument);
    EXPECT_FALSE(map.tryAdd("y", 3));
    EXPECT_THROW(map.at("z"), std::out_of_range);
    EXPECT_EQ(map.tryGet("z"), nullptr);
    EXPECT_FALSE(map.erase("z"));
    map.clear();
    EXPECT_TRUE(map.empty());
    map.add("q", 1);
    EXPECT_EQ(walk(map), "q");
}

}  // namespace velmora_test
