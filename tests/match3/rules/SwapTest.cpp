// The player's touches on a real board: drags that swap neighbours, taps that set off power-ups,
// swaps that stand or are undone, and what a swap takes from the board and gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/TouchToSwap.h"
#include "match3/rules/matching/MatchingProcessor.h"
#include "match3/rules/ports/ChipMixPort.h"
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
using State = LevelGameplay::State;

// What a power-up stand-in was hit with; the hit itself is not kept, since it holds its driver.
struct TakenHit {
    HitReason reason;
    std::vector<int2> group;
    // Compares addresses alone, so the note holds no reference to the driver.
    bool drivenByItself;
};

// A power-up stand-in that notes the hits it takes instead of going off.
class TestPowerUp : public Chip, public BombChipBase {
public:
    // Copies out what the tests ask about and leaves the piece untouched: it is not destroyed and
    // stays in its slot. A test can therefore check after the hit where the piece stands.
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override {
        TakenHit taken{hit->reason, {}, hit->driver.get() == static_cast<SlotContent*>(this)};
        // Coordinates are copied rather than slots, so a note still reads the same after the board
        // has changed.
        for (const auto& slot : hit->group) taken.group.push_back(slot->coordinate);
        hits.push_back(taken);
        return 0;
    }
    bool CanHitUnderCollectOnHit() const override { return false; }
    std::string ClassName() const override { return "TestPowerUp"; }
    std::vector<TakenHit> hits;
};

// A block with nothing but a class name. The tests stand it in a cell to have a place that refuses
// a swap.
class Crate : public Block {
public:
    std::string ClassName() const override { return "Crate"; }
};

// A mix record with no fields of its own: its JSON table is empty. The mix test files it under the
// name that the mix row gives as its result.
class TestMixData : public dataholders::ConcreteRecord<TestMixData, dataholders::ChipMixData> {
public:
    static constexpr std::string_view Class = "TestMixData";
    // The same text under which the mix test registers the TestMix type.
    static constexpr std::string_view Names = "TestMix";
    static constexpr std::string_view Asset = "TestMix";
    static const platform::JsonFields<TestMixData>& jsonFields() {
        // Static, because the method hands out a reference that must outlive the call.
        static const platform::JsonFields<TestMixData> table;
        return table;
    }
};

class TestMix : public ChipMix {
public:
    std::string ClassName() const override { return "TestMix"; }
};

