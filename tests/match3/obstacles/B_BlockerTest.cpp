// The cage over a chip: it keeps the chip, wears the chip's colour into matches, and counts its
// goal one item per layer.
#include <gtest/gtest.h>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/obstacles/blocks/cell/B_Blocker.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Has to be the colour that r stands for in the drawings, or the caged chip would not join the red
// row.
constexpr int32_t kRed = 0;

// Registers the cage's record before a test builds its board. A hit that leaves layers scores 5,
// the one that takes the last layer scores 20.
struct Cages : ObstacleBoard {
    Cages() {
        auto record = AddRecord<dataholders::B_BlockerData>();
        record->LayeredData = std::make_shared<dataholders::LayeredData>();
        record->LayeredData->LayersCount = 3;
        record->LayeredData->LayerScoreReward = 5;
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = 20;
    }
    // A red chip under a cage of that many layers.
    AsciiTable CagedRed(int32_t layers) const {
        // One letter puts two contents into the same cell, the chip and the cage around it.
        return {{'L', {Colored("Chip", {ItemColor::Known, kRed}), WithLayers("B_Blocker", layers)}}};
    }
    std::shared_ptr<B_Blocker> CageAt(int x, int y) const { return ContentAt<B_Blocker>(x, y); }
};

// Swapping (1, 2) with (1, 1) makes the middle row red, the cage at its right end included.
constexpr const char* kCageEndsALine = R"(
    b r b
    r g L
    g b g
)";

TEST_F(Cages, ACagedRedChipLinesUpWithRedChipsAndTheLineTakesOneLayerLeavingTheChip) {
    ASSERT_NO_FATAL_FAILURE(Build(kCageEndsALine, CagedRed(2)));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    const auto cage = CageAt(2, 1);
    ASSERT_TRUE(cage);
    // Kept to compare identities later: the same cage and the same chip must still be there, not
    // equal ones put in their place.
    const auto chip = cage->chip();
    ASSERT_TRUE(chip);
    EXPECT_EQ(cage->colorInfo().ID, kRed);

    // The red chip from the top row comes down between the red chip at the left and the cage,
    // which makes three in a row.
    gameplay->SwapByPlayer(SlotAt(1, 2), SlotAt(1, 1));
    ASSERT_TRUE(RunUntil([&] { return cage->layer() == 1; }, 200)) << "the line reaches the cage";
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(CageAt(2, 1), cage);
    EXPECT_EQ(cage->chip(), chip);
    EXPECT_TRUE(chip->IsAlive());
}

TEST_F(Cages, TheLastLayerFreesTheChip) {
    ASSERT_NO_FATAL_FAILURE(Build("L g", CagedRed(1)));
    const auto cage = CageAt(0, 0);
    ASSERT_TRUE(cage);
    const auto chip = cage->chip();
    // The cage's only layer is also its last, so the hit scores the full 20; points for the chip
    // would show up on top.
    EXPECT_EQ(HitCell(0, 0), 20) << "the hit reaches the cage alone";
    // The cage takes some frames to go, and the chip is looked up in the cell only after that.
    ASSERT_TRUE(RunUntil([&] { return !cage->IsAlive(); }, 50));
    EXPECT_EQ(ContentAt<Chip>(0, 0), chip);
    EXPECT_TRUE(chip->IsAlive());
}

TEST_F(Cages, AMatchBesideACageDoesNotHurtIt) {
    ASSERT_NO_FATAL_FAILURE(Build("L r", CagedRed(2)));
    const auto cage = CageAt(0, 0);
    ASSERT_TRUE(cage);
    // No match is played here. The cage offers no target for near hits, and that is what keeps
    // matches beside it from wearing it down.
    EXPECT_EQ(cage->kinds().nearHitDestroyable, nullptr);
    EXPECT_EQ(cage->layer(), 2);
}

TEST_F(Cages, ACageWithAGoalCountsOneItemForEachOfItsLayers) {
    AsciiField drawing{"L g"};
    // The goal asks for 5 while the cage gives 3, so it stays open through all the hits.
    drawing.extensions.push_back(ContentGoal("B_Blocker", 5));
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({drawing}, CagedRed(3))));
    ASSERT_NO_FATAL_FAILURE(Play());
    const auto goal = field->fieldContext->Get<ContentCollectionGoal>();
    ASSERT_TRUE(goal);
    const auto cage = CageAt(0, 0);
    ASSERT_TRUE(cage);
    std::vector<int32_t> points;
    for (int hit = 0; hit < 3; ++hit) {
        points.push_back(HitCell(0, 0));
        // The goal counts a layer some frames after the hit, so each count is awaited before the
        // next hit.
        ASSERT_TRUE(RunUntil([&] { return goal->collected == hit + 1; }, 100)) << "hit " << hit;
    }
    EXPECT_EQ(points, (std::vector<int32_t>{5, 5, 20}));
}

TEST_F(Cages, ACageWithoutAChipHasNoColourAndDropsColourWrites) {
    ASSERT_NO_FATAL_FAILURE(Build("C g", {{'C', {WithLayers("B_Blocker", 1)}}}));
    const auto cage = CageAt(0, 0);
    ASSERT_TRUE(cage);
    EXPECT_EQ(cage->colorInfo().type, ItemColor::None);
    // The cage has no colour of its own and shows its chip's, so without a chip there is nowhere
    // to keep this one.
    cage->SetColorInfo({ItemColor::Known, 3});
    EXPECT_EQ(cage->colorInfo().type, ItemColor::None);
}

}  // namespace
}  // namespace velmora_test
