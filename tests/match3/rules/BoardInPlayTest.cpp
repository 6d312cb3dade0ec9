// A two-board level from its record to the first wait for the player's move, with the real
// match-three mode: the puzzle space builds both boards, the first is activated and started,
// and the turn loop must come to rest waiting for a swap.
#include <gtest/gtest.h>

#include <vector>

#include "RulesBoard.h"
#include "match3/model/gameplay/LevelGameplayShuffle.h"
#include "match3/model/ports/IBoardShuffle.h"

namespace {

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using State = LevelGameplay::State;

// Swapping (1, 0) with (1, 1) lines up three reds on the bottom row; nothing matches yet.
constexpr const char* firstBoard = R"(
    g b g
    b r b
    r g r
)";
constexpr const char* secondBoard = R"(
    y p y
    p o p
    o y o
)";

struct BoardsInPlay : RulesBoard {
    ~BoardsInPlay() override {
        TestChip::coloured = nullptr;
        for (const auto& other : later) {
            other->Kill();
            if (other->fieldContext) other->fieldContext->Destroy();
        }
    }

    // Builds every board of the level in record order; `field` is the first.
    void BuildAll(const ScriptableLevel& record) {
        TestChip::coloured = &coloured;
        ASSERT_NO_FATAL_FAILURE(Build(record));
        firstColoured = coloured;
        for (int i = 1; i < record.FieldCount(); ++i) {
            auto next = std::make_shared<Level>();
            next->LoadData(record.FieldsData[static_cast<size_t>(i)]);
            next->randomSeed = seed + i;
            auto board = Field::Create(instantiator, container, nullptr, next, space, &controller, i);
            const auto build = space->core->Run(board->BuildStage());
            ASSERT_TRUE(RunUntil([&] { return build->IsComplete(); })) << "board " << i;
            later.push_back(board);
        }
    }

    std::vector<int2> coloured;
    std::vector<int2> firstColoured;
    std::vector<std::shared_ptr<Field>> later;
};

TEST_F(BoardsInPlay, TwoBoardsAreBuiltColouredAndTheFirstWaitsForTheNextMove) {
    ASSERT_NO_FATAL_FAILURE(BuildAll(AsciiLevel({AsciiField{firstBoard}, AsciiField{secondBoard}})));
    ASSERT_EQ(later.size(), 1u);

    // The build colours the chips column by column from the bottom, after every cell is filled.
    const std::vector<int2> columns{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    ASSERT_GE(firstColoured.size(), columns.size());
    EXPECT_EQ(std::vector<int2>(firstColoured.end() - static_cast<long>(columns.size()), firstColoured.end()), columns);
    EXPECT_EQ(ChipAt(0, 0)->colorInfo(), ItemColorInfo::ByID(0));
    EXPECT_EQ(ChipAt(1, 0)->colorInfo(), ItemColorInfo::ByID(1));
    EXPECT_EQ(ChipAt(1, 1)->colorInfo(), ItemColorInfo::ByID(0));
    EXPECT_EQ(ChipAt(2, 2)->colorInfo(), ItemColorInfo::ByID(1));

    // The second board stands one board width to the right of the first.
    ASSERT_TRUE(field->root && later[0]->root);
    EXPECT_NEAR(later[0]->root->position().x - field->root->position().x, 10.0f, 1e-4f);
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchThreeGameplay>(later[0]->gameplay));
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelGameplayShuffle>(field->fieldContext->GetArgument<IBoardShuffle>()));

    field->AddContent(std::make_shared<NoGenerators>());
    gameplay->InitializeAsActive();
    field->Start();
    ASSERT_TRUE(RunUntil([&] { return HasFlag(gameplay->state(), State::WaitTurn); }))
        << "the turn loop never came to wait for a move: " << static_cast<int>(gameplay->state());
    EXPECT_TRUE(HasFlag(gameplay->state(), State::Playing));
    EXPECT_TRUE(gameplay->IsThereAnyPotentialTurns());
    EXPECT_FALSE(gameplay->IsLevelFailed());
    // Waiting is a resting state: more frames change nothing.
    const State waiting = gameplay->state();
    Frames(20);
    EXPECT_EQ(gameplay->state(), waiting);
}

}  // namespace