// The fixture behind all the swap tests. A test calls Start first, since Start builds the board
// and fetches the touch control that Press, MoveTo and Release report to. Swaps are then begun
// either by such reports or directly through SwapByPlayer. In drawings the first line is the top
// row, so in the board below (0,2) is the red at the top left and (0,0) the blue at the bottom
// left.
struct Swap : velmora_test::PlayBoard {
    // No row, column or square of one colour; swapping (0,1) with (0,2) makes the middle row red.
    static constexpr const char* board = R"(
        r g b
        g r r
        b b g
    )";

    // Builds and plays the board; pieces placed by `before` stand there from the start.
    void Start(const std::string& drawing, const std::function<void()>& before = {}) {
        // A fatal assertion leaves just the function it stands in. The wrapper makes Start stop
        // too, and callers wrap Start for the same reason.
        ASSERT_NO_FATAL_FAILURE(Build(drawing));
        // Runs between building and playing: the slots can already be looked up, but nothing has
        // moved yet.
        if (before) before();
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        // Short swaps end well within the limit that WaitSwapEnd sets. Tests that need another
        // pace change this after Start.
        gameplay->SwapData->SwapDuration = 0.1f;
        // The board stands unscaled at the world's origin, so that a drag reaches the reader
        // exactly as drawn; touches still arrive in world units.
        field->root->setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
        field->root->setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        control = gameplay->control;
        ASSERT_TRUE(control);
    }

    // Puts a new piece into a cell, which the drawings leave empty with an underscore. The piece
    // gets the slot's position before it is filed, so it has no way to travel. The returned
    // pointer lets the test ask about the piece even after it has left the board.
    template <class T>
    std::shared_ptr<T> Place(int x, int y) {
        auto piece = std::make_shared<T>();
        const auto slot = SlotAt(x, y);
        piece->SetPosition(slot->position());
        field->AddContent(piece);
        slot->AddContent(piece, false);
        return piece;
    }

    // In the board's own units; World turns such a point into the units that touches carry.
    Vector2 Centre(int x, int y) const { return SlotAt(x, y)->position(); }
    Vector2 World(Vector2 local) const { return space->clickables.GetWorldPoint(local); }

    // The reports of one finger as the touch control makes them: the press reports a begin and
    // a first move in its frame, each later frame a move, the release a move and an end.
    std::shared_ptr<TouchStory> Press(Vector2 local, int finger = 0) {
        // No frame passes in here, so the press falls into the frame the caller is in. The current
        // position equals the starting one, which makes the first move a drag of length zero.
        auto story = std::make_shared<TouchStory>();
        story->fingerId = finger;
        story->beginTime = static_cast<float>(EngineGameTime());
        story->beginWorldPosition = World(local);
        story->currentWorldPosition = World(local);
        // The begin goes out before the first move, and both carry the same story object, which
        // later reports change in place.
        control->onTouchBegin.raise(story);
        control->onTouch.raise(story);
        return story;
    }
    void MoveTo(const std::shared_ptr<TouchStory>& story, Vector2 local) {
        Frame();
        // The step is taken from the previous position, so it has to be worked out before that
        // position is overwritten on the next line.
        story->deltaWorldPosition = World(local) - story->currentWorldPosition;
        story->currentWorldPosition = World(local);
        control->onTouch.raise(story);
    }
    void Release(const std::shared_ptr<TouchStory>& story) {
        Frame();
        control->onTouch.raise(story);
        // The end time and place are filled in after the last move and before the end is raised,
        // so listeners to the end find them complete.
        story->endTime = static_cast<float>(EngineGameTime());
        story->endWorldPosition = story->currentWorldPosition;
        control->onTouchEnd.raise(story);
    }
    // Press and release with no MoveTo between them: the finger is lifted one frame later at the
    // point where it came down.
    void Tap(int x, int y) { Release(Press(Centre(x, y))); }

    bool Swapping() const { return HasFlag(gameplay->state(), State::Swapping); }
    // Hands back whether the swap ended within the limit. Callers assert on it, so a swap that
    // hangs fails the test instead of looping on.
    bool WaitSwapEnd() {
        return RunUntil([&] { return !Swapping(); }, 100);
    }
    // The neighbours of (x, y) that a swap has locked, as sides.
    std::vector<Side> LockedAround(int x, int y) const {
        std::vector<Side> locked;
        for (const Side side : Sides::straight)
            if (const auto near = (*SlotAt(x, y))[side]; near && near->Locked) locked.push_back(side);
        return locked;
    }
    std::vector<std::string> Played() const { return audio->played; }
    // Every content still filed in a cell is alive: a dead one would be reported and cleared
    // by gravity, and a piece in two cells would be.
    void ExpectOnlyLivePiecesFiled() const {
        // Looks from both ends: the slot lists the content, and the content's own module must name
        // that slot. A piece filed in two cells would fail the second check if its module knows
        // one of them alone.
        for (const auto& [coordinate, slot] : field->slots->all)
            for (const auto& content : slot->GetAllContent()) {
                EXPECT_TRUE(content->IsAlive()) << content->ToString() << " in " << coordinate.ToString();
                const SlotModule* module = content->slotModule();
                EXPECT_TRUE(module && module->Has(slot.get()))
                    << content->ToString() << " in " << coordinate.ToString();
            }
    }
    // What a swap must give back however it ends: the state flags, the slot locks and the two
    // marks on the chips. It does not look at where pieces stand or at isMovementSuspended, so
    // tests that care check those themselves.
    void ExpectReleased() const {
        EXPECT_FALSE(HasFlag(gameplay->state(), State::Swapping));
        EXPECT_TRUE(HasFlag(gameplay->state(), State::MatchingAllowed));
        for (const auto& [coordinate, slot] : field->slots->all) EXPECT_FALSE(slot->Locked) << coordinate.ToString();
        for (const auto& chip : Contents<Chip>()) {
            EXPECT_FALSE(chip->isSwapping);
            EXPECT_FALSE(chip->lockPosition);
        }
    }

    std::shared_ptr<TouchControl> control;
};

