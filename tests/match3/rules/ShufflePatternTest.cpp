// The cells a shuffle lays its ready move into, found around a start cell on real boards, and the
// lean of the chips toward a touch and their glide back, stepped on the frame delta.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/random/QRandom.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Log.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;
using platform::Vector2;
using Pattern = MatchThreeGameplay::ShufflePattern;

// Order is kept, so comparing with an expected list also checks the sequence. A null slot becomes
// int2::Null instead of being read, which lets a mismatch print as a coordinate.
std::vector<int2> Coordinates(const std::vector<std::shared_ptr<Slot>>& slots) {
    std::vector<int2> coordinates;
    for (const auto& slot : slots) coordinates.push_back(slot ? slot->coordinate : int2::Null);
    return coordinates;
}

// One drawn board with the answer expected for it. The order of sameColor matters: the start cell
// stands last, and when no pattern fits it is the sole entry.
struct PatternCase {
    const char* name;
    // Chips are usable cells, '_' an empty slot and '.' no slot: neither takes part.
    const char* drawing;
    // Cells count from the bottom left of the drawing, x to the right and y upwards. In the
    // two-row case that turns down, the start (0, 1) is therefore the left cell of the upper row.
    int2 start;
    std::vector<int2> sameColor;
    // int2::Null for none.
    int2 otherColor;
    // The log text that names the branch taken, or nullptr when the search must report no pattern.
    // The number in brackets matters: the L turning up logs (1) and the one turning down logs (2).
    const char* found;
};

struct ShufflePattern : PlayBoard {
    // Looks the start cell up on the board, so Build has to run first.
    Pattern Ask(int2 start) { return gameplay->GetSlotsForPredeterminedShuffleSolution(SlotAt(start._x, start._y), 4); }
};

struct ShufflePatternShapes : ShufflePattern, ::testing::WithParamInterface<PatternCase> {};

TEST_P(ShufflePatternShapes, AreFoundInTheirOrderAroundTheStartCell) {
    const PatternCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Build(c.drawing));
    // Capturing starts before the search, because the checks below count messages that the search
    // writes while it runs.
    platform::LogCapture log;
    const Pattern pattern = Ask(c.start);
    EXPECT_EQ(Coordinates(pattern.first), c.sameColor);
    EXPECT_EQ(pattern.second ? pattern.second->coordinate : int2::Null, c.otherColor);
    // The shared beginning of the messages is counted first, so a second pattern reported in the
    // same search would fail the case even if the expected one is there too.
    EXPECT_EQ(log.countAny("Shuffle : found "), c.found ? 1u : 0u);
    if (c.found) {
        EXPECT_EQ(log.countAny(c.found), 1u);
    }
    // The cells are logged for a failed search as well; the text then holds the start cell alone.
    EXPECT_EQ(log.countAny(MatchThreeGameplay::GetDebugStringForShufflePattern(pattern)), 1u);
}

