// The marker that keeps throwers off a cell, on a played board: the chips of its cell match, leave
// and fall in as in any cell, it stays in its cell the whole time, and no hit takes it.
#include <gtest/gtest.h>

#include <memory>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

struct MarkedCells : ObstacleBoard {
    std::shared_ptr<ThrowingObjectBlocker> MarkerAt(int x, int y) const {
        const auto slot = SlotAt(x, y);
        return slot ? slot->GetContent<ThrowingObjectBlocker>() : nullptr;
    }
};

// The red row at the bottom is matched at once; the blue chip over the marked cell falls into it.
constexpr const char* markedRow = R"(
    b g y
    [Tr] r r
)";

TEST_F(MarkedCells, AMarkedCellsChipMatchesAndTheChipAboveFallsInWhileTheMarkerStays) {
    ASSERT_NO_FATAL_FAILURE(Build(markedRow, {{'T', {Id("ThrowingObjectBlocker")}}}));
    const auto marker = MarkerAt(0, 0);
    ASSERT_TRUE(marker);
    const auto red = ContentAt<Chip>(0, 0);
    ASSERT_TRUE(red) << "the marker is not the cell's current content: its chip is";
    const auto blue = ContentAt<Chip>(0, 1);
    ASSERT_TRUE(blue);
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(RunUntil([&] { return !red->IsAlive(); }, 200)) << "the red row is matched";
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(ContentAt<Chip>(0, 0), blue) << "the marker does not stop a chip falling into its cell";
    EXPECT_EQ(ContentAt(0, 1), nullptr);
    EXPECT_EQ(MarkerAt(0, 0), marker);
    EXPECT_TRUE(marker->IsAlive());
}

TEST_F(MarkedCells, AHitOnAMarkedCellTakesItsChipAndLeavesTheMarker) {
    ASSERT_NO_FATAL_FAILURE(Build("b g\n[Ty] r", {{'T', {Id("ThrowingObjectBlocker")}}}));
    const auto marker = MarkerAt(0, 0);
    ASSERT_TRUE(marker);
    const auto chip = ContentAt<Chip>(0, 0);
    ASSERT_TRUE(chip);
    ASSERT_NO_FATAL_FAILURE(Play());
    for (const HitReason reason : {HitReason::BombExplosion, HitReason::Matching}) {
        SCOPED_TRACE(static_cast<int>(reason));
        EXPECT_EQ(marker->Hit(HitOf(0, 0, reason)), 0) << "the marker is never worn down";
    }
    EXPECT_GT(HitCell(0, 0), 0) << "the chip under it scores";
    ASSERT_TRUE(RunUntil([&] { return !chip->IsAlive(); }, 200));
    EXPECT_EQ(MarkerAt(0, 0), marker);
    EXPECT_TRUE(marker->IsAlive());
}

}  // namespace
}  // namespace velmora_test
