// The game loop on a real board: the shipped default loop shows and starts the board and ends
// the level through its win or lose list; the waits and the field ticks against a live board.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ticks/FieldTicks.h"
#include "gameplay/loop/ticks/GravityHintTicks.h"
#include "gameplay/loop/ticks/WaitTicks.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/field/WaitProcessor.h"
#include "match3/model/gameplay/LevelTasks.h"
#include "match3/rules/level/LevelMovements.h"
#include "platform/base/Log.h"
#include "tests/gameplay/loop/LoopBoard.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::loop;
using State = m3::LevelGameplay::State;

// Swapping (2, 1) with (3, 1) lines up three reds; once they are gone, the greens above them
// fall beside the swapped green and make a second line.
constexpr const char* cascade = R"(
    b r b r
    r g g b
    r r g r
    g b r b
)";

struct LevelFlow : LoopBoard {
    void Start(int redsToCollect, int greensToCollect, int moves = 20) {
        AsciiField board{cascade};
        board.extensions = {ColourGoal(0, redsToCollect), ColourGoal(1, greensToCollect)};
        AsciiLevelOptions options;
        options.extensions = {Moves(moves)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {}, options)));
        field->gameplay->waitBetweenFallingChips = pacing;
        UseBuiltBoard();
        UseShippedLoop();
        manager->StartFirstTimeActions();
        ASSERT_TRUE(RunUntil([&] { return HasFlag(field->gameplay->state(), State::WaitTurn); }));
    }
    // Plays frames until the loop has started its win or lose list.
    bool PlayOut(int maxFrames = 900) {
        return RunUntil([&] { return Started(GameLoopList::Win) || Started(GameLoopList::Lose); }, maxFrames);
    }
    platform::LogCapture log;
};

TEST_F(LevelFlow, TheShippedLoopShowsAndStartsTheBoardThroughItsFirstLists) {
    ASSERT_NO_FATAL_FAILURE(Start(3, 3));
    EXPECT_EQ(started, (std::vector<GameLoopList>{GameLoopList::FirstTime, GameLoopList::FieldCreation,
                                                  GameLoopList::MainLoop}));
    EXPECT_TRUE(field->gameplay->IsPlaying());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Starting field gameplay for field index: 0"), 1u);
    EXPECT_EQ(rig.transform().position().x, 0.0f) << "a one-field level keeps the camera at the origin";
    // The first-time list reports the start: the balance first, then the level start.
    ASSERT_EQ(analytics->sent().size(), 2u);
    EXPECT_EQ(analytics->sent()[0].eventName, "EventAssetBalance");
    EXPECT_EQ(analytics->sent()[1].eventName, "Level_Start");
}

// The board's turn loop judges a move once its cascade has played out, so the loop's goal wait
// sees the goals complete before any loss could be called.
TEST_F(LevelFlow, ALastMoveWhoseCascadeCompletesTheGoalsWinsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(Start(3, 3));
    m3::LevelMovements::GetInstance()->SetMovesLeft(1);
    gameplay->SwapByPlayer(SlotAt(2, 1), SlotAt(3, 1));
    ASSERT_TRUE(PlayOut());
    EXPECT_TRUE(Started(GameLoopList::Win));
    EXPECT_FALSE(Started(GameLoopList::Lose));
    EXPECT_FALSE(gameplay->IsLevelFailed());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Completed all goals for the current field."), 1u);
    RunUntil([&] { return gameplay->IsLevelComplete(); }, 60);
    EXPECT_TRUE(gameplay->IsLevelComplete()) << "the queued level-complete task ran";
    EXPECT_EQ(log.count(platform::LogLevel::Info, "SackController Sack list reset"), 1u)
        << "the shipped win list forgets the level's sacks";
}

TEST_F(LevelFlow, ALastMoveThatLeavesAGoalOpenRunsTheLoseList) {
    ASSERT_NO_FATAL_FAILURE(Start(3, 4));
    m3::LevelMovements::GetInstance()->SetMovesLeft(1);
    gameplay->SwapByPlayer(SlotAt(2, 1), SlotAt(3, 1));
    ASSERT_TRUE(PlayOut());
    EXPECT_TRUE(Started(GameLoopList::Lose));
    EXPECT_FALSE(Started(GameLoopList::Win));
    EXPECT_EQ(log.countAny("SackController Sack list reset"), 0u) << "a play-on may still need the sacks";
}

