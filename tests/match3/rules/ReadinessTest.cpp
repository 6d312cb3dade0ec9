// Which pieces have come to rest and may match, and the per-frame dictionary of them.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "RulesBoard.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/rules/gameplay/CellGrid.h"
#include "match3/rules/matching/ReadyGrid.h"
#include "match3/runtime/space/SpaceTime.h"

namespace {

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using State = LevelGameplay::State;

struct Readiness : RulesBoard {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"r g b\ng b r"}})));
        gameplay->InitializeAsActive();
        // The still board's gravity settles at once and raises its flag only then; the tests
        // start from a board that counts as falling.
        gameplay->SetState(State::GravityStable, false);
        ASSERT_FALSE(HasAnyFlag(gameplay->state(), State::GravityStable | State::LazyMatching));
        chip = ChipAt(1, 0);
        ASSERT_TRUE(chip);
        Frames(3);  // the board clock must have started for a landing to count
    }
    std::shared_ptr<TestChip> chip;
};

TEST_F(Readiness, AChipThatLandedIsNotReadyForFiftyMillisecondsOfBoardTime) {
    chip->FixTime(false);
    ASSERT_GT(chip->lastFixTime(), 0.0f);
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::NotReady);
    Frame();
    Frame();
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::NotReady) << "0.04 s after landing";
    Frame();
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Ready) << "0.06 s after landing";
    chip->FixTime(true);
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Ready) << "put there ready";
}

TEST_F(Readiness, AMovingChipIsNotReadyUnlessGravityIsStableOrMatchingIsLazy) {
    chip->centred = false;
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::NotReady);
    EXPECT_FALSE(gameplay->IsReady(*chip));
    chip->centred = true;
    chip->slow = false;
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::NotReady);
    chip->FixTime(false);
    for (const State flag : {State::LazyMatching, State::GravityStable}) {
        gameplay->SetState(flag, true);
        EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Ready) << ToString(flag);
        gameplay->SetState(flag, false);
    }
}

TEST_F(Readiness, ADestroyingOrDeadContentIsBreak) {
    chip->isDestroying = true;
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Break);
    chip->isDestroying = false;
    chip->Kill();
    EXPECT_EQ(gameplay->GetReadyState(*chip), ReadyState::Break);
}

TEST_F(Readiness, TheDictionaryListsEveryThrowableSlotsLiveContentWithItsReadiness) {
    (*field->slots->all.tryGet(int2(0, 0)))->CanThrowable = false;
    ChipAt(2, 1)->Kill();
    chip->centred = false;
    const auto dictionary = gameplay->GetIsReadyDictionary();
    EXPECT_EQ(dictionary.size(), 4u);
    EXPECT_FALSE(dictionary.contains(int2(0, 0)));
    EXPECT_FALSE(dictionary.contains(int2(2, 1)));
    const auto* entry = dictionary.tryGet(int2(1, 0));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->first, chip);
    EXPECT_FALSE(entry->second);
    ASSERT_TRUE(dictionary.tryGet(int2(2, 0)));
    EXPECT_TRUE(dictionary.tryGet(int2(2, 0))->second);
}

TEST_F(Readiness, TheFastDictionaryIsFilledOncePerFrame) {
    const auto& first = gameplay->GetIsReadyDictionaryFast();
    ASSERT_TRUE(first.tryGet(int2(1, 0)));
    EXPECT_TRUE(first.tryGet(int2(1, 0))->second);
    chip->centred = false;
    const auto& again = gameplay->GetIsReadyDictionaryFast();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.tryGet(int2(1, 0))->second) << "the same frame reads the board once";
    Frame();
    const auto& next = gameplay->GetIsReadyDictionaryFast();
    EXPECT_FALSE(next.tryGet(int2(1, 0))->second) << "the next frame reads it again";
}

// Whether every live piece is in the frame's dictionary and ready. The fill that made the
// dictionary answers it as it reads the pieces; each change below, within the frame (the
// dictionary stays, the board's count moves) or by the next one, must reach the answer.
struct SettledCase {
    const char* name;
    void (*make)(Readiness&);
    bool settled;
};
void PrintTo(const SettledCase& c, std::ostream* out) { *out << c.name; }

// A chip filed into the empty cell (1, 0) within the frame.
void FileIntoTheEmptyCell(Readiness& board) {
    auto filed = std::make_shared<TestChip>();
    board.field->AddContent(filed);
    board.SlotAt(1, 0)->AddContent(filed, false);
}

struct SettledBoard : Readiness, ::testing::WithParamInterface<SettledCase> {};

