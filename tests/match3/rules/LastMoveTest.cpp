// The verdict on a move, played on a real board: the turn loop judges a move only once its
// whole cascade has played out, so a last move whose falling pieces complete the goals is won,
// and the win is not called while pieces are still being destroyed.
#include <gtest/gtest.h>

#include <string>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/contents/ContentInfoVariableData.h"
#include "match3/model/field/WaitProcessor.h"
#include "match3/model/gameplay/LevelTasks.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/ports/GoalWidgetsPort.h"
#include "platform/base/Log.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using velmora_test::AsciiLevelOptions;
using velmora_test::ColourGoal;
using State = LevelGameplay::State;

// Swapping (2, 1) with (3, 1) lines up three reds; once they are gone, the greens above them
// fall beside the swapped green and make a second line. Nothing else ever matches.
constexpr const char* cascade = R"(
    b r b r
    r g g b
    r r g r
    g b r b
)";

// The board's headless services: collected items have neither an icon nor a widget to fly to,
// so they arrive at once.
struct LastMove : velmora_test::PlayBoard {
    void Start(int redsToCollect, int greensToCollect) {
        AsciiField board{cascade};
        board.extensions = {ColourGoal(0, redsToCollect), ColourGoal(1, greensToCollect)};
        AsciiLevelOptions options;
        options.extensions = {velmora_test::Moves(20)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {}, options)));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(RunUntil([&] { return HasFlag(gameplay->state(), State::WaitTurn); }));
        ASSERT_EQ(field->fieldContext->GetAll<CollectionGoal>().size(), 2u);
        limit = LevelMovements::GetInstance();
        ASSERT_TRUE(limit);
        limit->SetMovesLeft(1);
    }
    // Plays the last move and the frames after it until the board is won or lost; the frames
    // in which the win was called with a piece still dying are counted.
    void PlayTheLastMove() {
        gameplay->SwapByPlayer(SlotAt(2, 1), SlotAt(3, 1));
        const auto& turnLoop = gameplay->waitProcessor;
        ASSERT_TRUE(turnLoop);
        for (int i = 0; i < 600 && !gameplay->IsLevelFailed() && !turnLoop->IsWaitingForLevelComplete(); ++i) {
            Frame();
            if (gameplay->DestroyingContents() > 0) ++framesWithDyingPieces;
        }
        won = turnLoop->IsWaitingForLevelComplete();
        if (won) destroyingAtTheWin = gameplay->DestroyingContents();
    }

    std::shared_ptr<LevelMovements> limit;
    int framesWithDyingPieces = 0;
    int destroyingAtTheWin = -1;
    bool won = false;
    platform::LogCapture log;
};

TEST_F(LastMove, ALastMoveWhoseSecondCascadeStepCompletesTheGoalsIsWon) {
    ASSERT_NO_FATAL_FAILURE(Start(3, 3));
    ASSERT_NO_FATAL_FAILURE(PlayTheLastMove());
    EXPECT_EQ(limit->movesLeft, 0);
    EXPECT_TRUE(won) << "the level was judged lost before its cascade completed the goals";
    EXPECT_FALSE(gameplay->IsLevelFailed());
    EXPECT_TRUE(HasFlag(gameplay->state(), State::GoalsComplete));
    EXPECT_GT(framesWithDyingPieces, 0) << "the matched pieces took their destroy delay";
    EXPECT_EQ(destroyingAtTheWin, 0) << "the win waits for the last dying piece";
    EXPECT_EQ(ContentAt(1, 1)->colorInfo().ID, 0) << "the second line has fallen away";
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "DAS DAS USTUNE EXCEPTION!!!"), 0u);

    // The level flow's goal step announces it; the loop then stays with the finished board.
    gameplay->NextTask<LevelCompleteTask>();
    Frames(3);
    EXPECT_TRUE(gameplay->IsLevelComplete());
    EXPECT_FALSE(gameplay->waitProcessor->IsWaitingForLevelComplete());
}

TEST_F(LastMove, ALastMoveThatLeavesAGoalOpenIsLostOnlyOnceItsCascadeIsOver) {
    ASSERT_NO_FATAL_FAILURE(Start(3, 4));
    ASSERT_NO_FATAL_FAILURE(PlayTheLastMove());
    EXPECT_FALSE(won);
    EXPECT_TRUE(gameplay->IsLevelFailed());
    EXPECT_EQ(gameplay->DestroyingContents(), 0);
    EXPECT_EQ(ContentAt(1, 1)->colorInfo().ID, 0) << "both lines were matched before the verdict";
}

}  // namespace

}  // namespace velmora_test
