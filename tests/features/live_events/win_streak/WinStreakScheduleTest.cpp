// The win streak's schedule: which streak runs when, the saved state it sets up, the ladder's
// length from one streak to the next, the ladder's queries, and the records it refuses.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "tests/features/live_events/win_streak/WinStreakFixture.h"
#include "tests/support/ModelFileText.h"

namespace velmora_test {

namespace {

using namespace winstreak;

// Each rung gives the running total of wins that reaches it, so the steps themselves are 3, 3, 4,
// 5 and 6 wins long. The two marked rungs are the places where a ladder may end: final step index
// 0 stops at 10, index 1 at 21.
const std::vector<Rung> LongLadder{{3}, {6}, {10, true}, {15}, {21, true}};

// Collects the running totals in ladder order, so one comparison checks both the ladder's length
// and its content.
std::vector<int32_t> Totals(const live::WinStreakDataController& schedule) {
    std::vector<int32_t> totals;
    for (const auto& step : schedule.GetWinStreakStepDataList()) totals.push_back(step.TotalStreakCount);
    return totals;
}

}  // namespace

TEST(WinStreakSchedule, AFirstRunInsideTheWeeksWindowStartsStreakOneAndSavesIt) {
    WinStreakRig rig;
    ASSERT_FALSE(std::filesystem::exists(rig.StateFile()));
    // These defaults are read before the first call to schedule(), which sets the streak up;
    // reading the model alone must leave no file behind.
    EXPECT_EQ(rig.model()->Life(), 3);
    EXPECT_EQ(rig.model()->Key(), "null");
    EXPECT_FALSE(std::filesystem::exists(rig.StateFile())) << "nothing is written before a change";

    auto& schedule = rig.schedule();
    ASSERT_TRUE(schedule.CanWinStreakSystemActive());
    // The fixture's window covers days 0 to 7, so the streak ends a full week after the Monday
    // opening.
    EXPECT_EQ(schedule.GetFinishTime(), WeekStart + 7 * Day);
    EXPECT_EQ(schedule.GetWinStreakEventName(), "A");
    EXPECT_EQ(rig.model()->SystemCycleCount(), 1);
    EXPECT_EQ(rig.model()->DefaultAllDayListListFinishUnixSeconds(), WeekStart + 7 * Day);

    // The file is read back rather than the model, so the checks below fail if the set-up stays in
    // memory only.
    const auto saved = ReadModelFileJson(rig.StateFile());
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.at("_key"), "Default");
    EXPECT_EQ(saved.at("_finalStepIndex"), 0);
    EXPECT_EQ(saved.at("_systemCycleCount"), 1);
    EXPECT_EQ(saved.at("_life"), 3);
    EXPECT_EQ(saved.at("_defaultEventName"), "A");
    // One claim flag for each step of the three-step ladder, none of them claimed yet.
    EXPECT_EQ(saved.at("_rewardClaimed"), platform::Json::parse("[false, false, false]"));
    EXPECT_EQ(saved.at("_winStreakActiveDaysList").size(), 1u);
}

TEST(WinStreakSchedule, NothingRunsBeforeMondaysOpeningForACustomRecordOrOnABadClock) {
    {
        // 06:00 on the Monday is two hours before the window opens, so no key is set and the model
        // keeps its "null".
        WinStreakRig rig(Record({{3}, {6}, {10, true}}, {{0, 7, "A"}}), At(2027, 1, 4, 6));
        EXPECT_FALSE(rig.schedule().CanWinStreakSystemActive()) << "the week starts at 08:00 that Monday";
        EXPECT_EQ(rig.model()->Key(), "null");
    }
    {
        auto custom = Record({{3}, {6}, {10, true}}, {{0, 7, "A"}});
        // The window and the clock would start a streak here; the custom flag alone keeps it from
        // running. It has to be set before the rig takes the record.
        custom->WinStreakData.IsItCustomWinStreak = true;
        WinStreakRig rig(custom);
        EXPECT_FALSE(rig.schedule().CanWinStreakSystemActive());
    }
    // One clock for each end of the accepted range: the last hour of 2009 and the second day of
    // 2077.
    for (const auto clock : {At(2009, 12, 31, 23), At(2077, 1, 2, 0)}) {
        // The capture starts before the rig is built, so a message logged during construction is
        // counted as well. Each message must appear exactly once.
        platform::LogCapture log;
        WinStreakRig rig(Record({{3}, {6}, {10, true}}, {{0, 7, "A"}}), clock);
        EXPECT_FALSE(rig.schedule().CanWinStreakSystemActive());
        EXPECT_EQ(log.count(platform::LogLevel::Error, "_dateTimeNowProvider.UtcNow Exception ---> "), 1u);
        EXPECT_EQ(log.countAny("_dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception"), 1u);
        EXPECT_EQ(rig.model()->Key(), "null");
    }
}

