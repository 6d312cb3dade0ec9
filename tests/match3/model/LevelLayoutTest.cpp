/*
 * Checks the lookup of levels by number in a world and the life of a board layout from its
 * defaults through loading to saving. Layouts are loaded from a small drawn board, changed by hand
 * and saved again. Loading replaces what the layout held, while cells that do not belong are
 * dropped on saving.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CellFixture.h"
#include "match3/model/level/Level.h"
#include "match3/model/level/LevelWorld.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/model/slots/SlotLayerBase.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;

struct Script {
    int32_t LevelNumber = 0;
};

TEST(LevelWorld, LevelNumbersWrapRoundByTheRemainder) {
    LevelWorldOf<Script> world("Garden");
    for (int32_t n = 1; n <= 5; ++n) world.levels.push_back(std::make_shared<Script>(Script{n}));
    EXPECT_EQ(world.GetLevel(3)->LevelNumber, 3);
    // Five levels: 8 leaves the remainder 3, so level 3 comes back.
    EXPECT_EQ(world.GetLevel(8)->LevelNumber, 3);
    // 10 leaves the remainder 0, and no level has that number, so the result is null, as for 0
    // itself.
    EXPECT_EQ(world.GetLevel(10), nullptr);
    EXPECT_EQ(world.GetLevel(0), nullptr);
    EXPECT_EQ(world.name, "Garden");
    EXPECT_TRUE(LevelWorldOf<Script>::all.empty());
}

TEST(Level, ANewLayoutIsSixBySixWithTheLayerOfAllSlots) {
    Level layout;
    EXPECT_EQ(layout.size, int2(6, 6));
    ASSERT_EQ(layout.layers.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<AllSlotsLayer>(layout.layers[0]));
    EXPECT_TRUE(layout.slots.empty());
    EXPECT_EQ(layout.randomSeed, 0);
}

TEST(Level, LoadingReplacesTheLayoutAndSavingDropsOutsideAndRepeatedCells) {
    velmora_test::RegisterCellFakes();
    const FieldData record = velmora_test::AsciiFieldData(velmora_test::AsciiField{"r g\n_ b"});
    Level layout;
    layout.randomSeed = 42;
    layout.LoadData(record);
    // The second load would leave 8 slots and 2 layers if loading added to the layout.
    layout.LoadData(record);
    EXPECT_EQ(layout.size, int2(2, 2));
    EXPECT_EQ(layout.slots.size(), 4u);
    EXPECT_EQ(layout.layers.size(), 1u);
    EXPECT_EQ(layout.randomSeed, 42) << "loading keeps the seed a board chose";

    layout.size = int2(6, 6);
    layout.slots.push_back(std::make_shared<SlotInfo>(int2(1, 1)));
    // Beside the repeated (1, 1), this lies outside even the widened board, whose columns end at
    // 5. Six slots go in and four are saved.
    layout.slots.push_back(std::make_shared<SlotInfo>(int2(7, 0)));
    const FieldData saved = layout.SaveData();
    int atOneOne = 0;
    for (const auto& slot : *saved.slotsData) {
        EXPECT_NE(slot.coordinates, int2(7, 0));
        atOneOne += slot.coordinates == int2(1, 1) ? 1 : 0;
    }
    EXPECT_EQ(atOneOne, 1);
    EXPECT_EQ(saved.slotsData->size(), 4u);
}

}  // namespace

}  // namespace velmora_test
