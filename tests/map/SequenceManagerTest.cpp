// The awaited runner of map steps: the exact course of a run in the log, cancellation between
// steps, freezing and continuing, the kill signal reaching only the current step, the appended
// delay in game time, and a run ended by a failing step or a cancellation error still reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/sequence/SequenceManager.h"
#include "tests/map/SequenceFixture.h"

namespace velmora_test {
namespace {

using namespace ombrix::map::sequence;
using Lines = std::vector<std::string>;

class SequenceManagerTest : public ::testing::Test, public SequenceBed {
protected:
    // Both endings are recorded separately, so a test can tell a completed run (its name in
    // `completed`) from a canceled one (`canceled` goes up) and from a failed one, which raises
    // neither.
    SequenceManagerTest() {
        completedConnection =
            runner.OnSequenceCompleted.connect([this](const std::string& n) { completed.push_back(n); });
        canceledConnection = runner.OnSequenceCanceled.connect([this] { ++canceled; });
    }
    // With steps that do not wait and no appended delay, the run is over when this returns,
    // without a single frame. Each run gets the token of the one `source`, so a cancel there is
    // seen by whichever run is under way.
    platform::Task<> Run(std::vector<std::shared_ptr<FakeStep>> steps, int appendDelayMS = 0,
                         const std::string& name = "Map") {
        auto list = std::make_shared<SequenceElements>(steps.begin(), steps.end());
        return runner.StartSequence(name, list, source.token(), appendDelayMS);
    }

