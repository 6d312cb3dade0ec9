// The seven-level challenge's saved run and rules: the day window and its last half hour at the
// first start, what a stored run becomes at start-up, the simulated field, the state machine of a
// run, the stage parameter of the level events and the answers of a model without a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/challenges/challenge/C7L1DTimers.h"
#include "platform/base/Log.h"
#include "tests/features/challenges/challenge/ChallengeRig.h"
#include "tests/support/ModelFileText.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using State = ch::C7L1DState;

// The window boundary falls at 08:00 UTC, and both edges are pinned to the second. At 07:59:59 the
// window still ends at 08:00 that day, while at 08:00:00 the end is already 08:00 on the 7th. The
// last half hour includes its first instant: at 07:29:59 there are 30:01 left and the state is
// Start, at 07:30:00 exactly 30:00 are left and it is PreStart.
TEST(ChallengeRulesTest, FirstStartSetsUpTheWindowAndItsLastHalfHour) {
    struct Case {
        platform::DateTime now;
        platform::DateTime windowEnd;
        State state;
    };
    const Case cases[] = {
        {ChallengeUtc(2027, 1, 6, 7, 59, 59), ChallengeUtc(2027, 1, 6, 8), State::PreStart},
        {ChallengeUtc(2027, 1, 6, 8, 0, 0), ChallengeUtc(2027, 1, 7, 8), State::Start},
        {ChallengeUtc(2027, 1, 6, 7, 29, 59), ChallengeUtc(2027, 1, 6, 8), State::Start},
        {ChallengeUtc(2027, 1, 6, 7, 30, 0), ChallengeUtc(2027, 1, 6, 8), State::PreStart},
    };
    for (const auto& c : cases) {
        // Building the rig is the whole start-up, so the expectations read a model that has
        // already been activated; a new rig per case keeps the cases apart.
        ChallengeRig rig(c.now);
        EXPECT_EQ(rig.model->CurrentChallengeFinishUtcUnixSeconds(), ChallengeUnix(c.windowEnd));
        EXPECT_EQ(rig.model->CurrentState(), c.state) << ChallengeUnix(c.now);
        EXPECT_TRUE(rig.model->CanStartPopupOpenAutomatically());
        // The popup's reset time equals the window's end, which ties one automatic offer to one
        // window, even when the first start falls into the last half hour.
        EXPECT_EQ(rig.model->StartPopupOpenResetTimeUtcUnixSeconds(), ChallengeUnix(c.windowEnd));
    }
}

TEST(ChallengeRulesTest, StoredRunsAtStartUp) {
    // 09:00 on the 6th is an hour past the boundary, so the current window ends at 08:00 on the
    // 7th and a stored end of 08:00 on the 6th is already over.
    const auto now = ChallengeUtc(2027, 1, 6, 9);
    // A loss is kept until it has been shown, however old.
    ChallengeRig lost(now, [](ch::C7L1DDataModel& model) {
        // The window of this loss ended four days before `now`. Opening a new run here would take
        // the fall away from the player before any screen had played it.
        model.SetCurrentState(State::Lose);
        model.SetCurrentChallengeFinishUtcUnixSeconds(ChallengeUnix(ChallengeUtc(2027, 1, 2, 8)));
    });
    EXPECT_EQ(lost.model->CurrentState(), State::Lose);

    // A joined run whose window ended but whose own 24 hours have not goes on.
    ChallengeRig playing(now, [](ch::C7L1DDataModel& model) {
        model.SetCurrentState(State::Playing);
        model.SetCurrentStage(3);
        model.SetCurrentChallengeFinishUtcUnixSeconds(ChallengeUnix(ChallengeUtc(2027, 1, 6, 8)));
        // Two deadlines compete here: the window ended an hour ago, the player's own ends at
        // 20:00, eleven hours ahead. For a joined run the player's own deadline decides.
        model.SetCurrentUserFinishUtcUnixSeconds(ChallengeUnix(ChallengeUtc(2027, 1, 6, 20)));
    });
    EXPECT_EQ(playing.model->CurrentState(), State::Playing);
    EXPECT_EQ(playing.model->CurrentStage(), 3);

    // A wait that is over gives a new run; in the same window the start popup is not armed again.
    const int64_t windowEnd = ChallengeUnix(ChallengeUtc(2027, 1, 7, 8));
    // The wait ended at 08:50, ten minutes before `now`, while the window still runs until the
    // next morning. The stored reset time equals that window's end, which marks the offer of this
    // window as already used.
    ChallengeRig waited(now, [windowEnd](ch::C7L1DDataModel& model) {
        model.SetCurrentState(State::Waiting);
        model.SetCurrentStage(2);
        model.SetCurrentChallengeFinishUtcUnixSeconds(windowEnd);
        model.SetStartPopupOpenResetTimeUtcUnixSeconds(windowEnd);
        model.SetCurrentUserWaitingFinishUtcUnixSeconds(ChallengeUnix(ChallengeUtc(2027, 1, 6, 8, 50)));
    });
    EXPECT_EQ(waited.model->CurrentState(), State::Start);
    // The new run begins at stage 0, so the stored stage 2 must not leak into it, while the
    // window's end stays as it was stored.
    EXPECT_EQ(waited.model->CurrentStage(), 0);
    EXPECT_EQ(waited.model->CurrentChallengeFinishUtcUnixSeconds(), windowEnd);
    EXPECT_FALSE(waited.model->CanStartPopupOpenAutomatically());
}