TEST_F(Swap, ADragPastAThirdOfASlotSwapsWithTheNeighbourItPointsAt) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    struct Case {
        Vector2 from;
        Vector2 drag;
        std::vector<Side> swapped;
    };
    // The threshold itself must not swap, while the next larger float must. That is why the cases
    // use both the plain value and nextafter.
    const float third = TouchToSwap::DragThreshold;
    // Near the origin a drag of exactly a third reaches the reader unrounded.
    const Vector2 corner(1.0f / 256.0f, 1.0f / 256.0f);
    const Vector2 centre = Centre(1, 1);
    // An empty list means that no swap starts. The four diagonal drags are as long sideways as
    // upwards, so they pin down which side wins a tie: Right for both drags to the right, Top for
    // up and left, Left for down and left.
    const std::vector<Case> cases{
        {corner, {third, 0.0f}, {}},
        {corner, {0.0f, third}, {}},
        {corner, {0.0f, std::nextafter(third, 1.0f)}, {Side::Top}},
        {centre, {0.24f, 0.0f}, {Side::Right}},
        {centre, {-0.3f, 0.0f}, {Side::Left}},
        {centre, {0.0f, 0.3f}, {Side::Top}},
        {centre, {0.0f, -0.3f}, {Side::Bottom}},
        {centre, {0.25f, 0.25f}, {Side::Right}},
        {centre, {-0.25f, 0.25f}, {Side::Top}},
        {centre, {-0.25f, -0.25f}, {Side::Left}},
        {centre, {0.25f, -0.25f}, {Side::Right}},
    };
    for (const auto& [from, drag, swapped] : cases) {
        const auto story = Press(from);
        MoveTo(story, from + drag);
        // The slot is looked up from the point pressed, because the corner case names a point and
        // not a cell.
        const auto slot = space->clickables.Cast<Slot>(World(from), Slot::Offset);
        // Checked before any further frame, so the swap has to lock the neighbour while the move
        // is being reported.
        EXPECT_EQ(LockedAround(slot->coordinate.X(), slot->coordinate.Y()), swapped) << drag.x << ", " << drag.y;
        Release(story);
        // The swaps from the middle slot make no match and go back, so the next case finds the
        // same drawing. Without the wait its press would fall into a running swap.
        ASSERT_TRUE(WaitSwapEnd());
        Frames(3);
    }
}

TEST_F(Swap, ADragOffTheBoardWaitsAndTheSameTouchMaySwapTowardsANeighbourAfterwards) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    const auto story = Press(Centre(0, 0));
    // The drag is long enough, but (0,0) has no neighbour on its left. The second move points the
    // same way and must not start anything either.
    MoveTo(story, Centre(0, 0) + Vector2(-0.3f, 0.0f));
    MoveTo(story, Centre(0, 0) + Vector2(-0.3f, -0.1f));
    EXPECT_FALSE(Swapping());
    EXPECT_TRUE(Played().empty());
    // The finger has not been lifted: the same story now points up from where it began, and there
    // a neighbour exists.
    MoveTo(story, Centre(0, 0) + Vector2(0.0f, 0.3f));
    EXPECT_EQ(LockedAround(0, 0), std::vector<Side>{Side::Top});
}

TEST_F(Swap, AReleaseOnTheSlotWhereTheTouchBeganIsATapEvenPastTheThreshold) {
    std::shared_ptr<TestPowerUp> power;
    ASSERT_NO_FATAL_FAILURE(Start("r g b\n_ r r\nb b g", [&] { power = Place<TestPowerUp>(0, 1); }));
    const auto story = Press(Centre(0, 1));
    // The slots lie 0.7 apart, so 0.3 is past a third of a slot but short of the 0.35 at which the
    // slot ends. The piece stands in the leftmost column, so there is nothing to swap with on that
    // side.
    MoveTo(story, Centre(0, 1) + Vector2(-0.3f, 0.0f));
    Release(story);
    Frames(2);
    // Fatal, because the lines below read the first hit.
    ASSERT_EQ(power->hits.size(), 1u);
    EXPECT_EQ(power->hits[0].reason, HitReason::Player);
    EXPECT_TRUE(power->hits[0].drivenByItself);
    EXPECT_EQ(gameplay->turns, 1) << "setting off a power-up counts the turn";
    EXPECT_TRUE(Played().empty()) << "a tap is no swap";
}

TEST_F(Swap, ATapOnAPlainChipCountsNoTurn) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    Tap(1, 1);
    // A few more frames, so that a turn counted late would show as well.
    Frames(5);
    EXPECT_EQ(gameplay->turns, 0);
    ExpectReleased();
}