TEST_P(SettledBoard, TheAnswerFollowsTheChange) {
    // The cell (1, 0) is emptied, and the dictionary of the frame after read.
    SlotAt(1, 0)->RemoveContent(chip, false);
    chip->Kill();
    Frame();
    ASSERT_TRUE(gameplay->AllPiecesReady(gameplay->GetIsReadyDictionaryFast()));
    GetParam().make(*this);
    EXPECT_EQ(gameplay->AllPiecesReady(gameplay->GetIsReadyDictionaryFast()), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SettledBoard,
    ::testing::Values(SettledCase{"NothingChanged", [](Readiness&) {}, true},
                      SettledCase{"AChipFiledIntoTheEmptyCellWithinTheFrame", FileIntoTheEmptyCell, false},
                      SettledCase{"AChipOffItsCentreByTheNextFrame",
                                  [](Readiness& board) {
                                      board.ChipAt(2, 0)->centred = false;
                                      board.Frame();
                                  },
                                  false},
                      SettledCase{"AChipBeingDestroyedByTheNextFrame",
                                  [](Readiness& board) {
                                      board.ChipAt(2, 0)->isDestroying = true;
                                      board.Frame();
                                  },
                                  false},
                      SettledCase{"AChipKilledByTheNextFrame",
                                  [](Readiness& board) {
                                      board.ChipAt(2, 0)->Kill();
                                      board.Frame();
                                  },
                                  true},
                      // The dictionary leaves out the chip of a cell that takes no pieces.
                      SettledCase{"ACellThatTakesNoPiecesByTheNextFrame",
                                  [](Readiness& board) {
                                      board.SlotAt(2, 0)->CanThrowable = false;
                                      board.Frame();
                                  },
                                  false},
                      SettledCase{"AChipFiledIntoTheEmptyCellByTheNextFrame",
                                  [](Readiness& board) {
                                      FileIntoTheEmptyCell(board);
                                      board.Frame();
                                  },
                                  true}),
    [](const ::testing::TestParamInfo<SettledCase>& change) { return std::string(change.param.name); });

// A fill keeps what it read of the board's cells for the next fill of the same dictionary; each
// change below must reach the next fill all the same, whether it moves the board's counts or not.
struct ReadingChange {
    const char* name;
    void (*make)(Readiness&);
    // The entry of the changed cell (1, 0) after the next fill: none, or its piece and readiness.
    bool held;
    bool ready;
    bool newPiece;
};

void ExpectTheNextFillSeesTheChange(Readiness& board, const ReadingChange& change) {
    auto& gameplay = board.gameplay;
    auto& chip = board.chip;
    ReadyGrid grid;
    gameplay->GetIsReadyDictionary(grid);
    gameplay->GetIsReadyDictionary(grid);  // the second fill reads what the first kept
    const auto* before = grid.tryGet(int2(1, 0));
    ASSERT_TRUE(before);
    ASSERT_EQ(before->first, chip);
    ASSERT_TRUE(before->second);
    const auto original = chip;
    change.make(board);
    gameplay->GetIsReadyDictionary(grid);
    const auto* entry = grid.tryGet(int2(1, 0));
    ASSERT_EQ(entry != nullptr, change.held);
    EXPECT_EQ(grid.size(), change.held ? 6u : 5u) << "the other cells stay";
    if (!entry) return;
    EXPECT_EQ(entry->second, change.ready);
    EXPECT_EQ(entry->first, change.newPiece ? chip : original);
    EXPECT_EQ(change.newPiece, chip != original);
}

// Another chip takes the place of the one in the cell (1, 0).
void FileAnotherChip(Readiness& board) {
    auto replacement = std::make_shared<TestChip>();
    board.field->AddContent(replacement);
    board.SlotAt(1, 0)->RemoveContent(board.chip, false);
    board.SlotAt(1, 0)->AddContent(replacement, false);
    board.chip = replacement;
}

struct KeptReading : Readiness, ::testing::WithParamInterface<ReadingChange> {};

TEST_P(KeptReading, TheNextFillOfTheSameDictionarySeesTheChange) { ExpectTheNextFillSeesTheChange(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptReading,
    ::testing::Values(
        ReadingChange{"AnotherChipFiledIntoTheCell", FileAnotherChip, true, true, true},
        ReadingChange{"TheChipTakenOutOfItsCell",
                      [](Readiness& board) { board.SlotAt(1, 0)->RemoveContent(board.chip, false); }, false, false,
                      false},
        ReadingChange{"TheChipKilled", [](Readiness& board) { board.chip->Kill(); }, false, false, false},
        ReadingChange{"TheCellTakesNoPieces", [](Readiness& board) { board.SlotAt(1, 0)->CanThrowable = false; }, false,
                      false, false},
        ReadingChange{"TheChipOffItsCentre", [](Readiness& board) { board.chip->centred = false; }, true, false, false},
        ReadingChange{"TheChipJustLanded", [](Readiness& board) { board.chip->FixTime(false); }, true, false, false},
        ReadingChange{"GravityStableAgain",
                      [](Readiness& board) {
                          board.chip->centred = false;
                          board.gameplay->SetState(State::GravityStable, true);
                      },
                      true, true, false},
        ReadingChange{"AnotherChipShownForATrialSwap",
                      [](Readiness& board) {
                          board.chip = board.ChipAt(0, 0);
                          board.SlotAt(1, 0)->TurnOnTempSwap(board.chip);
                      },
                      true, true, true}),
    [](const ::testing::TestParamInfo<ReadingChange>& change) { return std::string(change.param.name); });

// On a still board the pieces' motion is ignored: a fill after one that read the pieces so, with
// no change to the board but where things stand, leaves the grid as it was. Each change below must
// reach the next fill all the same; a chip that only moved keeps its entry.
struct KeptStillReading : Readiness, ::testing::WithParamInterface<ReadingChange> {
    void SetUp() override {
        Readiness::SetUp();
        gameplay->SetState(State::GravityStable, true);
    }
};

TEST_P(KeptStillReading, TheNextFillOfTheSameDictionarySeesTheChange) {
    ExpectTheNextFillSeesTheChange(*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptStillReading,
    ::testing::Values(ReadingChange{"AnotherChipFiledIntoTheCell", FileAnotherChip, true, true, true},
                      ReadingChange{"TheChipTakenOutOfItsCell",
                                    [](Readiness& board) { board.SlotAt(1, 0)->RemoveContent(board.chip, false); },
                                    false, false, false},
                      ReadingChange{"TheChipKilled", [](Readiness& board) { board.chip->Kill(); }, false, false, false},
                      // The stand-in's flag moves no count by itself; a piece's destruction does.
                      ReadingChange{"TheChipBeingDestroyed",
                                    [](Readiness& board) {
                                        board.chip->isDestroying = true;
                                        board.chip->BoardChanged();
                                    },
                                    true, false, false},
                      ReadingChange{"TheCellTakesNoPieces",
                                    [](Readiness& board) { board.SlotAt(1, 0)->CanThrowable = false; }, false, false,
                                    false},
                      ReadingChange{"TheChipMovedOnly",
                                    [](Readiness& board) {
                                        board.chip->centred = false;
                                        board.chip->SetPosition(board.chip->position() + platform::Vector2(0.3f, 0.0f));
                                    },
                                    true, true, false},
                      ReadingChange{"AnotherChipShownForATrialSwap",
                                    [](Readiness& board) {
                                        board.chip = board.ChipAt(0, 0);
                                        board.SlotAt(1, 0)->TurnOnTempSwap(board.chip);
                                    },
                                    true, true, true},
                      ReadingChange{"TheBoardFallsAgain",
                                    [](Readiness& board) {
                                        board.chip->centred = false;
                                        board.gameplay->SetState(State::GravityStable, false);
                                    },
                                    true, false, false}),
    [](const ::testing::TestParamInfo<ReadingChange>& change) { return std::string(change.param.name); });

// A fill that read the pieces with their motion counted keeps nothing for the still board after it.
TEST_F(Readiness, TheFirstFillOnceTheBoardIsStillReadsThePiecesThatWereMoving) {
    chip->centred = false;
    ReadyGrid grid;
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_TRUE(grid.tryGet(int2(1, 0)));
    ASSERT_FALSE(grid.tryGet(int2(1, 0))->second);
    gameplay->SetState(State::GravityStable, true);
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_TRUE(grid.tryGet(int2(1, 0)));
    EXPECT_TRUE(grid.tryGet(int2(1, 0))->second);
}

// A still fill with nothing changed since leaves the grid, and its version, as they were.
TEST_F(Readiness, AStillFillWithNoChangeSinceLeavesTheGridAsItWas) {
    gameplay->SetState(State::GravityStable, true);
    ReadyGrid grid;
    gameplay->GetIsReadyDictionary(grid);
    const uint64_t version = grid.version();
    gameplay->GetIsReadyDictionary(grid);
    EXPECT_EQ(grid.version(), version);
    EXPECT_EQ(grid.size(), 6u);
    ASSERT_TRUE(grid.tryGet(int2(1, 0)));
    EXPECT_EQ(grid.tryGet(int2(1, 0))->first, chip);
}

// A refill lets go of the handle of every cell it gives no entry, and only of those: the grid
// holds no share of a piece that left the board's cells, however the cell lost it.
TEST_F(Readiness, ARefillLetsGoOfThePiecesOfTheCellsItGivesNoEntry) {
    ReadyGrid grid;
    gameplay->GetIsReadyDictionary(grid);
    gameplay->GetIsReadyDictionary(grid);
    const auto neighbour = ChipAt(2, 0);
    const long neighbourShares = neighbour.use_count();
    const long held = chip.use_count();
    SlotAt(1, 0)->RemoveContent(chip, false);
    const long out = chip.use_count();
    ASSERT_EQ(out, held - 1) << "the cell let go of its piece";
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_FALSE(grid.contains(int2(1, 0)));
    EXPECT_EQ(chip.use_count(), out - 1) << "the grid let go of it too";
    EXPECT_EQ(neighbour.use_count(), neighbourShares) << "a kept cell keeps its one share";

    // A cell that stops taking pieces is given no entry either; one taken in again is given it.
    SlotAt(2, 0)->CanThrowable = false;
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_FALSE(grid.contains(int2(2, 0)));
    EXPECT_EQ(neighbour.use_count(), neighbourShares - 1);
    SlotAt(2, 0)->CanThrowable = true;
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_TRUE(grid.contains(int2(2, 0)));
    EXPECT_EQ(neighbour.use_count(), neighbourShares);
    gameplay->GetIsReadyDictionary(grid);
    EXPECT_EQ(neighbour.use_count(), neighbourShares);
}

TEST_F(Readiness, ACellReplacedByANewSlotIsReadFromTheNewSlot) {
    ReadyGrid grid;
    gameplay->GetIsReadyDictionary(grid);
    gameplay->GetIsReadyDictionary(grid);
    // The new cell is filed at the coordinate of the old one, which leaves the board's map.
    const auto replaced = field->CreateSlot(SlotInfo(int2(1, 0)));
    ASSERT_TRUE(replaced);
    ASSERT_EQ(*field->slots->all.tryGet(int2(1, 0)), replaced);
    auto piece = std::make_shared<TestChip>();
    field->AddContent(piece);
    replaced->AddContent(piece, false);
    gameplay->GetIsReadyDictionary(grid);
    const auto* entry = grid.tryGet(int2(1, 0));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->first, piece);
    EXPECT_EQ(grid.size(), 6u);

    // A cell filed at a new coordinate widens the grid.
    const auto added = field->CreateSlot(SlotInfo(int2(3, 1)));
    ASSERT_TRUE(added);
    auto outer = std::make_shared<TestChip>();
    field->AddContent(outer);
    added->AddContent(outer, false);
    gameplay->GetIsReadyDictionary(grid);
    EXPECT_EQ(grid.max(), int2(3, 1));
    ASSERT_TRUE(grid.tryGet(int2(3, 1)));
    EXPECT_EQ(grid.tryGet(int2(3, 1))->first, outer);
    EXPECT_EQ(grid.size(), 7u);
}

TEST_F(Readiness, ACellThatTakesPiecesAgainAndATrialSwapOfTheDictionaryAreReadAnew) {
    ReadyGrid grid;
    gameplay->GetIsReadyDictionary(grid);
    auto cell = SlotAt(1, 0);
    cell->CanThrowable = false;
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_FALSE(grid.contains(int2(1, 0)));
    cell->CanThrowable = true;
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_TRUE(grid.tryGet(int2(1, 0)));
    EXPECT_EQ(grid.tryGet(int2(1, 0))->first, chip);

    // A trial swap left in the dictionary: the next fill puts each piece back in its own cell.
    ASSERT_TRUE(grid.Exchange(int2(1, 0), int2(0, 0)));
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_TRUE(grid.tryGet(int2(1, 0)));
    EXPECT_EQ(grid.tryGet(int2(1, 0))->first, chip);
    ASSERT_TRUE(grid.tryGet(int2(0, 0)));
    EXPECT_EQ(grid.tryGet(int2(0, 0))->first, ChipAt(0, 0));

    // A trial swap shown in the cell and taken back.
    cell->TurnOnTempSwap(ChipAt(2, 0));
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_TRUE(grid.tryGet(int2(1, 0)));
    EXPECT_EQ(grid.tryGet(int2(1, 0))->first, ChipAt(2, 0));
    cell->TurnOffTempSwap();
    gameplay->GetIsReadyDictionary(grid);
    ASSERT_TRUE(grid.tryGet(int2(1, 0)));
    EXPECT_EQ(grid.tryGet(int2(1, 0))->first, chip);
}

}  // namespace

namespace {

// A grid of three by two cells, of which (0, 0) and (2, 1) have an entry, (2, 1) a ready one.
ReadyGrid TwoEntries() {
    ReadyGrid grid;
    grid.Reset(int2(0, 0), int2(2, 1));
    grid.add(int2(0, 0), ReadyGrid::Entry{nullptr, false});
    grid.add(int2(2, 1), ReadyGrid::Entry{nullptr, true});
    return grid;
}

}  // namespace

// A projection over the bounds of the last one writes every value again: the cells with an entry
// as `of` tells, the others and the margin new, whatever the values held before.
TEST(ReadyGridProjection, EveryValueIsWrittenAgainOverTheSameBounds) {
    const auto of = [](const ReadyGrid::Entry& entry) { return entry.second ? 2 : 1; };
    ReadyGrid grid = TwoEntries();
    CellGrid<int> into;
    grid.Project(into, of, 1);
    ASSERT_EQ(into.min(), int2(-1, -1));
    ASSERT_EQ(into.max(), int2(3, 2));
    for (int& value : into) value = 7;
    grid.Refill(int2(0, 0), int2(2, 1), [](ReadyGrid& again) {
        again.add(int2(1, 0), ReadyGrid::Entry{nullptr, true});
        again.add(int2(2, 1), ReadyGrid::Entry{nullptr, false});
    });
    grid.Project(into, of, 1);
    for (int y = -1; y <= 2; ++y)
        for (int x = -1; x <= 3; ++x) {
            const int expected = x == 1 && y == 0 ? 2 : (x == 2 && y == 1 ? 1 : 0);
            EXPECT_EQ(*into.At(int2(x, y)), expected) << x << ", " << y;
        }

    // Without a margin, and into a grid of other bounds, which is sized anew.
    CellGrid<int> bare;
    bare.Reset(int2(0, 0), int2(5, 5));
    for (int& value : bare) value = 7;
    grid.Project(bare, of);
    ASSERT_EQ(bare.max(), int2(2, 1));
    EXPECT_EQ(*bare.At(int2(0, 0)), 0);
    EXPECT_EQ(*bare.At(int2(1, 0)), 2);
    for (int& value : bare) value = 7;
    grid.Project(bare, of);
    EXPECT_EQ(*bare.At(int2(0, 0)), 0);
    EXPECT_EQ(*bare.At(int2(2, 0)), 0);
    EXPECT_EQ(*bare.At(int2(2, 1)), 1);
}

// A refill's keep of a cell whose content stayed: the content the cell held is asked once and given
// again with its answer; one that died leaves the cell without an entry, and the grid lets go of it;
// a cell that held nothing asks nothing.
TEST(ReadyGridKeep, AHeldContentIsGivenAgainWithItsAnswerOrLetGoOfOnceItDied) {
    using Held = ReadyGrid::Held;
    for (const Held answer : {Held::Ready, Held::NotReady, Held::Died}) {
        SCOPED_TRACE(static_cast<int>(answer));
        const auto piece = std::make_shared<TestChip>();
        ReadyGrid grid;
        grid.Refill(int2(0, 0), int2(1, 0), [&piece](ReadyGrid& fill) { fill.add(int2(0, 0), piece, true); });
        const long shares = piece.use_count();
        int asked = 0;
        Held found = Held::None;
        Held empty = Held::Ready;
        grid.Refill(int2(0, 0), int2(1, 0), [&](ReadyGrid& fill) {
            found = fill.KeepHeld(fill.PlaceOf(int2(0, 0)), [&](SlotContent& held) {
                ++asked;
                EXPECT_EQ(&held, piece.get());
                return answer;
            });
            empty = fill.KeepHeld(fill.PlaceOf(int2(1, 0)), [&asked](SlotContent&) {
                ++asked;
                return Held::Ready;
            });
        });
        EXPECT_EQ(found, answer);
        EXPECT_EQ(empty, Held::None);
        EXPECT_EQ(asked, 1);
        const auto* entry = grid.tryGet(int2(0, 0));
        ASSERT_EQ(entry != nullptr, answer != Held::Died);
        EXPECT_EQ(grid.size(), answer == Held::Died ? 0u : 1u);
        EXPECT_EQ(piece.use_count(), answer == Held::Died ? shares - 1 : shares);
        if (entry == nullptr) continue;
        EXPECT_EQ(entry->first, piece);
        EXPECT_EQ(entry->second, answer == Held::Ready);
    }
}
