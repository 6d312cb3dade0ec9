// The board's verdict tasks, outside tasks around them, and the reaction task with its registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "match3/model/gameplay/LevelTasks.h"
#include "match3/model/hits/Reactions.h"
#include "match3/model/ports/ILevelScriptOrdered.h"
#include "platform/base/Log.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using State = LevelGameplay::State;
using Strings = std::vector<std::string>;

// The base GameplayBoard is built before this body runs, so the gameplay can be started here.
// Clearing the log afterwards leaves each test with just the entries its own tasks cause.
struct Verdicts : ::testing::Test, GameplayBoard {
    Verdicts() {
        gameplay->Start();
        log.clear();
    }
};

// Once the level is won, both losing tasks run without a log entry or a flag. The three frames
// give the two queued tasks time to run, so the silence is not mere waiting.
TEST_F(Verdicts, AFailAfterAWinDoesNothing) {
    gameplay->NextTask<LevelCompleteTask>();
    Frame();
    gameplay->NextTask<LevelFailedTask>();
    gameplay->NextTask<NoPossibleMovesTask>();
    Frames(3);
    EXPECT_EQ(log, (Strings{"complete", "end"}));
    EXPECT_TRUE(Has(State::LevelComplete));
    EXPECT_FALSE(Has(State::LevelFailed));
}

// The rule is not symmetric: a win still acts on a failed level and both flags stay set. Repeating
// a verdict already given adds nothing, so four tasks leave two pairs of entries.
TEST_F(Verdicts, AWinAfterAFailStillActs) {
    gameplay->NextTask<LevelFailedTask>();
    Frame();
    gameplay->NextTask<LevelFailedTask>();
    Frame();
    gameplay->NextTask<LevelCompleteTask>();
    Frame();
    gameplay->NextTask<LevelCompleteTask>();
    Frame();
    EXPECT_EQ(log, (Strings{"failed", "end", "complete", "end"}));
    EXPECT_TRUE(Has(State::LevelFailed | State::LevelComplete));
}

// NextTask puts a task at the head of the queue, so the win queued last runs first, and the fail
// behind it then finds the level won and does nothing.
TEST_F(Verdicts, TheMostRecentVerdictQueuedAtTheHeadRunsFirst) {
    gameplay->NextTask<LevelFailedTask>();
    gameplay->NextTask<LevelCompleteTask>();
    Frames(2);
    EXPECT_EQ(log, (Strings{"complete", "end"}));
}

// Running out of moves sets LevelFailed and leaves the NoPossibleMoves flag unset. A later
// deadlock or fail therefore meets a failed level and stays silent.
TEST_F(Verdicts, NoPossibleMovesEndsTheLevelThroughTheFailedFlag) {
    // Supplies the two values the log line prints: order 12 as "#12" and the ID "L12" in brackets.
    struct Script : ILevelScriptOrdered {
        std::string ID() const override { return "L12"; }
        int32_t order() const override { return 12; }
    };
    // Stored under the interface type, not under the local struct's type.
    field->fieldContext->SetArgument<ILevelScriptOrdered>(std::make_shared<Script>());
    platform::LogCapture capture;
    gameplay->failReason = "Stuck";
    gameplay->NextTask<NoPossibleMovesTask>();
    Frame();
    gameplay->NextTask<NoPossibleMovesTask>();
    gameplay->NextTask<LevelFailedTask>();
    Frames(2);
    EXPECT_EQ(log, (Strings{"no moves", "end"}));
    EXPECT_TRUE(Has(State::LevelFailed));
    EXPECT_FALSE(Has(State::NoPossibleMoves));
    EXPECT_EQ(capture.count(platform::LogLevel::Info,
                            "Level #12 (L12) is in deadlock because of no possible moves with reason: Stuck"),
              1u);
}

TEST_F(Verdicts, AnOutsideTaskDisposedEarlyLetsTheVerdictThrough) {
    const auto running = gameplay->NewExternalTask();
    const auto queued = gameplay->NewExternalTask();
    Frame();
    // The task made second is disposed first, before the one ahead of it. Neither may hold up the
    // queue, or the win forced below would not come through within the four frames.
    queued->Dispose();
    running->Dispose();
    gameplay->ForceWinLevel();
    Frames(4);
    EXPECT_EQ(log, (Strings{"complete", "end"}));
}

