// Which match a slot's piece belongs to: its pieces and their order, the pattern, the row of the
// combination table it satisfies and where its power-up lands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesBoard.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/rules/Solution.h"

namespace {

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using dataholders::CombinationType;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;

struct Analysis : RulesBoard {
    void Draw(const std::string& drawing) {
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{drawing}})));
        // No row of the shipped table unless a test gives its own.
        gameplay->combinations.clear();
    }
    // The rows in table order, weighed as the mode weighs them when it becomes active.
    void Table(std::vector<Combination> rows) {
        const auto count = static_cast<int32_t>(rows.size());
        for (int32_t i = 0; i < count; ++i) rows[static_cast<size_t>(i)].weight = count - i;
        gameplay->combinations = std::move(rows);
    }
    std::shared_ptr<Solution> At(int x, int y) { return gameplay->MatchAnalysis(SlotAt(x, y)); }
    // The cells of the solution's contents, in its order.
    static std::vector<int2> Cells(const Solution& solution) {
        std::vector<int2> cells;
        for (const auto& content : solution.contents) cells.push_back(content->currentSlot()->coordinate);
        return cells;
    }
};

TEST_F(Analysis, ALineOfThreeIsHorizontalWithThreePiecesAndPotentialThree) {
    ASSERT_NO_FATAL_FAILURE(Draw("g b y\nr r r"));
    const auto solution = At(0, 0);
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->type, SolutionType::Horizontal);
    EXPECT_EQ(solution->count(), 3);
    EXPECT_EQ(solution->potential, 3);
    EXPECT_EQ(solution->colorInfo, ItemColorInfo::ByID(0));
    EXPECT_EQ(solution->center, int2(0, 0));
    EXPECT_FALSE(solution->combo);
    EXPECT_FALSE(solution->bombData);
    EXPECT_FALSE(At(0, 1)) << "a piece of no line is no match";
}

TEST_F(Analysis, ALineOfFourFromItsSecondPieceListsTheRightHandPiecesThenTheLeftThenItself) {
    ASSERT_NO_FATAL_FAILURE(Draw("g b y g\nr r r r"));
    const auto solution = At(1, 0);
    ASSERT_TRUE(solution);
    EXPECT_EQ(Cells(*solution), (std::vector<int2>{{2, 0}, {3, 0}, {0, 0}, {1, 0}}));
}

TEST_F(Analysis, AnLSeenFromItsCornerIsACrossOfFiveAndFromAnEndALineOfThree) {
    ASSERT_NO_FATAL_FAILURE(Draw("r g b\nr b g\nr r r"));
    const auto corner = At(0, 0);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->type, SolutionType::Cross);
    EXPECT_EQ(corner->count(), 5);
    EXPECT_EQ(Cells(*corner), (std::vector<int2>{{1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 0}}));

    const auto end = At(2, 0);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->type, SolutionType::Horizontal);
    EXPECT_EQ(end->count(), 3);
    const auto top = At(0, 2);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->type, SolutionType::Vertical);
    EXPECT_EQ(Cells(*top), (std::vector<int2>{{0, 1}, {0, 0}, {0, 2}})) << "downwards, then itself";
}

TEST_F(Analysis, ALoneSquareIsASquareOfFourWithoutPowerUpAndNoMatchWithSquaresOff) {
    ASSERT_NO_FATAL_FAILURE(Draw("g b y\nr r b\nr r g"));
    Table({{"RocketH", CombinationType::Lined, 4, 0}});
    const auto solution = At(0, 0);
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->type, SolutionType::Square);
    EXPECT_EQ(solution->count(), 4);
    EXPECT_TRUE(solution->lined.empty());
    EXPECT_FALSE(solution->combo) << "a lined row takes no square";
    EXPECT_FALSE(solution->bombData);
    EXPECT_TRUE(At(1, 1)) << "every corner of the square sees it";

    gameplay->squaresMatch = false;
    EXPECT_FALSE(At(0, 0));
}

TEST_F(Analysis, ARowWithoutSquaresKeepsOnlyTheLineOfALineThatAlsoCompletesASquare) {
    ASSERT_NO_FATAL_FAILURE(Draw("r r g b\nr r r r"));
    Table({{"RocketV", CombinationType::Horizontal, 4, 0}});
    const auto solution = At(0, 0);
    ASSERT_TRUE(solution);
    ASSERT_TRUE(solution->combo);
    EXPECT_EQ(solution->combo->bomb, "RocketV");
    EXPECT_EQ(solution->type, SolutionType::Horizontal);
    EXPECT_TRUE(solution->square.empty());
    EXPECT_EQ(Cells(*solution), (std::vector<int2>{{1, 0}, {2, 0}, {3, 0}, {0, 0}}))
        << "the two pieces above are not part of this match";
    ASSERT_TRUE(solution->bombData);
    EXPECT_EQ(solution->bombData->ID, "RocketV");
    EXPECT_EQ(solution->potential, 4 + 3 * 1);
}

