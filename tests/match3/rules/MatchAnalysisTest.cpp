// Which match a slot's piece belongs to: its pieces and their order, the pattern, the row of the
// combination table it satisfies and where its power-up lands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "RulesBoard.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/rules/matching/Solution.h"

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

// The board's search turns most cells away by the colours around them before it analyses any:
// it must find exactly the matches that analysing every cell finds, in board order. Each board
// says how many cells are in a match, so that no case passes with both searches finding none.
struct SearchCase {
    const char* what;
    std::string drawing;
    size_t matched;
    // Run on the drawn board before the searches.
    std::function<void(Analysis&)> setUp = {};
    bool squares = true;
};
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.what; }

struct Search : Analysis, ::testing::WithParamInterface<SearchCase> {
    struct Found {
        int2 center;
        SolutionType type;
        std::vector<int2> cells;
        bool operator==(const Found&) const = default;
    };
    static Found Describe(const Solution& solution) { return {solution.center, solution.type, Cells(solution)}; }
};
void PrintTo(const Search::Found& found, std::ostream* out) {
    *out << "(" << found.center._x << "," << found.center._y << ") of " << found.cells.size();
}

// A row too wide for a word of cells: colours that never line up, then a line at the far end.
std::string WideRow() {
    std::string row;
    for (int x = 0; x < 67; ++x) row += "gby"[x % 3];
    return row + "rrr";
}

const SearchCase searches[] = {
    {"a line along the bottom edge", "g b y\nr r r", 3},
    {"a column along the right edge", "g b r\ny g r\nb y r", 3},
    {"a line of five along the top edge", "r r r r r\ng b y g b", 5},
    {"an L", "r g b\nr b g\nr r r", 5},
    {"a T", "g r g\nb r b\nr r r", 5},
    {"a lone square", "r r g\nr r b", 4},
    {"a lone square with squares off", "r r g\nr r b", 0, {}, false},
    {"a square under a line", "r r r\nr r g", 5},
    {"a square in the top right corner", "g b r r\ny g r r\nb y g b", 4},
    {"two lines apart", "r r r g\nb y b g\ny b y g", 6},
    {"a gap between two pairs", "r r . r r\ng b y g b", 0},
    {"an empty cell between two pairs", "r r _ r r\ng b y g b", 0},
    {"a piece that is not ready ends the line", "g b g b\nr r r r", 3,
     [](Analysis& board) { board.ChipAt(3, 0)->centred = false; }},
    {"a universal piece between two colours", "y g y\nr b g", 1,
     [](Analysis& board) { board.ChipAt(1, 0)->SetColorInfo(ItemColorInfo::Universal()); }},
    {"a universal piece ends a line of one colour", "g b y\nr r b", 3,
     [](Analysis& board) { board.ChipAt(2, 0)->SetColorInfo(ItemColorInfo::Universal()); }},
    {"a line of an id beyond the six", "g b g\nr r r", 3,
     [](Analysis& board) {
         for (int x = 0; x < 3; ++x) board.ChipAt(x, 0)->SetColorInfo({ItemColor::Known, 9});
     }},
    {"a line at the end of a very wide board", WideRow(), 3},
};

TEST_P(Search, FindsEveryMatchThatAnalysingEachCellFinds) {
    const SearchCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Draw(c.drawing));
    gameplay->squaresMatch = c.squares;
    if (c.setUp) c.setUp(*this);
    std::vector<Found> everyCell;
    for (const auto& [coordinate, slot] : gameplay->slots->all)
        if (const auto solution = gameplay->MatchAnalysis(slot)) everyCell.push_back(Describe(*solution));
    ASSERT_EQ(everyCell.size(), c.matched);
    std::vector<Found> searched;
    for (const auto& solution : gameplay->FindSolutions()) searched.push_back(Describe(*solution));
    EXPECT_EQ(searched, everyCell);
}
INSTANTIATE_TEST_SUITE_P(Boards, Search, ::testing::ValuesIn(searches));

// The search analyses the cells it keeps on the colours it has just read, the analysis of a cell
// on the dictionary: both must make the same solutions, down to their parts, the row of the table
// and the power-up, also where a row takes only the line of a line that completes a square.
struct SolutionParts {
    std::vector<int2> lined;
    std::vector<int2> square;
    std::vector<int2> contents;
    SolutionType type;
    int32_t potential;
    std::string row;
    bool bomb;
    bool operator==(const SolutionParts&) const = default;
};
void PrintTo(const SolutionParts& parts, std::ostream* out) {
    *out << parts.contents.size() << " pieces, potential " << parts.potential << ", row '" << parts.row << "'";
}
SolutionParts PartsOf(const Solution& solution) {
    const auto cells = [](const Solution::ContentList& list) {
        std::vector<int2> at;
        for (const auto& content : list) at.push_back(content->currentSlot()->coordinate);
        return at;
    };
    return {cells(solution.lined),       cells(solution.square),
            cells(solution.contents),    solution.type,
            solution.potential,          solution.combo ? solution.combo->bomb : std::string(),
            solution.bombData != nullptr};
}

