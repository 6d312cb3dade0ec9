// The cells a chip's kept fall answer was made from: a search fills them anew over what the last
// one left, and the answer stands only while every cell the latest search read lives on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match3/model/slots/Slot.h"
#include "match3/rules/falling/ChipPhysic.h"

namespace velmora_test {
namespace {

using ombrix::gameplay::match3::Slot;
using Reads = ombrix::gameplay::match3::rules::ChipPhysic::CellReads;

struct SecondSearch {
    const char* what;
    // Indexes into the board's three cells, in the order the first and the second search read them.
    std::vector<int> first, second;
    // The cell that goes after the second search, or -1.
    int gone;
    bool stands;
};
void PrintTo(const SecondSearch& search, std::ostream* out) { *out << search.what; }

struct ASearchRepeated : ::testing::TestWithParam<SecondSearch> {};

const SecondSearch searches[] = {
    {"the same cells, nothing gone", {0, 1}, {0, 1}, -1, true},
    {"the same cells, a cell read gone", {0, 1}, {0, 1}, 1, false},
    {"the same cells in another order, the first gone", {0, 1}, {1, 0}, 0, false},
    {"another cell in a place, the new one gone", {0, 1}, {0, 2}, 2, false},
    {"fewer cells, one no longer read gone", {0, 1}, {0}, 1, true},
    {"more cells, the added one gone", {0}, {0, 1, 2}, 2, false},
    {"a cell read twice is noted once", {0}, {1, 1, 0}, 0, false},
};

TEST_P(ASearchRepeated, StandsOnlyWhileTheCellsItReadLive) {
    const SecondSearch& search = GetParam();
    std::vector<std::shared_ptr<Slot>> cells{std::make_shared<Slot>(), std::make_shared<Slot>(),
                                             std::make_shared<Slot>()};
    Reads reads;
    for (int i : search.first) reads.Add(cells[i]);
    reads.clear();
    for (int i : search.second) reads.Add(cells[i].get(), std::weak_ptr<Slot>(cells[i]));
    ASSERT_TRUE(reads.StandSince(0));
    if (search.gone >= 0) cells[search.gone].reset();
    EXPECT_EQ(reads.StandSince(0), search.stands);
}

INSTANTIATE_TEST_SUITE_P(Searches, ASearchRepeated, ::testing::ValuesIn(searches));

TEST(CellReads, ASearchThatReadsMoreCellsThanItKeepsIsIncompleteUntilCleared) {
    std::vector<std::shared_ptr<Slot>> cells;
    for (size_t i = 0; i <= Reads::capacity; ++i) cells.push_back(std::make_shared<Slot>());
    Reads reads;
    for (const auto& cell : cells) reads.Add(cell);
    EXPECT_FALSE(reads.complete);
    EXPECT_EQ(reads.count, Reads::capacity);
    reads.clear();
    reads.Add(cells.back());
    EXPECT_TRUE(reads.complete);
    EXPECT_EQ(reads.count, 1u);
    cells.back().reset();
    EXPECT_FALSE(reads.StandSince(0)) << "the one cell now read is watched in the place another was";
}

TEST(CellReads, ACellOnceNotedInTheNextPlaceOfTheLastSearchIsStillNotedOnce) {
    std::vector<std::shared_ptr<Slot>> cells{std::make_shared<Slot>(), std::make_shared<Slot>(),
                                             std::make_shared<Slot>()};
    Reads reads;
    // The places past the second search's two keep the first search's third cell.
    for (int i : {0, 1, 2}) reads.Add(cells[i]);
    reads.clear();
    for (int i : {0, 2}) reads.Add(cells[i]);
    reads.clear();
    for (int i : {0, 2, 2}) reads.Add(cells[i]);
    EXPECT_EQ(reads.count, 2u);
    reads.clear();
    for (int i : {0, 2, 1}) reads.Add(cells[i]);
    ASSERT_EQ(reads.count, 3u);
    cells[1].reset();
    EXPECT_FALSE(reads.StandSince(0)) << "the cell read last is watched";
}

TEST(CellReads, ACellNotedClosedKeepsTheNoteOnlyWhileNothingElseReadsIt) {
    std::vector<std::shared_ptr<Slot>> cells{std::make_shared<Slot>(), std::make_shared<Slot>()};
    Reads reads;
    reads.Add(cells[0]);
    const size_t place = reads.Add(cells[1]);
    ASSERT_EQ(place, 1u);
    reads.NoteClosed(place, 2);
    EXPECT_EQ(reads.ClosedAs(0), 0);
    EXPECT_EQ(reads.ClosedAs(1), 2);
    EXPECT_EQ(reads.Add(cells[1]), Reads::noPlace) << "noted once";
    EXPECT_EQ(reads.ClosedAs(1), 0) << "read a second way";

    reads.clear();
    reads.Add(cells[0]);
    reads.NoteClosed(reads.Add(cells[1]), 1);
    reads.clear();
    reads.Add(cells[0]);
    reads.Add(cells[1]);
    EXPECT_EQ(reads.ClosedAs(1), 0) << "a new search's note is its own";
    EXPECT_EQ(reads.ClosedAs(2), 0) << "no cell there";
}

}  // namespace
}  // namespace velmora_test
