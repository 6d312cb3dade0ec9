// Chips falling on a real board: the shipped physics record, the realistic rules and the
// ordinary chip, with the board's own gravity driving the falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PiecesBoard.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/model/ports/Block.h"
#include "match3/model/slots/Slot.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/routine/Routine.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using Rows = std::vector<std::vector<int>>;
constexpr int _ = -1;

using ChipFall = PiecesBoard;

TEST_F(ChipFall, ABoardWithHolesFallsIntoPlaceAndSettles) {
    Build(R"(
        r g b
        _ _ _
        y _ o
        _ p _
    )");
    ASSERT_TRUE(std::dynamic_pointer_cast<RealisticChipPhysic>(field->fieldContext->Get<rules::ChipPhysic>()));
    Play();
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(Colours(), (Rows{{_, _, _}, {_, _, _}, {0, 1, 2}, {3, 4, 5}}));
    for (const auto& chip : Chips()) {
        EXPECT_FLOAT_EQ(chip->localPosition().sqrMagnitude(), 0.0f);
        EXPECT_FLOAT_EQ(chip->velocity, 0.0f);
    }
    EXPECT_EQ(ChipAt(1, 0)->landings, 0) << "a chip that never moved never lands";
    EXPECT_EQ(ChipAt(0, 1)->landings, 1);
    Frames(30);
    EXPECT_TRUE(Settled());
}

TEST_F(ChipFall, ALongFallReachesTheTopSpeedAndLandsOnce) {
    std::string drawing = "r\n";
    for (int i = 0; i < 15; ++i) drawing += "_\n";
    Build(drawing);
    Play();
    float fastest = 0.0f;
    std::shared_ptr<LandingChip> chip;
    Frames(3);
    const bool landed = RunUntil([&] {
        chip = Chips().front();
        fastest = std::max(fastest, chip->velocity);
        return Settled();
    });
    ASSERT_TRUE(landed);
    EXPECT_EQ(ChipAt(0, 0), chip);
    EXPECT_FLOAT_EQ(fastest, 17.0f) << "the physics' top speed, reached and never passed";
    EXPECT_EQ(chip->landings, 1);
}

TEST_F(ChipFall, AChipBlockedBelowSlidesDownLeftBeforeDownRight) {
    Build(R"(
        _ r _
        _ b _
    )");
    Play();
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(Colours(), (Rows{{_, _, _}, {0, 2, _}}));
}

TEST_F(ChipFall, NoSlideIntoAGapAChipAboveWillFill) {
    // The gap down-left of r is g's column: r takes the gap down-right instead.
    Build(R"(
        g _ _
        _ r _
        _ b _
    )");
    Play();
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(Colours(), (Rows{{_, _, _}, {_, _, _}, {1, 2, 0}}));
}

TEST_F(ChipFall, AChipFarFromItsCentreIsSentToItsOwnCell) {
    Build(R"(
        r
        _
    )");
    PrepareFalling();
    const auto chip = ChipAt(0, 1);
    const auto own = SlotAt(0, 1);
    chip->SetPosition(own->position() + platform::Vector2(0.0f, 0.36f));
    EXPECT_EQ(chip->GetNextSlot(), own);
    chip->SetPosition(own->position() + platform::Vector2(0.0f, 0.34f));
    EXPECT_EQ(chip->GetNextSlot(), SlotAt(0, 0));
}

TEST_F(ChipFall, AStillChipsNextCellFollowsEveryChangeOfTheCellsBelow) {
    Build(R"(
        r
        g
        _
    )");
    PrepareFalling();
    const auto top = ChipAt(0, 2);
    const auto below = ChipAt(0, 1);
    ASSERT_TRUE(top && below);
    EXPECT_EQ(top->GetNextSlot(), nullptr);
    EXPECT_EQ(top->GetNextSlot(), nullptr) << "asked again with nothing changed";
    SlotAt(0, 0)->AddContent(below, false);
    EXPECT_EQ(top->GetNextSlot(), SlotAt(0, 1)) << "the chip below has moved on";
    SlotAt(0, 1)->AddContent(below, false);
    EXPECT_EQ(top->GetNextSlot(), nullptr) << "and is back";
    below->Kill();
    EXPECT_EQ(top->GetNextSlot(), SlotAt(0, 1)) << "a killed chip holds no cell";
    top->SetPosition(SlotAt(0, 2)->position() + platform::Vector2(0.0f, 0.36f));
    EXPECT_EQ(top->GetNextSlot(), SlotAt(0, 2)) << "a chip far from its centre heads for it first";
}

// A still chip keeps its answer while the cells it read stay as they were: the cell below, the
// gap it slides into and the gap's column up to what would fill it. A change of any of them is
// asked again.
class StandInBlock : public Block {
public:
    std::string ClassName() const override { return "StandInBlock"; }
};

struct CellChange {
    const char* what;
    void (*make)(PiecesBoard& board);
    // The cell the chip is sent to after it; none when it stays.
    bool stays;
    int x, y;
};
void PrintTo(const CellChange& change, std::ostream* out) { *out << change.what; }

struct AKeptSlide : PiecesBoard, ::testing::WithParamInterface<CellChange> {};

