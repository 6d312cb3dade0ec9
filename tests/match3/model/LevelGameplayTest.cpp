// The gameplay's state flags, its task machine, its rules queries and its waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "match3/model/dataholders/LevelGameplayData.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using State = LevelGameplay::State;

// An internal task that notes its runs in a shared log and then takes `frames` frames.
struct NotingTask : LevelGameplay::InternalTask {
    std::string ToString() const override { return name; }
    // Hands a shared pointer to itself into the coroutine, whose frame keeps the parameter. The
    // task therefore outlives its removal from the queue while the routine is suspended, and self
    // stays valid.
    platform::Routine Logic() override { return Run(shared_from_this(), this); }
    static platform::Routine Run(std::shared_ptr<LevelGameplayTask> keep, NotingTask* self) {
        if (self->sink) self->sink->push_back(self->name);
        // Each yield gives one frame away, so with frames at 0 the task notes its name and ends in
        // the same step.
        for (int i = 0; i < self->frames; ++i) co_yield nullptr;
    }
    std::string name;
    std::vector<std::string>* sink = nullptr;
    int frames = 0;
};
// Separate types with nothing but a name, because the machine tells tasks apart by their type.
struct FirstTask : NotingTask {
    FirstTask() { name = "first"; }
};
struct SecondTask : NotingTask {
    SecondTask() { name = "second"; }
};

// Fixture for the task queue. Tasks are created inside the gameplay, so tests reach them through
// the queue and not through a constructor.
struct TaskMachine : ::testing::Test, GameplayBoard {
    template <class T>
    void Queue(bool atHead) {
        if (atHead)
            gameplay->NextTask<T>();
        else
            gameplay->NewTask<T>();
        // Gives every queued noting task the log, including those already there. This has to
        // happen before the next frame, as a task without a sink runs silently.
        for (const auto& task : gameplay->internalTasks)
            if (auto noting = std::dynamic_pointer_cast<NotingTask>(task)) noting->sink = &log;
    }
};

TEST_F(TaskMachine, StartDropsTasksQueuedBeforeAndSetsPlayingOnce) {
    Queue<FirstTask>(false);
    EXPECT_FALSE(gameplay->IsPlaying());
    // Start clears the queue, so the task queued above never writes its name and the log holds
    // just the start entry.
    gameplay->Start();
    EXPECT_TRUE(gameplay->IsPlaying());
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn());
    // Waiting for the player is reported although the WaitTurn flag is not set; the two are not
    // the same thing.
    EXPECT_FALSE(Has(State::WaitTurn));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));

    const auto machine = gameplay->taskProcessor;
    gameplay->Start();
    // A second Start while playing keeps the running processor. A new one would show up as another
    // object and a second start entry.
    EXPECT_EQ(gameplay->taskProcessor, machine);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
}

TEST_F(TaskMachine, NextTaskMovesAQueuedTaskToTheHeadAndNewTaskKeepsOneOfAKind) {
    gameplay->Start();
    Queue<FirstTask>(false);
    Queue<SecondTask>(false);
    // Repeats a kind that is already queued, so the queue stays first, second. The call with true
    // below then moves second to the head, giving second, first without a third entry.
    Queue<FirstTask>(false);
    ASSERT_EQ(gameplay->internalTasks.size(), 2u);
    Queue<SecondTask>(true);
    ASSERT_EQ(gameplay->internalTasks.size(), 2u);
    EXPECT_EQ(gameplay->GetNextTask()->ToString(), "second");
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "second", "first"}));
}

TEST_F(TaskMachine, ARanTaskIsHandedOutAgainAndTheCurrentTaskCanBeAwaited) {
    gameplay->Start();
    Queue<FirstTask>(false);
    const auto first = gameplay->GetNextTask();
    // The task is still waiting in the queue, so its length can be changed. Three frames keep it
    // current long enough to be observed.
    std::static_pointer_cast<NotingTask>(first)->frames = 3;
    auto wait = gameplay->WaitForTask<FirstTask>();
    // The wait is stepped by hand, outside the scheduler. It goes on here because first is queued
    // but not yet running.
    EXPECT_TRUE(wait.MoveNext());
    Frame();
    EXPECT_EQ(gameplay->GetCurrentTask(), first);
    EXPECT_FALSE(wait.MoveNext());
    // Filtered out: waits on.
    auto never = gameplay->WaitForTask<FirstTask>([](const FirstTask& task) { return task.frames > 10; });
    EXPECT_TRUE(never.MoveNext());
    Frames(4);
    EXPECT_EQ(gameplay->GetCurrentTask(), nullptr);
    // The finished task is kept for reuse: the first request gets the same object back, and the
    // next one gets another because the first is now taken.
    EXPECT_EQ(gameplay->EmitTask<FirstTask>(), first);
    EXPECT_NE(gameplay->EmitTask<FirstTask>(), first);
}

