// The turn loop: the automatic shuffle of a board without moves, the verdicts after a move and
// the restart after a bought play-on. The tests stand in for gravity and matching by setting
// the stable flags themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "match3/model/field/WaitProcessor.h"
#include "match3/model/gameplay/LevelTasks.h"
#include "match3/model/ports/IBoardShuffle.h"
#include "match3/model/ports/IShuffled.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/SlotLayerBase.h"
#include "platform/base/Log.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using State = LevelGameplay::State;
using Strings = std::vector<std::string>;

// A chip whose stability follows one flag. It is always centred and never simulating, so moving is
// the only way a test can make it look unsettled.
class CalmChip : public FakeChip, public IShuffled, public IChipMotion {
public:
    void StartSimulation(float) override {}
    void StopSimulation() override {}
    bool IsStable() override { return !moving; }
    bool IsStableByVelocity() override { return !moving; }
    bool IsCentered() override { return true; }
    bool IsSimulating() override { return false; }
    void FixTime(bool) override {}
    bool moving = false;
};

// Stands in for the board's shuffle. It counts the requests and keeps the completion callback
// instead of running it, so a test decides when the shuffle ends. With succeed off it fills in the
// reason, returns false and stores no callback.
class FakeShuffle : public LevelContent, public IBoardShuffle {
public:
    bool TryShuffle(LevelGameplay&, std::function<void()> onComplete, std::string& reason, bool) override {
        ++calls;
        if (!succeed) {
            reason = "'chips' is null or empty.";
            return false;
        }
        completion = std::move(onComplete);
        return true;
    }
    std::type_index GetContentBaseType() const override { return typeid(FakeShuffle); }
    int calls = 0;
    bool succeed = true;
    std::function<void()> completion;
};

// A one-cell board with the turn loop already running. The signals and the shuffle are made by
// their member initialisers, so they exist when the constructor body hands them over.
struct TurnLoop : ::testing::Test, GameplayBoard {
    TurnLoop() {
        // The signals, the chip and the shuffle are all in place before the gameplay is
        // initialised and started, so the loop can find them from its first frame.
        space->context()->SetArgument<PlayOnSignals>(signals);
        chip = Place<CalmChip>(MakeSlot(0, 0));
        field->AddContent(shuffle);
        gameplay->InitializeAsActive();
        gameplay->Start();
        gameplay->SetState(State::GravityStable, true);
        // Drops whatever starting the level logged, so that each test compares the log from empty.
        log.clear();
    }
    // A move: the board leaves its stable state, the move limit spends one move, and the
    // cascade takes `cascadeFrames` frames to settle.
    void Move(int cascadeFrames, const std::function<void()>& duringCascade = nullptr) {
        gameplay->SetState(State::GravityStable, false);
        gameplay->OnNextTurn();
        Frames(cascadeFrames);
        // Runs after the move is spent and while the board is still unstable, which is when a real
        // match would complete a goal.
        if (duringCascade) duringCascade();
        // One more unstable frame lets the loop run after the callback's changes before the board
        // settles.
        Frame();
        gameplay->SetState(State::GravityStable, true);
        Frames(10);
    }

    std::shared_ptr<PlayOnSignals> signals = std::make_shared<PlayOnSignals>();
    std::shared_ptr<CalmChip> chip;
    std::shared_ptr<FakeShuffle> shuffle = std::make_shared<FakeShuffle>();
    platform::LogCapture capture;
};

TEST_F(TurnLoop, WithMovesLeftTheLoopWaitsForTheNextMove) {
    Frames(10);
    EXPECT_TRUE(Has(State::WaitTurn));
    EXPECT_FALSE(Has(State::LazyMatching));
    EXPECT_EQ(shuffle->calls, 0);
    // The processor held by the gameplay and the one found through the field's context must be the
    // same object.
    EXPECT_EQ(gameplay->waitProcessor, field->fieldContext->GetArgument<WaitProcessor>());
}

TEST_F(TurnLoop, ABoardWithoutMovesShufflesOnceItHasBeenCalmForHalfASecond) {
    gameplay->potentialTurns = false;
    chip->moving = true;
    // The gravity flag is already stable here; the moving chip alone holds the shuffle back.
    // Frames last 0.02 s, so this is 0.4 s of waiting.
    Frames(20);
    EXPECT_EQ(shuffle->calls, 0);
    EXPECT_TRUE(Has(State::LazyMatching));
    chip->moving = false;
    Frames(20);  // 0.4 s of calm
    EXPECT_EQ(shuffle->calls, 0);
    // Ten more frames bring the calm to 0.6 s, past the half second the loop asks for.
    Frames(10);
    EXPECT_EQ(shuffle->calls, 1);
    EXPECT_EQ(capture.count(platform::LogLevel::Info, "We can shuffle now."), 1u);
    EXPECT_EQ(capture.count(platform::LogLevel::Info, "shouldShuffle after: true"), 1u);
    ASSERT_TRUE(shuffle->completion);
    // Switched off by hand so that the check after the callback proves the completion turns
    // matching back on.
    gameplay->SetState(State::MatchingAllowed, false);
    shuffle->completion();
    EXPECT_TRUE(Has(State::MatchingAllowed));
    Frames(2);
    EXPECT_TRUE(Has(State::WaitTurn));
    EXPECT_FALSE(Has(State::LazyMatching));
}