const CellChange slideChanges[] = {
    {"a chip lands at the top of the gap's column",
     [](PiecesBoard& board) { board.SlotAt(0, 3)->AddContent(board.ChipAt(3, 3), false); }, false, 2, 0},
    {"a chip lands in the gap", [](PiecesBoard& board) { board.SlotAt(0, 0)->AddContent(board.ChipAt(3, 3), false); },
     false, 2, 0},
    {"a block is linked into the gap",
     [](PiecesBoard& board) {
         auto block = std::make_shared<StandInBlock>();
         board.field->AddContent(block);
         board.SlotAt(0, 0)->LinkContent(block);
     },
     false, 2, 0},
    {"the chip below leaves", [](PiecesBoard& board) { board.SlotAt(1, 0)->RemoveContent(board.ChipAt(1, 0), false); },
     false, 1, 0},
    {"a cover is laid over the chip",
     [](PiecesBoard& board) {
         auto cover = std::make_shared<StandInCover>();
         board.field->AddContent(cover);
         board.SlotAt(1, 1)->AddContent(cover, false);
     },
     true, 0, 0},
};

TEST_P(AKeptSlide, IsAskedAgainAfterAChangeOfACellItRead) {
    // g stands apart: its column feeds neither gap.
    Build(R"(
        _ _ _ g
        _ _ _ _
        _ r _ _
        _ b _ _
    )");
    PrepareFalling();
    const auto chip = ChipAt(1, 1);
    ASSERT_TRUE(chip);
    ASSERT_EQ(chip->GetNextSlot(), SlotAt(0, 0)) << "down-left before down-right";
    // Filings the answer did not read leave it as it was.
    SlotAt(3, 2)->AddContent(ChipAt(3, 3), false);
    SlotAt(3, 3)->AddContent(ChipAt(3, 2), false);
    ASSERT_EQ(chip->GetNextSlot(), SlotAt(0, 0));

    const CellChange& change = GetParam();
    change.make(*this);
    EXPECT_EQ(chip->GetNextSlot(), change.stays ? nullptr : SlotAt(change.x, change.y));
    EXPECT_EQ(chip->IsStable(), change.stays);
}

INSTANTIATE_TEST_SUITE_P(Changes, AKeptSlide, ::testing::ValuesIn(slideChanges));

// A still chip whose ways out are all closed by chips keeps its answer through a change of a cell
// it read when that cell still keeps it out by what it holds: the answer is renewed, not searched
// for. A cell that no longer keeps it out, or the chip's own cell, is searched anew.
struct StillChange {
    const char* what;
    // Each change in turn; GetNextSlot is asked after each, and the last answer is checked.
    std::vector<void (*)(PiecesBoard& board)> make;
    bool stays;
    int x, y;
};
void PrintTo(const StillChange& change, std::ostream* out) { *out << change.what; }

struct AKeptStay : PiecesBoard, ::testing::WithParamInterface<StillChange> {};

// The chips down-left (o), below (b) and down-right (y) of r, and one standing apart (g).
void SwapDownLeft(PiecesBoard& board) {
    const auto left = board.ChipAt(0, 0);
    board.SlotAt(0, 0)->RemoveContent(left, false);
    board.SlotAt(0, 0)->AddContent(board.ChipAt(3, 2), false);
    board.SlotAt(3, 2)->AddContent(left, false);
}
void EmptyDownLeft(PiecesBoard& board) { board.SlotAt(3, 1)->AddContent(board.ChipAt(0, 0), false); }
void EmptyDownRight(PiecesBoard& board) { board.SlotAt(3, 1)->AddContent(board.ChipAt(2, 0), false); }
void EmptyBelow(PiecesBoard& board) { board.SlotAt(3, 1)->AddContent(board.ChipAt(1, 0), false); }
void BlockBelow(PiecesBoard& board) {
    const auto below = board.ChipAt(1, 0);
    board.SlotAt(3, 1)->AddContent(below, false);
    auto block = std::make_shared<StandInBlock>();
    board.field->AddContent(block);
    board.SlotAt(1, 0)->LinkContent(block);
}
void FillAboveDownLeft(PiecesBoard& board) { board.SlotAt(0, 2)->AddContent(board.ChipAt(3, 2), false); }
void EmptyAboveDownLeft(PiecesBoard& board) { board.SlotAt(3, 2)->AddContent(board.ChipAt(0, 2), false); }

const StillChange stillChanges[] = {
    {"the chip down-left is replaced by another", {SwapDownLeft}, true, 0, 0},
    {"the chip below is replaced by a block", {BlockBelow}, true, 0, 0},
    {"the chip down-left leaves", {EmptyDownLeft}, false, 0, 0},
    {"the chip down-right leaves", {EmptyDownRight}, false, 2, 0},
    {"the chip below leaves", {EmptyBelow}, false, 1, 0},
    {"a replaced chip, then the chip down-right leaves", {SwapDownLeft, EmptyDownRight}, false, 2, 0},
    {"a replaced chip twice, then the chip below leaves", {SwapDownLeft, SwapDownLeft, EmptyBelow}, false, 1, 0},
    {"the chip down-left leaves under a chip that will fill its cell", {FillAboveDownLeft, EmptyDownLeft}, true, 0, 0},
    {"the chip that would fill the gap down-left leaves",
     {FillAboveDownLeft, EmptyDownLeft, EmptyAboveDownLeft},
     false,
     0,
     0},
};

TEST_P(AKeptStay, FollowsEveryChangeOfWhatClosedItsWaysOut) {
    Build(R"(
        _ _ _ g
        _ r _ _
        o b y _
    )");
    PrepareFalling();
    const auto chip = ChipAt(1, 1);
    ASSERT_TRUE(chip);
    ASSERT_EQ(chip->GetNextSlot(), nullptr);
    const StillChange& change = GetParam();
    std::shared_ptr<Slot> next;
    for (const auto make : change.make) {
        make(*this);
        next = chip->GetNextSlot();
    }
    EXPECT_EQ(next, change.stays ? nullptr : SlotAt(change.x, change.y));
    EXPECT_EQ(chip->IsStable(), change.stays);
}