// In a found pattern otherColor is the gap and one same-coloured cell lies beside it, so a single
// swap completes the match. In the first case swapping (2, 1) with (2, 0) fills the row (0, 0),
// (1, 0), (2, 0). In the straight case to the right, swapping (4, 0) with (3, 0) makes four in a
// row, and in the first square case (1, 4) drops into (1, 3) to close a two by two block.
INSTANTIATE_TEST_SUITE_P(Cases, ShufflePatternShapes,
                         ::testing::Values(
                             // Right comes first, so the L beats the longer column above the start.
                             PatternCase{"L to the right, turning up",
                                         R"(
            r _ _ _ _
            r _ _ _ _
            r _ _ _ _
            r _ r _ _
            r r r _ _
         )",
                                         int2(0, 0),
                                         {int2(1, 0), int2(2, 1), int2(0, 0)},
                                         int2(2, 0),
                                         "Shuffle : found L Pattern (1)"},
                             PatternCase{"L to the right, turning down",
                                         R"(
            r r r _
            _ _ r _
         )",
                                         int2(0, 1),
                                         {int2(1, 1), int2(2, 0), int2(0, 1)},
                                         int2(2, 1),
                                         "Shuffle : found L Pattern (2)"},
                             PatternCase{"L upwards, turning left",
                                         R"(
            r r
            _ r
            _ r
         )",
                                         int2(1, 0),
                                         {int2(1, 1), int2(0, 2), int2(1, 0)},
                                         int2(1, 2),
                                         "Shuffle : found L Pattern (1)"},
                             PatternCase{"straight to the right",
                                         R"(
            r r r r r
         )",
                                         int2(0, 0),
                                         {int2(1, 0), int2(2, 0), int2(4, 0), int2(0, 0)},
                                         int2(3, 0),
                                         "Shuffle : found straight Pattern (1)"},
                             PatternCase{"straight to the left",
                                         R"(
            r r r r r
         )",
                                         int2(4, 0),
                                         {int2(3, 0), int2(2, 0), int2(0, 0), int2(4, 0)},
                                         int2(1, 0),
                                         "Shuffle : found straight Pattern (1)"},
                             PatternCase{"top-left square, extra above the diagonal",
                                         R"(
            _ r _ _ _
            _ r r _ _
            _ r r r _
            _ _ r _ _
            _ _ _ _ _
         )",
                                         int2(2, 2),
                                         {int2(2, 3), int2(1, 2), int2(1, 4), int2(2, 2)},
                                         int2(1, 3),
                                         "Shuffle : found square Pattern"},
                             PatternCase{"top-left square, extra left of the diagonal",
                                         R"(
            _ _ _ _ _
            r r r _ _
            _ r r r _
            _ _ r _ _
            _ _ _ _ _
         )",
                                         int2(2, 2),
                                         {int2(2, 3), int2(1, 2), int2(0, 3), int2(2, 2)},
                                         int2(1, 3),
                                         "Shuffle : found square Pattern"},
                             PatternCase{"bottom-right square when only bottom and right neighbours",
                                         R"(
            _ _ _ _
            _ r r _
            _ r r _
            _ _ r _
         )",
                                         int2(1, 2),
                                         {int2(1, 1), int2(2, 2), int2(2, 0), int2(1, 2)},
                                         int2(2, 1),
                                         "Shuffle : found square Pattern"},
                             // All four neighbours stand alone; only the top-left square is tried, and its diagonal
                             // is empty, although the top-right square would fit.
                             PatternCase{"only the first square is tried",
                                         R"(
            _ _ _ r _
            _ _ r r _
            _ r r r _
            _ _ r _ _
            _ _ _ _ _
         )",
                                         int2(2, 2),
                                         {int2(2, 2)},
                                         int2::Null,
                                         nullptr},
                             PatternCase{"no usable neighbour",
                                         R"(
            _ . _
            _ r _
            r _ r
         )",
                                         int2(1, 1),
                                         {int2(1, 1)},
                                         int2::Null,
                                         nullptr}),
                         [](const ::testing::TestParamInfo<PatternCase>& param) {
                             // Googletest does not accept spaces or punctuation in a parameter
                             // name, so just letters and digits are kept: "L to the right, turning
                             // up" becomes "Ltotherightturningup". Two case names must still
                             // differ after this, or the suite gets duplicate test names.
                             std::string name;
                             for (const char* at = param.param.name; *at; ++at)
                                 if (std::isalnum(static_cast<unsigned char>(*at))) name += *at;
                             return name;
                         });

// The drawing has six rows, so the filled one is y = 4. From (2, 4) there are just two cells to
// the left, while the right side reaches (6, 4), the last cell the straight pattern needs. The
// empty rows around it leave nothing for an L or a square.
TEST_F(ShufflePattern, TheStraightPatternRightOfTwoFourLogsItsCellsAndThenTheOtherColoursCell) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        _ _ _ _ _ _ _
        r r r r r r r
        _ _ _ _ _ _ _
        _ _ _ _ _ _ _
        _ _ _ _ _ _ _
        _ _ _ _ _ _ _
    )"));
    platform::LogCapture log;
    const Pattern pattern = Ask(int2(2, 4));
    const std::string expected = "Shuffle Pattern:\n(3, 4), (4, 4), (6, 4), (2, 4), (5, 4)\n";
    EXPECT_EQ(MatchThreeGameplay::GetDebugStringForShufflePattern(pattern), expected);
    bool logged = false;
    // Here an entry must equal the whole text, including the line break at its end.
    for (const auto& entry : log.entries()) logged = logged || entry.text == expected;
    EXPECT_TRUE(logged);
    // Without a cell of the other colour the text still ends in the separator after the last
    // same-coloured cell, and nothing follows it.
    EXPECT_EQ(MatchThreeGameplay::GetDebugStringForShufflePattern({{SlotAt(2, 4)}, nullptr}),
              "Shuffle Pattern:\n(2, 4), \n");
}

