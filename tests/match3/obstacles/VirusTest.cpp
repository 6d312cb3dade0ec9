// The virus on a real board: after each settled move it takes over the ordinary chips beside it,
// one per counted move, unless a hit touched it during the turn; power-up pieces, blocks, empty
// cells and diagonal neighbours are never taken; the watch over the board ends with the last
// virus. Moves are accepted through the board's own turn, as a swap that matched accepts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/obstacles/blocks/virus/Infected.h"
#include "match3/obstacles/blocks/virus/VirusController.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/runtime/context/LiveContext.h"
#include "tests/match3/obstacles/ChipLikeBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using State = LevelGameplay::State;

constexpr int32_t VirusScore = 40;
// Well past the settling delay of 0.1 s and the board's stable wait, at 0.02 s a frame.
constexpr int kSettleFrames = 40;

struct VirusBoard : ChipLikeBoard {
    VirusBoard() {
        auto record = AddRecord<dataholders::InfectedData>();
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = VirusScore;
    }
    void Start(const std::string& drawing, const AsciiTable& table = {}) {
        AsciiTable withVirus = table;
        withVirus['V'] = {Id("Infected")};
        ASSERT_NO_FATAL_FAILURE(Build(drawing, withVirus));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
    }
    void Move() { gameplay->OnNextTurn(); }
    void Settle() { Frames(kSettleFrames); }
    std::shared_ptr<VirusController> Watch() const {
        return field->fieldContext->Get<VirusController>([](const VirusController& w) { return w.IsAlive(); });
    }
    // The cells whose current content is a virus block, as "x,y".
    std::vector<std::string> VirusCells() const {
        std::vector<std::string> cells;
        for (int y = 0; y < field->level->height(); ++y)
            for (int x = 0; x < field->level->width(); ++x)
                if (ContentAt<Infected>(x, y)) cells.push_back(std::to_string(x) + "," + std::to_string(y));
        return cells;
    }
};

// Rows top first: the virus at (1, 1) has chips on all four sides and on its diagonals.
constexpr const char* kOpenBoard = R"(
    r g b
    y V p
    b r g
)";

TEST_F(VirusBoard, OneMoveTakesExactlyOneChipTheFirstInNeighbourOrderAndKeepsTheChipUnderIt) {
    ASSERT_NO_FATAL_FAILURE(Start(kOpenBoard));
    ASSERT_TRUE(Watch()) << "the first virus block makes the board's watch";
    const auto under = SlotAt(1, 1)->GetContent<Chip>();
    EXPECT_FALSE(under) << "a virus placed on its own cell holds no chip";
    const auto expected = Watch()->Candidates();
    ASSERT_EQ(expected.size(), 4u) << "the four straight neighbours, no diagonal";
    const auto first = expected.front();

    Move();
    Settle();
    const auto cells = VirusCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(first->GetContent<Infected>()) << "the first neighbour in the cell's order was taken";
    EXPECT_TRUE(first->GetContent<SimpleChip>()) << "the chip it took stays under it";
    EXPECT_EQ(audio->Count("MoldCreate"), 1);

    Move();
    Settle();
    EXPECT_EQ(VirusCells().size(), 3u) << "one more move, one more chip";
}

TEST_F(VirusBoard, ATurnWithAHitOnTheVirusGrowsNothingAndDropsTheCountedMoves) {
    ASSERT_NO_FATAL_FAILURE(Start(R"(
        r g b
        y V p
        b r V
    )"));
    Move();
    // A blast on the second virus: it goes, and the turn is spoiled for the other one too.
    EXPECT_EQ(HitCell(2, 0), VirusScore);
    Settle();
    EXPECT_EQ(VirusCells(), std::vector<std::string>{"1,1"});
    EXPECT_EQ(Watch()->turns, 0);

    Move();
    Settle();
    EXPECT_EQ(VirusCells().size(), 2u) << "the next clean turn grows one, not two";
}

TEST_F(VirusBoard, MovesMadeWhileARocketFliesAreCountedIntoTheOneCheckThatSettles) {
    ASSERT_NO_FATAL_FAILURE(Start(kOpenBoard));
    gameplay->SetState(State::MissileFlying, true);
    Move();
    Frames(10);
    Move();
    Settle();
    EXPECT_EQ(VirusCells().size(), 1u) << "nothing grows while the rocket is in the air";
    gameplay->SetState(State::MissileFlying, false);
    Settle();
    EXPECT_EQ(VirusCells().size(), 3u) << "two counted moves, two chips, once";
    Move();
    Settle();
    EXPECT_EQ(VirusCells().size(), 4u);
}

TEST_F(VirusBoard, PowerUpsBlocksEmptyCellsAndDiagonalsAreNeverTaken) {
    // Around the virus: an empty cell, a crate, a bomb and a gap; chips only on the diagonals.
    ASSERT_NO_FATAL_FAILURE(Start(R"(
        r _ g
        R V B
        b . y
    )",
                                  {{'B', {WithLayers("Box", 1)}}, {'R', {Id("Bomb")}}}));
    ASSERT_TRUE(Watch());
    EXPECT_TRUE(Watch()->Candidates().empty());
    Move();
    Settle();
    EXPECT_EQ(VirusCells(), std::vector<std::string>{"1,1"});
    EXPECT_EQ(Watch()->turns, 0) << "a check with nothing to take still uses up the moves";
}

TEST_F(VirusBoard, TheWatchEndsAtTheFirstCheckAfterTheLastVirusWentAndANewVirusMakesANewOne) {
    ASSERT_NO_FATAL_FAILURE(Start(kOpenBoard));
    const auto watch = Watch();
    ASSERT_TRUE(watch);
    EXPECT_EQ(HitCell(1, 1), VirusScore) << "no layers: the first accepted hit destroys it";
    Settle();
    EXPECT_TRUE(watch->IsAlive()) << "the watch ends at a check, not at the hit";
    Move();
    Settle();
    EXPECT_FALSE(watch->IsAlive());

    const auto again = VirusController::CreateOrFind(field->fieldContext, instantiator);
    ASSERT_TRUE(again);
    EXPECT_NE(again, watch);
    EXPECT_TRUE(again->IsAlive());
}

}  // namespace
}  // namespace velmora_test