TEST_F(Swap, ASwapWithoutAMatchGoesBackAndCountsNoTurn) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    // The pieces themselves are kept and compared, since colours alone would not tell one blue
    // chip from another.
    const auto left = ContentAt(1, 0);
    const auto right = ContentAt(2, 0);
    // The bottom row becomes b g b, and neither column gains a match.
    gameplay->SwapByPlayer(SlotAt(1, 0), SlotAt(2, 0));
    EXPECT_TRUE(Swapping());
    EXPECT_FALSE(HasFlag(gameplay->state(), State::MatchingAllowed)) << "no matching while chips move";
    ASSERT_TRUE(WaitSwapEnd());
    // The success sound comes at the end of the way there, before the outcome is known, so a swap
    // that is undone plays all three.
    EXPECT_EQ(Played(), (std::vector<std::string>{"GamePlaySounds/Swap", "GamePlaySounds/SuccessSwap",
                                                  "GamePlaySounds/CancelSwap"}));
    EXPECT_EQ(ContentAt(1, 0), left);
    EXPECT_EQ(ContentAt(2, 0), right);
    // Compared exactly: the chip has to end on the slot's centre and not merely near it.
    EXPECT_EQ(left->position(), Centre(1, 0));
    EXPECT_EQ(gameplay->turns, 0);
    ExpectReleased();
}

TEST_F(Swap, AKeptSwapCountsOneTurnAndForcesMatching) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    const auto red = ContentAt(0, 2);
    const auto green = ContentAt(0, 1);
    int moves = 0;
    gameplay->onNextTurn = [&] { ++moves; };
    // Red comes down into the middle row, which then reads r r r.
    gameplay->SwapByPlayer(SlotAt(0, 2), SlotAt(0, 1));
    ASSERT_TRUE(WaitSwapEnd());
    EXPECT_EQ(Played(), (std::vector<std::string>{"GamePlaySounds/Swap", "GamePlaySounds/SuccessSwap"}));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(gameplay->turns, 1);
    // The first slot passed to the swap gives swipeChipA, the second swipeChipB. They name the
    // pieces, not the cells, so they hold after the two have changed places.
    EXPECT_EQ(gameplay->swipeChipA.lock(), red);
    EXPECT_EQ(gameplay->swipeChipB.lock(), green);
    EXPECT_EQ(ContentAt(0, 2), green);
    EXPECT_EQ(ContentAt(0, 1), red);
    ExpectReleased();
    const auto processor = std::dynamic_pointer_cast<MatchingProcessor>(gameplay->matchingProcessor);
    ASSERT_TRUE(processor);
    // Read right after the swap has ended, with no further frame run in between.
    EXPECT_TRUE(processor->forceMatch) << "the next matching pass is asked for at once";
    EXPECT_TRUE(HasFlag(gameplay->state(), State::Matching));
}

TEST_F(Swap, ASecondSwapDuringASwapIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    gameplay->SwapByPlayer(SlotAt(1, 0), SlotAt(2, 0));
    Frame();
    // This pair would complete the red row. If it were carried out, or kept for later, a turn
    // would be counted.
    gameplay->SwapByPlayer(SlotAt(0, 2), SlotAt(0, 1));
    EXPECT_FALSE(SlotAt(0, 2)->Locked);
    ASSERT_TRUE(WaitSwapEnd());
    // Leaves time for a swap that was put off instead of dropped.
    Frames(5);
    EXPECT_EQ(audio->Count("Swap"), 1);
    EXPECT_EQ(gameplay->turns, 0) << "the second swap would have stood";
}

// (2,0) moves up into the empty top cell and completes the red row; (1,1) moving right into it
// would match nothing.
constexpr const char* intoTheGap = R"(
    r r _ g
    g b r b
)";

TEST_F(Swap, AChipMovedIntoAnEmptyCellWithoutAMatchComesBack) {
    ASSERT_NO_FATAL_FAILURE(Start(intoTheGap));
    const auto moved = ContentAt(1, 1);
    // The top row becomes r _ r g, so the red has two reds near it but no line of three.
    gameplay->SwapByPlayer(SlotAt(1, 1), SlotAt(2, 1));
    ASSERT_TRUE(WaitSwapEnd());
    EXPECT_EQ(ContentAt(1, 1), moved);
    EXPECT_FALSE(ContentAt(2, 1));
    // ExpectReleased does not look at this flag, so it is checked here.
    EXPECT_FALSE(std::dynamic_pointer_cast<Chip>(moved)->isMovementSuspended);
    EXPECT_EQ(gameplay->turns, 0);
    ExpectReleased();
}