TEST(WinStreakSchedule, AnEndedStreakWithARewardLeftStaysUpUnderTheFirstWindow) {
    // Friday 12:00 lies in B, which opens on Friday at 08:00, four days after the week's start. A
    // closed on Thursday at 08:00.
    WinStreakRig rig(Record({{3}, {6}, {10, true}}, {{0, 3, "A"}, {4, 7, "B"}}), At(2027, 1, 8, 12));
    ASSERT_EQ(rig.schedule().GetWinStreakEventName(), "B");
    // A progress of 10 reaches all three steps. With the first one claimed, two rewards are left,
    // and these keep the ended streak on show.
    rig.model()->SetProgress(10);
    rig.model()->SetIsCompleted(true);
    rig.model()->SetRewardClaimed(0, true);
    rig.Restart();
    auto& schedule = rig.schedule();
    ASSERT_TRUE(schedule.CanWinStreakSystemActive());
    EXPECT_EQ(schedule.GetWinStreakEventName(), "A");
    // This end already lies in the past, since the clock stands on Friday: the streak is up for
    // claiming, not for playing.
    EXPECT_EQ(schedule.GetFinishTime(), WeekStart + 3 * Day);
    EXPECT_EQ(rig.model()->SystemCycleCount(), 1) << "kept for claiming, not set up again";
    EXPECT_EQ(schedule.GetAllUnclaimedRewardsCount(), 2);
}

TEST(WinStreakSchedule, AClaimedStreakGivesWayOnlyWhereAWindowHoldsAndNotMidWindowBeforeItsEnd) {
    WinStreakRig rig(Record(LongLadder, {{0, 3, "A"}, {4, 7, "B"}}), At(2027, 1, 5, 9));
    auto& schedule = rig.schedule();
    ASSERT_EQ(schedule.GetWinStreakEventName(), "A");
    // Completed and fully claimed together mean that nothing holds the old streak open, so only
    // the window rule decides whether a new one starts.
    rig.model()->SetIsCompleted(true);
    rig.model()->SetIsAllAvailableRewardsClaimed(true);
    schedule.InitSystemAfterFinishedOrCompleted();
    EXPECT_FALSE(schedule.CanWinStreakSystemActive()) << "inside A before its end, outside B";

    // One minute before A closes on Thursday at 08:00.
    rig.clock->present = At(2027, 1, 7, 7, 59);
    schedule.InitSystemAfterFinishedOrCompleted();
    EXPECT_FALSE(schedule.CanWinStreakSystemActive()) << "still inside A before its end";

    // A's closing instant holds now and is not strictly inside it.
    rig.clock->present = At(2027, 1, 7, 8);
    schedule.InitSystemAfterFinishedOrCompleted();
    ASSERT_TRUE(schedule.CanWinStreakSystemActive());
    EXPECT_EQ(schedule.GetWinStreakEventName(), "A");
    EXPECT_EQ(rig.model()->SystemCycleCount(), 2);
    // The index goes from 0 to 1, which moves the ladder's end from the first marked rung, 10, to
    // the second, 21.
    EXPECT_EQ(rig.model()->FinalStepIndex(), 1) << "a completed streak lengthens the next ladder";
    EXPECT_EQ(Totals(schedule), (std::vector<int32_t>{3, 6, 10, 15, 21}));
    // The claim flags are rebuilt to the new length: three before, five now.
    EXPECT_EQ(rig.model()->RewardClaimed().size(), 5u);
    EXPECT_FALSE(rig.model()->IsCompleted());
}

