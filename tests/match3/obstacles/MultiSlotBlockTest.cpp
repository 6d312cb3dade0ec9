// Multi-slot blocks on a real board: the slots a rectangle covers and where it stands, sizes from
// the level, a rectangle cut by the board's edge, and one hit through any slot taking the whole
// block away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match3/model/slots/SlotModule.h"
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/blocks/multi_slot/CustomBigSimpleBlock.h"
#include "match3/obstacles/blocks/multi_slot/RectBigShape.h"
#include "platform/base/Log.h"
#include "tests/match3/obstacles/MultiSlotBoard.h"

namespace velmora_test {
namespace {

using m3::int2;

// The anchor B is in the third row from the top of six, which is y 3 counted from the bottom, so
// it stands at (2, 3).
constexpr const char* open6 = R"(
    _ _ _ _ _ _
    _ _ _ _ _ _
    _ _ B _ _ _
    _ _ _ _ _ _
    _ _ _ _ _ _
    _ _ _ _ _ _
)";

struct MultiSlotBlocks : MultiSlotBoard {
    // Keeps the order in which the block lists its slots, so the comparisons in the tests check
    // the order as well as the set.
    std::vector<int2> Covered(const m3::SlotContent& block) const {
        std::vector<int2> cells;
        for (const auto& slot : block.slotModule()->Slots()) cells.push_back(slot->coordinate);
        return cells;
    }
    // The offset is measured from the anchor slot's position. Slots are 0.7 apart, so a side of n
    // slots puts the centre (n - 1) x 0.35 away: 0.35 for two slots, 0.7 for three.
    void ExpectStandsAt(const m3::SlotContent& block, int2 anchor, platform::Vector2 offset) const {
        const auto expected = SlotAt(anchor._x, anchor._y)->position() + offset;
        EXPECT_NEAR(block.position().x, expected.x, 1e-5f);
        EXPECT_NEAR(block.position().y, expected.y, 1e-5f);
    }
};

TEST_F(MultiSlotBlocks, ATwoByTwoCoversItsSquareColumnByColumnAndStandsWhereItsSlotsMeet) {
    ASSERT_NO_FATAL_FAILURE(Build(open6, {{'B', {Id("BigSimpleBlock")}}}));
    const auto block = ContentAt<m3::BigSimpleBlock>(2, 3);
    ASSERT_TRUE(block);
    EXPECT_EQ(Covered(*block), (std::vector<int2>{{2, 3}, {2, 4}, {3, 3}, {3, 4}}));
    ExpectStandsAt(*block, {2, 3}, {0.35f, 0.35f});
    // Each covered slot must answer with the very same block, while the slot just right of the
    // square, (4, 3), stays empty.
    for (const auto& cell : Covered(*block)) EXPECT_EQ(ContentAt(cell._x, cell._y), block) << cell._x << "," << cell._y;
    EXPECT_EQ(ContentAt(4, 3), nullptr);
}

struct SizeCase {
    const char* name;
    const char* drawing;
    std::vector<m3::ContentInfoVariableData> variables;
    // Must not be empty and must begin with the anchor, because the test looks the block up at the
    // first cell.
    std::vector<int2> covered;
};

struct CustomSizes : MultiSlotBlocks, ::testing::WithParamInterface<SizeCase> {};

TEST_P(CustomSizes, ACustomBlockTakesItsSizeFromTheLevelAndTheBoardCutsWhatLiesBeyond) {
    const SizeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Build(c.drawing, {{'B', {m3::ContentInfoData{"CustomBigSimpleBlock", c.variables}}}}));
    const auto block = ContentAt<m3::CustomBigSimpleBlock>(c.covered[0]._x, c.covered[0]._y);
    ASSERT_TRUE(block);
    EXPECT_EQ(Covered(*block), c.covered);
}

// A row of 9 from x 2 on a board six wide ends at x 5, so four slots remain. The huge square
// anchored at (1, 1) on a 3 by 3 board keeps two columns and two rows.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CustomSizes,
    ::testing::Values(
        SizeCase{"ThreeByOne", open6, {Sized(3, 1)}, {{2, 3}, {3, 3}, {4, 3}}},
        SizeCase{"WithoutItsVariableItHoldsItsAnchor", open6, {}, {{2, 3}}},
        SizeCase{"ASizeBelowOneSlotHoldsItsAnchor", open6, {Sized(0, -2)}, {{2, 3}}},
        SizeCase{"ARowRunningOffTheBoard", open6, {Sized(9, 1)}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        // A rectangle no board holds covers what the board has, without listing
        // endless offsets.
        SizeCase{"AHugeRectangle", "_ _ _\n_ B _\n_ _ _", {Sized(1000000, 1000000)}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.name); });

// Three slots by one gives an offset of 0.7 across and none upwards. The facing flags expected
// here are the ones Sized writes into the variable.
TEST_F(MultiSlotBlocks, ACustomBlockStandsAtTheCentreOfTheRectangleItsVariableGives) {
    ASSERT_NO_FATAL_FAILURE(Build(open6, {{'B', {m3::ContentInfoData{"CustomBigSimpleBlock", {Sized(3, 1)}}}}}));
    const auto block = ContentAt<m3::CustomBigSimpleBlock>(2, 3);
    ASSERT_TRUE(block);
    ExpectStandsAt(*block, {2, 3}, {0.7f, 0.0f});
    EXPECT_EQ(block->CustomBigBlockXSize(), 3);
    EXPECT_EQ(block->CustomBigBlockYSize(), 1);
    EXPECT_TRUE(block->IsFacingDown());
    EXPECT_FALSE(block->IsFacingLeft());
}