TEST(ChallengeRulesTest, ARunFinishedAfterItsWindowStaysFinishedUntilTheNextDaysWindow) {
    // Joined at 07:00 on the 5th (window to 08:00 on the 5th), the seventh win at 06:00 on the 6th.
    ChallengeRig rig(ChallengeUtc(2027, 1, 5, 7));
    // Stage 0 means a join without a win. Joining at 07:00 lets the player's own 24 hours run to
    // 07:00 on the 6th, so the win 23 hours later still counts although the window closed long
    // before.
    rig.PlayTo(0);
    rig.Advance(23 * 3600);
    rig.PlayTo(0);
    // The stage is set straight to 6 so that one more call is the seventh win.
    rig.model->SetCurrentStage(6);
    rig.controller->TryIncreaseCurrentStage();
    ASSERT_EQ(rig.model->CurrentState(), State::Finish);
    // The finished run gets a window end 26 hours after the win, at 08:00 on the 7th. That end
    // decides below how long the result is kept.
    EXPECT_EQ(rig.model->CurrentChallengeFinishUtcUnixSeconds(), ChallengeUnix(ChallengeUtc(2027, 1, 7, 8)));
    // A start-up a day later, before that 08:00, keeps it.
    rig.Advance(25 * 3600);
    // Advance only moves the clock value, so the activation has to be called again for the new
    // time to matter. It is 07:00 on the 7th now, one hour short of the end.
    rig.activation->ControlForActivation();
    EXPECT_EQ(rig.model->CurrentState(), State::Finish);
    // This hour brings the clock to exactly 08:00 on the 7th; the boundary instant already belongs
    // to the new window, so the run starts over.
    rig.Advance(3600);
    rig.activation->ControlForActivation();
    EXPECT_EQ(rig.model->CurrentState(), State::Start);
}

TEST(ChallengeRulesTest, TheFieldFallsThroughFixedRangesAndOneSeedDrawsOneField) {
    // The ranges do not touch each other, which is why every draw must fall strictly from stage to
    // stage. They hold for a field of 250 here as for the rig's 100, so only the first count
    // depends on the field's size.
    const std::pair<int, int> ranges[] = {{81, 90}, {61, 75}, {46, 60}, {31, 45}, {21, 30}, {14, 20}, {6, 13}};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        ch::C7L1DRandom random(seed);
        const ch::C7L1DRemainingPlayerCountHelper field(250, random);
        const auto& counts = field.GetRemainingPlayerCounts();
        // Eight counts are the full field followed by one for each of the seven stages, so stage i
        // is checked against ranges[i - 1]. The size is asserted because the loop below indexes up
        // to 7.
        ASSERT_EQ(counts.size(), 8u);
        EXPECT_EQ(counts[0], 250);
        for (size_t i = 1; i < 8; ++i) {
            EXPECT_GE(counts[i], ranges[i - 1].first);
            EXPECT_LE(counts[i], ranges[i - 1].second);
            EXPECT_LT(counts[i], counts[i - 1]);
        }
        // A second generator from the same seed is needed because the first has already been drawn
        // from and would go on with other numbers.
        ch::C7L1DRandom again(seed);
        EXPECT_EQ(ch::C7L1DRemainingPlayerCountHelper(250, again).GetRemainingPlayerCounts(), counts);
    }
}