TEST(WinStreakSchedule, TheLadderEndsAtTheMarkedStepOfTheFinalStepIndex) {
    // Index 0 ends at the first mark and index 1 at the second. Indexes 2 and 7 have no mark of
    // their own and get the whole ladder, while the model still stores the index as it was
    // counted.
    const struct {
        int32_t finalStepIndex;
        std::vector<int32_t> totals;
    } cases[] = {{0, {3, 6, 10}}, {1, {3, 6, 10, 15, 21}}, {2, {3, 6, 10, 15, 21}}, {7, {3, 6, 10, 15, 21}}};
    for (const auto& c : cases) {
        WinStreakRig rig(Record(LongLadder, {{0, 7, "A"}}));
        rig.schedule();
        rig.model()->SetIsFinished(true);
        rig.model()->SetIsCompleted(true);
        rig.model()->SetIsAllAvailableRewardsClaimed(true);
        // Setting up after a completed streak adds one to the index, so the case seeds one less:
        // -1 becomes 0, and 6 becomes 7.
        rig.model()->SetFinalStepIndex(c.finalStepIndex - 1);
        // A completed streak after the old end: the new week's window sets the next one up.
        rig.clock->present = At(2027, 1, 11, 9);
        rig.schedule().InitSystemAfterFinishedOrCompleted();
        ASSERT_TRUE(rig.schedule().CanWinStreakSystemActive());
        EXPECT_EQ(rig.model()->FinalStepIndex(), c.finalStepIndex);
        EXPECT_EQ(Totals(rig.schedule()), c.totals) << "final step index " << c.finalStepIndex;
    }
}

TEST(WinStreakSchedule, AStreakEndedByTimeShortensTheNextLadderButNotBelowTheFirstMark) {
    // A streak that finished without being completed lowers the index by one. From 1 it drops to
    // 0, and from 0 it stays there, so the ladder keeps at least its first marked end.
    for (const int32_t before : {1, 0}) {
        WinStreakRig rig(Record(LongLadder, {{0, 7, "A"}}));
        rig.schedule();
        rig.model()->SetFinalStepIndex(before);
        rig.model()->SetIsFinished(true);
        rig.model()->SetIsAllAvailableRewardsClaimed(true);
        // Monday 09:00 of the next week is an hour after the old window closed, so the new week's
        // window holds.
        rig.clock->present = At(2027, 1, 11, 9);
        rig.schedule().InitSystemAfterFinishedOrCompleted();
        ASSERT_TRUE(rig.schedule().CanWinStreakSystemActive());
        EXPECT_EQ(rig.model()->FinalStepIndex(), 0) << "from " << before;
        EXPECT_EQ(Totals(rig.schedule()), (std::vector<int32_t>{3, 6, 10}));
    }
}