TEST_F(TaskMachine, AnOutsideTaskHoldsInternalTasksUntilDisposed) {
    gameplay->Start();
    const auto outside = gameplay->NewExternalTask();
    auto access = outside->WaitAccess();
    // Access is not granted on the spot; the machine has to reach the outside task in a frame
    // first.
    EXPECT_TRUE(access.MoveNext());
    Frame();
    EXPECT_EQ(outside->state, ExternalTask::State::Started);
    EXPECT_FALSE(access.MoveNext());

    // Even a task put at the head of the internal queue waits while the outside task holds the
    // board, as the five idle frames show.
    Queue<FirstTask>(true);
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    outside->Dispose();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "first"}));
    EXPECT_EQ(outside->state, ExternalTask::State::None);
}

TEST_F(TaskMachine, AnOutsideTaskDisposedBeforeItsTurnDoesNotHoldTheBoard) {
    gameplay->Start();
    // The holder occupies the machine, which makes sure that early is still queued when it is
    // disposed.
    const auto holder = gameplay->NewExternalTask();
    const auto early = gameplay->NewExternalTask();
    Frame();
    early->Dispose();  // its owner gave up while it still waited in the queue
    holder->Dispose();
    Queue<FirstTask>(true);
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "first"}));
    EXPECT_EQ(early->state, ExternalTask::State::None);
    // The abandoned task must leave the queue as well; left in place, it would be waited for with
    // nobody to dispose it.
    EXPECT_TRUE(gameplay->externalTasks.empty());
}

TEST(LevelGameplayState, FlagsPrintAsNamesWithTheStableMask) {
    EXPECT_EQ(ToString(State::Default), "Default");
    // GravityStable and MatchingStable together print as the one name Stable, while GravityStable
    // alone keeps its own name, as the last check shows.
    EXPECT_EQ(ToString(State::Playing | State::GravityStable | State::MatchingStable | State::MatchingAllowed),
              "Playing, Stable, MatchingAllowed");
    EXPECT_EQ(ToString(State::GravityStable | State::LevelFailed), "GravityStable, LevelFailed");
}

struct Flags : ::testing::Test, GameplayBoard {
    std::vector<std::pair<State, State>> hub;
    // Subscribes while the fixture is built, after the GameplayBoard base has made the field.
    // Being declared after hub, the connection is also destroyed before the list its handler
    // writes to.
    platform::Connection listen = field->events->onStateChanged.Add(
        [this](State previous, State current) { hub.emplace_back(previous, current); });
};

TEST_F(Flags, OnlyARealChangeIsAnnouncedOnTheHubThenToTheKind) {
    gameplay->SetState(State::Stable, true);
    EXPECT_TRUE(gameplay->IsStateStable());
    EXPECT_TRUE(gameplay->IsStable());
    // GravityStable is already part of Stable and Swapping was never set, so neither this call nor
    // the next changes a flag and neither is announced.
    gameplay->SetState(State::GravityStable, true);
    gameplay->SetState(State::Swapping, false);
    gameplay->SetState(State::Matching, true);
    EXPECT_TRUE(gameplay->IsStateStable());
    // Matching spoils IsStable but not IsStateStable, which looks at the stable flags alone.
    EXPECT_FALSE(gameplay->IsStable());
    // Clears several flags in one call and is announced once, so five calls give three entries.
    gameplay->SetState(State::Stable | State::Matching, false);
    const std::vector<std::pair<State, State>> expected{
        {State::Default, State::Stable},
        {State::Stable, State::Stable | State::Matching},
        {State::Stable | State::Matching, State::Default},
    };
    EXPECT_EQ(hub, expected);
    EXPECT_EQ(gameplay->changes, expected);
}

TEST_F(Flags, StateLogNamesFlagsAndSlotLocks) {
    gameplay->SetState(State::Playing | State::Stable, true);
    EXPECT_EQ(gameplay->GetStateLog(), "State: Playing, Stable\nSlot locks: 0\nMatch.Pool size: ");
}

struct Rules : ::testing::Test, GameplayBoard {};