TEST_F(Swap, AChipMovedIntoAnEmptyCellWithAMatchStandsAndDoesNotFallOnTheWay) {
    ASSERT_NO_FATAL_FAILURE(Start(intoTheGap));
    const auto moved = ContentAt<Chip>(2, 0);
    // The top row becomes r r r g, so the move stands.
    gameplay->SwapByPlayer(SlotAt(2, 0), SlotAt(2, 1));
    float lowest = moved->position().y;
    float previous = lowest;
    bool rising = true;
    // The chip must stay suspended until the turn is counted. After that the swap may still be
    // finishing, and the loop asks no more of it.
    while (Swapping() && gameplay->turns == 0) {
        EXPECT_TRUE(moved->isMovementSuspended);
        Frame();
        // One step down clears the mark for good, even if the chip rises again afterwards.
        rising = rising && moved->position().y >= previous;
        previous = moved->position().y;
        // Ends the test if the chip has sunk half a unit below its start, since it would then be
        // falling.
        ASSERT_LT(lowest - previous, 0.5f);
    }
    EXPECT_TRUE(rising) << "the chip travels straight up into the empty cell";
    ASSERT_TRUE(WaitSwapEnd());
    EXPECT_EQ(gameplay->turns, 1);
    EXPECT_EQ(ContentAt(2, 1), moved);
}

TEST_F(Swap, APowerUpSetOffBySwapGoesOffWhereItNowStands) {
    std::shared_ptr<TestPowerUp> swapped;
    std::shared_ptr<TestPowerUp> tapOnly;
    ASSERT_NO_FATAL_FAILURE(Start("r g _\ng r r\nb b _", [&] {
        swapped = Place<TestPowerUp>(2, 2);
        tapOnly = Place<TestPowerUp>(2, 0);
    }));
    // Set on one piece alone; the other keeps its default, with which a swap sets it off.
    tapOnly->activationType = BombActivationType::Tap;
    gameplay->SwapByPlayer(SlotAt(2, 2), SlotAt(1, 2));
    ASSERT_TRUE(WaitSwapEnd());
    ASSERT_EQ(swapped->hits.size(), 1u);
    // The hit names the cell the piece was moved to, (1,2), and not (2,2) where it began.
    EXPECT_EQ(swapped->hits[0].group, std::vector{int2(1, 2)});
    EXPECT_EQ(ContentAt(1, 2), swapped);
    EXPECT_EQ(gameplay->turns, 1);

    // One that only a tap sets off is swapped like a chip: without a match it comes back.
    gameplay->SwapByPlayer(SlotAt(2, 0), SlotAt(1, 0));
    ASSERT_TRUE(WaitSwapEnd());
    EXPECT_TRUE(tapOnly->hits.empty());
    EXPECT_EQ(ContentAt(2, 0), tapOnly);
    // Still the one turn from the first swap.
    EXPECT_EQ(gameplay->turns, 1);
}

TEST_F(Swap, TheTurnBlocker) {
    std::shared_ptr<Crate> crate;
    // The empty place is in the top row, where nothing falls into it.
    ASSERT_NO_FATAL_FAILURE(Start("_ _ r\ng r b\nb b g", [&] { crate = Place<Crate>(1, 2); }));
    const auto chip = SlotAt(0, 0);
    const auto other = SlotAt(1, 0);
    const auto empty = SlotAt(0, 2);
    const auto blocked = SlotAt(1, 2);
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Slot>> slots;
        bool refused;
    };
    // Most of these are pairs for a swap; a single slot is what a tap asks about. An empty place
    // is accepted beside a chip but not by itself, and one missing slot refuses the whole pair.
    const std::vector<Case> cases{
        {"two chips", {chip, other}, false},
        {"one chip", {chip}, false},
        {"a chip and an empty place", {empty, SlotAt(0, 1)}, false},
        {"a chip and a block", {SlotAt(2, 2), blocked}, true},
        {"an empty place alone", {empty}, true},
        {"a block alone", {blocked}, true},
        {"no slot", {chip, nullptr}, true},
    };
    for (const auto& [what, slots, refused] : cases) EXPECT_EQ(gameplay->TurnBlocker(slots), refused) << what;
    // The chip is still in its cell, so the refusal has to come from its state. This comes after
    // the table because it changes the board for good.
    ContentAt(1, 1)->MarkAsDestroyed();
    EXPECT_TRUE(gameplay->TurnBlocker({SlotAt(1, 1), SlotAt(2, 1)})) << "a chip whose destruction has begun";
    EXPECT_TRUE(gameplay->TurnBlocker({SlotAt(1, 1)})) << "a tap on it";

    const int owner = 0;
    // The address serves as the lock's key; the number behind it plays no part. The pair used from
    // here on was accepted in the table above, so a refusal now comes from the lock or the state
    // alone.
    gameplay->turnLockers.push_back(&owner);
    EXPECT_TRUE(gameplay->TurnBlocker({chip, other})) << "while something locks turns";
    // Each reason is taken away again before the next is set up, so that no refusal can hide
    // another.
    gameplay->turnLockers.clear();
    gameplay->SetState(State::Playing, false);
    EXPECT_TRUE(gameplay->TurnBlocker({chip, other})) << "while not playing";
    gameplay->SetState(State::Playing, true);
    gameplay->SetState(State::GoalsComplete, true);
    EXPECT_TRUE(gameplay->TurnBlocker({chip, other})) << "once the goals are complete";
}