TEST(WinStreakSchedule, LadderQueries) {
    WinStreakRig rig;
    const auto& schedule = rig.schedule();
    // A total that is exactly reached opens the next segment: progress 3 gives 3 to 6, one step
    // reached and 6 as the next total. From the last total on there is no next segment, so its end
    // is -1 and the next total is the progress itself, 12 for 12.
    const struct {
        int32_t progress;
        std::pair<int32_t, int32_t> segment;
        int32_t previous, reached, next;
    } cases[] = {{0, {0, 3}, 0, 0, 3},   {2, {0, 3}, 0, 0, 3},      {3, {3, 6}, 3, 1, 6},
                 {7, {6, 10}, 6, 2, 10}, {10, {10, -1}, 10, 3, 10}, {12, {10, -1}, 10, 3, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(schedule.GetNearestStartEndFinishProgress(c.progress), c.segment) << c.progress;
        EXPECT_EQ(schedule.GetPreviousTotalStreakCount(c.progress), c.previous) << c.progress;
        EXPECT_EQ(schedule.GetPreviousClaimStepIndex(c.progress), c.reached) << c.progress;
        EXPECT_EQ(schedule.GetNextTotalStreakCount(c.progress), c.next) << c.progress;
    }
    EXPECT_TRUE(schedule.IsProgressClaimStep(6));
    EXPECT_FALSE(schedule.IsProgressClaimStep(7));
    // The last step pays its final-step reward.
    EXPECT_EQ(schedule.GetConsumableRewards(1)->operator[]("VirtualCurrency")->amount(), 6);
    EXPECT_EQ(schedule.GetConsumableRewards(2)->operator[]("VirtualCurrency")->amount(), 100);
    // Progress 7 reaches the steps of 3 and 6. The first is claimed, so index 1 is the only one
    // left, with its 6 coins; the step of 10 is not counted.
    rig.model()->SetProgress(7);
    rig.model()->SetRewardClaimed(0, true);
    EXPECT_EQ(schedule.GetSmallestUnclaimedIndex(7), 1);
    EXPECT_EQ(schedule.GetAllUnclaimedRewardsCount(), 1);
    EXPECT_EQ(schedule.GetAllUnclaimedRewards()->operator[]("VirtualCurrency")->amount(), 6);
}

TEST(WinStreakSchedule, ARemoteLadderOfAnotherLengthResizesTheClaimsAndKeepsTheirFlags) {
    WinStreakRig rig(Record(LongLadder, {{0, 7, "A"}}));
    rig.schedule();
    rig.model()->SetFinalStepIndex(1);
    rig.model()->SetIsCompleted(true);
    rig.model()->SetIsAllAvailableRewardsClaimed(true);
    // The next set-up reads index 0 and raises it to 1 for the completed streak, which gives the
    // five steps asserted below.
    rig.model()->SetFinalStepIndex(0);
    rig.clock->present = At(2027, 1, 11, 9);
    rig.schedule().InitSystemAfterFinishedOrCompleted();
    ASSERT_EQ(rig.model()->RewardClaimed().size(), 5u);
    rig.model()->SetProgress(7);
    rig.model()->SetRewardClaimed(0, true);
    rig.model()->SetRewardClaimed(1, true);

    // A newer remote record drops the two last steps while the streak runs; the next run of the
    // schedule rebuilds the ladder from it.
    rig.record = Record({{3}, {6}, {10, true}}, {{0, 7, "A"}});
    // The restart makes the rig take up the replaced record while the saved progress and claims
    // stay.
    rig.Restart();
    rig.schedule();
    ASSERT_TRUE(rig.schedule().CanWinStreakSystemActive());
    // The first two flags survive the cut from five to three. Both reached steps were claimed, so
    // no reward is left to count.
    EXPECT_EQ(rig.model()->RewardClaimed(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(rig.schedule().GetAllUnclaimedRewardsCount(), 0);

    rig.record = Record(LongLadder, {{0, 7, "A"}});
    rig.Restart();
    rig.schedule();
    // Growing the list again appends unclaimed entries and leaves the existing flags in their
    // places.
    EXPECT_EQ(rig.model()->RewardClaimed(), (std::vector<bool>{true, true, false, false, false}));
}

TEST(WinStreakSchedule, ARecordTheStreakCannotRunIsRefusedAndNothingRuns) {
    const struct {
        const char* why;
        std::shared_ptr<live::WinStreak> record;
    } cases[] = {
        {"no window", Record({{3}, {6, true}}, {})},
        {"no step", Record({}, {{0, 7, "A"}})},
        {"a step of no wins",
         [] {
             auto r = Record({{3}, {6, true}}, {{0, 7, "A"}});
             // A sound record with a single field changed, so that field can be the only reason
             // for the refusal.
             r->WinStreakData.WinStreakStepDataList[1].StepStreakCount = 0;
             return r;
         }()},
        {"a total that is not the sum",
         [] {
             auto r = Record({{3}, {6, true}}, {{0, 7, "A"}});
             // Steps of 3 and 3 add up to 6, so a stored total of 7 contradicts them.
             r->WinStreakData.WinStreakStepDataList[1].TotalStreakCount = 7;
             return r;
         }()},
    };
    for (const auto& c : cases) {
        // Problem() names the fault on the record itself; the schedule then has to act on it by
        // logging one error and running nothing.
        EXPECT_FALSE(c.record->WinStreakData.Problem().empty()) << c.why;
        platform::LogCapture log;
        WinStreakRig rig(c.record);
        EXPECT_FALSE(rig.schedule().CanWinStreakSystemActive()) << c.why;
        EXPECT_EQ(log.count(platform::LogLevel::Error, "no streak runs"), 1u) << c.why;
    }
    // The counterpart: a valid ladder reports no problem, so the check does not simply refuse
    // everything.
    EXPECT_TRUE(Record(LongLadder, {{0, 7, "A"}})->WinStreakData.Problem().empty());
}

}  // namespace velmora_test