TEST_F(TurnLoop, NoShuffleWhenTheBoardStirsWithinTheWindowOrOnlyALayerTakesClicks) {
    gameplay->potentialTurns = false;
    Frames(10);
    // Only 0.2 s of calm have passed. A single unsettled frame calls the shuffle off, and the 1.2
    // s of calm that follow do not bring it back: the loop has gone on to wait for a turn.
    chip->moving = true;  // within the window
    Frame();
    chip->moving = false;
    Frames(60);
    EXPECT_EQ(shuffle->calls, 0);
    EXPECT_EQ(capture.count(platform::LogLevel::Info, "shouldShuffle before: false"), 1u);
    EXPECT_TRUE(Has(State::WaitTurn));

    // This layer covers the whole board, so it is the presence of an interaction layer that rules
    // the shuffle out, not which cells it holds. The move afterwards sends the loop round again to
    // judge this.
    field->interactionLayer = std::make_shared<AllSlotsLayer>();
    Move(2);
    Frames(60);
    EXPECT_EQ(shuffle->calls, 0);
    EXPECT_TRUE(Has(State::WaitTurn));
}

TEST_F(TurnLoop, AFailedShuffleWithMovesLeftEndsTheLevelAsHavingNoMoves) {
    shuffle->succeed = false;
    // This becomes the level's fail reason. The text returned by the shuffle itself goes only to
    // the OnShuffleFailed listeners, prefixed with its source.
    gameplay->shuffleFailReason = "NoShuffle";
    std::vector<std::string> failures;
    // The signal is static and not tied to this board, and the listener writes into failures by
    // reference, so failures is declared first and outlives the connection.
    auto listen = WaitProcessor::OnShuffleFailed.connect(
        [&](const std::string& source, const std::string& reason) { failures.push_back(source + ": " + reason); });
    gameplay->potentialTurns = false;
    // No move limit was added, so moves remain. In these 0.8 s the refused shuffle is asked for
    // once and not tried again.
    Frames(40);
    EXPECT_EQ(shuffle->calls, 1);
    EXPECT_EQ(failures, (Strings{"AutoShuffle: 'chips' is null or empty."}));
    EXPECT_EQ(
        capture.count(platform::LogLevel::Exception, "EXCEPTION! Level is fail but user still has remaining moves."),
        1u);
    EXPECT_EQ(gameplay->failReason, "NoShuffle");
    EXPECT_EQ(log, (Strings{"no moves", "end"}));
}

TEST_F(TurnLoop, RunningOutOfMovesQueuesTheFailOnceTheCascadeSettles) {
    AddMoveLimit(1);
    AddGoal();
    Frames(10);
    // The steps of Move are written out here because the log has to be read between spending the
    // last move and settling.
    gameplay->SetState(State::GravityStable, false);
    gameplay->OnNextTurn();
    Frames(10);
    EXPECT_TRUE(log.empty());  // the last move's matches still fall
    gameplay->SetState(State::GravityStable, true);
    Frames(10);
    EXPECT_EQ(log, (Strings{"failed", "end"}));
    EXPECT_FALSE(Has(State::WaitTurn));
}

TEST_F(TurnLoop, ALastMoveThatReachesTheGoalsIsWon) {
    AddMoveLimit(1);
    const auto goal = AddGoal();
    Frames(10);
    Move(10, [&] { goal->SetComplete(true); });
    Frames(10);
    // With the goal reached during the cascade the loop reports no failure, but it does not
    // announce the win either; that waits for the complete task.
    EXPECT_TRUE(log.empty());
    gameplay->NextTask<LevelCompleteTask>();  // the level flow's goal step
    Frames(3);
    EXPECT_EQ(log, (Strings{"complete", "end"}));
}

TEST_F(TurnLoop, APlayOnSignalStartsTheLoopAgain) {
    const auto limit = AddMoveLimit(1);
    AddGoal();
    Frames(10);
    Move(2);
    ASSERT_EQ(log, (Strings{"failed", "end"}));
    gameplay->SetState(State::LevelFailed, false);  // the play-on controller's part
    // The failed state is cleared and the moves are granted before the signal is raised, because
    // the restarted loop judges the board by them.
    limit->movesLeft = 5;
    signals->onPlayOnSuccessWithRewarded.raise(SignalPlayOnSuccessWithRewarded{5});
    Frames(10);
    EXPECT_TRUE(Has(State::WaitTurn));
    // The next move spends this last one and the level fails again. The log was not cleared, so
    // the first failure's two entries are still in front.
    limit->movesLeft = 1;
    Move(2);
    EXPECT_EQ(log, (Strings{"failed", "end", "failed", "end"}));
}

TEST_F(TurnLoop, HintsFollowStabilityAndAStaleRequestShowsNothing) {
    Frames(2);
    EXPECT_EQ(gameplay->hintsShown, 1);  // the board was stable from the start
    gameplay->SetState(State::GravityStable, false);
    EXPECT_EQ(gameplay->hintsHidden, 1);
    // Both flags are set in one call, so the board turns stable while a swap is already running
    // and the hint request has to wait.
    gameplay->SetState(State::Swapping | State::GravityStable, true);
    Frames(2);
    EXPECT_EQ(gameplay->hintsShown, 1);  // waits while a swap runs
    // Stability goes before the swap ends, so when the swap does end there is no stable board left
    // to hint on.
    gameplay->SetState(State::GravityStable, false);
    gameplay->SetState(State::Swapping, false);
    Frames(2);
    EXPECT_EQ(gameplay->hintsShown, 1);  // that request went stale
    gameplay->SetState(State::GravityStable, true);
    Frame();
    EXPECT_EQ(gameplay->hintsShown, 2);

    // With no delay, hints are off: the board turns stable again and the shown count stays at 2.
    // Of the three losses of stability in this test, two hid a hint.
    gameplay->hintDelay = 0.0f;
    gameplay->SetState(State::GravityStable, false);
    gameplay->SetState(State::GravityStable, true);
    Frames(2);
    EXPECT_EQ(gameplay->hintsHidden, 2);
    EXPECT_EQ(gameplay->hintsShown, 2);
}

}  // namespace
}  // namespace velmora_test