TEST_F(Swap, ASwapIntoABlockIsRefusedWithANudgeAndGivesEverythingBack) {
    std::shared_ptr<Crate> crate;
    ASSERT_NO_FATAL_FAILURE(Start("r g _\ng r r\nb b g", [&] { crate = Place<Crate>(2, 2); }));
    gameplay->SwapNotPossibleData->SwapDuration = 0.1f;
    gameplay->SwapNotPossibleData->MovePercent = 0.5f;
    const auto chip = ContentAt<Chip>(1, 2);
    gameplay->SwapByPlayer(SlotAt(1, 2), SlotAt(2, 2));
    EXPECT_TRUE(Swapping());
    // Follows the largest x reached on the way, because the chip is back at its start when the
    // swap ends.
    float furthest = chip->position().x;
    while (Swapping()) {
        Frame();
        furthest = std::max(furthest, chip->position().x);
        ASSERT_LT(gameplay->turns, 1);
    }
    // The slots are 0.7 apart and MovePercent is 0.5, which gives 0.35. The tolerance is there
    // because positions are read once a frame and can miss the turning point.
    EXPECT_NEAR(furthest, Centre(1, 2).x + 0.35f, 0.03f) << "half way towards the block";
    EXPECT_EQ(chip->position(), Centre(1, 2));
    EXPECT_EQ(ContentAt(1, 2), chip);
    EXPECT_TRUE(Played().empty());
    ExpectReleased();
}

TEST_F(Swap, ASwapDroppedHalfWayGivesTheSlotsAndFlagsBack) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    gameplay->SwapByPlayer(SlotAt(1, 0), SlotAt(2, 0));
    Frame();
    ASSERT_TRUE(Swapping());
    ASSERT_TRUE(SlotAt(1, 0)->Locked);
    // What happens to the swap when its board goes: the board's scheduler drops its routines.
    field->core().Clear();
    // No frame runs after the clearing, so dropping the routine must itself give everything back.
    ExpectReleased();
}

TEST_F(Swap, TwoPiecesOfAMixRowMakeTheMixOnTheTarget) {
    std::shared_ptr<TestPowerUp> dragged;
    std::shared_ptr<TestPowerUp> target;
    ASSERT_NO_FATAL_FAILURE(Start("r g b\n_ _ r\nb b g", [&] {
        dragged = Place<TestPowerUp>(0, 1);
        target = Place<TestPowerUp>(1, 1);
    }));
    dragged->SetID("Bomb");
    target->SetID("Rocket");
    LevelContentTypes::Register<TestMix>("TestMix");
    container->scriptables.emplace_back("RocketBomb", std::make_shared<TestMixData>());
    // A row names two piece IDs and then the record of the mix they make. The target's ID stands
    // first here and the dragged piece's second.
    gameplay->mixes = {{"Rocket", "Bomb", "RocketBomb"}};
    gameplay->SwapByPlayer(SlotAt(0, 1), SlotAt(1, 1));
    ASSERT_TRUE(WaitSwapEnd());
    // Two pieces must give a single mix, and the size is checked first because the lines below
    // read element 0.
    const auto mixes = field->fieldContext->GetAll<ChipMix>();
    ASSERT_EQ(mixes.size(), 1u);
    EXPECT_EQ(mixes[0]->slot.lock(), SlotAt(1, 1));
    EXPECT_EQ(mixes[0]->mixedChips[0].lock(), target);
    EXPECT_EQ(mixes[0]->mixedChips[1].lock(), dragged);
    EXPECT_EQ(dragged->position(), Centre(1, 1)) << "the dragged piece slides onto the target";
    EXPECT_EQ(ContentAt(0, 1), dragged) << "both pieces stay in their own slots";
    EXPECT_EQ(gameplay->turns, 1);
    ExpectReleased();
}