// Calls the helpers directly with hand-picked neighbours and sides, so each condition of the
// square can fail by itself without the search choosing another pattern first.
TEST_F(ShufflePattern, TheSquareNeedsItsDiagonalAndOneFarCell) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        r _ _
        r r _
        _ r r
    )"));
    const auto s = SlotAt(1, 1);
    // Diagonal (0, 2) usable, neither far cell: (0, 3) and (-1, 2) are off the board.
    auto [four, diagonal, extra] =
        gameplay->GetSquareShuffleSlots(s, SlotAt(1, 2), SlotAt(0, 1), Side::TopLeft, Side::Top, Side::Left);
    // Failure clears the whole result: the diagonal (0, 2) was usable, yet it is not handed out
    // once both far cells are ruled out.
    EXPECT_TRUE(four.empty());
    EXPECT_FALSE(diagonal);
    EXPECT_FALSE(extra);
    // The diagonal (0, 0) is an empty cell.
    std::tie(four, diagonal, extra) =
        gameplay->GetSquareShuffleSlots(s, SlotAt(1, 0), SlotAt(0, 1), Side::BottomLeft, Side::Bottom, Side::Left);
    EXPECT_TRUE(four.empty());
    // With the far cell (0, 2) above the diagonal (0, 1), seen from (1, 0).
    std::tie(four, diagonal, extra) =
        gameplay->GetSquareShuffleSlots(SlotAt(1, 0), SlotAt(1, 1), SlotAt(2, 0), Side::TopLeft, Side::Top, Side::Left);
    // The helper lists the two neighbours it was given, then the diagonal, then the far cell. The
    // start cell is not among them, unlike in the list the full search returns, where the diagonal
    // moves out to become the other colour's cell.
    EXPECT_EQ(Coordinates(four), (std::vector<int2>{int2(1, 1), int2(2, 0), int2(0, 1), int2(0, 2)}));
    EXPECT_EQ(diagonal, SlotAt(0, 1));
    EXPECT_EQ(extra, SlotAt(0, 2));
    std::shared_ptr<Slot> near;
    // The neighbour comes back through the last argument and the verdict through the return value,
    // so a caller has to look at the verdict before using the slot.
    EXPECT_TRUE(gameplay->IsNearSlotValidForShuffle(s, Side::Left, near));
    EXPECT_EQ(near, SlotAt(0, 1));
    EXPECT_FALSE(gameplay->IsNearSlotValidForShuffle(s, Side::Right, near));
    EXPECT_EQ(near, SlotAt(2, 1)) << "an empty cell is handed out but not usable";
    EXPECT_FALSE(gameplay->IsSlotValidForShuffle(nullptr));
}