    // The bus and the timers come from the SequenceBed base, so they are built before the runner
    // that takes them and are destroyed after it.
    SequenceManager runner{bus, tasks};
    platform::CancellationTokenSource source;
    Lines completed;
    int canceled = 0;
    platform::Connection completedConnection, canceledConnection;
};

TEST_F(SequenceManagerTest, ThreeStepsRunInOrderWithTheirLinesAndTheRunEndsReset) {
    auto a = Step("A"), b = Step("B"), c = Step("C");
    b->hasAction = false;
    auto run = Run({a, b, c}, 0, "Session");
    ASSERT_TRUE(run.isCompletedSuccessfully());
    // One line opens the run, each step adds one at its start and one at its end, and one closes
    // it: 1 + 3 * 2 + 1 = 8 lines, compared whole and in order.
    EXPECT_EQ(LinesWith("Sequence"), (Lines{"Sequence: Sequence started", "Sequence: Current Sequence Element : A",
                                            "Sequence: A Completed", "Sequence: Current Sequence Element : B",
                                            "Sequence: B Completed", "Sequence: Current Sequence Element : C",
                                            "Sequence: C Completed", "Sequence: Sequence completed!"}));
    EXPECT_EQ(completed, Lines{"Session"});
    EXPECT_EQ(runner.name(), "Session");
    // The runner never asks a step whether it has something to show; B still ran.
    EXPECT_EQ(a->asked + b->asked + c->asked, 0);
    EXPECT_EQ(b->starts(), 1);
    EXPECT_FALSE(runner.IsSequencePlaying());
    EXPECT_FALSE(runner.IsSequenceFrozen());
    EXPECT_EQ(runner.currentSequenceElement(), nullptr);
    // The runner listens for the kill signal only during a run; a subscription left behind here
    // would add up with every further run.
    EXPECT_EQ(bus->subscriptionCount(), 0u);
}

TEST_F(SequenceManagerTest, AnEmptyListCompletesWithoutPlayingAndANullListDoesNothing) {
    bool playingSeen = false;
    auto watch =
        runner.OnSequenceCompleted.connect([&](const std::string&) { playingSeen = runner.IsSequencePlaying(); });
    // An empty list is still a run: it logs, takes the name and raises the completion, but is not
    // playing when the listener looks. A null list is turned away before all of that, so the name
    // below is still "Map" and not "Null".
    ASSERT_TRUE(Run({}).isCompletedSuccessfully());
    EXPECT_EQ(LinesWith("Sequence"), (Lines{"Sequence: Sequence started", "Sequence: Sequence completed!"}));
    EXPECT_EQ(completed, Lines{"Map"});
    EXPECT_FALSE(playingSeen);

    log.clear();
    auto nothing = runner.StartSequence("Null", nullptr, source.token(), 0);
    EXPECT_TRUE(nothing.isCompletedSuccessfully());
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(runner.name(), "Map");
}

TEST_F(SequenceManagerTest, ACancelWhileAStepIsPendingWaitsForItThenEndsBeforeTheNext) {
    auto a = Step("A"), b = Step("B", true), c = Step("C");
    auto run = Run({a, b, c});
    // The token is looked at between steps. The fake step ignores the token it is given, so the
    // run stays on B until B's own task ends, and only then does the cancel keep C from starting.
    // The run's task ends successfully, not as canceled.
    source.cancel();
    ui.Step(3);
    EXPECT_TRUE(b->pending());
    EXPECT_FALSE(run.isCompleted());
    EXPECT_TRUE(runner.IsSequencePlaying());

    b->Finish();
    ASSERT_TRUE(run.isCompletedSuccessfully());
    EXPECT_EQ(c->starts(), 0);
    EXPECT_EQ(log.countAny("Sequence: Sequence canceled!"), 1u);
    EXPECT_EQ(canceled, 1);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(runner.IsSequencePlaying());
    EXPECT_EQ(bus->subscriptionCount(), 0u);
}

TEST_F(SequenceManagerTest, AFreezeHoldsTheNextStepUntilTheFrameAfterContinue) {
    auto a = Step("A", true), b = Step("B", true);
    Lines order;
    auto freeze = runner.OnSequenceFreeze.connect(
        [&] { order.push_back(std::string("freeze, frozen ") + (runner.IsSequenceFrozen() ? "yes" : "no")); });
    auto resume = runner.OnSequenceContinue.connect(
        [&] { order.push_back(std::string("continue, frozen ") + (runner.IsSequenceFrozen() ? "yes" : "no")); });
    auto run = Run({a, b});
    // The freeze comes while A is still running: it does not interrupt A, it holds the run in the
    // gap after A.
    runner.FreezeSequence();
    a->Finish();
    ui.Step(5);
    EXPECT_EQ(b->starts(), 0);
    // The line "Sequence: A Completed" is held back by the freeze as well. A's start line begins
    // with "Sequence: Current", so this prefix does not pick it up.
    EXPECT_EQ(LinesWith("Sequence: A"), Lines{});

    runner.ContinueSequence();
    // Continuing only lifts the freeze; the waiting run notices on its next frame, so nothing
    // starts inside the call.
    EXPECT_EQ(b->starts(), 0);
    ui.Step();
    EXPECT_EQ(b->starts(), 1);
    // Both signals are raised before the flag changes, so a listener that asks IsSequenceFrozen
    // sees the state that is just ending.
    EXPECT_EQ(order, (Lines{"freeze, frozen no", "continue, frozen yes"}));
    EXPECT_EQ(log.countAny("Sequence: Sequence freeze!"), 1u);
    EXPECT_EQ(log.countAny("Sequence: Sequence continue!"), 1u);
    b->Finish();
    EXPECT_TRUE(run.isCompletedSuccessfully());
}

TEST_F(SequenceManagerTest, ACancelDuringTheFreezeAfterAStepEndsTheRunWithItsOwnLine) {
    auto a = Step("A", true), b = Step("B");
    auto run = Run({a, b});
    runner.FreezeSequence();
    a->Finish();
    // This frame passes with the run already waiting in the freeze, so the cancel that follows has
    // to end that wait. Nobody calls ContinueSequence, and the frozen flag is still cleared with
    // the rest of the run's state.
    ui.Step();
    source.cancel();
    ui.Step();
    ASSERT_TRUE(run.isCompletedSuccessfully());
    EXPECT_EQ(log.countAny("Sequence: Sequence canceled during freeze after task!"), 1u);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(b->starts(), 0);
    EXPECT_FALSE(runner.IsSequenceFrozen());
}

TEST_F(SequenceManagerTest, FreezeAndContinueOutsideARunSayAndRaiseNothing) {
    int events = 0;
    auto freeze = runner.OnSequenceFreeze.connect([&] { ++events; });
    auto resume = runner.OnSequenceContinue.connect([&] { ++events; });
    runner.FreezeSequence();
    runner.ContinueSequence();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(runner.IsSequenceFrozen());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SequenceManagerTest, TheKillSignalReachesTheCurrentStepOnceAfterManyRunsAndNothingAfterTheRun) {
    // If each run left its kill subscription behind, the later signal would arrive several times.
    // One kill on A after three earlier runs shows that just one subscription is alive.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Run({Step("Earlier")}).isCompletedSuccessfully());
    auto a = Step("A", true), b = Step("B");
    auto run = Run({a, b});
    Kill();
    EXPECT_EQ(a->kills, 1);
    EXPECT_EQ(b->kills, 0);
    a->Finish();
    ASSERT_TRUE(run.isCompleted());
    Kill();
    EXPECT_EQ(a->kills + b->kills, 1);
}

// A stays the current step until the freeze is lifted, so a step can be killed after its own task
// has ended. B has not started and is spared.
TEST_F(SequenceManagerTest, AKillInTheFreezeAfterAStepReachesTheStepJustFinished) {
    auto a = Step("A", true), b = Step("B");
    auto run = Run({a, b});
    runner.FreezeSequence();
    a->Finish();
    ui.Step();
    Kill();
    EXPECT_EQ(a->kills, 1);
    EXPECT_EQ(b->kills, 0);
    runner.ContinueSequence();
    ui.Step();
    EXPECT_TRUE(run.isCompletedSuccessfully());
}

TEST_F(SequenceManagerTest, TheAppendedDelayPutsGameTimeBeforeEachStep) {
    auto a = Step("A", true), b = Step("B");
    const double start = ui.Now();
    auto run = Run({a, b}, 100);
    // Nine frames of 10 ms make 90 ms, short of the 100 ms delay that stands before the first step
    // too; two more frames pass it. The margins of 1e-6 below absorb the rounding of adding up
    // float frame times.
    Millis(90);
    EXPECT_EQ(a->starts(), 0);
    Millis(20);
    ASSERT_EQ(a->starts(), 1);
    // Due after 100 ms, it starts in the first 10 ms frame at or past that point.
    EXPECT_GE(a->startedAt[0] - start, 0.1 - 1e-6);
    EXPECT_LE(a->startedAt[0] - start, 0.11 + 1e-6);
    // A is kept running for a while, so that a second delay counted from A's start instead of its
    // end would let B begin too early.
    Millis(50);
    a->Finish();
    Millis(90);
    EXPECT_EQ(b->starts(), 0);
    Millis(20);
    ASSERT_EQ(b->starts(), 1);
    EXPECT_GE(b->startedAt[0] - a->finishedAt, 0.1 - 1e-6);
    EXPECT_LE(b->startedAt[0] - a->finishedAt, 0.11 + 1e-6);
    EXPECT_TRUE(run.isCompletedSuccessfully());
}

TEST_F(SequenceManagerTest, AFailingStepEndsTheRunResetAndPassesTheErrorOnLoggedOnce) {
    auto a = Step("A"), b = Step("B"), c = Step("C");
    // The step throws from the start call itself, before it hands back a task. The run must still
    // clear its state and its subscription, and the error then reaches the caller through the
    // faulted task.
    b->throws = true;
    auto run = Run({a, b, c});
    ASSERT_TRUE(run.isFaulted());
    EXPECT_EQ(c->starts(), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "step broke"), 1u);
    EXPECT_FALSE(runner.IsSequencePlaying());
    EXPECT_EQ(runner.currentSequenceElement(), nullptr);
    EXPECT_EQ(bus->subscriptionCount(), 0u);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(canceled, 0);
}

TEST_F(SequenceManagerTest, ACancelDuringTheAppendedDelayEndsTheRunAsACancel) {
    auto a = Step("A"), b = Step("B");
    auto run = Run({a, b}, 100);
    // A starts after roughly 100 ms and ends at once, so B's delay runs until about 200 ms and the
    // cancel at 150 ms falls inside it. The next 100 ms go past the point where B would have been
    // due.
    Millis(150);
    ASSERT_EQ(a->starts(), 1);
    source.cancel();
    Millis(100);
    // The cancellation that breaks off the delay does not reach the caller as an error; the run
    // ends like one canceled between steps.
    ASSERT_TRUE(run.isCompletedSuccessfully());
    EXPECT_EQ(b->starts(), 0);
    EXPECT_EQ(log.countAny("Sequence: Sequence canceled!"), 1u);
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(runner.IsSequencePlaying());
    EXPECT_EQ(bus->subscriptionCount(), 0u);
}

TEST_F(SequenceManagerTest, ARunWhoseRunnerOrTimersGoAwayStopsWhereItStands) {
    {
        auto a = Step("A", true), b = Step("B");
        auto gone = std::make_unique<SequenceManager>(bus, tasks);
        auto list = std::make_shared<SequenceElements>(SequenceElements{a, b});
        auto run = gone->StartSequence("Gone", list, source.token(), 0);
        // The run is suspended on A when its runner goes. Finishing A afterwards must not resume
        // code that would use the destroyed runner, and the kill subscription has to go with it.
        gone.reset();
        log.clear();
        a->Finish();
        EXPECT_EQ(b->starts(), 0);
        EXPECT_TRUE(log.entries().empty());
        EXPECT_EQ(bus->subscriptionCount(), 0u);
    }
    auto timers = std::make_unique<platform::FrameTasks>(ui.loop);
    SequenceManager waiting{bus, *timers};
    auto c = Step("C");
    auto list = std::make_shared<SequenceElements>(SequenceElements{c});
    auto run = waiting.StartSequence("Waiting", list, source.token(), 100);
    // The timers go during the delay before C. Nothing is left to wake the run, so its task stays
    // open for good, and code that awaits it would not continue.
    timers.reset();
    Millis(200);
    EXPECT_EQ(c->starts(), 0);
    EXPECT_FALSE(run.isCompleted());
}

}  // namespace
}  // namespace velmora_test