// The timed waits and the goal wait against a played board, their routines run on the main
// scheduler as a list would run them.
struct BoardWaits : LoopBoard {
    void SetUp() override {
        AsciiField board{cascade};
        board.extensions = {ColourGoal(0, 30)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {}, {})));
        UseBuiltBoard();
        fieldData->Data->CurrentField = field;
        // Shown as the field-creation list shows it, then started.
        auto show = Make<TickShowField>();
        auto showing = show->Tick();
        const auto shown = platform::RoutineScheduler::Main()->Start(showing.share());
        ASSERT_TRUE(RunUntil([&] { return shown->done(); }));
        field->gameplay->waitBetweenFallingChips = pacing;
        field->Start();
        ASSERT_EQ(m3::PuzzleSpace::CurrentField(), field);
        ASSERT_TRUE(RunUntil([&] { return HasFlag(field->gameplay->state(), State::WaitTurn); }));
    }
    // The frames a tick's routine took until it ended after the frame it started in (1: it ended
    // in the frame after).
    int FramesToEnd(ITick& tick, int maxFrames = 200, const std::function<void(int)>& eachFrame = {}) {
        auto routine = tick.Tick();
        const auto running = platform::RoutineScheduler::Main()->Start(routine.share());
        int frames = 0;
        while (!running->done() && frames < maxFrames) {
            if (eachFrame) eachFrame(frames);
            Frame();
            ++frames;
        }
        return frames;
    }
    template <class T>
    std::shared_ptr<T> Make() {
        instantiator->registerClass<T, TickBase>();
        return instantiator->instantiate<T>();
    }
    platform::LogCapture log;
};

// Showing a board and starting its play are announced on the scene's bus, the shown board by its
// index, so what follows a multi-board level hears which board came.
struct FieldAnnouncements : LoopBoard {
    template <class T>
    std::shared_ptr<T> Make() {
        instantiator->registerClass<T, TickBase>();
        return instantiator->instantiate<T>();
    }
};

TEST_F(FieldAnnouncements, ShowingABoardNamesItsIndexAndStartingItsPlayIsAnnouncedOnce) {
    AsciiField board{cascade};
    board.extensions = {ColourGoal(0, 30)};
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {}, {})));
    UseBuiltBoard();
    fieldData->Data->CurrentField = field;
    bus->DeclareSignal<ombrix::signals::OmbSignalOnFieldChanged>();
    bus->DeclareSignal<ombrix::signals::OmbSignalOnFieldGameplayStart>();
    std::vector<int32_t> shown;
    int started = 0;
    auto onShown = bus->Subscribe<ombrix::signals::OmbSignalOnFieldChanged>(
        [&](const ombrix::signals::OmbSignalOnFieldChanged& signal) { shown.push_back(signal.newFieldIndex); });
    auto onStarted = bus->Subscribe<ombrix::signals::OmbSignalOnFieldGameplayStart>(
        [&](const ombrix::signals::OmbSignalOnFieldGameplayStart&) { ++started; });

    auto show = Make<TickShowField>();
    auto showing = show->Tick();
    const auto running = platform::RoutineScheduler::Main()->Start(showing.share());
    ASSERT_TRUE(RunUntil([&] { return running->done(); }));
    EXPECT_EQ(shown, std::vector<int32_t>{field->Index()});
    EXPECT_EQ(started, 0) << "showing a board does not start its play";

    auto start = Make<TickStartFieldGameplay>();
    auto starting = start->Tick();
    EXPECT_FALSE(starting.MoveNext()) << "the start is one step";
    EXPECT_EQ(started, 1);
    EXPECT_EQ(shown.size(), 1u);
}