// A dead board shuffled with 200 seeds: every laying keeps the move its pattern promises, so the
// shuffle never falls back to placing the chips at random, and the move finding agrees.
TEST_F(ShufflePattern, AfterEveryShuffleOfTwoHundredSeedsTheBoardHasAMove) {
    // Each row is the one above moved one cell to the left, so equal colours meet only along
    // diagonals. A swap can bring two of a colour side by side but not three, which makes the
    // board dead.
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        r g b y p o r g b
        g b y p o r g b y
        b y p o r g b . p
        y p o r g b y p o
        p o r . b y p o r
        o r g b y p o r g
        r g b y p o r g b
        g b . p o r g b y
        b y p o r g b y p
    )"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    ASSERT_FALSE(gameplay->IsThereAnyPotentialTurns()) << "the drawn board is dead";
    // The board is not rebuilt between seeds: each shuffle starts from the layout the previous one
    // left, so a later seed depends on those before it.
    for (int64_t seed = 0; seed < 200; ++seed) {
        // Both the main generator and the one owned by the gameplay are seeded, so the run repeats
        // exactly and the seed printed with a failure identifies the round.
        brintel::utilities::QRandom::SeedMain(seed);
        gameplay->SetRandom(brintel::utilities::QRandom(seed));
        platform::LogCapture log;
        bool complete = false;
        std::string reason;
        // The shuffle reports its end later through the callback. The move is checked once right
        // after the call, with the query meant for that stage, and again with the ordinary one
        // when the callback has come.
        ASSERT_TRUE(gameplay->TryShuffle([&] { complete = true; }, reason, false)) << seed << ": " << reason;
        EXPECT_TRUE(gameplay->IsThereAnyPotentialTurnsAfterShuffle()) << seed;
        EXPECT_EQ(log.countAny("Shuffle succeeded! Tag: Shuffle (No powerup, normal shuffle.)"), 1u) << seed;
        ASSERT_TRUE(RunUntil([&] { return complete; }, 60)) << seed;
        EXPECT_TRUE(gameplay->IsThereAnyPotentialTurns()) << seed;
    }
    // The main generator is reached through static calls and outlives this test, so its seed is
    // taken back for the tests that follow.
    brintel::utilities::QRandom::ResetMain();
}

// A swapable piece caught in a fall that never ends.
class FallingPiece : public Chip, public IChipVelocity {
public:
    // The speed is constant and not zero, so the piece counts as moving in whichever frame it is
    // asked.
    float Velocity() const override { return 0.5f; }
    bool CanHitUnderCollectOnHit() const override { return false; }
    std::string ClassName() const override { return "FallingPiece"; }
};

// The vortex on a played board: every chip here is still and swapable but the falling piece in
// the top right corner, and the board keeps a move, so no shuffle and no hint moves a chip.
struct Vortex : PlayBoard {
    // The move that remains is (2, 0) with (2, 1): it brings the third r into the bottom row. The
    // falling piece goes in after the board has settled, and it is placed on its slot's centre so
    // that its offset starts at zero.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Build(R"(
            r g _
            g b r
            r r g
        )"));
        field->gameplay->hintDelay = 0.0f;
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        falling->SetPosition(SlotAt(2, 2)->position());
        field->AddContent(falling);
        SlotAt(2, 2)->AddContent(falling, false);
    }
    std::shared_ptr<Chip> ChipAt(int x, int y) const { return ContentAt<Chip>(x, y); }
    std::shared_ptr<FallingPiece> falling = std::make_shared<FallingPiece>();
    // Distance from the centre of the chip's own slot: a chip at rest gives zero, and one set 0.02
    // to the right of its slot gives (0.02, 0).
    Vector2 Offset(int x, int y) const { return ChipAt(x, y)->localPosition(); }
    // The clock and the frame loop advance by the same amount, clock first, so code that reads the
    // time and code that reads the delta agree within the frame.
    void Step(float delta) {
        clock.advanceSeconds(delta);
        loop.step(delta);
    }
};