TEST_F(Swap, AMixWithoutARecordIsReportedAndTheSwapStillCounts) {
    std::shared_ptr<TestPowerUp> dragged;
    std::shared_ptr<TestPowerUp> target;
    ASSERT_NO_FATAL_FAILURE(Start("r g b\n_ _ r\nb b g", [&] {
        dragged = Place<TestPowerUp>(0, 1);
        target = Place<TestPowerUp>(1, 1);
    }));
    dragged->SetID("Bomb");
    target->SetID("Bomb");
    gameplay->mixes = {{"Bomb", "Bomb", "NoSuchMix"}};
    // Opened after Start, so messages from building the board are not counted.
    platform::LogCapture log;
    gameplay->SwapByPlayer(SlotAt(0, 1), SlotAt(1, 1));
    ASSERT_TRUE(WaitSwapEnd());
    EXPECT_EQ(log.count(platform::LogLevel::Error,
                        "EXCEPTION! MatchThreeGameplay.InstantiateMix: Could not "
                        "instantiate mix 'NoSuchMix' because could not get data of it!"),
              1u);
    EXPECT_EQ(gameplay->turns, 1);
    // Without a mix both pieces stay filed where they were placed.
    EXPECT_EQ(ContentAt(0, 1), dragged);
    EXPECT_EQ(ContentAt(1, 1), target);
}

// The matched reds of the middle row stand in their cells while their destruction runs; a
// slow swap of one of them would outlast its death.
TEST_F(Swap, AChipBeingDestroyedCannotBeSwappedAndNoDeadChipIsFiledAgain) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    platform::LogCapture log;
    gameplay->SwapByPlayer(SlotAt(0, 2), SlotAt(0, 1));
    ASSERT_TRUE(WaitSwapEnd());
    const auto red = ContentAt(1, 1);
    ASSERT_TRUE(RunUntil([&] { return red->GetIsDestroyed(); }, 20)) << "the red row is matched";
    // Destruction has begun but is not over: the chip is marked and yet alive, which is the state
    // the next swap has to refuse.
    ASSERT_TRUE(red->IsAlive());
    gameplay->SwapData->SwapDuration = 1.0f;
    gameplay->SwapByPlayer(SlotAt(1, 1), SlotAt(1, 2));
    EXPECT_FALSE(Swapping());
    ASSERT_TRUE(RunUntil([&] { return !red->IsAlive(); }, 100));
    // Runs on well past the chip's death, so that a dead piece filed in a cell would have been met
    // and reported.
    Frames(60);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "DAS DAS USTUNE EXCEPTION!!!"), 0u);
    EXPECT_EQ(gameplay->turns, 1);
    ExpectOnlyLivePiecesFiled();
}

TEST_F(Swap, AChipKilledWhileItIsSwappedIsNotFiledAgain) {
    ASSERT_NO_FATAL_FAILURE(Start(board));
    platform::LogCapture log;
    const auto left = ContentAt(1, 0);
    const auto right = ContentAt(2, 0);
    gameplay->SwapByPlayer(SlotAt(1, 0), SlotAt(2, 0));
    // One frame into the swap, both chips are under way and neither has arrived.
    Frame();
    ASSERT_TRUE(Swapping());
    right->DestroyWithoutCollect();  // as a power-up's blast would
    ASSERT_TRUE(WaitSwapEnd());
    // The test's own pointer keeps the object readable after the chip has died.
    EXPECT_FALSE(right->IsAlive());
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "DAS DAS USTUNE EXCEPTION!!!"), 0u);
    EXPECT_EQ(ContentAt(1, 0), left) << "nothing matched: the survivor comes back";
    ExpectOnlyLivePiecesFiled();
    ExpectReleased();
}

}  // namespace

}  // namespace velmora_test