TEST(ChallengeRulesTest, TheSeventhWinFinishesInOneCallAndThePotIsSharedByTheWinners) {
    ChallengeRig rig(ChallengeUtc(2027, 1, 6, 9));
    // Fixed counts replace the drawn ones so that the share can be computed by hand. The last
    // entry, 7 winners, divides the pot, and the join in PlayTo has to leave this list alone for
    // the sum below to hold.
    rig.model->SetCurrentChallengeStageRemainingUserCounts(
        std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{100, 85, 70, 50, 40, 25, 15, 7}));
    rig.PlayTo(6);
    ASSERT_EQ(rig.model->CurrentState(), State::Playing);
    // Joining has raised changes of its own; from here only the seventh win is counted.
    rig.stateChanges = 0;
    rig.controller->TryIncreaseCurrentStage();
    EXPECT_EQ(rig.model->CurrentStage(), 7);
    EXPECT_EQ(rig.model->CurrentState(), State::Finish);
    // The stage moves from 6 to 7 and the state from Playing to Finish in the same call, yet
    // listeners hear a single change, because the stage alone raises none.
    EXPECT_EQ(rig.stateChanges, 1);
    // 10000 / 7 is 1428.57, and the fraction is dropped, not rounded up.
    EXPECT_EQ(rig.controller->GetWinningReward(), 1428);
    const auto reward = rig.controller->GetConsumableReward();
    ASSERT_EQ(reward->ConsumableItems.size(), 1u);
    EXPECT_EQ(reward->ConsumableItems[0]->name(), "VirtualCurrency");
    EXPECT_EQ(reward->ConsumableItems[0]->amount(), 1428);
    // A win outside a run changes nothing.
    rig.controller->TryIncreaseCurrentStage();
    EXPECT_EQ(rig.model->CurrentStage(), 7);
    EXPECT_EQ(rig.stateChanges, 1);
}

TEST(ChallengeRulesTest, OffersAndTheMapButtonFollowTheLevelAndTheState) {
    // Level 9 is one below the record's start level and level 10 is exactly on it, so the limit is
    // inclusive.
    ChallengeRig below(ChallengeUtc(2027, 1, 6, 9), 9);
    EXPECT_FALSE(below.controller->CanJoin());
    EXPECT_FALSE(below.controller->CanMapButtonShow());
    ChallengeRig rig(ChallengeUtc(2027, 1, 6, 9), 10);
    EXPECT_TRUE(rig.controller->CanJoin());
    EXPECT_TRUE(rig.controller->CanMapButtonShow());
    rig.controller->PreStartChallenge();
    EXPECT_FALSE(rig.controller->CanMapButtonShow());
    // A finished run gives two different answers: the ordinary question says no, the one for after
    // a win says yes. Callers must ask the one that fits their moment.
    rig.model->SetCurrentState(State::Finish);
    EXPECT_FALSE(rig.controller->CanMapButtonShow());
    EXPECT_TRUE(rig.controller->CanMapButtonShowAfterWin());
    // The next level's start lets it go.
    ch::C7L1DGamePlayStateController game(rig.model, rig.controller);
    game.MapButtonShowControl();
    EXPECT_FALSE(rig.controller->CanMapButtonShowAfterWin());
}

TEST(ChallengeRulesTest, OnlyALossStartsTheWaitAndAnAbandonedLevelLosesOnce) {
    ChallengeRig rig(ChallengeUtc(2027, 1, 6, 9));
    rig.PlayTo(2);
    // A wait asked for during a running game is ignored; without this guard the player would lose
    // the run without a loss being shown.
    rig.controller->WaitingChallenge();
    EXPECT_EQ(rig.model->CurrentState(), State::Playing);
    {
        ch::C7L1DGamePlayStateController game(rig.model, rig.controller);
        // The play flag marks a level in progress. Dispose turns it into a loss only while it is
        // set.
        game.SetCurrentGameplayStatePlay(true);
        game.Dispose();
        EXPECT_EQ(rig.model->CurrentState(), State::Lose);
        // The state is put back by hand so that a second loss would be visible; the second Dispose
        // finds nothing left to lose.
        rig.model->SetCurrentState(State::Playing);
        game.Dispose();
        EXPECT_EQ(rig.model->CurrentState(), State::Playing);
    }
    rig.controller->LoseChallenge();
    rig.controller->WaitingChallenge();
    EXPECT_EQ(rig.model->CurrentState(), State::Waiting);
    // The wait lasts 30 minutes from the clock's present, here 09:00 to 09:30.
    EXPECT_EQ(rig.model->CurrentUserWaitingFinishUtcUnixSeconds(), ChallengeUnix(ChallengeUtc(2027, 1, 6, 9, 30)));
    rig.controller->WaitingChallenge();
    EXPECT_EQ(rig.model->CurrentState(), State::Waiting);
}

