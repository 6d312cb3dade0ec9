// The whole-board checks that answer again without a scan while the board has not changed: the
// gravity's "is everything still" and the matching's search. Every change that can turn an
// answer makes the next ask scan again.
#include <gtest/gtest.h>

#include <functional>

#include "PiecesBoard.h"
#include "match3/model/field/GravityProcessor.h"
#include "match3/model/gameplay/LevelGameplayState.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using State = LevelGameplay::State;

// Built, made active and given its falling rules, but no frame runs: only the test changes the
// board.
struct StillBoard : PiecesBoard {
    void BuildStill(const char* drawing) {
        Build(drawing);
        field->gameplay->InitializeAsActive();
        PrepareFalling();
        gravity = field->fieldContext->Get<GravityProcessor>();
        ASSERT_TRUE(gravity);
    }
    std::shared_ptr<GravityProcessor> gravity;
};

struct Change {
    const char* what;
    std::function<void(StillBoard&)> make;
    // Puts back what the game always puts back before a board ends (a trial swap is always turned
    // off again); left on, the chip and the cell's module would keep each other and the board alive.
    std::function<void(StillBoard&)> undo = {};
};
void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

struct Unsettled : StillBoard, ::testing::WithParamInterface<Change> {};

const Change unsettling[] = {
    {"a chip leaves the cell under another",
     [](StillBoard& board) { board.SlotAt(0, 0)->RemoveContent(board.ChipAt(0, 0), false); }},
    {"a chip under another is taken off the board", [](StillBoard& board) { board.ChipAt(1, 0)->HideAndKill(); }},
    {"a chip is lifted off its cell's centre",
     [](StillBoard& board) {
         const auto chip = board.ChipAt(2, 1);
         chip->SetPosition(chip->position() + platform::Vector2(0.0f, 0.5f));
     }},
    {"a chip stands by another cell for a trial swap",
     [](StillBoard& board) { board.ChipAt(2, 1)->TurnOnTempSwap(board.SlotAt(0, 0)->GetTempModule()); },
     [](StillBoard& board) { board.ChipAt(2, 1)->TurnOffTempSwap(); }},
};

TEST_P(Unsettled, TheStillBoardIsScannedAgainAfterTheChange) {
    ASSERT_NO_FATAL_FAILURE(BuildStill(R"(
        r g b
        y o p
    )"));
    ASSERT_TRUE(gravity->IsStable());
    ASSERT_TRUE(gravity->IsStable()) << "asked again with no change";
    GetParam().make(*this);
    EXPECT_FALSE(gravity->IsStable());
    if (GetParam().undo) GetParam().undo(*this);
}
INSTANTIATE_TEST_SUITE_P(Changes, Unsettled, ::testing::ValuesIn(unsettling));

// While only places changed since the last still answer (positions, the cells contents stand by,
// locks), the gravity asks only the chips whose place, cell or cell's place changed. Each case
// first nudges a chip within its cell's centre, so that the still answer standing was made from
// places, then makes its change.
struct AfterANudge : StillBoard, ::testing::WithParamInterface<Change> {
    void Nudge() {
        const auto chip = ChipAt(1, 1);
        chip->SetPosition(chip->position() + platform::Vector2(0.1f, 0.0f));
    }
};

const Change placesOnly[] = {
    {"the nudged chip is lifted off its cell's centre",
     [](StillBoard& board) {
         const auto chip = board.ChipAt(1, 1);
         chip->SetPosition(chip->position() + platform::Vector2(0.0f, 0.5f));
     }},
    {"the cell moves from under its chip",
     [](StillBoard& board) {
         const auto cell = board.SlotAt(2, 1);
         cell->SetPosition(cell->position() + platform::Vector2(0.0f, -0.5f));
     }},
};

TEST_P(AfterANudge, TheStillBoardIsScannedAgainAfterTheChange) {
    ASSERT_NO_FATAL_FAILURE(BuildStill(R"(
        r g b
        y o p
    )"));
    ASSERT_TRUE(gravity->IsStable());
    Nudge();
    ASSERT_TRUE(gravity->IsStable()) << "a chip this near its centre stays";
    ASSERT_TRUE(gravity->IsStable()) << "asked again with no change";
    GetParam().make(*this);
    EXPECT_FALSE(gravity->IsStable());
    if (GetParam().undo) GetParam().undo(*this);
}
INSTANTIATE_TEST_SUITE_P(Changes, AfterANudge, ::testing::ValuesIn(unsettling));
INSTANTIATE_TEST_SUITE_P(Places, AfterANudge, ::testing::ValuesIn(placesOnly));

// The gravity keeps the board's list of chips between scans; a chip that joins the board after
// a scan is in the next one.
TEST_F(StillBoard, AChipThatJoinsAfterAScanIsScannedToo) {
    ASSERT_NO_FATAL_FAILURE(BuildStill(R"(
        _ g b
        y o p
    )"));
    ASSERT_TRUE(gravity->IsStable());
    const auto joined = std::make_shared<LandingChip>();
    field->AddContent(joined);
    SlotAt(0, 1)->AddContent(joined, false);
    joined->SetPosition(SlotAt(0, 1)->position() + platform::Vector2(0.0f, 0.5f));
    EXPECT_FALSE(gravity->IsStable()) << "the new chip is still on its way to its cell";
}

// A scan that meets a chip on its way keeps no places from it: asked again with no change, the
// board still falls, whichever chip in the context's order it is (the last one's place would be
// the only one missing). Put back, the chip is still again.
TEST_F(StillBoard, AScanThatMetAFallingChipIsNotTakenForAStillOne) {
    ASSERT_NO_FATAL_FAILURE(BuildStill(R"(
        r g
        y o
    )"));
    ASSERT_TRUE(gravity->IsStable());
    for (const int2 at : {int2(0, 0), int2(1, 0), int2(0, 1), int2(1, 1)}) {
        SCOPED_TRACE(at.ToString());
        const auto chip = ChipAt(at.X(), at.Y());
        const platform::Vector2 home = chip->position();
        chip->SetPosition(home + platform::Vector2(0.0f, 0.5f));
        ASSERT_FALSE(gravity->IsStable());
        EXPECT_FALSE(gravity->IsStable()) << "asked again with no change";
        chip->SetPosition(home);
        EXPECT_TRUE(gravity->IsStable()) << "back at its cell's centre";
    }
}

struct Matched : StillBoard, ::testing::WithParamInterface<Change> {};

// A still board without a match (the gravity says it is still, so a piece's motion does not hold
// it back), then one change that makes the bottom row green: each of its three cells finds the
// match. The board is not active, so a frame moves nothing; it only makes the readiness be read
// again, as the search reads it once a frame.
const Change matching[] = {
    {"a chip takes another colour",
     [](StillBoard& board) { board.ChipAt(1, 0)->SetColorInfo(board.ChipAt(0, 0)->colorInfo()); }},
    {"a chip moves into another cell",
     [](StillBoard& board) {
         const auto green = board.ChipAt(1, 1);
         board.SlotAt(1, 0)->RemoveContent(board.ChipAt(1, 0), false);
         board.SlotAt(1, 0)->AddContent(green, false);
     }},
};

TEST_P(Matched, TheBoardWithoutAMatchIsSearchedAgainAfterTheChange) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        r g r
        g r g
    )"));
    gameplay->SetState(State::GravityStable, true);
    ASSERT_TRUE(gameplay->FindSolutions().empty());
    ASSERT_TRUE(gameplay->FindSolutions().empty()) << "searched again with no change";
    GetParam().make(*this);
    Frame();
    EXPECT_EQ(gameplay->FindSolutions().size(), 3u);
}
INSTANTIATE_TEST_SUITE_P(Changes, Matched, ::testing::ValuesIn(matching));

// The search reads the frame's readiness once, but the colours each time: a piece that takes
// another colour within the frame is matched at once by the next search of that frame.
TEST_F(StillBoard, AColourTakenWithinTheFrameIsMatchedByItsNextSearch) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        r g r
        g r g
    )"));
    gameplay->SetState(State::GravityStable, true);
    Frame();
    ASSERT_TRUE(gameplay->FindSolutions().empty());
    ChipAt(1, 0)->SetColorInfo(ChipAt(0, 0)->colorInfo());
    EXPECT_EQ(gameplay->FindSolutions().size(), 3u);
}