// The field build hands the board's falling directions and arrows over; its play start shows them.
TEST_F(FieldAnnouncements, TheBoardsArrowsAreHandedOverAndTurnedWhenItsPlayStarts) {
    AsciiField board{cascade};
    board.extensions = {ColourGoal(0, 30)};
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {}, {})));
    UseBuiltBoard();
    fieldData->Data->CurrentField = field;
    bus->DeclareSignal<ombrix::signals::OmbSignalOnFieldGameplayStart>();
    auto& object = scene->createGameObject("Arrow");
    object.setActive(false);
    auto& arrow = object.addComponent<m3::GravityHintUI>();
    arrow.SlotCoordinates = m3::int2(0, 0);
    field->GravityHints = {&arrow};
    field->GravityDirections[m3::int2(0, 0)] = m3::Side::Right;

    auto hand = Make<ombrix::gameplay::loop::TickSetGravityHintsData>();
    auto handing = hand->Tick();
    EXPECT_FALSE(handing.MoveNext()) << "the hand-over is one step";
    // A later change of the board's own record is not what the arrows were given.
    field->GravityDirections[m3::int2(0, 0)] = m3::Side::Bottom;
    EXPECT_FALSE(object.activeSelf());

    auto start = Make<TickStartFieldGameplay>();
    auto starting = start->Tick();
    EXPECT_FALSE(starting.MoveNext());
    EXPECT_TRUE(object.activeSelf());
    EXPECT_NEAR(object.transform().rotation().eulerAngles().z, 90.0f, 1e-3f);
}

// The frame a wait starts in is its first: a wait of 0 ends in the second, the one after.
TEST_F(BoardWaits, ATimedWaitOfZeroEndsOnTheSecondFrameOfAStableBoard) {
    const auto stable = Make<TickWaitUntilBoardStableForDuration>();
    stable->duration = 0.0f;
    EXPECT_EQ(FramesToEnd(*stable), 1);
    EXPECT_EQ(log.countAny("Starting to wait TickWaitUntilBoardStableForDuration for duration '0'"), 1u);
    EXPECT_EQ(log.countAny("Finished waiting TickWaitUntilBoardStableForDuration for duration '0'"), 1u);

    TickWaitUntilStateForDuration state;
    state.state = State::Stable;
    state.stateFlag = true;
    EXPECT_EQ(FramesToEnd(state), 1);
}

TEST_F(BoardWaits, OneUnstableFrameStartsTheTimerAgain) {
    const auto stable = Make<TickWaitUntilBoardStableForDuration>();
    stable->duration = 0.09f;  // more than four frames of 20 ms
    const int calm = FramesToEnd(*stable);
    EXPECT_EQ(calm, 5);
    const int broken = FramesToEnd(*stable, 200, [&](int frame) {
        // One unstable frame after four stable ones.
        if (frame == 3) gameplay->SetState(State::GravityStable, false);
        if (frame == 4) gameplay->SetState(State::GravityStable, true);
    });
    EXPECT_EQ(broken, calm + 5) << "the four stable frames before the break count for nothing";
}

TEST_F(BoardWaits, GoalsAlreadyMetQueueTheLevelCompleteTaskInTheSameFrame) {
    gameplay->ForceWinLevel();
    int reached = 0;
    const auto hook = field->events->onAllGoalsAreReached.Add([&] { ++reached; });
    TickWaitGoalsReached tick;
    auto routine = tick.Tick();
    EXPECT_FALSE(routine.MoveNext()) << "the tick ends in its first step";
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<m3::LevelCompleteTask>(gameplay->GetNextTask()));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Completed all goals for the current field."), 1u);
}

TEST_F(BoardWaits, AFieldThatNeverSettlesIsHiddenAndKilledAfterHalfASecond) {
    gameplay->SetState(State::GravityStable, false);
    TickKillField tick;
    auto routine = tick.Tick();
    const auto running = platform::RoutineScheduler::Main()->Start(routine.share());
    // 0.5 s of 20 ms frames: the hiding (a quarter of a second) begins in frame 25, so a tick
    // that did not wait would have killed the field by now.
    Frames(24);
    EXPECT_TRUE(field->IsAlive());
    ASSERT_TRUE(RunUntil([&] { return running->done(); }, 60));
    EXPECT_FALSE(field->IsAlive());
}

}  // namespace

}  // namespace velmora_test