TEST_F(Rules, ABoardWithoutGoalsCompletesOnlyWhenNoMoveIsLeft) {
    // One move is allowed. Before the turn it is left over and the board is not complete;
    // OnNextTurn takes it from 1 to 0, and that completes a board without goals.
    const auto limit = AddMoveLimit(1);
    EXPECT_FALSE(gameplay->AreGoalsComplete());
    gameplay->OnNextTurn();
    EXPECT_EQ(gameplay->Turns(), 1);
    EXPECT_EQ(limit->movesLeft, 0);
    EXPECT_TRUE(gameplay->AreGoalsComplete());
    EXPECT_TRUE(Has(State::GoalsComplete));
}

TEST_F(Rules, GoalsCompleteOnceAllAreAndThenNeverFail) {
    const auto a = AddGoal();
    const auto b = AddGoal();
    a->SetComplete(true);
    // One goal is complete and the other has failed, so the board is not complete and counts as
    // failed. Completing the second goal turns both answers around.
    b->failed = true;
    EXPECT_FALSE(gameplay->AreGoalsComplete());
    EXPECT_TRUE(gameplay->IsGoalFailed());
    b->SetComplete(true);
    EXPECT_TRUE(gameplay->AreGoalsComplete());
    EXPECT_FALSE(gameplay->IsGoalFailed());
    // Taking a goal back does not undo completion: once reached, the result stays.
    a->SetComplete(false);
    EXPECT_TRUE(gameplay->AreGoalsComplete());
}

TEST_F(Rules, EveryLimitationMustAllowAMove) {
    // With no limitation at all, a move is allowed.
    EXPECT_TRUE(gameplay->AllowToMoveByLimiter());
    AddMoveLimit(3);
    const auto second = AddMoveLimit(1);
    EXPECT_TRUE(gameplay->AllowToMoveByLimiter());
    // The first limitation still has 3 moves, yet one exhausted limitation is enough to refuse.
    second->movesLeft = 0;
    EXPECT_FALSE(gameplay->AllowToMoveByLimiter());
}

TEST_F(Rules, FailReasonsComeFromTheBoardOrTheRecord) {
    // Gives no reason of its own, so the Context lookup has to pass over it and reach the named
    // goal.
    const auto silent = AddGoal();
    const auto named = AddGoal();
    named->reason = "OutOfMoves";
    auto record = std::make_shared<dataholders::MatchThreeGameplayData>();
    record->ShuffleFailReason = "NoShuffle";
    record->HintDelay = 4.0f;
    gameplay->LoadData(record);
    EXPECT_EQ(gameplay->hintDelay, 4.0f);

    gameplay->SetFailReason(LevelGameplay::FailReason::Context);
    EXPECT_EQ(gameplay->failReason, "OutOfMoves");
    gameplay->SetFailReason(LevelGameplay::FailReason::Shuffle);
    EXPECT_EQ(gameplay->failReason, "NoShuffle");
    gameplay->SetFailReason(LevelGameplay::FailReason::TestPopup);
    // This kind has no text, and the reason from the call before must not linger.
    EXPECT_EQ(gameplay->failReason, "");
    named->reason.clear();
    gameplay->SetFailReason(LevelGameplay::FailReason::Context);
    EXPECT_EQ(gameplay->failReason, "");
}

TEST_F(Rules, ChipTypeSlotsAnswerNoneForNoTypes) {
    // An empty question yields no value, which differs from a map whose lists are empty.
    EXPECT_FALSE(gameplay->GetGivenChipTypeSlots({}).has_value());
    const auto slot = MakeSlot(0, 0);
    Place<FakeChip>(slot);
    // A slot without content, which must not appear under either type.
    MakeSlot(1, 0);
    const auto found = gameplay->GetGivenChipTypeSlots({typeid(FakeChip), typeid(FakeBlock)});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->at(typeid(FakeChip)), (std::vector<std::shared_ptr<Slot>>{slot}));
    // A type that was asked for but not found still has its key, with an empty list, so at does
    // not throw.
    EXPECT_TRUE(found->at(typeid(FakeBlock)).empty());
}

struct Waits : ::testing::Test, GameplayBoard {
    // Runs the wait on the board's scheduler; the number of frames it took (0: it ended at once).
    static int FramesOf(platform::Routine wait, GameplayBoard& board, const std::function<void(int)>& each,
                        int limit = 50) {
        // Run already takes the routine to its first yield, which is why a wait whose condition
        // holds from the start can be complete before any frame.
        const auto routine = board.field->core().Run(wait);
        for (int frame = 0; frame < limit; ++frame) {
            if (routine->IsComplete()) return frame;
            // The hook acts before the frame, so a change made in call n is first seen by the
            // frame that brings the count to n + 1.
            if (each) each(frame);
            board.Frame();
        }
        // The limit was reached with the wait still running; -1 cannot be mistaken for a frame
        // count.
        return -1;
    }
};