INSTANTIATE_TEST_SUITE_P(Changes, AKeptStay, ::testing::ValuesIn(stillChanges));

// The chip's own fall without the board's gravity: the board plays, but nothing else moves it.
struct OwnFall : PiecesBoard {
    void SetUp() override {
        Build(R"(
            r
            _
            _
        )");
        PrepareFalling();
        field->gameplay->SetState(LevelGameplay::State::Playing, true);
        chip = ChipAt(0, 2);
    }
    std::shared_ptr<LandingChip> chip;
};

TEST_F(OwnFall, AStartIsRefusedWhileSuspendedOrRunningAndArmsTheFallForTheNextFrame) {
    chip->isMovementSuspended = true;
    chip->StartSimulation(-1.0f);
    EXPECT_FALSE(chip->IsSimulating());
    chip->isMovementSuspended = false;

    chip->StartSimulation(2.5f);
    ASSERT_TRUE(chip->IsSimulating());
    const auto running = chip->simulationProcess;
    chip->StartSimulation(-1.0f);
    EXPECT_EQ(chip->simulationProcess, running);
    EXPECT_FLOAT_EQ(chip->velocity, 0.0f) << "the first step only arms the fall";
    EXPECT_EQ(chip->currentSlot(), SlotAt(0, 2));

    Frame();
    const float delta = chip->time()->Delta;
    EXPECT_FLOAT_EQ(chip->velocity, 2.5f + 20.0f * delta);
    EXPECT_EQ(chip->currentSlot(), SlotAt(0, 1)) << "handed on to the free cell below";
    EXPECT_LT(chip->lastFixTime(), chip->time()->AbsoluteTime + 1e-6f);
    EXPECT_GE(chip->lastFixTime(), 0.0f);

    ASSERT_TRUE(
        RunUntil([&] { return chip->currentSlot() == SlotAt(0, 0) && chip->IsCentered() && chip->velocity == 0.0f; }));
    EXPECT_EQ(chip->landings, 1);
    EXPECT_TRUE(chip->IsSimulating()) << "the routine idles until the board stops it";
    chip->StopSimulation();
    EXPECT_FALSE(chip->IsSimulating());
    EXPECT_FALSE(chip->simulationAllowed());
}

TEST_F(OwnFall, NothingMovesWhileTheBoardIsNotPlaying) {
    field->gameplay->SetState(LevelGameplay::State::Playing, false);
    chip->StartSimulation(-1.0f);
    Frames(10);
    EXPECT_EQ(chip->currentSlot(), SlotAt(0, 2));
    EXPECT_FLOAT_EQ(chip->localPosition().sqrMagnitude(), 0.0f);
}

// A chip whose fall has come to rest still asks on every frame, from its kept answer, whether it
// may move on: a change of a cell the answer read, or the lock coming off the cell it would move
// into, hands it on in the very next frame.
struct RestingChange {
    const char* what;
    const char* layout;
    // What holds the chip at (0, 2) where it rests, and what lets it go.
    void (*hold)(PiecesBoard& board);
    void (*release)(PiecesBoard& board);
};
void PrintTo(const RestingChange& change, std::ostream* out) { *out << change.what; }

struct ARestingFall : PiecesBoard, ::testing::WithParamInterface<RestingChange> {};

const RestingChange restingChanges[] = {
    {"the chip below leaves", "r\ng\n_", [](PiecesBoard&) {},
     [](PiecesBoard& board) { board.SlotAt(0, 1)->RemoveContent(board.ChipAt(0, 1), false); }},
    {"the cell below is unlocked", "r\n_\n_", [](PiecesBoard& board) { board.SlotAt(0, 1)->Locked = true; },
     [](PiecesBoard& board) { board.SlotAt(0, 1)->Locked = false; }},
    {"the cover over the chip is lifted", "r\n_\n_",
     [](PiecesBoard& board) {
         auto cover = std::make_shared<StandInCover>();
         board.field->AddContent(cover);
         board.SlotAt(0, 2)->AddContent(cover, false);
     },
     [](PiecesBoard& board) { board.SlotAt(0, 2)->RemoveContent(board.SlotAt(0, 2)->GetContent<Cover>(), false); }},
};