TEST_P(Search, MakesTheSameSolutionsAsAnalysingEachCell) {
    const SearchCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Draw(c.drawing));
    gameplay->squaresMatch = c.squares;
    if (c.setUp) c.setUp(*this);
    Table({{"RocketH", CombinationType::Lined, 5, 0},
           {"Bomb", CombinationType::Square, 4, 0},
           {"RocketV", CombinationType::Lined, 4, 0}});
    std::vector<SolutionParts> everyCell;
    for (const auto& [coordinate, slot] : gameplay->slots->all)
        if (const auto solution = gameplay->MatchAnalysis(slot)) everyCell.push_back(PartsOf(*solution));
    ASSERT_EQ(everyCell.size(), c.matched);
    std::vector<SolutionParts> searched;
    for (const auto& solution : gameplay->FindSolutions()) searched.push_back(PartsOf(*solution));
    EXPECT_EQ(searched, everyCell);
}

// The search keeps the colours it read for the next search while neither the board's count nor
// the dictionary has moved, and the lines it marked on them while each colour's cells stay as they
// were marked. Each change below comes after a search, and must reach the next search.
struct KeptLinesCase {
    const char* what;
    std::string drawing;
    std::function<void(Analysis&)> change;
    size_t before;
    size_t after;
    bool squares = true;
};
void PrintTo(const KeptLinesCase& c, std::ostream* out) { *out << c.what; }

struct KeptLines : Analysis, ::testing::WithParamInterface<KeptLinesCase> {};

TEST_P(KeptLines, TheNextSearchSeesTheChange) {
    const KeptLinesCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Draw(c.drawing));
    gameplay->squaresMatch = c.squares;
    ASSERT_EQ(gameplay->FindSolutions().size(), c.before);
    c.change(*this);
    EXPECT_EQ(gameplay->FindSolutions().size(), c.after);
}

const KeptLinesCase keptLines[] = {
    // Within the frame, on the same dictionary: only the board's count tells.
    {"a piece of the line turns another colour", "g b g\nr r r",
     [](Analysis& board) { board.ChipAt(0, 0)->SetColorInfo(board.ChipAt(1, 1)->colorInfo()); }, 3, 0},
    {"squares start counting", "r r g b\nr r b g\ny y y b",
     [](Analysis& board) { board.gameplay->squaresMatch = true; }, 3, 7, false},
    // A piece that stops being ready moves no count: only the dictionary of the next frame tells.
    {"a piece of the line leaves its centre by the next frame", "g b g\nr r r",
     [](Analysis& board) {
         board.ChipAt(0, 0)->centred = false;
         board.Frame();
     },
     3, 0},
    // The same colours are present before and after, in other cells: only the cells tell.
    {"a piece of the line's colour takes the gap by the next frame", "g b g\nr g r",
     [](Analysis& board) {
         auto red = std::make_shared<TestChip>();
         board.field->AddContent(red);
         red->SetColorInfo(board.ChipAt(0, 0)->colorInfo());
         const auto gap = board.SlotAt(1, 0);
         gap->RemoveContent(board.ChipAt(1, 0), false);
         gap->AddContent(red, false);
         board.Frame();
     },
     0, 3},
    // A search between them marks the board without the line; the line's cells, back as they
    // were first marked, must be marked again.
    {"a piece of the line leaves its centre for a frame and comes back", "g b g\nr r r",
     [](Analysis& board) {
         board.ChipAt(0, 0)->centred = false;
         board.Frame();
         EXPECT_TRUE(board.gameplay->FindSolutions().empty());
         board.ChipAt(0, 0)->centred = true;
         board.Frame();
     },
     3, 3},
    // A board whose ids the rows cannot hold is counted a cell at a time; the rows marked before
    // it must not stand for the board after it.
    {"an id beyond the rows for a frame, then a line of another colour", "g b g\nr r b",
     [](Analysis& board) {
         board.ChipAt(2, 0)->SetColorInfo({ItemColor::Known, 9});
         board.Frame();
         EXPECT_TRUE(board.gameplay->FindSolutions().empty());
         board.ChipAt(2, 0)->SetColorInfo(board.ChipAt(0, 0)->colorInfo());
         board.Frame();
     },
     0, 3},
};
INSTANTIATE_TEST_SUITE_P(Changes, KeptLines, ::testing::ValuesIn(keptLines));

// The search may take whether every cell it does not hold is empty, and whether every piece is
// ready, from what the frame's fill of the dictionary found. Each change below comes after a
// search, within the frame (the dictionary stays, the board's count moves) or by the next frame;
// the next search must find what analysing each cell through the same dictionary finds, and each
// case says how many that is.
struct FillChangeCase {
    const char* what;
    std::string drawing;
    std::function<void(Analysis&)> change;
    size_t after;
    // Run on the drawn board, a frame before the first search.
    std::function<void(Analysis&)> setUp = {};
};
void PrintTo(const FillChangeCase& c, std::ostream* out) { *out << c.what; }

struct FillChange : Analysis, ::testing::WithParamInterface<FillChangeCase> {};

