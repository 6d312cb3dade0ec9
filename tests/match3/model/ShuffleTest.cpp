/*
 * Tests the board shuffle through the gameplay's TryShuffle on small boards drawn as text.
 * ShuffleBoard turns a drawing into cells and chips around a PatternGameplay, whose scripted
 * answers say which cells receive a ready match and whether the laid board has a move. The tests
 * tell three outcomes apart: a refusal with a reason and an unchanged board, a laid pattern with
 * the other chips spread by the board's generator, and a fully random order. Chips change cell
 * during the call but glide into place afterwards, so the completion is seen only after running
 * Frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/gameplay/LevelGameplayShuffle.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/SlotModule.h"
#include "platform/base/Log.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using State = LevelGameplay::State;
using Pattern = std::pair<std::vector<std::shared_ptr<Slot>>, std::shared_ptr<Slot>>;

// IShuffled is what sets this apart from a plain FakeChip, which the shuffle leaves alone.
class ShuffledChip : public FakeChip, public IShuffled {
public:
    std::string ClassName() const override { return "ShuffledChip"; }
};

// Counts as a power-up, and its presence switches the shuffle from laying a pattern to a purely
// random order. It is placed without a colour, so it takes part but adds to no colour count.
class TestBomb : public Chip, public BombChipBase {
public:
    bool CanHitUnderCollectOnHit() const override { return false; }
    std::string ClassName() const override { return "TestBomb"; }
};

// The match rules' pattern, as the test lays it down: the answer for a start cell and the number
// of same-colour chips. Every query is recorded with the state the board was in.
class PatternGameplay : public FakeMatchThreeGameplay {
public:
    Pattern GetSlotsForPredeterminedShuffleSolution(const std::shared_ptr<Slot>& slot, int32_t count) override {
        // State and lock are sampled here, in the middle of the shuffle, because the booster flag
        // and the cell locks are given up by the time TryShuffle returns.
        starts.push_back(slot->coordinate);
        counts.push_back(count);
        statesAsked.push_back(state());
        lockedAsked.push_back(slot->Locked);
        // Without a script the answer is an empty list and a null slot, which the shuffle takes as
        // no pattern from this start and tries another cell.
        return pattern ? pattern(slot, count) : Pattern{};
    }
    // The board's answer after each laying; without a script every laying leaves a move.
    bool IsThereAnyPotentialTurns() override {
        // Counted before the script runs, so a script that reads moveSearches sees 1 on the first
        // query.
        ++moveSearches;
        return moves ? moves() : true;
    }

    std::function<Pattern(const std::shared_ptr<Slot>&, int32_t)> pattern;
    std::vector<int2> starts;
    std::vector<int32_t> counts;
    std::vector<State> statesAsked;
    std::vector<bool> lockedAsked;
    std::function<bool()> moves;
    int moveSearches = 0;
};

// A board drawn with the shared ASCII helper: colour letters are shufflable chips, 'B' a power-up
// piece and 'S' a chip the shuffle must leave alone. Cells are made in coordinate order.
struct ShuffleBoard : CellBoard {
    // The fixed default seed keeps tests that pass none repeatable.
    explicit ShuffleBoard(const std::string& drawing, int64_t gameplaySeed = 5) {
        const FieldData data = AsciiFieldData(AsciiField{drawing}, {{'B', {Id("Bomb")}}, {'S', {Id("Stone")}}});
        level->size = data.size;
        // The base board's grid leaves the field as content and as context argument before the
        // gameplay joins. `grid` is then pointed at the gameplay's slots, so helpers and tests
        // look at the grid that is really shuffled.
        field->RemoveContent(*grid);
        field->fieldContext->RemoveArgument(grid);
        gameplay = std::make_shared<PatternGameplay>();
        field->AddContent(gameplay);
        gameplay->SetRandom(brintel::utilities::QRandom(gameplaySeed));
        grid = gameplay->slots;
        // `shuffle` already exists here, because member initializers run before the constructor
        // body.
        field->fieldContext->SetArgument<IBoardShuffle>(shuffle);

        auto records = *data.slotsData;
        // The order is x first, then y: (0, 0), (0, 1), (1, 0), (1, 1). Expectations about the
        // first reds or the first other chip count in this order.
        std::sort(records.begin(), records.end(),
                  [](const SlotInfoData& a, const SlotInfoData& b) { return a.coordinates < b.coordinates; });
        for (const SlotInfoData& record : records) {
            auto slot = MakeSlot(record.coordinates._x, record.coordinates._y);
            for (const ContentInfoData& content : record.contentsInfoData) PlaceContent(slot, content);
        }
        grid->Bake();
    }
    // The gameplay keeps its grid, whose cells keep the board: the test lets go of that link so
    // that the board can be freed.
    ~ShuffleBoard() { gameplay->slots.reset(); }

    void PlaceContent(const std::shared_ptr<Slot>& slot, const ContentInfoData& content) {
        if (content.referenceID == "Bomb") {
            Place<TestBomb>(slot);
        } else if (content.referenceID == "Stone") {
            // The stone has colour ID 0, the same as red, so only its type keeps it out of the
            // shuffle.
            Place<FakeChip>(slot)->SetColorInfo(ItemColorInfo::ByID(0));
        } else {
            ColoredVariable color;
            // Other letters, '?' included, end up here. The colour comes from the first entry of
            // the record's variables, so there must be one.
            color.LoadData(content.variablesData.at(0));
            Place<ShuffledChip>(slot)->SetColorInfo(color.info);
        }
    }

    std::shared_ptr<Slot> At(int x, int y) const { return grid->all.at(int2(x, y)); }
    std::shared_ptr<SlotContent> ChipAt(int x, int y) const { return At(x, y)->GetCurrentContent(); }
    int32_t ColorAt(int x, int y) const { return ChipAt(x, y)->colorInfo().ID; }
    // Which chip stands in every cell, in cell order.
    std::vector<SlotContent*> Arrangement() const {
        // Chips are told apart by object, so even two reds trading places counts as a change. An
        // empty cell adds a null pointer.
        std::vector<SlotContent*> chips;
        for (const auto& [coordinate, slot] : grid->all) chips.push_back(slot->GetCurrentContent().get());
        return chips;
    }
    // Cell by cell, whether the chip there has it as its cell: a chip left in no cell shows up.
    bool EveryChipKnowsItsCell() const {
        for (const auto& [coordinate, slot] : grid->all) {
            const auto chip = slot->GetCurrentContent();
            if (chip && chip->currentSlot() != slot) return false;
        }
        return true;
    }
    bool Shuffle(std::string& reason, std::function<void()> onComplete = nullptr) {
        // The call overwrites reason: empty on success, the refusal text otherwise.
        return gameplay->TryShuffle(std::move(onComplete), reason, false);
    }

    std::shared_ptr<PatternGameplay> gameplay;
    std::shared_ptr<LevelGameplayShuffle> shuffle = std::make_shared<LevelGameplayShuffle>();
};

// The pattern in the bottom row from x = 0: `count` cells, then one more for the other colour.
Pattern BottomRow(const ShuffleBoard& board, int32_t count) {
    // Ignores the start cell, so the pattern lands in the same place whichever cell the shuffle
    // draws. For count 3 it gives (0, 0), (1, 0), (2, 0) and, for the other colour, (3, 0); the
    // row must be at least count + 1 cells wide. y = 0 is the last line of a drawing.
    Pattern answer;
    for (int x = 0; x < count; ++x) answer.first.push_back(board.At(x, 0));
    answer.second = board.At(count, 0);
    return answer;
}

struct TopColourCase {
    const char* drawing;
    int32_t placed;
    // The reds expected in the pattern cells: the first ones in cell order.
    std::vector<int2> firstReds;
    int2 otherChip;
};

TEST(Shuffle, TheMostFrequentColourLaysThreeOrAtMostFourChipsOfTheReadyMatch) {
    // The first board has three reds and all are laid; the second has seven, but the count stops
    // at four. In both, (0, 0) holds the first chip in cell order that is not red, so that chip is
    // expected in the extra cell beside the match.
    const std::vector<TopColourCase> cases{
        {R"(
            r r r g b
            b y p o g
        )",
         3,
         {int2(0, 1), int2(1, 1), int2(2, 1)},
         int2(0, 0)},
        {R"(
            r r r r r r r
            g b y g b y g
        )",
         4,
         {int2(0, 1), int2(1, 1), int2(2, 1), int2(3, 1)},
         int2(0, 0)},
    };
    for (const TopColourCase& c : cases) {
        ShuffleBoard board(c.drawing);
        board.gameplay->pattern = [&](const auto&, int32_t count) { return BottomRow(board, count); };
        // Taken before the shuffle, since afterwards only the object itself tells one red from
        // another.
        std::vector<SlotContent*> reds;
        for (const int2 at : c.firstReds) reds.push_back(board.ChipAt(at._x, at._y).get());
        SlotContent* other = board.ChipAt(c.otherChip._x, c.otherChip._y).get();

        std::string reason = "before";
        ASSERT_TRUE(board.Shuffle(reason)) << reason;
        EXPECT_EQ(reason, "");
        // A single entry means a single query: the default answer that a move exists accepts the
        // first laying.
        EXPECT_EQ(board.gameplay->counts, (std::vector<int32_t>{c.placed}));
        for (int x = 0; x < c.placed; ++x) EXPECT_EQ(board.ChipAt(x, 0).get(), reds[static_cast<size_t>(x)]) << x;
        EXPECT_EQ(board.ChipAt(c.placed, 0).get(), other);
        EXPECT_TRUE(board.EveryChipKnowsItsCell());
    }
}

TEST(Shuffle, OfTwoColoursWithEqualCountsTheOneMetFirstInCellOrderIsLaid) {
    // Blue stands in column 0, so it comes first although red has as many chips.
    ShuffleBoard board(R"(
        r r r g
        b b b y
    )");
    board.gameplay->pattern = [&](const auto&, int32_t count) { return BottomRow(board, count); };
    std::string reason;
    ASSERT_TRUE(board.Shuffle(reason)) << reason;
    // Blue has ID 2. The first chip of another colour in cell order is the red from (0, 1), so it
    // goes to (3, 0).
    for (int x = 0; x < 3; ++x) EXPECT_EQ(board.ColorAt(x, 0), 2) << x;
    EXPECT_EQ(board.ColorAt(3, 0), 0);
}

TEST(Shuffle, ASingleColourIsRefusedNamingEveryParticipantAndLeavesTheBoard) {
    ShuffleBoard board(R"(
        r r
        r r
    )");
    board.gameplay->pattern = [&](const auto&, int32_t count) { return BottomRow(board, count); };
    const auto before = board.Arrangement();
    platform::LogCapture log;
    std::string reason;
    EXPECT_FALSE(board.Shuffle(reason));
    // Four reds would be enough for a match; what is missing is a second colour for the extra
    // cell. This reason ends in a space, so the log joins it directly to "Returning...".
    const std::string expected = "There is only one color ((1, 0)).\n Participants: (0, 0), (0, 1), (1, 0), (1, 1), ";
    EXPECT_EQ(reason, expected);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Shuffle failed with reason: " + expected + "Returning..."), 1u);
    EXPECT_EQ(board.Arrangement(), before);
    // The colour check comes before the pattern search, so the rules were not asked.
    EXPECT_TRUE(board.gameplay->counts.empty());
}

struct RefusalCase {
    const char* name;
    const char* drawing;
    bool locked;
    bool patternFits;
    std::string reason;
};

TEST(Shuffle, EveryRefusalNamesItsReasonAndMovesNoChip) {
    // Each row lacks one thing. The locked board, for example, would shuffle without its lock: it
    // has three reds, one other chip and a pattern that fits the row.
    const std::vector<RefusalCase> cases{
        {"shuffle locked", "r r r g", true, true, "'shuffleLockers' is not empty."},
        {"no shufflable chip", "S S _ S", false, true, "'chips' is null or empty."},
        {"no colour three times", "r r g g b", false, true,
         "'maxSameColorCount' is less than 3 (no possible match exists)."},
        {"no pattern anywhere", "r r r g", false, false,
         "'sameColorSlots' is null or empty or 'otherColorSlot' is null or empty."},
    };
    for (const RefusalCase& c : cases) {
        ShuffleBoard board(c.drawing);
        if (c.patternFits)
            board.gameplay->pattern = [&](const auto&, int32_t count) { return BottomRow(board, count); };
        // The lockers are told apart by address; the list merely has to be non-empty, and the
        // value of owner plays no part.
        const int owner = 0;
        if (c.locked) board.gameplay->shuffleLockers.push_back(&owner);
        const auto before = board.Arrangement();
        platform::LogCapture log;
        std::string reason;
        EXPECT_FALSE(board.Shuffle(reason)) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_EQ(log.countAny("Shuffle failed with reason: " + c.reason + " Returning..."), 1u) << c.name;
        EXPECT_EQ(board.Arrangement(), before) << c.name;
        // A refusal must also leave no booster flag or cell lock behind, as either would outlast
        // the failed call.
        EXPECT_FALSE(board.gameplay->IsAnyBoosterActive()) << c.name;
        EXPECT_EQ(board.grid->currentLockCount, 0) << c.name;
    }
}

TEST(Shuffle, ThePatternSearchTriesEveryCellOnceBeforeGivingUp) {
    // Three reds pass the colour checks, so the search really starts, and without a script each
    // start gets the empty answer.
    ShuffleBoard board(R"(
        r r r
        g b y
    )");
    std::string reason;
    EXPECT_FALSE(board.Shuffle(reason));
    // Sorted because the order of the starts is not part of the rule. Equality with the six grid
    // cells then rules out both a skipped cell and one tried twice.
    auto starts = board.gameplay->starts;
    std::sort(starts.begin(), starts.end());
    std::vector<int2> every;
    for (const auto& [coordinate, slot] : board.grid->all) every.push_back(coordinate);
    EXPECT_EQ(starts, every);
}

// The rules may answer with cells outside the shuffle (here the stone's) or a cell twice; the
// remaining chips then do not fit the remaining cells. That is found before the pattern moves.
TEST(Shuffle, APatternThatLeavesCellsAndChipsUnequalIsRefusedBeforeAnyChipMoves) {
    // Eight chips stand in eight cells, and a pattern uses four chips, three reds and one other,
    // leaving four. The first pattern takes only three of those cells, as (4, 0) is the stone's;
    // so does the second, as (1, 0) appears twice. Five cells are left for four chips.
    const std::vector<std::function<Pattern(const ShuffleBoard&)>> patterns{
        [](const ShuffleBoard& board) {
            return Pattern{{board.At(0, 0), board.At(1, 0), board.At(2, 0)}, board.At(4, 0)};
        },
        [](const ShuffleBoard& board) {
            return Pattern{{board.At(0, 0), board.At(1, 0), board.At(1, 0)}, board.At(3, 0)};
        },
    };
    for (size_t i = 0; i < patterns.size(); ++i) {
        ShuffleBoard board(R"(
            r r r g S
            b y p o S
        )");
        board.gameplay->pattern = [&](const auto&, int32_t) { return patterns[i](board); };
        const auto before = board.Arrangement();
        // A chip could keep its cell and still be drawn elsewhere, so positions are checked as
        // well. Only occupied cells add one, and the loop below skips empty cells the same way to
        // keep n in step.
        std::vector<platform::Vector2> positions;
        for (const auto& [coordinate, slot] : board.grid->all)
            if (auto chip = slot->GetCurrentContent()) positions.push_back(chip->position());
        platform::LogCapture log;
        std::string reason;
        EXPECT_FALSE(board.Shuffle(reason)) << i;
        EXPECT_EQ(reason, "'slotsToShuffle' count(5) is not equal to 'chips' count(4)!") << i;
        EXPECT_EQ(log.count(platform::LogLevel::Exception, "Shuffle Exception!!! "), 1u) << i;
        EXPECT_EQ(board.Arrangement(), before) << i;
        EXPECT_TRUE(board.EveryChipKnowsItsCell()) << i;
        size_t n = 0;
        for (const auto& [coordinate, slot] : board.grid->all) {
            if (auto chip = slot->GetCurrentContent()) {
                EXPECT_EQ(chip->position(), positions[n++]) << i;
            }
        }
    }
}

// With a power-up on the board no pattern is laid: all shufflable chips go round one cycle
// drawn from the board's own generator, so every chip changes cell and one seed repeats.
TEST(Shuffle, APowerUpBoardIsShuffledAtRandomOnlyAndTheBoardSeedFixesTheOrder) {
    // No colour appears three times, so without the 'B' this board would be refused; the random
    // order has no such demand. The stone stands at (1, 0).
    const char* drawing = R"(
        r g b B
        y S p o
    )";
    // Returns, for each cell but the stone's, the cell its chip came from. Chip pointers differ
    // between boards, while origin cells can be compared.
    auto shuffled = [&](int64_t boardSeed, int64_t mainSeed) {
        // Two runs below share a board seed but not this one; equal orders show that the shuffle
        // does not draw from the main generator.
        brintel::utilities::QRandom::SeedMain(mainSeed);
        ShuffleBoard board(drawing, boardSeed);
        std::map<int2, SlotContent*> before;
        for (const auto& [coordinate, slot] : board.grid->all) before[coordinate] = slot->GetCurrentContent().get();
        std::string reason;
        EXPECT_TRUE(board.Shuffle(reason)) << reason;
        EXPECT_TRUE(board.gameplay->starts.empty());
        EXPECT_TRUE(board.EveryChipKnowsItsCell());
        EXPECT_EQ(board.ChipAt(1, 0).get(), before[int2(1, 0)]) << "the stone stays";
        std::vector<int2> order;
        for (const auto& [coordinate, slot] : board.grid->all) {
            if (coordinate == int2(1, 0)) continue;
            // One cycle through all seven chips leaves none in place whatever the seed, which
            // independent random placement would not guarantee.
            EXPECT_NE(slot->GetCurrentContent().get(), before[coordinate]) << coordinate.ToString();
            for (const auto& [from, chip] : before)
                if (chip == slot->GetCurrentContent().get()) order.push_back(from);
        }
        return order;
    };
    const auto first = shuffled(41, 1);
    EXPECT_EQ(shuffled(41, 99), first);
    EXPECT_NE(shuffled(42, 1), first);
    // The main generator is shared, so it is reset for the tests that run later.
    brintel::utilities::QRandom::ResetMain();
}

TEST(Shuffle, TheSameBoardSeedGivesTheSameOrderOfTheRemainingChips) {
    // Four reds fill (0, 0) to (3, 0) and the other chip takes (4, 0), so the pattern covers the
    // whole bottom row. The ten cells above it hold the chips whose order depends on the seed.
    const char* drawing = R"(
        r r r g b
        y p o g b
        b y p o r
    )";
    auto remaining = [&](int64_t boardSeed) {
        ShuffleBoard board(drawing, boardSeed);
        board.gameplay->pattern = [&](const auto&, int32_t count) { return BottomRow(board, count); };
        std::map<SlotContent*, int2> from;
        for (const auto& [coordinate, slot] : board.grid->all) from[slot->GetCurrentContent().get()] = coordinate;
        std::string reason;
        EXPECT_TRUE(board.Shuffle(reason)) << reason;
        std::vector<int2> order;
        for (const auto& [coordinate, slot] : board.grid->all)
            if (coordinate._y > 0) order.push_back(from[slot->GetCurrentContent().get()]);
        return order;
    };
    const auto first = remaining(7);
    EXPECT_EQ(remaining(7), first);
    EXPECT_NE(remaining(8), first);
}

TEST(Shuffle, TheCallHoldsTheBoosterFlagAndTheCellLocksAndTheCompletionWaitsForTheGlide) {
    ShuffleBoard board(R"(
        r r r g
        b y p o
    )");
    board.gameplay->pattern = [&](const auto&, int32_t count) { return BottomRow(board, count); };
    // Set first, so that the shuffle has something to clear.
    board.gameplay->SetState(State::MatchingAllowed, true);
    const platform::Vector2 redFrom = board.ChipAt(0, 1)->position();
    int completed = 0;
    std::string reason;
    ASSERT_TRUE(board.Shuffle(reason, [&] { ++completed; }));

    ASSERT_EQ(board.gameplay->statesAsked.size(), 1u);
    EXPECT_TRUE(HasFlag(board.gameplay->statesAsked[0], State::BoosterActive));
    EXPECT_FALSE(HasFlag(board.gameplay->statesAsked[0], State::MatchingAllowed));
    EXPECT_TRUE(board.gameplay->lockedAsked[0]);
    // Flag and locks are released on return, although the chips have yet to glide. MatchingAllowed
    // is different: the call does not turn it back on.
    EXPECT_FALSE(board.gameplay->IsAnyBoosterActive());
    EXPECT_EQ(board.grid->currentLockCount, 0);
    EXPECT_FALSE(HasFlag(board.gameplay->state(), State::MatchingAllowed));

    // The red now in (0, 0) starts where it stood and glides to its new cell's centre.
    const auto red = board.ChipAt(0, 0);
    EXPECT_EQ(red->position(), redFrom);
    // After 12 frames the glide is under way, after 32 it is over. The five further frames show
    // that the completion does not fire twice.
    board.Frames(12);
    EXPECT_EQ(completed, 0);
    EXPECT_NE(red->localPosition(), platform::Vector2(0.0f, 0.0f));
    board.Frames(20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(red->localPosition(), platform::Vector2(0.0f, 0.0f));
    // Four of the eight chips are counted after a laid pattern, against all eight after a fully
    // random shuffle.
    EXPECT_EQ(board.gameplay->shuffleAnimationPlayedCount, 4);
    board.Frames(5);
    EXPECT_EQ(completed, 1);
}

// A laid pattern may still leave the board without a move; the board is asked after each laying
// and the pattern laid anew around another start, until the board has one.
TEST(Shuffle, ALayingThatLeavesNoMoveIsLaidAgainUntilTheBoardHasOne) {
    ShuffleBoard board(R"(
        r r r g
        b y p o
    )");
    // The pattern is the same for each start, so only the scripted move answer ends the retries.
    board.gameplay->pattern = [&](const auto&, int32_t count) { return BottomRow(board, count); };
    // The third laying is the first with a move.
    board.gameplay->moves = [&] { return board.gameplay->moveSearches >= 3; };
    int completed = 0;
    platform::LogCapture log;
    std::string reason = "before";
    ASSERT_TRUE(board.Shuffle(reason, [&] { ++completed; })) << reason;
    EXPECT_EQ(reason, "");
    EXPECT_EQ(board.gameplay->moveSearches, 3);
    EXPECT_EQ(board.gameplay->starts.size(), 3u) << "each laying draws a start cell";
    // One warning each for the first and second laying; the third is accepted.
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Shuffle : the laid pattern leaves no move"), 2u);
    EXPECT_EQ(log.countAny("Shuffle succeeded! Tag: Shuffle (No powerup, normal shuffle.)"), 1u);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(board.ColorAt(x, 0), 0) << x;
    EXPECT_TRUE(board.EveryChipKnowsItsCell());
    // However many layings it took, the completion must run once.
    board.Frames(40);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(board.grid->currentLockCount, 0);
}

TEST(Shuffle, WhenNoLayingLeavesAMoveTheChipsArePlacedAtRandom) {
    ShuffleBoard board(R"(
        r r r g
        b y p o
    )");
    board.gameplay->pattern = [&](const auto&, int32_t count) { return BottomRow(board, count); };
    // Each laying is turned down, so the attempts run out and the shuffle falls back to a random
    // order, which still counts as success.
    board.gameplay->moves = [] { return false; };
    int completed = 0;
    platform::LogCapture log;
    std::string reason;
    ASSERT_TRUE(board.Shuffle(reason, [&] { ++completed; })) << reason;
    // Exactly the limit: no further move search follows the random placement.
    EXPECT_EQ(board.gameplay->moveSearches, LevelGameplayShuffle::MaxPatternAttempts);
    EXPECT_EQ(log.countAny("Shuffle succeeded! Tag: Shuffle (Pattern left no move, random shuffle.)"), 1u);
    EXPECT_TRUE(board.EveryChipKnowsItsCell());
    board.Frames(40);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(board.gameplay->shuffleAnimationPlayedCount, 8) << "every chip glides and is counted";
    for (const auto& [coordinate, slot] : board.grid->all)
        EXPECT_EQ(slot->GetCurrentContent()->localPosition(), platform::Vector2(0.0f, 0.0f)) << coordinate.ToString();
}

TEST(Shuffle, OnlyChipsThatAreShuffledTakePart) {
    // A null chip is answered with false. The casts choose the argument type, so the rule is asked
    // through Chip as well as SlotContent pointers.
    EXPECT_FALSE(LevelGameplayShuffle::ShouldShuffleContent(std::shared_ptr<Chip>()));
    EXPECT_FALSE(LevelGameplayShuffle::ShouldShuffleContent(std::shared_ptr<Chip>(std::make_shared<FakeChip>())));
    EXPECT_TRUE(LevelGameplayShuffle::ShouldShuffleContent(std::shared_ptr<Chip>(std::make_shared<ShuffledChip>())));
    EXPECT_TRUE(LevelGameplayShuffle::ShouldShuffleContent(
        std::static_pointer_cast<SlotContent>(std::make_shared<TestBomb>())));
    EXPECT_FALSE(LevelGameplayShuffle::ShouldShuffleContent(
        std::static_pointer_cast<SlotContent>(std::make_shared<FakeBlock>())));

    ShuffleBoard board(R"(
        r B S ?
    )");
    // Collects the data without starting a shuffle. The red, the bomb and '?' are the three chips,
    // and there must be as many cells as chips for each to have a place to go.
    const auto data = LevelGameplayShuffle::GetShuffleData(*board.gameplay);
    EXPECT_TRUE(data.DoesPowerUpExist);
    ASSERT_EQ(data.ShuffleChips.size(), 3u);
    EXPECT_EQ(data.ShuffleSlots.size(), 3u);
    EXPECT_FALSE(data.ShuffleSlots.contains(int2(2, 0)));
    // Only the red counts as coloured: the bomb has no colour and '?' is of a random kind.
    ASSERT_EQ(data.ColoredsData.size(), 1u);
    EXPECT_EQ(data.ColoredsData[0].first, ItemColorInfo::ByID(0));
}

}  // namespace
}  // namespace velmora_test