TEST_F(Analysis, TheFirstRowThatFitsGivesThePowerUpAndThePotential) {
    // Lines of five, four and three side by side; (Lined, 5) weighs 2 before (Lined, 4) with 1.
    ASSERT_NO_FATAL_FAILURE(
        Draw("g b y g b . g b y g . g b y\n"
             "r r r r r . r r r r . r r r"));
    Table({{"Bomb", CombinationType::Lined, 5, 0}, {"RocketH", CombinationType::Lined, 4, 0}});
    struct Case {
        int x;
        std::string bomb;
        int32_t potential;
    };
    for (const Case& c : {Case{0, "Bomb", 5 + 3 * 2}, Case{6, "RocketH", 4 + 3 * 1}, Case{11, "", 3}}) {
        SCOPED_TRACE(c.x);
        const auto solution = At(c.x, 0);
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->combo ? solution->combo->bomb : "", c.bomb);
        EXPECT_EQ(solution->bombData ? solution->bombData->ID : "", c.bomb);
        EXPECT_EQ(solution->potential, c.potential);
    }
}

TEST_F(Analysis, RowsAskForTheirShape) {
    // A cross of five, a line of four and a lone square, side by side.
    ASSERT_NO_FATAL_FAILURE(
        Draw("r g b . g b y g . b g\n"
             "r b g . b g b y . r r\n"
             "r r r . r r r r . r r"));
    const auto cross = At(0, 0);
    const auto line = At(4, 0);
    const auto square = At(9, 0);
    ASSERT_TRUE(cross && line && square);
    ASSERT_EQ(cross->type, SolutionType::Cross);
    ASSERT_EQ(line->type, SolutionType::Horizontal);
    ASSERT_EQ(square->type, SolutionType::Square);
    struct Case {
        CombinationType type;
        bool cross, line, square;
    };
    for (const Case& c :
         {Case{CombinationType::Lined, true, true, false}, Case{CombinationType::Horizontal, true, true, false},
          Case{CombinationType::Vertical, true, false, false}, Case{CombinationType::Cross, true, false, false},
          Case{CombinationType::SingleLine, false, true, false}, Case{CombinationType::Square, false, false, true},
          Case{CombinationType::Any, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Combination row{"Bomb", c.type, 4, 1};
        EXPECT_EQ(gameplay->CheckCombo(row, *cross), c.cross);
        EXPECT_EQ(gameplay->CheckCombo(row, *line), c.line);
        EXPECT_EQ(gameplay->CheckCombo(row, *square), c.square);
    }
    EXPECT_FALSE(gameplay->CheckCombo({"Bomb", CombinationType::Any, 6, 1}, *cross)) << "too few pieces";
    gameplay->squaresMatch = false;
    EXPECT_FALSE(gameplay->CheckCombo({"Bomb", CombinationType::Square, 4, 1}, *square));
}

TEST_F(Analysis, AMatchWhosePiecesAllStandUnderOneKindOfBlockerFitsNoRow) {
    ASSERT_NO_FATAL_FAILURE(Draw("g b y\nr r r"));
    const auto line = At(0, 0);
    ASSERT_TRUE(line);
    const Combination row{"Bomb", CombinationType::Lined, 3, 1};
    // The kind of record each piece of the line is loaded from, left to right: c a chip blocker,
    // b a block blocker, . neither. A piece's own record counts for its cell.
    struct Case {
        const char* records;
        bool fits;
    };
    for (const Case& c : {Case{"...", true}, Case{"ccc", false}, Case{"bbb", false}, Case{"cc.", true},
                          Case{"ccb", true}, Case{"bb.", true}, Case{"ccc", false}}) {
        SCOPED_TRACE(c.records);
        for (int x = 0; x < 3; ++x) {
            std::shared_ptr<const dataholders::LevelContentData> record;
            if (c.records[x] == 'c') record = std::make_shared<dataholders::Chip_BlockerData>();
            if (c.records[x] == 'b') record = std::make_shared<dataholders::B_BlockerData>();
            if (!record) record = std::make_shared<dataholders::SimpleChipData>();
            ChipAt(x, 0)->LoadData(record);
        }
        EXPECT_EQ(gameplay->CheckCombo(row, *line), c.fits);
        Table({row});
        EXPECT_EQ(gameplay->GetCombo(*line).has_value(), c.fits);
    }
}

TEST_F(Analysis, ThePowerUpLandsOnThePieceTouchedLastOrNearestTheCrossing) {
    ASSERT_NO_FATAL_FAILURE(Draw("r g b y\nr b g y\nr r r g"));
    Table({{"Bomb", CombinationType::Lined, 3, 0}});
    for (const auto& chip : Contents<TestChip>()) chip->lastInteractionTime = 0;
    const auto line = At(1, 0);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->type, SolutionType::Horizontal);
    ASSERT_TRUE(line->bombData);
    EXPECT_EQ(line->GetCenteredSlot(), SlotAt(2, 0)) << "on equal times the first piece: right of the analysed one";
    ChipAt(0, 0)->lastInteractionTime = 1000;  // swapped there by the player
    EXPECT_EQ(line->GetCenteredSlot(), SlotAt(0, 0));
    const auto swappedChip = ChipAt(0, 0);
    EXPECT_EQ(line->GetCenteredSlot([&](const SlotContent& content) { return &content != swappedChip.get(); }),
              SlotAt(2, 0))
        << "the latest piece that passes the condition";
    EXPECT_EQ(line->GetCenteredSlot([](const SlotContent&) { return false; }), nullptr);

    ChipAt(2, 0)->lastInteractionTime = 2000;
    const auto cross = At(0, 0);
    ASSERT_TRUE(cross);
    ASSERT_EQ(cross->type, SolutionType::Cross);
    EXPECT_EQ(cross->GetCenteredSlot(), SlotAt(0, 0)) << "a cross: the piece nearest its crossing, not the latest";
}

}  // namespace