// A red chip filed into the cell.
void FileRedInto(Analysis& board, int x, int y) {
    auto red = std::make_shared<TestChip>();
    board.field->AddContent(red);
    red->SetColorInfo(ItemColorInfo::ByID(0));
    board.SlotAt(x, y)->AddContent(red, false);
}

TEST_P(FillChange, TheNextSearchFindsWhatEachCellFinds) {
    const FillChangeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Draw(c.drawing));
    if (c.setUp) {
        c.setUp(*this);
        Frame();
    }
    gameplay->FindSolutions();
    c.change(*this);
    std::vector<Search::Found> everyCell;
    for (const auto& [coordinate, slot] : gameplay->slots->all)
        if (const auto solution = gameplay->MatchAnalysis(slot)) everyCell.push_back(Search::Describe(*solution));
    ASSERT_EQ(everyCell.size(), c.after);
    std::vector<Search::Found> searched;
    for (const auto& solution : gameplay->FindSolutions()) searched.push_back(Search::Describe(*solution));
    EXPECT_EQ(searched, everyCell);
}

const FillChangeCase fillChanges[] = {
    // The dictionary has no entry for the gap: the search reads the piece filed there.
    {"a piece filed into the line's gap within the frame", "g b g\nr _ r",
     [](Analysis& board) { FileRedInto(board, 1, 0); }, 1},
    {"a piece filed into the line's gap by the next frame", "g b g\nr _ r",
     [](Analysis& board) {
         FileRedInto(board, 1, 0);
         board.Frame();
     },
     3},
    {"a piece of the line killed by the next frame", "g b g\nr r r",
     [](Analysis& board) {
         board.ChipAt(0, 0)->Kill();
         board.Frame();
     },
     0},
    // The dictionary leaves out a cell that takes no pieces; its own piece still matches.
    {"the line's middle cell takes no pieces by the next frame", "g b g\nr r r",
     [](Analysis& board) {
         board.SlotAt(1, 0)->CanThrowable = false;
         board.Frame();
     },
     1},
    {"a trial swap shown by the next frame", "g r g\nr g r",
     [](Analysis& board) {
         const auto low = board.ChipAt(1, 0);
         const auto high = board.ChipAt(1, 1);
         board.SlotAt(1, 0)->TurnOnTempSwap(high);
         board.SlotAt(1, 1)->TurnOnTempSwap(low);
         board.Frame();
     },
     6},
    // A search on a board with a piece not ready remembers nothing: the piece ready again, with
    // no count moved, makes its line.
    {"a piece of the line ready again by the next frame", "g b g\nr r r",
     [](Analysis& board) {
         board.ChipAt(0, 0)->centred = true;
         board.Frame();
     },
     3, [](Analysis& board) { board.ChipAt(0, 0)->centred = false; }},
};
INSTANTIATE_TEST_SUITE_P(Changes, FillChange, ::testing::ValuesIn(fillChanges));

// A trial swap is rated on the colour grid with nothing moved, but the pieces of its match stand
// where the swap takes them: the piece that arrives counts for blockers by the cell it arrives
// in, as it does when the trial shows it there. A line of four is blocked only when every one of
// its cells holds a chip blocker: the three that stay and the cell the moved piece arrives in.
TEST_F(Analysis, ATrialSwapCountsTheCellAPieceArrivesInForBlockersOnTheGridAsOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(Draw("r r g r\ng b r b"));
    Table({{"Bomb", CombinationType::Horizontal, 4, 0}});
    const auto& scores = gameplay->highlightScores();
    struct Case {
        bool leavingBlocked;
        bool arrivingBlocked;
        int32_t potential;
    };
    for (const Case& c : {Case{true, false, scores.TripleMatch}, Case{false, true, scores.MakeRocket},
                          Case{false, false, scores.MakeRocket}, Case{true, true, scores.TripleMatch}}) {
        SCOPED_TRACE(testing::Message() << "leaving " << c.leavingBlocked << ", arriving " << c.arrivingBlocked);
        const auto record = [](bool blocked) -> std::shared_ptr<const dataholders::LevelContentData> {
            if (blocked) return std::make_shared<dataholders::Chip_BlockerData>();
            return std::make_shared<dataholders::SimpleChipData>();
        };
        for (const int x : {0, 1, 3}) ChipAt(x, 1)->LoadData(record(true));
        ChipAt(2, 1)->LoadData(record(c.leavingBlocked));
        ChipAt(2, 0)->LoadData(record(c.arrivingBlocked));
        for (const bool onColours : {true, false}) {
            SCOPED_TRACE(onColours ? "on the colour grid" : "on the board");
            gameplay->SetTrialOnColours(onColours);
            std::optional<Move> swap;
            gameplay->FindMoves([&swap](const Move& move) {
                if (move.A == int2(2, 0) && move.B == int2(2, 1)) swap = move;
                return true;
            });
            ASSERT_TRUE(swap);
            EXPECT_EQ(swap->potencial, c.potential);
            ASSERT_TRUE(swap->solution);
            EXPECT_EQ(swap->solution->combo.has_value(), c.potential == scores.MakeRocket);
            EXPECT_EQ(swap->solution->count(), 4);
        }
    }
}

}  // namespace