TEST_P(ARestingFall, MovesOnInTheFrameAfterWhatHeldItChanges) {
    const RestingChange& change = GetParam();
    Build(change.layout);
    PrepareFalling();
    field->gameplay->SetState(LevelGameplay::State::Playing, true);
    const auto chip = ChipAt(0, 2);
    ASSERT_TRUE(chip);
    change.hold(*this);
    ASSERT_LT(chip->lastFixTime(), 0.0f);
    chip->StartSimulation(-1.0f);
    Frames(5);
    ASSERT_EQ(chip->currentSlot(), SlotAt(0, 2)) << "held where it rests";
    ASSERT_TRUE(chip->IsSimulating());
    EXPECT_GE(chip->lastFixTime(), 0.0f) << "a chip resting from its first frame has its time fixed too";
    EXPECT_EQ(chip->landings, 0);

    change.release(*this);
    Frame();
    EXPECT_EQ(chip->currentSlot(), SlotAt(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Changes, ARestingFall, ::testing::ValuesIn(restingChanges));

// How often a resting fall's pause was asked whether it still rests, counted from the pause it is
// on now: a scheduler holding the rest asks nothing until a change wakes the fall.
int chipFallRestAsks = 0;
bool (*chipFallRestTest)(const void*) = nullptr;

bool CountedRestTest(const void* state) {
    ++chipFallRestAsks;
    return chipFallRestTest(state);
}

// Counts the asks of the pause the chip's fall is on from now; false when it is on none.
bool CountRestAsks(const LandingChip& chip) {
    chipFallRestAsks = 0;
    if (!chip.simulationProcess) return false;
    const auto* body = platform::Routine::Body::Of(chip.simulationProcess->Logic().get());
    if (body == nullptr || body->done()) return false;
    platform::IdleWhile& pause = body->handle().promise().idle;
    if (pause.test == nullptr) return false;
    if (pause.test != &CountedRestTest) chipFallRestTest = pause.test;
    pause.test = &CountedRestTest;
    return true;
}

// A chip found resting keeps that finding from frame to frame while nothing it stood on changes.
// Each change here, made while the chip at (0, 1) rests on the one below, is seen in the very next
// frame.
struct KeptRestChange {
    const char* what;
    void (*change)(LandingChip& chip, PiecesBoard& board);
    // What the next frame shows when the chip asks again.
    bool (*askedAgain)(const LandingChip& chip, const PiecesBoard& board);
};
void PrintTo(const KeptRestChange& change, std::ostream* out) { *out << change.what; }

// From 0.1 off its centre.
bool MovedTowardsItsCentre(const LandingChip& chip, const PiecesBoard&) {
    return std::fabs(chip.localPosition().x) < 0.1f - 1e-4f;
}

bool MovedTowardsTheCellBeside(const LandingChip& chip, const PiecesBoard& board) {
    return chip.position().x > board.SlotAt(0, 1)->position().x;
}

const KeptRestChange keptRestChanges[] = {
    {"it is nudged off its centre",
     [](LandingChip& chip, PiecesBoard& board) {
         chip.SetPosition(board.SlotAt(0, 1)->position() + platform::Vector2(0.1f, 0.0f));
     },
     MovedTowardsItsCentre},
    {"its module is given the free cell beside it",
     [](LandingChip& chip, PiecesBoard& board) { chip.slotModule()->SetCenterSlot(board.SlotAt(1, 1)); },
     MovedTowardsTheCellBeside},
    {"a trial swap shows it in the free cell beside it",
     [](LandingChip& chip, PiecesBoard& board) { chip.TurnOnTempSwap(board.SlotAt(1, 1)->GetTempModule()); },
     MovedTowardsTheCellBeside},
    {"its time is unfixed", [](LandingChip& chip, PiecesBoard&) { chip.SetLastFixTime(-1.0f); },
     [](const LandingChip& chip, const PiecesBoard&) { return chip.lastFixTime() >= 0.0f; }},
    {"its fall is no longer allowed", [](LandingChip& chip, PiecesBoard&) { chip.SetSimulationAllowed(false); },
     [](const LandingChip& chip, const PiecesBoard&) { return chip.simulationProcess == nullptr; }},
    {"the chip below leaves",
     [](LandingChip&, PiecesBoard& board) { board.SlotAt(0, 0)->RemoveContent(board.ChipAt(0, 0), false); },
     [](const LandingChip& chip, const PiecesBoard& board) { return chip.currentSlot() == board.SlotAt(0, 0); }},
    {"the chip down-right leaves",
     [](LandingChip&, PiecesBoard& board) { board.SlotAt(1, 0)->RemoveContent(board.ChipAt(1, 0), false); },
     [](const LandingChip& chip, const PiecesBoard& board) { return chip.currentSlot() == board.SlotAt(1, 0); }},
    {"it is killed", [](LandingChip& chip, PiecesBoard&) { chip.Kill(); },
     [](const LandingChip& chip, const PiecesBoard&) { return chip.simulationProcess == nullptr; }},
};

struct AKeptRest : PiecesBoard, ::testing::WithParamInterface<KeptRestChange> {};

// Whether the chip's fall is paused where the scheduler skips its steps: the pause's own test
// answers that the next step would only pause again.
bool IdleToItsScheduler(const LandingChip& chip) {
    if (!chip.simulationProcess) return false;
    const auto* body = platform::Routine::Body::Of(chip.simulationProcess->Logic().get());
    return body != nullptr && !body->done() && platform::Routine::Body::Idle(body->handle());
}

// A move of the chip's module or a trial swap leaves it filed in a cell it no longer stands by;
// it leaves that cell, so that the board comes apart whole.
void FileOnlyWhereItStands(PiecesBoard& board, const std::shared_ptr<LandingChip>& chip) {
    chip->TurnOffTempSwap();
    for (const auto& cell : {board.SlotAt(0, 1), board.SlotAt(1, 1)})
        if (cell->GetContent<Chip>() == chip && chip->currentSlot() != cell) cell->RemoveContent(chip, false);
}

// The chip at (0, 1) of a playing board, its fall started and four frames run: it rests on the
// chip below (by default beside a chip down-right).
std::shared_ptr<LandingChip> RestOnTheChipBelow(PiecesBoard& board, const char* layout = "r _\ng b") {
    board.Build(layout);
    board.PrepareFalling();
    board.field->gameplay->SetState(LevelGameplay::State::Playing, true);
    const auto chip = board.ChipAt(0, 1);
    if (!chip) return nullptr;
    chip->StartSimulation(-1.0f);
    board.Frames(4);
    return chip;
}

TEST_P(AKeptRest, IsAskedAgainAfterAChangeItStoodOn) {
    const auto chip = RestOnTheChipBelow(*this);
    ASSERT_TRUE(chip);
    ASSERT_EQ(chip->currentSlot(), SlotAt(0, 1)) << "it rests on the chip below";
    ASSERT_TRUE(chip->IsSimulating());
    ASSERT_TRUE(IdleToItsScheduler(*chip)) << "a resting fall is not stepped";
    ASSERT_TRUE(CountRestAsks(*chip));
    Frames(2);
    ASSERT_EQ(chipFallRestAsks, 0) << "the rest is held unasked";
    const KeptRestChange& change = GetParam();
    change.change(*chip, *this);
    EXPECT_FALSE(IdleToItsScheduler(*chip)) << "the step after the change is taken";
    Frame();
    EXPECT_TRUE(change.askedAgain(*chip, *this));
    FileOnlyWhereItStands(*this, chip);
}

INSTANTIATE_TEST_SUITE_P(Changes, AKeptRest, ::testing::ValuesIn(keptRestChanges));

// A held rest is asked nothing while the board changes only where its answer did not read: a fall
// in a column apart moves the board's counts on every frame, and the chip is left as it is until
// a cell it read changes.
TEST_F(ChipFall, AHeldRestIsNotAskedWhileOnlyCellsItDidNotReadChange) {
    Build(R"(
        r _ _ y
        g b _ _
    )");
    PrepareFalling();
    field->gameplay->SetState(LevelGameplay::State::Playing, true);
    const auto chip = ChipAt(0, 1);
    const auto apart = ChipAt(3, 1);
    ASSERT_TRUE(chip && apart);
    chip->StartSimulation(-1.0f);
    Frames(4);
    ASSERT_EQ(chip->currentSlot(), SlotAt(0, 1));
    ASSERT_TRUE(CountRestAsks(*chip));

    const uint64_t before = field->fieldContext->version()->contents();
    apart->StartSimulation(-1.0f);
    ASSERT_TRUE(RunUntil([&] { return apart->currentSlot() == SlotAt(3, 0) && apart->IsAtRest(); }, 60));
    Frames(2);
    EXPECT_GT(field->fieldContext->version()->contents(), before + 1) << "the board's cells changed meanwhile";
    EXPECT_EQ(chipFallRestAsks, 0) << "none of them was one the rest read";
    EXPECT_EQ(chip->currentSlot(), SlotAt(0, 1));

    SlotAt(0, 0)->RemoveContent(ChipAt(0, 0), false);
    Frame();
    EXPECT_EQ(chipFallRestAsks, 1) << "a cell it read woke it";
    EXPECT_EQ(chip->currentSlot(), SlotAt(0, 0));
}

// The cells an answer read keep the chip, not its fall: a fall stopped at rest and started again
// on the same answer is held as the first was, and woken by the same cells.
TEST_F(ChipFall, ARestartedRestIsHeldAndWokenByTheCellsItsAnswerRead) {
    Build("r\ng");
    PrepareFalling();
    field->gameplay->SetState(LevelGameplay::State::Playing, true);
    const auto chip = ChipAt(0, 1);
    ASSERT_TRUE(chip);
    chip->StartSimulation(-1.0f);
    Frames(4);
    ASSERT_TRUE(IdleToItsScheduler(*chip));
    const auto first = chip->simulationProcess;
    chip->StopSimulation();
    Frame();
    chip->StartSimulation(-1.0f);
    Frames(3);
    ASSERT_NE(chip->simulationProcess, first);
    ASSERT_TRUE(CountRestAsks(*chip));
    Frames(2);
    ASSERT_EQ(chipFallRestAsks, 0) << "the new fall is held on the rest";

    SlotAt(0, 0)->RemoveContent(ChipAt(0, 0), false);
    Frame();
    EXPECT_EQ(chipFallRestAsks, 1) << "a cell it read woke the new fall";
    EXPECT_EQ(chip->currentSlot(), SlotAt(0, 0));
}

// Whether the chip's fall is still on the pause CountRestAsks counts: a step would have paused it
// anew, on its own test.
bool StillOnTheCountedPause(const LandingChip& chip) {
    if (!chip.simulationProcess) return false;
    const auto* body = platform::Routine::Body::Of(chip.simulationProcess->Logic().get());
    return body != nullptr && !body->done() && body->handle().promise().idle.test == &CountedRestTest;
}

// The chip at (0, 1) resting on the chip below, its fall stopped there: once nothing moves, the
// board's gravity stops the fall of every chip at rest, and it starts them all at the next fall.
std::shared_ptr<LandingChip> StopAtRest(PiecesBoard& board) {
    auto chip = RestOnTheChipBelow(board);
    if (!chip || !IdleToItsScheduler(*chip)) return nullptr;
    chip->StopSimulation();
    board.Frame();
    return chip;
}

// A fall started on the rest the chip kept takes no step: its first ask finds the chip resting,
// and the scheduler holds it from then on.
TEST_F(ChipFall, AFallStartedOnAKeptRestRestsFromItsFirstAsk) {
    const auto chip = StopAtRest(*this);
    ASSERT_TRUE(chip);
    // The board changes elsewhere, as it does when the next fall starts: the answer is looked at.
    SlotAt(1, 1)->CellChanged();
    chip->StartSimulation(-1.0f);
    ASSERT_TRUE(RunUntil([&] { return CountRestAsks(*chip); }, 3)) << "the new fall reaches its pause";
    Frames(3);
    EXPECT_EQ(chipFallRestAsks, 1);
    EXPECT_TRUE(StillOnTheCountedPause(*chip)) << "no step was taken";
    EXPECT_TRUE(IdleToItsScheduler(*chip));
    EXPECT_EQ(chip->currentSlot(), SlotAt(0, 1));
}

// A woken rest whose answer no longer stands is searched anew; the new answer stands on its own
// cells, whatever the old one found: a change elsewhere after the search leaves the chip resting
// from its next ask, and the step after that is not taken.
TEST_F(ChipFall, AnAnswerSearchedAnewAfterOneThatFellStandsOnItsOwnCells) {
    const auto chip = RestOnTheChipBelow(*this);
    ASSERT_TRUE(chip);
    ASSERT_TRUE(IdleToItsScheduler(*chip));
    SlotAt(0, 1)->CellChanged();
    Frame();
    ASSERT_EQ(chip->currentSlot(), SlotAt(0, 1)) << "its own cell changed: searched anew, it rests again";
    SlotAt(1, 1)->CellChanged();
    Frame();
    ASSERT_TRUE(CountRestAsks(*chip));
    Frames(2);
    EXPECT_TRUE(StillOnTheCountedPause(*chip)) << "the rest found after the change elsewhere is held";
    EXPECT_TRUE(IdleToItsScheduler(*chip));
}

// What changed while the fall was stopped is seen by the fall started after: the rest the chip
// kept does not outlive it.
const KeptRestChange stoppedRestChanges[] = {keptRestChanges[0], keptRestChanges[1], keptRestChanges[2],
                                             keptRestChanges[3], keptRestChanges[5], keptRestChanges[6]};

struct AStoppedRest : PiecesBoard, ::testing::WithParamInterface<KeptRestChange> {};

TEST_P(AStoppedRest, IsAskedAgainByTheNextFallAfterAChangeItStoodOn) {
    const auto chip = StopAtRest(*this);
    ASSERT_TRUE(chip);
    const KeptRestChange& change = GetParam();
    change.change(*chip, *this);
    chip->StartSimulation(-1.0f);
    EXPECT_TRUE(RunUntil([&] { return change.askedAgain(*chip, *this); }, 3));
    FileOnlyWhereItStands(*this, chip);
}

INSTANTIATE_TEST_SUITE_P(Changes, AStoppedRest, ::testing::ValuesIn(stoppedRestChanges));

// A chip whose answer was made anew is no longer kept by the cells only the old one read: their
// changes wake nothing. The chip below, which the slide leaves where it was, is such a cell.
TEST_F(ChipFall, TheCellsOfAnAnswerMadeAnewLetGoOfTheChip) {
    const auto chip = RestOnTheChipBelow(*this);
    ASSERT_TRUE(chip);
    ASSERT_TRUE(IdleToItsScheduler(*chip)) << "it rests on an answer that read the cell below";

    SlotAt(1, 0)->RemoveContent(ChipAt(1, 0), false);
    ASSERT_TRUE(RunUntil([&] { return chip->currentSlot() == SlotAt(1, 0) && IdleToItsScheduler(*chip); }, 60))
        << "it slides down-right";
    Frames(2);
    ASSERT_TRUE(CountRestAsks(*chip));
    SlotAt(0, 0)->CellChanged();
    Frames(2);
    EXPECT_EQ(chipFallRestAsks, 0) << "the cell below where it was is not one its answer reads now";
    SlotAt(1, 0)->CellChanged();
    Frame();
    EXPECT_EQ(chipFallRestAsks, 1) << "its own cell is";
}

// A chip gone while its rest is held is let go of by the cells it read: their next change must
// not reach it (the sanitizer build sees a touch of the chip gone).
TEST_F(ChipFall, TheCellsARestReadLetGoOfTheChipWhenItGoes) {
    auto chip = RestOnTheChipBelow(*this, "r\ng");
    ASSERT_TRUE(chip);
    ASSERT_TRUE(IdleToItsScheduler(*chip));
    ASSERT_TRUE(LetGoOf(chip)) << "nothing else holds the chip";
    SlotAt(0, 0)->CellChanged();
    Frames(2);
    EXPECT_TRUE(ChipAt(0, 0)->IsAtRest()) << "the chip below is untouched";
}

// The board's stillness question reads the same kept rest, with no fall running: each change it
// depends on has the chip that was still say it may move.
struct StillnessChange {
    const char* what;
    void (*change)(LandingChip& chip, PiecesBoard& board);
};
void PrintTo(const StillnessChange& change, std::ostream* out) { *out << change.what; }

const StillnessChange stillnessChanges[] = {
    {"it is moved off its centre past the band it heads home from",
     [](LandingChip& chip, PiecesBoard& board) {
         chip.SetPosition(board.SlotAt(0, 1)->position() + platform::Vector2(0.5f, 0.0f));
     }},
    {"its module is given the free cell beside it",
     [](LandingChip& chip, PiecesBoard& board) { chip.slotModule()->SetCenterSlot(board.SlotAt(1, 1)); }},
    {"a trial swap shows it in the free cell beside it",
     [](LandingChip& chip, PiecesBoard& board) { chip.TurnOnTempSwap(board.SlotAt(1, 1)->GetTempModule()); }},
    {"the chip below leaves",
     [](LandingChip&, PiecesBoard& board) { board.SlotAt(0, 0)->RemoveContent(board.ChipAt(0, 0), false); }},
};

struct AKeptStillness : PiecesBoard, ::testing::WithParamInterface<StillnessChange> {};

// A chip on the one below whose stillness is kept: its time fixed, as after a fall (a rest is kept
// only for a chip whose time was fixed), and found still twice with nothing changed; null if not.
std::shared_ptr<LandingChip> KeptStillOnTheChipBelow(PiecesBoard& board) {
    board.Build("r _\ng b");
    board.PrepareFalling();
    auto chip = board.ChipAt(0, 1);
    if (!chip) return nullptr;
    chip->FixTime(false);
    if (!chip->IsStable() || !chip->IsStable()) return nullptr;
    return chip;
}

TEST_P(AKeptStillness, IsAskedAgainAfterAChangeItStoodOn) {
    const auto chip = KeptStillOnTheChipBelow(*this);
    ASSERT_TRUE(chip);
    GetParam().change(*chip, *this);
    EXPECT_FALSE(chip->IsStable());
    FileOnlyWhereItStands(*this, chip);
}

INSTANTIATE_TEST_SUITE_P(Changes, AKeptStillness, ::testing::ValuesIn(stillnessChanges));

// The cells of a rest keep the chip only for the answer they were listed for: an answer made anew
// in another cell is looked at on its own cells until they keep the chip, and a change of one of
// them before then is seen.
TEST_F(ChipFall, AnAnswerMadeAnewIsLookedAtUntilItsCellsKeepTheChip) {
    const auto chip = KeptStillOnTheChipBelow(*this);
    ASSERT_TRUE(chip);
    SlotAt(1, 1)->CellChanged();
    ASSERT_TRUE(chip->IsStable()) << "a change elsewhere: the rest stands, and its cells keep the chip";

    chip->slotModule()->SetCenterSlot(SlotAt(1, 1));
    chip->SetPosition(SlotAt(1, 1)->position());
    ASSERT_TRUE(chip->IsStable()) << "it rests on the chip below its new cell";
    SlotAt(1, 0)->RemoveContent(ChipAt(1, 0), false);
    EXPECT_FALSE(chip->IsStable()) << "the cell below it now is free";
    FileOnlyWhereItStands(*this, chip);
}

// A held rest answers the board's questions of whether the chip stands at its centre without
// measuring: a move of the chip or of its cell since has them measured again, and the cells that
// changed elsewhere meanwhile (the board's counts moving) are no such move.
struct CentreChange {
    const char* what;
    void (*change)(LandingChip& chip, PiecesBoard& board);
    bool centered;
};
void PrintTo(const CentreChange& change, std::ostream* out) { *out << change.what; }

const CentreChange centreChanges[] = {
    {"its cell is moved half a cell",
     [](LandingChip&, PiecesBoard& board) {
         board.SlotAt(0, 1)->SetPosition(board.SlotAt(0, 1)->position() + platform::Vector2(0.5f, 0.0f));
     },
     false},
    {"it is nudged a tenth of a cell",
     [](LandingChip& chip, PiecesBoard& board) {
         chip.SetPosition(board.SlotAt(0, 1)->position() + platform::Vector2(0.1f, 0.0f));
     },
     true},
};

struct AHeldCentre : PiecesBoard, ::testing::WithParamInterface<CentreChange> {};

TEST_P(AHeldCentre, IsMeasuredAgainAfterAMove) {
    const auto chip = RestOnTheChipBelow(*this, "r _ _ _\ng b _ y");
    ASSERT_TRUE(chip);
    ASSERT_TRUE(IdleToItsScheduler(*chip)) << "its rest is held";
    SlotAt(2, 0)->AddContent(ChipAt(3, 0), false);
    ASSERT_TRUE(chip->IsCentered() && chip->IsAtRest()) << "a change apart leaves the rest where it was";
    const CentreChange& change = GetParam();
    change.change(*chip, *this);
    EXPECT_EQ(chip->IsCentered(), change.centered);
    EXPECT_FALSE(chip->IsAtRest());
}

INSTANTIATE_TEST_SUITE_P(Changes, AHeldCentre, ::testing::ValuesIn(centreChanges));

// The fall asks on every frame whether the chip's board plays: a change of the chip's gameplay
// handle, or of the gameplay it names, is seen on the very next frame.
struct GameplayChange {
    const char* what;
    // Makes the change; returns what must outlive the next frame.
    std::shared_ptr<LevelGameplay> (*make)(OwnFall& board);
    bool falls;
};
void PrintTo(const GameplayChange& change, std::ostream* out) { *out << change.what; }

std::shared_ptr<LevelGameplay> PlayingGameplay(bool playing) {
    auto made = std::make_shared<LevelGameplay>();
    made->SetState(LevelGameplay::State::Playing, playing);
    return made;
}

struct AFallingChipsGameplay : OwnFall, ::testing::WithParamInterface<GameplayChange> {};

const GameplayChange gameplayChanges[] = {
    {"nothing changes", [](OwnFall&) { return std::shared_ptr<LevelGameplay>(); }, true},
    {"the board stops playing",
     [](OwnFall& board) {
         board.field->gameplay->SetState(LevelGameplay::State::Playing, false);
         return std::shared_ptr<LevelGameplay>();
     },
     false},
    {"the handle is emptied",
     [](OwnFall& board) {
         board.chip->gameplay.reset();
         return std::shared_ptr<LevelGameplay>();
     },
     false},
    {"the handle names a gameplay that is gone",
     [](OwnFall& board) {
         board.chip->gameplay = PlayingGameplay(true);
         return std::shared_ptr<LevelGameplay>();
     },
     false},
    {"the handle names another gameplay, not playing",
     [](OwnFall& board) {
         auto other = PlayingGameplay(false);
         board.chip->gameplay = other;
         return other;
     },
     false},
    {"the handle names another gameplay, playing",
     [](OwnFall& board) {
         board.field->gameplay->SetState(LevelGameplay::State::Playing, false);
         auto other = PlayingGameplay(true);
         board.chip->gameplay = other;
         return other;
     },
     true},
};

TEST_P(AFallingChipsGameplay, IsAskedAgainAfterItChanges) {
    // The locked cell below holds the chip where it stands, asking every frame.
    SlotAt(0, 1)->Locked = true;
    chip->StartSimulation(-1.0f);
    Frames(2);
    ASSERT_EQ(chip->currentSlot(), SlotAt(0, 2));
    const auto kept = GetParam().make(*this);
    SlotAt(0, 1)->Locked = false;
    Frame();
    EXPECT_EQ(chip->currentSlot() == SlotAt(0, 1), GetParam().falls);
}

INSTANTIATE_TEST_SUITE_P(Changes, AFallingChipsGameplay, ::testing::ValuesIn(gameplayChanges));

// A fall starts and stops on the scheduler of the board the chip's handle names at that moment:
// a handle moved to another board, or to a new board in place of one gone, is followed.
TEST_F(OwnFall, AFallRunsOnTheSchedulerOfTheBoardItsHandleNamesNow) {
    CoroutineCore& own = field->core();
    const size_t ownCount = own.Count();
    const auto startsAndStopsOn = [&](CoroutineCore& core, size_t before) {
        chip->StartSimulation(-1.0f);
        EXPECT_TRUE(chip->IsSimulating());
        EXPECT_EQ(core.Count(), before + 1) << "started there";
        chip->StopSimulation();
        EXPECT_EQ(core.Count(), before) << "stopped there";
    };
    startsAndStopsOn(own, ownCount);

    auto other = std::make_shared<Field>();
    chip->field = other;
    startsAndStopsOn(other->core(), 0);
    EXPECT_EQ(own.Count(), ownCount) << "nothing ran on the board left";

    // The board gone, a new one is made, which may take its place in memory.
    other.reset();
    chip->field.reset();
    chip->StartSimulation(-1.0f);
    EXPECT_FALSE(chip->IsSimulating()) << "no board, no fall";
    auto next = std::make_shared<Field>();
    chip->field = next;
    startsAndStopsOn(next->core(), 0);

    chip->field = field;
    startsAndStopsOn(own, ownCount);
}

TEST_F(OwnFall, AChipTheBoardLetsGoOfEndsItsFallWithoutBeingTouched) {
    chip->StartSimulation(-1.0f);
    Frame();
    const auto routine = chip->simulationProcess;
    ASSERT_TRUE(routine);
    ASSERT_TRUE(LetGoOf(chip)) << "nothing else holds the chip";
    EXPECT_FALSE(routine->IsComplete());
    Frame();
    EXPECT_TRUE(routine->IsComplete());
}

// The same for a chip whose fall rests, which the scheduler does not step: its pause asks of the
// handle before it reads the chip.
TEST_F(ChipFall, ARestingChipTheBoardLetsGoOfEndsItsFall) {
    auto chip = RestOnTheChipBelow(*this, "r\ng");
    ASSERT_TRUE(chip);
    const auto routine = chip->simulationProcess;
    ASSERT_TRUE(routine);
    ASSERT_TRUE(IdleToItsScheduler(*chip));
    ASSERT_TRUE(LetGoOf(chip)) << "nothing else holds the chip";
    Frame();
    EXPECT_TRUE(routine->IsComplete());
}

TEST_F(OwnFall, AChipThatLeavesItsCellEndsItsFallAndMayBeStartedAgain) {
    // Held by the locked cell below, the routine asks every frame where its chip stands.
    SlotAt(0, 1)->Locked = true;
    chip->StartSimulation(-1.0f);
    Frames(2);
    ASSERT_EQ(chip->currentSlot(), SlotAt(0, 2));
    const auto routine = chip->simulationProcess;
    ASSERT_TRUE(routine);
    // Taken out of its cell but alive, as a chip lifted off the board is.
    SlotAt(0, 2)->RemoveContent(chip, false);
    ASSERT_EQ(chip->currentSlot(), nullptr);
    ASSERT_TRUE(chip->IsAlive());
    Frame();
    EXPECT_TRUE(routine->IsComplete());
    EXPECT_FALSE(chip->IsSimulating()) << "a routine that gave up is not a fall";
    EXPECT_FLOAT_EQ(chip->velocity, 0.0f);

    // Put back, the chip is started again and falls on.
    SlotAt(0, 2)->AddContent(chip, false);
    SlotAt(0, 1)->Locked = false;
    chip->StartSimulation(-1.0f);
    ASSERT_TRUE(chip->IsSimulating());
    EXPECT_NE(chip->simulationProcess, routine);
    ASSERT_TRUE(RunUntil([&] { return chip->currentSlot() == SlotAt(0, 0) && chip->IsCentered(); }));
}

TEST_F(OwnFall, RestTestsAtTheirBounds) {
    const auto own = SlotAt(0, 2)->position();
    chip->SetPosition(own + platform::Vector2(0.175f, 0.0f));
    EXPECT_TRUE(chip->IsCentered());
    chip->SetPosition(own + platform::Vector2(0.0f, -0.176f));
    EXPECT_FALSE(chip->IsCentered());

    chip->velocity = 1.1f * chip->physic->speedInitial;
    EXPECT_TRUE(chip->IsStableByVelocity());
    chip->velocity += 0.01f;
    EXPECT_FALSE(chip->IsStableByVelocity());

    EXPECT_FALSE(chip->IsStable()) << "the cell below is free";
    EXPECT_EQ(ChipAt(0, 2)->TestForLog(), "true");
    SlotAt(0, 1)->Locked = true;
    EXPECT_FALSE(chip->GravityReaction()) << "no chip moves into a locked cell";
    chip->FixTime(true);
    EXPECT_FLOAT_EQ(chip->lastFixTime(), 0.0f);
}

TEST_F(OwnFall, TheFieldsPhysicsComesFromItsSettingsRecord) {
    ASSERT_TRUE(chip->physic);
    EXPECT_FLOAT_EQ(chip->physic->acceleration, 20.0f);
    EXPECT_FLOAT_EQ(chip->physic->speedMax, 17.0f);
    EXPECT_TRUE(chip->physic->bouncing);
    EXPECT_FLOAT_EQ(chip->physic->landBouncing.radius, 1.0f);
    EXPECT_FLOAT_EQ(chip->physic->landBouncing.force, 1.0f);
}

}  // namespace
}  // namespace velmora_test