TEST(ChallengeRulesTest, TheStageParameterOfTheLevelEvents) {
    ChallengeRig rig(ChallengeUtc(2027, 1, 6, 9));
    // The controller takes start, win and lose in this order; the helper fixes start to false and
    // turns the result into a std::pair, which can be compared and printed as a whole.
    const auto pair = [&rig](bool win, bool lose) {
        const auto made = rig.controller->GetC7L1DEventsLongParametersPair(false, win, lose);
        return std::pair<bool, int64_t>(made.CanEventParameterSend, made.ParameterValue);
    };
    rig.PlayTo(3);
    EXPECT_EQ(pair(true, false), (std::pair<bool, int64_t>{true, 3}));
    // While the run is being played the answer may be asked for any number of times and stays the
    // same.
    EXPECT_EQ(pair(true, false), (std::pair<bool, int64_t>{true, 3}));
    EXPECT_EQ(pair(false, false), (std::pair<bool, int64_t>{true, 3}));
    const auto start = rig.controller->GetC7L1DEventsLongParameters(true, false, false);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->first, "Challenge7Level1D_Stage");
    // After the finish the last win is still reported with its stage, but just once; the next
    // question gets the pair of false and -1, so later wins outside the run carry no stage.
    rig.model->SetCurrentState(State::Finish);
    EXPECT_EQ(pair(true, false), (std::pair<bool, int64_t>{true, 3}));
    EXPECT_EQ(pair(true, false), (std::pair<bool, int64_t>{false, -1}));
    // In the Lose state a loss has no parameter yet. It becomes available once in Waiting, so the
    // question here must not use up that one answer.
    rig.model->SetCurrentState(State::Lose);
    EXPECT_EQ(pair(false, true), (std::pair<bool, int64_t>{false, -1}));
    rig.model->SetCurrentState(State::Waiting);
    EXPECT_EQ(pair(false, true), (std::pair<bool, int64_t>{true, 3}));
    EXPECT_EQ(pair(false, true), (std::pair<bool, int64_t>{false, -1}));
    // The optional form follows the same rule: once the loss has been reported it holds no value
    // at all, not a pair with -1.
    EXPECT_FALSE(rig.controller->GetC7L1DEventsLongParameters(false, false, true).has_value());
}

TEST(ChallengeRulesTest, AResetModelAnswersZeroWithALine) {
    ChallengeRig rig(ChallengeUtc(2027, 1, 6, 9));
    // The offer is armed before the reset so that the two expectations below can show that it
    // survives.
    rig.model->SetCanStartPopupOpenAutomatically(true);
    const int64_t armedFor = rig.model->StartPopupOpenResetTimeUtcUnixSeconds();
    int changes = 0;
    const auto counting =
        rig.model->OnChanged().connect([&changes](ch::C7L1DDataModel&, const ch::C7L1DDataModel&) { ++changes; });
    rig.model->Reset();
    // One Reset calls the listener thirteen times, so whatever is connected to OnChanged must cope
    // with repeated calls while the reset is still under way.
    EXPECT_EQ(changes, 13);
    EXPECT_TRUE(rig.model->CanStartPopupOpenAutomatically());
    EXPECT_EQ(rig.model->StartPopupOpenResetTimeUtcUnixSeconds(), armedFor);
    platform::LogCapture log;
    // With no counts left, stage 0 has no entry and there is no winner to divide the pot by; both
    // answers are 0 and leave one warning each instead of failing.
    EXPECT_EQ(rig.controller->GetRemainingUserCount(0), 0);
    EXPECT_EQ(rig.controller->GetWinningReward(), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "GetRemainingUserCount"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "GetWinningReward"), 1u);
}

TEST(ChallengeRulesTest, TheRunIsSavedUnderItsKeyOnlyOnceSomethingChanged) {
    // The provider below is given no path, so the temporary folder has to stand before it is
    // created.
    TempDataFolder folder;
    const auto file = folder.path() / "PD" / "c7l1ddm.json";
    {
        ch::C7L1DDataProvider provider;
        EXPECT_EQ(provider.Model->CurrentState(), State::None);
        EXPECT_TRUE(provider.Model->CurrentChallengeStageRemainingUserCounts()->empty());
        // Creating a provider and reading its defaults must leave the disk untouched; the file
        // appears after the setters.
        EXPECT_FALSE(std::filesystem::exists(file));
        provider.Model->SetCurrentState(State::Waiting);
        provider.Model->SetCurrentChallengeStageRemainingUserCounts(
            std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{100, 90}));
    }
    const auto saved = ReadModelFileJson(file);
    // The state is stored as its number, and Waiting is 4. Reordering the enumerators would change
    // the meaning of runs that players have already saved.
    EXPECT_EQ(saved["_currentState"], 4);
    EXPECT_EQ(saved["_currentChallengeStageRemainingUserCounts"], platform::Json::parse("[100, 90]"));
    // A file whose list is not a list reads as no run, not as a crash.
    auto damaged = saved;
    // A null takes the list's place. The other fields are still read, so the state stays Waiting,
    // and the list must come back as an object that can be used, never as a null pointer.
    damaged["_currentChallengeStageRemainingUserCounts"] = nullptr;
    WriteModelFileJson(file, damaged);
    ch::C7L1DDataProvider reloaded;
    EXPECT_EQ(reloaded.Model->CurrentState(), State::Waiting);
    ASSERT_NE(reloaded.Model->CurrentChallengeStageRemainingUserCounts(), nullptr);
}