// A level that gives no slots along a side gets a block one slot deep there, standing over the
// slots it covers, with a line that says so.
struct ShallowCase {
    const char* name;
    m3::ContentInfoVariableData variable;
    platform::Vector2 offset;
    // The whole warning expected in the log, with the sizes as the level gave them and not as they
    // were corrected.
    const char* line;
};
struct ShallowSizes : MultiSlotBlocks, ::testing::WithParamInterface<ShallowCase> {};

TEST_P(ShallowSizes, ACustomBlockOfNoSlotsAlongASideIsOneSlotDeepThereAndTheLevelsSizesAreReported) {
    const ShallowCase& c = GetParam();
    // The capture has to start before Build, since the warning is logged while the level is being
    // built.
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Build(open6, {{'B', {m3::ContentInfoData{"CustomBigSimpleBlock", {c.variable}}}}}));
    const auto block = ContentAt<m3::CustomBigSimpleBlock>(2, 3);
    ASSERT_TRUE(block);
    // For 3x0 the width still counts, giving 0.7 across, and the missing height counts as one
    // slot, giving no offset upwards.
    ExpectStandsAt(*block, {2, 3}, c.offset);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, c.line), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ShallowSizes,
    ::testing::Values(ShallowCase{"NoSlotsAtAll",
                                  Sized(0, -2),
                                  {0.0f, 0.0f},
                                  "CustomBigSimpleBlock: the level gives it 0x-2 slots; it stands on one slot"},
                      ShallowCase{"ARowOfNoHeight",
                                  Sized(3, 0),
                                  {0.7f, 0.0f},
                                  "CustomBigSimpleBlock: the level gives it 3x0 slots; it stands on one slot"}),
    [](const ::testing::TestParamInfo<ShallowCase>& param) { return std::string(param.param.name); });

// The anchor is at x 2, the last column, so the square's second column falls off the board and its
// rows 1 and 2 remain.
TEST_F(MultiSlotBlocks, ATwoByTwoOnTheLastColumnTakesTheTwoSlotsOfThatColumn) {
    ASSERT_NO_FATAL_FAILURE(Build("_ _ _\n_ _ B\n_ _ _", {{'B', {Id("BigSimpleBlock")}}}));
    const auto block = ContentAt<m3::BigSimpleBlock>(2, 1);
    ASSERT_TRUE(block);
    EXPECT_EQ(Covered(*block), (std::vector<int2>{{2, 1}, {2, 2}}));
}

TEST_F(MultiSlotBlocks, AHitOnAnyCoveredSlotDestroysTheWholeBlockAndFreesItsSlots) {
    ASSERT_NO_FATAL_FAILURE(Build(open6, {{'B', {Id("BigSimpleBlock")}}}));
    const auto block = ContentAt<m3::BigSimpleBlock>(2, 3);
    ASSERT_TRUE(block);
    // The struck slot (3, 4) is the corner opposite the anchor. One cell was hit, so one score
    // comes back, the block's full 20.
    EXPECT_EQ(Blast({{3, 4}}), (std::vector<int32_t>{BlockScore}));
    // The block may need some frames to go, so the slots are checked for being empty only after it
    // is no longer alive.
    ASSERT_TRUE(RunUntil([&] { return !block->IsAlive(); }, 20));
    for (const int2 cell : {int2(2, 3), int2(2, 4), int2(3, 3), int2(3, 4)})
        EXPECT_EQ(ContentAt(cell._x, cell._y), nullptr) << cell._x << "," << cell._y;
}

// The unknown entry comes first and the size second, so covering two slots upwards shows that
// loading went on past the skipped entry. Its left-facing flag must not reach the block.
TEST_F(MultiSlotBlocks, AVerticalFacingEntryInALevelIsSkippedWithTheRegistrysLine) {
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(
        Build(open6, {{'B',
                       {m3::ContentInfoData{
                           "CustomBigSimpleBlock",
                           {m3::ContentInfoVariableData{R"({"IsFacingLeft":true})", "BigSimpleBlockVerticalVariable"},
                            Sized(1, 2)}}}}}));
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "EXCEPTION! ContentInfo.LoadData: Could not find variable type "
                        "with given id 'BigSimpleBlockVerticalVariable'"),
              1u);
    const auto block = ContentAt<m3::CustomBigSimpleBlock>(2, 3);
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->IsFacingLeft());
    EXPECT_EQ(Covered(*block), (std::vector<int2>{{2, 3}, {2, 4}}));
}

// Needs no board, as the shape works from its size alone. One side below one slot is enough to
// leave the list empty, even when the other is 3.
TEST(RectBigShape, ListsItsOffsetsColumnByColumnAndNoneForAnEmptySize) {
    EXPECT_EQ(m3::RectBigShape({2, 3}).GetCoords(),
              (std::vector<int2>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_TRUE(m3::RectBigShape({0, 0}).GetCoords().empty());
    EXPECT_TRUE(m3::RectBigShape({-2, 3}).GetCoords().empty());
    const auto centre = m3::RectBigShape({3, 3}).GetCenterPosition();
    EXPECT_NEAR(centre.x, 0.7f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.7f, 1e-6f);
}

}  // namespace
}  // namespace velmora_test
