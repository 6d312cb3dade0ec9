// An empty board with generators along its top row fills itself and comes to rest, with the
// real gameplay, falling rules, chips and generators and no player at all.
#include <gtest/gtest.h>

#include <vector>

#include "core/QRandom.h"
#include "tests/match3/pieces/PiecesBoard.h"

namespace velmora_pieces_test {
namespace {

using velmora_test::Id;

// Holes in the board and a gap in the middle column: the cells below it fill only by sliding.
constexpr const char* emptyBoard = R"(
    G G G G
    _ _ . _
    _ _ _ _
    . _ _ _
)";
constexpr int cells = 14;
constexpr int maxFrames = 600;

struct RefillBoard : PiecesBoard {
    // The colour choice of new chips draws from the shared generator, not from the board's
    // seed: it is fixed here as well.
    RefillBoard() { brintel::utilities::QRandom::SeedMain(7); }
    ~RefillBoard() override { brintel::utilities::QRandom::ResetMain(); }
    void TestBody() override {}

    // Builds and plays the board at the shipped pacing; the frames it took to come to rest, or
    // -1 when it never did.
    int FillAndSettle() {
        Build(emptyBoard, {{'G', {Id("DefaultChipGenerator")}}});
        if (HasFatalFailure()) return -1;
        pacing = field->gameplay->waitBetweenFallingChips;
        Play();
        if (HasFatalFailure()) return -1;
        Frames(3);
        for (int frame = 3; frame <= maxFrames; ++frame) {
            if (Settled() && static_cast<int>(Chips().size()) == cells) return frame;
            Frame();
        }
        return -1;
    }
};

TEST(BoardRefill, AnEmptyBoardFillsFromItsGeneratorsAndComesToRestTheSameWayEachTime) {
    std::vector<std::vector<int>> first;
    {
        RefillBoard board;
        const int frames = board.FillAndSettle();
        ASSERT_GT(frames, 0) << "the board never filled and settled within " << maxFrames << " frames";
        EXPECT_FLOAT_EQ(board.field->gameplay->waitBetweenFallingChips, 0.0f) << "played at the shipped pacing";
        for (const auto& chip : board.Chips()) {
            EXPECT_LE(chip->localPosition().magnitude(), LandingChip::settledDistance) << "a chip stopped short of its centre";
            EXPECT_FALSE(chip->IsSimulating());
            EXPECT_EQ(chip->emitType, SlotContent::EmitType::Generated);
            EXPECT_GE(chip->landings, 1);
        }
        EXPECT_EQ(board.ChipAt(0, 0), nullptr) << "a hole stays empty";
        EXPECT_NE(board.ChipAt(2, 0), nullptr) << "the cells under the gap fill by sliding";
        EXPECT_NE(board.ChipAt(2, 1), nullptr);
        first = board.Colours();
        // Resting means resting: more frames change nothing.
        board.Frames(50);
        EXPECT_TRUE(board.Settled());
        EXPECT_EQ(board.Colours(), first);
    }
    RefillBoard again;
    ASSERT_GT(again.FillAndSettle(), 0);
    EXPECT_EQ(again.Colours(), first) << "the same seed fills the board the same way";
}

}  // namespace
}  // namespace velmora_pieces_test