TEST_F(Vortex, StillChipsLeanTowardTheTouchByTheCurveOfTheElapsedFrameTime) {
    const Vector2 point = SlotAt(1, 1)->position();
    const auto lean = gameplay->StartVortexAnimation(point);
    ASSERT_TRUE(lean);

    // A frame without time moves nothing: the lean follows the delta, not the frame count.
    Step(0.0f);
    Step(0.0f);
    EXPECT_EQ(Offset(2, 1), Vector2(0.0f, 0.0f));
    Step(0.03f);
    Step(0.03f);
    // Two steps of 0.03 add up to 0.06 of elapsed time. The curve is read at that share of the
    // duration and scales the full lean.
    const float expected =
        gameplay->vortexCurve.Evaluate(0.06f / MatchThreeGameplay::VortexDuration) * MatchThreeGameplay::VortexLean;
    // With an expected lean of zero the comparisons below would also pass for chips that never
    // moved.
    ASSERT_GT(expected, 0.0f);
    const Vector2 towardCentre = (point - SlotAt(0, 0)->position()).normalized();
    EXPECT_NEAR(Offset(0, 0).x, towardCentre.x * expected, 1e-6f);
    EXPECT_NEAR(Offset(0, 0).y, towardCentre.y * expected, 1e-6f);
    // The chip directly above the touch leans as far as the one on the diagonal: the distance to
    // the touch sets the direction, not the length.
    EXPECT_NEAR(Offset(1, 2).magnitude(), expected, 1e-6f);
    EXPECT_EQ(Offset(1, 1), Vector2(0.0f, 0.0f)) << "the touched chip has no direction to lean in";
    EXPECT_EQ(Offset(2, 2), Vector2(0.0f, 0.0f)) << "a falling chip does not lean";

    // Long after the curve's end the chips stand the full lean away and stay there.
    for (int i = 0; i < 20; ++i) Step(0.05f);
    EXPECT_NEAR(Offset(0, 0).magnitude(), MatchThreeGameplay::VortexLean, 1e-6f);
    EXPECT_LE(Offset(0, 0).magnitude(), MatchThreeGameplay::VortexLean * 1.0001f);
    lean->Destroy();
}

TEST_F(Vortex, BothGlidesPassOverAChipKilledOnTheWay) {
    const Vector2 point = SlotAt(1, 1)->position();
    const auto lean = gameplay->StartVortexAnimation(point);
    Step(0.05f);
    const auto killed = ChipAt(1, 2);
    // The chip and its place are kept from before the kill, so it can be checked later without
    // asking the slot for it.
    const Vector2 killedAt = killed->position();
    ASSERT_NE(killed->localPosition(), Vector2(0.0f, 0.0f));
    killed->Kill();
    for (int i = 0; i < 20; ++i) Step(0.05f);
    EXPECT_EQ(killed->position(), killedAt);
    // A neighbour reaching the full lean shows that the routine ran on after the kill instead of
    // stopping at the dead chip.
    EXPECT_NEAR(Offset(0, 1).magnitude(), MatchThreeGameplay::VortexLean, 1e-6f);
    lean->Destroy();

    const auto home = gameplay->StartVortexReset();
    for (int i = 0; i < 20 && !home->IsComplete(); ++i) Step(0.1f);
    EXPECT_TRUE(home->IsComplete());
    EXPECT_EQ(Offset(0, 1), Vector2(0.0f, 0.0f));
    EXPECT_EQ(killed->position(), killedAt);
}

// Falling pieces between plain chips in the walk of the board: each chip's stillness is read
// for its own class, whatever class the chip before it had.
TEST_F(PlayBoard, TheLeanReadsEachChipsStillnessForItsOwnClassAlongTheWalk) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        r g _
        g _ r
        r r g
    )"));
    field->gameplay->hintDelay = 0.0f;
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    std::vector<std::shared_ptr<FallingPiece>> falling;
    // Fills the two cells drawn empty, (1, 1) and (2, 2), once the board has settled, so that
    // moving and still chips are mixed in the walk.
    for (const auto& [coordinate, slot] : field->slots->all) {
        if (slot->GetCurrentContent()) continue;
        auto piece = std::make_shared<FallingPiece>();
        piece->SetPosition(slot->position());
        field->AddContent(piece);
        slot->AddContent(piece, false);
        falling.push_back(piece);
    }
    ASSERT_EQ(falling.size(), 2u);
    const Vector2 touched = SlotAt(0, 0)->position();
    const auto lean = gameplay->StartVortexAnimation(touched);
    for (int i = 0; i < 3; ++i) {
        clock.advanceSeconds(0.05f);
        loop.step(0.05f);
    }
    for (const auto& [coordinate, slot] : field->slots->all) {
        const auto content = slot->GetCurrentContent();
        ASSERT_TRUE(content) << coordinate.ToString();
        const bool stays = content->ClassName() == "FallingPiece" || slot->position() == touched;
        // Compares two truth values, so it fails both ways: when a plain chip stays put and when a
        // falling piece or the touched chip moves.
        EXPECT_EQ(content->localPosition() == Vector2(0.0f, 0.0f), stays) << coordinate.ToString();
    }
    lean->Destroy();
}