TEST(ChallengeRulesTest, AFailedClockRaisesNoChangeAndTheTimerDoesNotRestartWithoutEnd) {
    ChallengeRig rig(ChallengeUtc(2027, 1, 6, 9));
    rig.model->SetCurrentState(State::Start);
    // This date makes the reading of the time fail with a logged exception, which stands for a
    // broken clock. The run was in Start before, so nothing but the clock keeps the calls below
    // from succeeding.
    rig.clock->present = ChallengeUtc(2080, 1, 1, 0);
    rig.stateChanges = 0;
    platform::LogCapture log;
    rig.controller->StartChallenge();
    EXPECT_EQ(rig.stateChanges, 0);
    EXPECT_FALSE(rig.controller->IsActivated());
    EXPECT_FALSE(rig.controller->CanJoin());
    // Three calls on the controller leave one error line between them, so the log is not flooded
    // by screens that keep asking.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "_dateTimeNowProvider.UtcNow Exception"), 1u);
    // A timer whose deadline has passed finishes once and stops there.
    UiScene ui;
    auto& object = ui.scene.createGameObject("Timer");
    // Were the timer to restart itself after finishing, each of the three frames would bring
    // another change or another error line; both counts have to stay as they were.
    object.addComponent<ch::C7L1DWhileActiveDurationTimer>().Construct(rig.controller);
    ui.Step(3);
    EXPECT_EQ(rig.stateChanges, 0);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "_dateTimeNowProvider.UtcNow Exception"), 1u);
}

TEST(ChallengeRulesTest, TheTimerMovesRunsIntoTheLastHalfHourAndOutOfTheirDeadlines) {
    // Start at 07:29:58: two ticks later the window's last half hour begins.
    ChallengeRig rig(ChallengeUtc(2027, 1, 6, 7, 29, 58));
    ASSERT_EQ(rig.model->CurrentState(), State::Start);
    UiScene ui;
    auto& object = ui.scene.createGameObject("Timer");
    auto& timer = object.addComponent<ch::C7L1DWhileActiveDurationTimer>();
    timer.Construct(rig.controller);
    std::vector<std::string> texts;
    const auto heard = rig.controller->OnC7L1DWhileActiveDurationChangedAction.connect(
        [&texts](const std::string& text) { texts.push_back(text); });
    // The scene's frames and the challenge's clock are separate. Each pass plays 60 frames and
    // then moves the clock by one second, so it reads 07:30:00 after two passes and the other
    // three leave room for the timer to notice.
    for (int second = 0; second < 5; ++second) {
        ui.Step(60);
        rig.Advance(1);
    }
    EXPECT_EQ(rig.model->CurrentState(), State::PreStart);
    ASSERT_FALSE(texts.empty());
    // The first text is the time left before any advance: 08:00:00 minus 07:29:58 is 30 minutes
    // and 2 seconds.
    EXPECT_EQ(texts.front(), "00:30:02");

    // A joined run whose 24 hours pass starts a new run, without a loss.
    ChallengeRig played(ChallengeUtc(2027, 1, 6, 9));
    played.PlayTo(2);
    // One second past the player's own 24 hours, at 09:00:01 on the 7th, so the deadline has
    // passed before the timer first runs.
    played.Advance(24 * 3600 + 1);
    UiScene other;
    auto& running = other.scene.createGameObject("Timer");
    running.addComponent<ch::C7L1DWhileActiveDurationTimer>().Construct(played.controller);
    other.Step(2);
    EXPECT_EQ(played.model->CurrentState(), State::Start);
    EXPECT_EQ(played.model->CurrentStage(), 0);
}

}  // namespace
}  // namespace velmora_test