TEST_F(Waits, UntimedWaitsTestBeforeTheFirstFrame) {
    gameplay->SetState(State::Playing, true);
    EXPECT_EQ(FramesOf(gameplay->WhileState(State::Playing, false), *this, nullptr), 0);
    EXPECT_EQ(FramesOf(gameplay->WaitStable(), *this,
                       [this](int frame) {
                           // Set before the third frame, counted from 0 as frame 2. That frame
                           // sees it and the wait ends with a count of 3.
                           if (frame == 2) gameplay->SetState(State::Stable, true);
                       }),
              3);
}

TEST_F(Waits, TimedWaitWithNoDurationEndsOneFrameAfterTheConditionFails) {
    gameplay->SetState(State::Stable, true);
    EXPECT_EQ(FramesOf(gameplay->WhileState(State::Stable, true, 0.0f), *this,
                       [this](int frame) {
                           // The flag drops in call 1 and the wait ends at 3, one frame later than
                           // the untimed form would: even a duration of zero costs a frame.
                           if (frame == 1) gameplay->SetState(State::GravityStable, false);
                       }),
              3);
}

TEST_F(Waits, CancellationEndsAStableWaitOneFrameAfterItHolds) {
    gameplay->SetState(State::Stable, true);
    bool refuse = false;
    // Refusal starts in call 3. An untimed wait would end at 4; the timed form takes one frame
    // more and ends at 5.
    EXPECT_EQ(FramesOf(gameplay->WhileStateWithCancellation(
                           State::Stable, true, [&] { return refuse; }, 0.0f),
                       *this, [&](int frame) { refuse = frame >= 3; }),
              5);
    // When the cancellation already holds at the start, the wait ends at once and the 9 seconds
    // are never begun.
    EXPECT_EQ(FramesOf(gameplay->WhileStateForDurationWithCancellation(
                           State::Stable, true, [] { return true; }, 9.0f),
                       *this, nullptr),
              0);
}

TEST_F(Waits, BoardStableWaitsForGravityAndAllowsMatching) {
    EXPECT_EQ(FramesOf(gameplay->WaitUntilBoardStable(), *this,
                       [this](int frame) {
                           // Gravity alone is enough here; the MatchingStable flag is not set in
                           // this test.
                           if (frame == 1) gameplay->SetState(State::GravityStable, true);
                       }),
              2);
    // The wait itself turns matching on, since nothing in the test sets this flag.
    EXPECT_TRUE(Has(State::MatchingAllowed));
}

// A move has played out once the board has stayed calm for longer than a matching gap: six
// 20 ms frames beat the 0.1 s, five do not. A dying piece keeps the board from being calm.
TEST_F(Waits, ASettledBoardIsStableWithNothingDyingForMoreThanAMatchingGap) {
    gameplay->SetState(State::Stable, true);
    const int calm = FramesOf(gameplay->WaitSettled(), *this, nullptr);
    EXPECT_EQ(calm, 6);

    // The hold counts one dying content for as long as it exists. It sits in a unique_ptr so that
    // the hook can end it in the middle of the wait.
    auto dying = std::make_unique<LevelGameplay::DestroyingHold>(gameplay);
    EXPECT_FALSE(gameplay->IsSettled());
    EXPECT_EQ(FramesOf(gameplay->WaitSettled(), *this,
                       [&](int frame) {
                           // Released in call 3, so calm begins there and the full 6 frames
                           // follow, 9 in all. Time spent before the release does not count.
                           if (frame == 3) dying.reset();
                       }),
              3 + calm);
    EXPECT_EQ(gameplay->DestroyingContents(), 0);

    EXPECT_EQ(FramesOf(gameplay->WaitSettled(), *this,
                       [&](int frame) {
                           // Matching is set in call 4 alone and cleared in call 5. The calm
                           // frames before it are lost, so the wait takes 5 + 6 = 11 frames.
                           gameplay->SetState(State::Matching,
                                              frame == 4);  // a pass in the middle starts the count again
                       }),
              5 + calm);
}

TEST_F(TaskMachine, EveryContentJoiningTheBoardFindsItsGameplayWithoutHoldingIt) {
    // Taken before the goal joins, so an unchanged count afterwards proves that the goal's link to
    // the gameplay is not an owning one. An owning link would let the two keep each other alive.
    const long owners = gameplay.use_count();
    auto goal = std::make_shared<FakeGoal>();
    field->AddContent(goal);
    EXPECT_EQ(goal->gameplay.lock(), gameplay);
    EXPECT_EQ(gameplay.use_count(), owners);
}

}  // namespace
}  // namespace velmora_test
