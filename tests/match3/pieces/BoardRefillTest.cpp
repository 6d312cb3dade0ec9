// An empty board with generators along its top row fills itself and comes to rest, with the
// real gameplay, falling rules, chips and generators and no player at all.
#include <gtest/gtest.h>

#include <vector>

#include "core/random/QRandom.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "tests/match3/pieces/PiecesBoard.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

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
            EXPECT_LE(chip->localPosition().magnitude(), LandingChip::settledDistance)
                << "a chip stopped short of its centre";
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

TEST_F(PiecesBoard, ABuiltBoardOfUncolouredChipsHoldsNoReadyMatch) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        ? ? ? ? ? ?
        ? ? ? ? ? ?
        ? ? ? ? ? ?
        ? ? ? ? ? ?
        ? ? ? ? ? ?
        ? ? ? ? ? ?
    )"));
    const auto rows = Colours();
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            ASSERT_GE(rows[y][x], 0);
            if (x + 2 < rows[y].size()) {
                EXPECT_FALSE(rows[y][x] == rows[y][x + 1] && rows[y][x] == rows[y][x + 2])
                    << "row " << y << " from " << x;
            }
            if (y + 2 < rows.size()) {
                EXPECT_FALSE(rows[y][x] == rows[y + 1][x] && rows[y][x] == rows[y + 2][x])
                    << "column " << x << " from " << y;
            }
        }
}

TEST_F(PiecesBoard, AGeneratorTakesItsStartSpeedFromTheBoardsFallingRulesAndItsLastChip) {
    ASSERT_NO_FATAL_FAILURE(Build("G\n_\n_\n_", {{'G', {Id("DefaultChipGenerator")}}}));
    const auto physics = field->fieldContext->Get<RealisticChipPhysic>();
    const auto generators = field->fieldContext->Get<ChipGeneratorController>();
    ASSERT_TRUE(physics && generators && generators->generators.size() == 1);
    const auto generator = generators->generators.front().lock();
    ASSERT_TRUE(generator->physic) << "the board's falling rules offer the generators their start speed";
    EXPECT_EQ(generator->physic.get(), static_cast<IChipGenerationPhysic*>(physics.get()));
    EXPECT_FLOAT_EQ(generator->physic->speedInitialGen(), physics->rules::ChipPhysic::speedInitialGen);

    Play();
    ASSERT_TRUE(RunUntil([&] { return generator->lastChip.lock() != nullptr; }));
    const auto first = std::dynamic_pointer_cast<LandingChip>(generator->lastChip.lock());
    ASSERT_TRUE(first);
    Frames(2);
    const auto* moving = dynamic_cast<const IChipVelocity*>(first.get());
    ASSERT_TRUE(moving) << "a falling chip tells its generator how fast it goes";
    EXPECT_GT(moving->Velocity(), physics->rules::ChipPhysic::speedInitialGen - 0.001f)
        << "it started at the generation speed";
    EXPECT_FLOAT_EQ(moving->Velocity(), first->velocity);
}

}  // namespace
}  // namespace velmora_test