TEST_F(Verdicts, WaitAccessOnAStartedTaskEndsWithoutAFrame) {
    const auto task = gameplay->NewExternalTask();
    Frame();
    ASSERT_EQ(task->state, ExternalTask::State::Started);
    auto access = task->WaitAccess();
    // False on the first step means that the wait is already over: a started task has nothing left
    // to wait for.
    EXPECT_FALSE(access.MoveNext());
    task->Dispose();
}

// A reaction whose routine notes each run, reports `result` and takes one frame.
class NotingReaction : public Reaction {
public:
    // Inside the initialisers the names mean the parameters, so the move takes from the argument.
    // `sink` is kept as a reference and has to outlive the reaction.
    NotingReaction(std::string name, int32_t priority, Type type, Strings& sink)
        : name(std::move(name)), priority(priority), type(type), sink(sink) {}
    int32_t GetPriority() const override { return priority; }
    Type GetReactionType() const override { return type; }
    platform::Routine React() override { return Run(this); }
    // The coroutine holds a plain pointer to the reaction, so the reaction must live as long as
    // its routine runs.
    static platform::Routine Run(NotingReaction* self) {
        self->sink.push_back(self->name + " begins");
        // The result is read when the routine gets here, so a test can change `result` between two
        // runs.
        auto report = Reactor::Yield(self->result);
        co_yield report;
        self->sink.push_back(self->name + " ends");
    }

    std::string name;
    int32_t priority;
    Type type;
    Strings& sink;
    Reactor::Result result = Reactor::Result::CompleteToContinue;
};

struct ReactionRuns : Verdicts {
    // Hands the fixture's own log to the reaction, so entries of several reactions end up in one
    // sequence and show their order.
    std::shared_ptr<NotingReaction> Add(const std::string& name, int32_t priority, Reaction::Type type) {
        auto reaction = std::make_shared<NotingReaction>(name, priority, type, log);
        field->AddContent(reaction);
        return reaction;
    }
    // Initialised after the Verdicts base, so `field` already exists at this point.
    std::shared_ptr<Reactions> reactions = Reactions::Get(field);
};

// "early" matches through one of its two type flags and "gravity" not at all. The lower number
// runs first, so 2 comes before 5 although it was added later.
TEST_F(ReactionRuns, FillAddsMatchingReactionsOnceInPriorityOrder) {
    Add("late", 5, Reaction::Type::Move);
    Add("gravity", 1, Reaction::Type::Gravity);
    Add("early", 2, Reaction::Type::Move | Reaction::Type::Match);
    reactions->Fill(Reaction::Type::Move);
    // Filling again must not add the same reactions a second time: two reactors, not four.
    reactions->Fill(Reaction::Type::Move);
    ASSERT_EQ(reactions->reactors.size(), 2u);
    EXPECT_EQ(Reactions::Get(field), reactions);
    gameplay->NewTask<ReactionTask>();
    Frames(4);
    EXPECT_EQ(log, (Strings{"early begins", "early ends", "late begins", "late ends"}));
    // A reactor whose reaction reports CompleteToContinue leaves the list, so nothing is left to
    // run.
    EXPECT_TRUE(reactions->reactors.empty());
}

TEST_F(ReactionRuns, GravityHandsTheBoardBackAndRepeatRestartsTheReactor) {
    const auto first = Add("first", 1, Reaction::Type::Gravity);
    Add("second", 2, Reaction::Type::Gravity);
    // With this result the first reaction ends the task before "second" gets its turn, and its own
    // reactor stays listed, which is why two remain.
    first->result = Reactor::Result::GravityToRepeate;
    reactions->Fill(Reaction::Type::Gravity);
    gameplay->NewTask<ReactionTask>();
    Frames(3);
    EXPECT_EQ(log, (Strings{"first begins", "first ends"}));
    ASSERT_EQ(reactions->reactors.size(), 2u);

    // The kept reactor starts its routine from the beginning, so "first begins" is logged again.
    // This time it reports completion and is removed, yet the board is still handed back before
    // "second" runs.
    first->result = Reactor::Result::CompleteToGravity;
    gameplay->NewTask<ReactionTask>();
    Frames(3);
    EXPECT_EQ(log, (Strings{"first begins", "first ends", "first begins", "first ends"}));
    ASSERT_EQ(reactions->reactors.size(), 1u);
    EXPECT_EQ(reactions->reactors.front()->reaction()->GetPriority(), 2);
}

}  // namespace
}  // namespace velmora_test
