// The win streak's rules on the ladder 3, 6, 10: wins climb, losses cost lives, checkpoints give
// them back and catch a lost last life; the quit popup's loss; the claims and their refusals; and
// the end of a streak handing over to the schedule.
#include <gtest/gtest.h>

#include "foundation/analytics/EventListsData.h"
#include "foundation/data/ConsumableItem.h"
#include "platform/base/Log.h"
#include "tests/features/live_events/win_streak/WinStreakFixture.h"

namespace velmora_test {

namespace {

using namespace winstreak;
using Quit = ombrix::signals::SignalLevelQuit;

}  // namespace

// Plays wins and losses into the level-result history and reads back what the rules made of them
// in the saved state, in their events and in the coins. A result climbs or costs a life, a reached
// step can be claimed, and a finished streak gives way to a new one once nothing reached is left
// unclaimed. Rules, schedule and tests share one model, so a test can set a position directly
// instead of playing up to it. The rules have to be made before the first result, as they count
// only what they hear.
TEST(WinStreakRules, WinsClimbLossesCostLivesAndCheckpointsCatchTheFall) {
    // From 0, "WLL" climbs to 1 and goes down from three lives to one. A third loss takes the last
    // life and, with no checkpoint below, falls to 0 with three lives again. From 4 the same fall
    // stops at 3. Reaching 6 from 5 with one life refills to three.
    const struct {
        int32_t progress, life;
        const char* results;  // W a win, L a loss
        int32_t endProgress, endLife;
        bool completed;
    } cases[] = {
        {0, 3, "WLL", 1, 1, false}, {0, 3, "WLLL", 0, 3, false}, {4, 2, "LL", 3, 3, false},
        {5, 1, "W", 6, 3, false},   {9, 1, "W", 10, 3, true},    {9, 3, "WWLLL", 10, 3, true},
    };
    for (const auto& c : cases) {
        WinStreakRig rig;
        auto& rules = rig.rules();
        // Losses cost lives only after a first win, so a case that starts above 0 must have this
        // set; those from 0 open with a win that sets it.
        rig.model()->SetIsFirstStreakDone(c.progress > 0);
        rig.model()->SetProgress(c.progress);
        rig.model()->SetLife(c.life);
        int events = 0;
        auto heard = rules.OnLevelFinishSendWinStreakEventAction.connect([&] { ++events; });
        for (const char* r = c.results; *r; ++r) (*r == 'W') ? rig.Win() : rig.Lose();
        EXPECT_EQ(rig.model()->Progress(), c.endProgress) << c.results << " from " << c.progress;
        EXPECT_EQ(rig.model()->Life(), c.endLife) << c.results << " from " << c.progress;
        EXPECT_EQ(rig.model()->IsCompleted(), c.completed) << c.results << " from " << c.progress;
        // Results after the completion do not reach the rules.
        const int reaching = c.completed ? 1 : static_cast<int>(std::string(c.results).size());
        // Both completing cases complete on their first result, which is why one event is expected
        // for "W" and for "WWLLL" alike. A case completing later would need another count.
        EXPECT_EQ(events, reaching) << c.results << " from " << c.progress;
    }
}

// The first win gates the cost of a loss and the showing of the streak, but not the event: two
// losses leave three lives and still give two events.
TEST(WinStreakRules, LossesBeforeTheFirstWinCostNothingButAreReported) {
    WinStreakRig rig;
    int events = 0;
    auto heard = rig.rules().OnLevelFinishSendWinStreakEventAction.connect([&] { ++events; });
    rig.Lose();
    rig.Lose();
    EXPECT_EQ(rig.model()->Life(), 3);
    EXPECT_FALSE(rig.model()->IsFirstStreakDone());
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(rig.rules().CanWinStreakShow());
    rig.Win();
    EXPECT_TRUE(rig.model()->IsFirstStreakDone());
    EXPECT_TRUE(rig.rules().CanWinStreakShow());
}

// Level 7 is one below the opening level, while the clock stands inside the window, so the level
// alone keeps the streak inactive.
TEST(WinStreakRules, BelowTheOpeningLevelNothingCounts) {
    WinStreakRig rig;
    rig.core->SetCurrentLevel(7);
    int events = 0;
    auto heard = rig.rules().OnLevelFinishSendWinStreakEventAction.connect([&] { ++events; });
    rig.Win();
    EXPECT_EQ(rig.model()->Progress(), 0);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(rig.rules().IsWinStreakActive());
}

// Level 3 is below the opening level 8 and gets its loss recorded all the same: the quit rule does
// not depend on the streak being open. A quit after a won level must add nothing, or the level
// would count twice.
TEST(WinStreakRules, TheQuitPopupRecordsALossOnlyForAnUnwonLevelAtAnyLevel) {
    for (const int level : {3, 8}) {
        WinStreakRig rig;
        rig.core->SetCurrentLevel(level);
        // Called for its effect: the rules have to exist to hear the quit signal.
        rig.rules();
        rig.bus->Fire(Quit{true, true});
        EXPECT_TRUE(rig.results->LevelResults().empty()) << level;
        rig.bus->Fire(Quit{true, false});
        ASSERT_EQ(rig.results->LevelResults().size(), 1u) << level;
        EXPECT_EQ(rig.results->LevelResults().back(), live::LevelResult::Lose);
        EXPECT_EQ(rig.results->LevelRanges().size(), 1u);
    }
}

// Seven wins pass the totals 3 and 6 but not 10, so the claim pays 3 + 6 = 9 coins and the last
// step stays unclaimed.
TEST(WinStreakRules, ClaimingAllAtSevenPaysStepsZeroAndOneAndReportsIt) {
    WinStreakRig rig;
    auto& rules = rig.rules();
    for (int i = 0; i < 7; ++i) rig.Win();
    rig.model()->SetIsFinished(true);
    std::string source;
    ombrix::signals::EventListsDataPtr lists;
    auto heard = rules.OnWinStreakEarnVirtualCurrencyAction.connect(
        [&](const std::string& from, const ombrix::data::ConsumableData&, const ombrix::signals::EventListsDataPtr& l) {
            source = from;
            lists = l;
        });
    ASSERT_TRUE(rules.ClaimAllRewards(*rig.schedule().GetAllUnclaimedRewards()));
    EXPECT_EQ(rig.Coins(), 9);
    EXPECT_EQ(source, "win_streak");
    ASSERT_TRUE(lists);
    EXPECT_EQ(*lists->Parameters(),
              (std::vector<std::pair<std::string, std::string>>{{"RewardType", "Free"}, {"WinStreakName", "A"}}));
    // The reported step is the progress, 7, and not the total of the last paid step, which is 6.
    EXPECT_EQ(*lists->LongParameters(), (std::vector<std::pair<std::string, int64_t>>{{"RewardStep", 7}}));
    EXPECT_TRUE(lists->DoubleParameters()->empty());
    // "All available" covers reached steps only, so it holds although the third flag is false. The
    // flags can still be read because the clock is inside the window whose streak has just ended,
    // and no new one starts there.
    EXPECT_EQ(rig.model()->RewardClaimed(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(rig.model()->IsAllAvailableRewardsClaimed());
}

// The start is Sunday noon, in the window's last day, so that moving to Monday 08:00 crosses into
// the next week.
TEST(WinStreakRules, ClaimingTheLastRewardOfAFinishedStreakStartsTheNextWhereAWindowHolds) {
    WinStreakRig rig(Record({{3}, {6}, {10, true}}, {{0, 7, "A"}}), At(2027, 1, 10, 12));
    auto& rules = rig.rules();
    for (int i = 0; i < 3; ++i) rig.Win();
    // A claim while the streak runs only marks the step.
    ASSERT_TRUE(rules.ClaimReward(0, *rig.schedule().GetConsumableRewards(0)));
    EXPECT_EQ(rig.model()->SystemCycleCount(), 1);
    for (int i = 0; i < 3; ++i) rig.Win();
    // This is the exact moment at which the old window ends and the new one opens. The clock moves
    // first, since the countdown's end is reported by hand and does not move it.
    rig.clock->present = At(2027, 1, 11, 8);
    rules.OnWinStreakWhileActiveDurationTimerFinished();
    ASSERT_TRUE(rig.model()->IsFinished()) << "a reward is left: the streak waits for it";
    EXPECT_EQ(rig.model()->SystemCycleCount(), 1);
    // The last open reward: paying it releases the waiting streak, and the schedule starts the
    // next within this same call.
    ASSERT_TRUE(rules.ClaimReward(1, *rig.schedule().GetConsumableRewards(1)));
    EXPECT_EQ(rig.Coins(), 3 + 6);
    EXPECT_EQ(rig.model()->SystemCycleCount(), 2) << "the new week's window holds now";
    EXPECT_EQ(rig.model()->Progress(), 0);
    EXPECT_FALSE(rig.model()->IsFinished());
    // The new streak ends with its own window, a week after the old end at WeekStart plus 7 days.
    EXPECT_EQ(rig.schedule().GetFinishTime(), WeekStart + 14 * Day);
}

// One win is short of the first total, 3, so no reward is left to wait for, and the streak counts
// as fully claimed without a claim.
TEST(WinStreakRules, ACountdownEndBeforeTheFirstStepEndsTheStreakAtOnce) {
    WinStreakRig rig;
    auto& rules = rig.rules();
    rig.Win();
    rules.OnWinStreakWhileActiveDurationTimerFinished();
    EXPECT_TRUE(rig.model()->IsFinished());
    EXPECT_TRUE(rig.model()->IsAllAvailableRewardsClaimed());
    // The clock is still on Wednesday, so the window itself holds; the ended streak is what blocks
    // a second start in it.
    EXPECT_FALSE(rig.schedule().CanWinStreakSystemActive()) << "the same window, its streak ended, ahead of its end";
    rig.Win();
    EXPECT_EQ(rig.model()->Progress(), 1) << "nothing counts after the end";
}

TEST(WinStreakRules, ARefusedClaimMarksNothingAndEndsNothing) {
    WinStreakRig rig;
    auto& rules = rig.rules();
    for (int i = 0; i < 7; ++i) rig.Win();
    // With the streak finished, a claim could also hand over to the next one, so a refusal has to
    // stop that step as well as the marking.
    rig.model()->SetIsFinished(true);
    int earned = 0;
    auto heard = rules.OnWinStreakEarnVirtualCurrencyAction.connect(
        [&](const std::string&, const ombrix::data::ConsumableData&, const ombrix::signals::EventListsDataPtr&) {
            ++earned;
        });
    // A change set that would take the coins below zero does not commit.
    const auto overdraw = SharedInventory({{"VirtualCurrency", -5}});
    platform::LogCapture log;
    EXPECT_FALSE(rules.ClaimReward(0, *overdraw));
    EXPECT_FALSE(rules.ClaimAllRewards(*overdraw));
    // One message from each of the two refused claims.
    EXPECT_EQ(log.countAny("The rewards stay to be claimed."), 2u);
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(rig.model()->RewardClaimed(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(rig.model()->IsAllAvailableRewardsClaimed());
    // Steps 0 and 1 are still open, and the proper claim that follows succeeds: a refusal can be
    // tried again.
    EXPECT_EQ(rig.schedule().GetAllUnclaimedRewardsCount(), 2);
    EXPECT_TRUE(rules.ClaimAllRewards(*rig.schedule().GetAllUnclaimedRewards()));
    EXPECT_EQ(earned, 1);
}

// The copies stay at 0 through three wins and change only on the two sync calls, so a view can go
// on showing the old state until it is ready.
TEST(WinStreakRules, TheViewsCopiesFollowTheStateWhenAsked) {
    WinStreakRig rig;
    auto& temp = rig.rules().GetTempDataModel();
    rig.Win();
    rig.Win();
    rig.Win();
    EXPECT_EQ(temp.TempProgress, 0);
    temp.SyncTempDataModel();
    temp.SyncTempMapData();
    EXPECT_EQ(temp.TempProgress, 3);
    EXPECT_EQ(temp.TempMapProgress, 3);
    // Progress 3 has reached step 0, and nothing has been claimed.
    EXPECT_EQ(temp.TempMapUnclaimedRewardCount, 1);
    temp.ResetAllTempData();
    EXPECT_EQ(temp.TempMapProgress, 0);
    // A reset puts the lives at the full three, not at zero.
    EXPECT_EQ(temp.TempLife, 3);
}

}  // namespace velmora_test
