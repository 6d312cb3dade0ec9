// The joined looks on the boards the game builds, with no test wiring: the board of level 25
// carries the overlays' joined look, and the conveyor belts of level 21 join their neighbours
// once the board is built.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/group_blocks/Groupblock_Conveyor.h"
#include "match3/presentation/seams/ConveyorSeams.h"
#include "match3/presentation/seams/OverlaySeams.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"
#include "tests/game/ShippedRun.h"

namespace velmora_test {

namespace {

namespace m3 = ombrix::gameplay::match3;

constexpr int64_t seamsFrameBound = 30000;

// How many pieces of the kind the board holds, how many are joined, and how many show a
// neighbour of their own kind.
struct Joined {
    int pieces = 0;
    int joined = 0;
    int withNeighbour = 0;
};

template <class Kind, class Seams>
Joined CountJoined(const m3::Field& board, const Seams& seams) {
    Joined counted;
    for (const auto& [coordinate, slot] : board.slots->all) {
        if (!slot) continue;
        for (const auto& content : slot->GetAllContent()) {
            const auto piece = std::dynamic_pointer_cast<Kind>(content);
            if (!piece) continue;
            ++counted.pieces;
            const auto* sides = seams.SidesOf(*piece);
            if (!sides) continue;
            ++counted.joined;
            if (sides->Up || sides->Down || sides->Left || sides->Right) ++counted.withNeighbour;
        }
    }
    return counted;
}

TEST(BoardSeams, TheShippedBoardsCarryTheJoinedLooksAndTheirConveyorBeltsJoin) {
    {
        platform::LogCapture quiet;
        velmora::app::HeadlessGame game(ShippedMovesRun(25, 1, seamsFrameBound));
        ASSERT_TRUE(game.Load()) << game.error();
        const auto* board = game.board();
        ASSERT_TRUE(board && board->fieldContext);
        const auto seams =
            std::dynamic_pointer_cast<m3::OverlaySeams>(board->fieldContext->GetArgument<m3::IOverlaySeams>());
        // An overlay joins once it has its body, which the level's pools give it.
        EXPECT_TRUE(seams) << "the board's overlays have their joined look";
    }
    {
        platform::LogCapture quiet;
        velmora::app::HeadlessGame game(ShippedMovesRun(21, 1, seamsFrameBound));
        ASSERT_TRUE(game.Load()) << game.error();
        const auto* board = game.board();
        ASSERT_TRUE(board && board->fieldContext);
        const auto seams =
            std::dynamic_pointer_cast<m3::ConveyorSeams>(board->fieldContext->GetArgument<m3::IConveyorSeams>());
        ASSERT_TRUE(seams) << "the board's conveyor belts have their joined look";
        const auto counted = CountJoined<m3::Groupblock_Conveyor>(*board, *seams);
        EXPECT_GT(counted.pieces, 1);
        EXPECT_GT(counted.joined, 0);
        EXPECT_GT(counted.withNeighbour, 0);
    }
}

}  // namespace

}  // namespace velmora_test
