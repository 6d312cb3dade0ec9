/*
 * Checks a new layout's defaults and what a layout keeps of a stored record when it is loaded and
 * saved again. The record holds a repeated cell and one off the board: loading takes them in, and
 * saving sorts them out.
 */
#include <gtest/gtest.h>

#include "CellFixture.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/model/slots/SlotLayerBase.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

TEST(Level, ANewLayoutIsSixBySixWithTheDefaultLayerAndNoCells) {
    const Level layout;
    EXPECT_EQ(layout.width(), 6);
    EXPECT_EQ(layout.height(), 6);
    ASSERT_EQ(layout.layers.size(), 1u);
    EXPECT_NE(dynamic_cast<AllSlotsLayer*>(layout.layers[0].get()), nullptr);
    EXPECT_TRUE(layout.slots.empty());
    EXPECT_EQ(layout.Area(), area(int2(0, 0), int2(6, 6)));
}

TEST(Level, SavingDropsCellsOutsideTheBoardAndRepeatedCells) {
    RegisterCellFakes();
    FieldData record;
    record.size = int2(6, 6);
    record.gameplay = "MatchThreeGameplay";
    record.physics = "RealisticChipPhysic";
    // Two entries share (1, 1) but differ in type and contents, so the saved one shows which was
    // kept. Column 7 is beyond the last column, 5.
    record.slotsData = std::vector<SlotInfoData>{
        {int2(1, 1), BlockingType::Obstacle, {ContentInfoData{"Chip", {}}}},
        {int2(1, 1), BlockingType::Hole, {}},
        {int2(7, 0), BlockingType::Obstacle, {}},
    };
    Level layout;
    layout.randomSeed = 99;
    layout.LoadData(record);
    layout.LoadData(record);
    EXPECT_EQ(layout.randomSeed, 99);
    // Still three after two loads: the load replaces the slots and filters none.
    EXPECT_EQ(layout.slots.size(), 3u);
    EXPECT_EQ(layout.layers.size(), 1u);

    const FieldData saved = layout.SaveData();
    EXPECT_EQ(saved.gameplay, "MatchThreeGameplay");
    EXPECT_EQ(saved.physics, "RealisticChipPhysic");
    ASSERT_TRUE(saved.slotsData);
    ASSERT_EQ(saved.slotsData->size(), 1u);
    // The earlier entry wins, the Obstacle with its chip; the Hole given later is dropped.
    EXPECT_EQ((*saved.slotsData)[0].blockingType, BlockingType::Obstacle);
    EXPECT_EQ((*saved.slotsData)[0].contentsInfoData.size(), 1u);
}

}  // namespace
}  // namespace velmora_test