// A piece that is not ready may become ready with no change to the board (here the gravity's
// word that the board is still lets an off-centre chip match): a search that saw it is not kept.
TEST_F(StillBoard, ASearchThatMetAPieceNotReadyIsNotKept) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        r r r
        g b g
    )"));
    gameplay->SetState(State::GravityStable, false);
    const auto chip = ChipAt(0, 1);
    chip->SetPosition(chip->position() + platform::Vector2(0.3f, 0.0f));
    ASSERT_TRUE(gameplay->FindSolutions().empty());
    gameplay->SetState(State::GravityStable, true);
    Frame();
    EXPECT_EQ(gameplay->FindSolutions().size(), 3u);
}

// The refill loop restarts a followed chip only once the board's note of ended falls moved: each
// way a running chip's simulation ends moves it, and a stop of a chip that runs none does not.
struct FallEnd {
    const char* what;
    std::function<void(LandingChip&, StillBoard&)> make;
    bool ends = true;
};
void PrintTo(const FallEnd& end, std::ostream* out) { *out << end.what; }

struct EndedFalls : StillBoard, ::testing::WithParamInterface<FallEnd> {};

const FallEnd fallEnds[] = {
    {"the board stops it", [](LandingChip& chip, StillBoard&) { chip.StopSimulation(); }},
    {"it is no longer allowed and runs out",
     [](LandingChip& chip, StillBoard& board) {
         chip.SetSimulationAllowed(false);
         board.Frame();
     }},
    {"it runs on", [](LandingChip&, StillBoard& board) { board.Frame(); }, false},
};

TEST_P(EndedFalls, ARunningSimulationThatEndsMovesTheNote) {
    ASSERT_NO_FATAL_FAILURE(BuildStill(R"(
        r g b
        y o p
    )"));
    const auto chip = ChipAt(1, 1);
    const BoardVersion& version = *field->fieldContext->version();
    chip->StopSimulation();
    EXPECT_EQ(version.fallsEnded(), 0u) << "a chip that runs no simulation ends none";
    chip->StartSimulation(-1.0f);
    ASSERT_TRUE(chip->IsSimulating());
    GetParam().make(*chip, *this);
    EXPECT_EQ(chip->IsSimulating(), !GetParam().ends);
    EXPECT_EQ(version.fallsEnded(), GetParam().ends ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Ends, EndedFalls, ::testing::ValuesIn(fallEnds));

}  // namespace

}  // namespace velmora_test