TEST_F(Vortex, TheReturnMovesEverySwapableChipBackAtItsSpeedUntilTheFirstIsHome) {
    const Vector2 point = SlotAt(1, 1)->position();
    const auto lean = gameplay->StartVortexAnimation(point);
    for (int i = 0; i < 10; ++i) Step(0.05f);
    lean->Destroy();
    // A chip that was falling during the lean is brought back too.
    falling->SetPosition(SlotAt(2, 2)->position() + Vector2(0.01f, 0.0f));
    const float before = Offset(0, 0).magnitude();
    ASSERT_GT(before, 0.02f);

    const auto back = gameplay->StartVortexReset();
    Step(0.1f);
    // The first step only gives the starting measure. The speed is checked over the second, so it
    // does not matter how much the routine moves in the frame it begins.
    const float first = Offset(0, 0).magnitude();
    Step(0.1f);
    EXPECT_NEAR(Offset(0, 0).magnitude(), first - 0.1f * MatchThreeGameplay::VortexReturnSpeed, 1e-6f);
    EXPECT_LT(Offset(2, 2).magnitude(), 0.01f);
    // The first chip in cell order is home after at most lean / (speed x delta) steps.
    for (int i = 0; i < 8 && !back->IsComplete(); ++i) Step(0.1f);
    // The glide ends with the first chip, yet all must be home by then. That works because the
    // leaning chips are equally far out and return at one speed, and the falling piece has just
    // 0.01 to cover.
    EXPECT_TRUE(back->IsComplete());
    for (const auto& [coordinate, slot] : field->slots->all)
        EXPECT_EQ(slot->GetCurrentContent()->localPosition(), Vector2(0.0f, 0.0f)) << coordinate.ToString();
}

TEST_F(Vortex, AReturnWhoseFirstChipIsHomeEndsAtOnceAndMovesNothing) {
    // Only this chip is displaced, and it is not the first in the walk. The glide judges its end
    // by the first one, so it completes and leaves the 0.02 as it was.
    ChipAt(2, 1)->SetPosition(SlotAt(2, 1)->position() + Vector2(0.02f, 0.0f));
    const auto back = gameplay->StartVortexReset();
    Step(0.1f);
    Step(0.1f);
    EXPECT_TRUE(back->IsComplete());
    EXPECT_EQ(Offset(2, 1), Vector2(0.02f, 0.0f));
}

TEST_F(Vortex, APressLeansTheChipsAndItsReleaseBringsThemBack) {
    const auto control = gameplay->control;
    ASSERT_TRUE(control);
    // The press is played by raising the control's events by hand in the order of a real touch:
    // begin, touch, then end with its time and position filled in. The same story object is passed
    // throughout.
    auto story = std::make_shared<TouchStory>();
    story->beginTime = static_cast<float>(EngineGameTime());
    story->currentWorldPosition = space->clickables.GetWorldPoint(SlotAt(1, 1)->position());
    story->beginWorldPosition = story->currentWorldPosition;
    control->onTouchBegin.raise(story);
    control->onTouch.raise(story);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(Offset(0, 0).magnitude(), 0.0f);

    control->onTouch.raise(story);
    story->endTime = static_cast<float>(EngineGameTime());
    story->endWorldPosition = story->currentWorldPosition;
    control->onTouchEnd.raise(story);
    // Read before any further frame runs, as this is the largest lean the glide back has to
    // shrink.
    const Vector2 released = Offset(0, 0);
    Frames(3);
    EXPECT_LT(Offset(0, 0).magnitude(), released.magnitude()) << "the lean stopped and the glide back began";
    EXPECT_TRUE(RunUntil([&] { return Offset(0, 0) == Vector2(0.0f, 0.0f); }, 60 * 50));
}

}  // namespace
}  // namespace velmora_test
