// The daily reward's rules over starts of the game: the local day window in two zones on plain
// and daylight-saving days, the streak held or lost by elapsed time, the seven-day cycle, the
// saved file, the level gate with its one early opening, the big-reward lookup and the grant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/analytics/EventListsData.h"
#include "platform/base/Log.h"
#include "tests/features/live_events/daily_reward/DailyRewardFixture.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/TimeZoneScope.h"

namespace velmora_test {
namespace {

namespace dr = ombrix::features::liveevents::dailyreward;
using Earned = ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;

// The kind is UTC, so the result does not depend on the zone in force. The tables below can
// therefore be built before a TimeZoneScope exists.
int64_t UtcSeconds(int year, int month, int day, int hour) {
    return dr::UnixSecondsOf(platform::DateTime(year, month, day, hour, 0, 0, platform::DateTimeKind::Utc));
}

struct DayCase {
    const char* zone;
    int year, month, day;
    // The UTC hours of the day's local midnight and of the next one.
    int64_t midnight, nextMidnight;
    // Length of the local day, equal to nextMidnight minus midnight in hours. Berlin's 29 March
    // runs from 23:00 UTC to 22:00 UTC, which is 23 hours or 82,800 seconds.
    int64_t hours;
};

TEST(DailyRewardDayWindow, ANewModelOpensTodaysLocalWindowAndDatesItsEarlyOpeningAtTheNextMidnight) {
    // Berlin in June is two hours ahead of UTC, so its midnight falls at 22:00 UTC on the day
    // before. 25 October starts two hours ahead and ends one hour ahead, which makes 25 hours.
    const DayCase cases[] = {
        {"Europe/Berlin", 2026, 6, 10, UtcSeconds(2026, 6, 9, 22), UtcSeconds(2026, 6, 10, 22), 24},
        {"Europe/Berlin", 2026, 3, 29, UtcSeconds(2026, 3, 28, 23), UtcSeconds(2026, 3, 29, 22), 23},
        {"Europe/Berlin", 2026, 10, 25, UtcSeconds(2026, 10, 24, 22), UtcSeconds(2026, 10, 25, 23), 25},
        {"America/New_York", 2026, 6, 10, UtcSeconds(2026, 6, 10, 4), UtcSeconds(2026, 6, 11, 4), 24},
        {"America/New_York", 2026, 3, 8, UtcSeconds(2026, 3, 8, 5), UtcSeconds(2026, 3, 9, 4), 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
        // Declared before the rig, so the zone is in force while the rig is built and until after
        // it is destroyed.
        TimeZoneScope zone(c.zone);
        DailyRewardRig rig;
        // Noon lies past the hour where the clocks change. Counting twelve elapsed hours back from
        // noon on 29 March in Berlin gives 22:00 UTC, an hour before the real midnight at 23:00,
        // so a window computed that way fails here.
        rig.clock->SetLocal(c.year, c.month, c.day, 12, 0);
        rig.Start();
        const auto& model = rig.Model();
        EXPECT_EQ(model.DailyRewardEarlyClaimDate(), c.nextMidnight);
        EXPECT_EQ(model.DailyRewardStartDate(), c.midnight);
        EXPECT_EQ(model.DailyRewardEndDate(), c.nextMidnight);
        EXPECT_EQ(model.DailyRewardEndDate() - model.DailyRewardStartDate(), c.hours * 3600);
        EXPECT_TRUE(model.IsDailyRewardReady());
        EXPECT_FALSE(model.IsDailyRewardClaimed());
        EXPECT_EQ(model.DailyRewardLastDateTime(), rig.clock->utcNowTimestamp()) << "a streak of 0 dates itself now";
    }
}

// The day is decided by the local calendar at start, not by elapsed time: thirty seconds after the
// claim is still the same day, while two minutes after it is a new one.
TEST(DailyRewardDayWindow, AClaimAt2359IsClaimableAgainOnlyAfterARestartPastLocalMidnight) {
    for (const char* name : {"Europe/Berlin", "America/New_York"}) {
        SCOPED_TRACE(name);
        TimeZoneScope zone(name);
        struct Restart {
            int day, hour, minute, second;
            bool claimable;
        };
        // The day before the spring change in both zones' years, so the midnight crosses no change.
        for (const Restart r : {Restart{27, 23, 59, 30, false}, Restart{28, 0, 1, 0, true}}) {
            // A rig for each restart, because the claim asserted below needs a day that is still
            // unclaimed.
            DailyRewardRig rig;
            rig.clock->SetLocal(2026, 3, 27, 23, 59);
            rig.Start();
            ASSERT_TRUE(dr::GrantDailyReward(rig.Claim()).committed);
            // The app kept open past midnight: nothing re-evaluates the day.
            rig.clock->SetLocal(2026, 3, 28, 1, 0);
            EXPECT_FALSE(rig.Get<dr::DailyRewardTimeController>()->IsDailyRewardTimeAvailable());
            // In the first case this moves the clock back, from 01:00 on the 28th to 23:59:30 on
            // the 27th, since the check of the app kept open ran ahead.
            rig.clock->SetLocal(2026, 3, r.day, r.hour, r.minute, r.second);
            rig.Start();
            // The controller is fetched again, so the answer comes from the latest start.
            EXPECT_EQ(rig.Get<dr::DailyRewardTimeController>()->IsDailyRewardTimeAvailable(), r.claimable)
                << r.day << " " << r.hour << ":" << r.minute << ":" << r.second;
        }
    }
}

// The limit is two days of elapsed seconds, 2 * 86,400 = 172,800, and reaching it exactly already
// loses the streak.
TEST(DailyRewardStreak, HoldsUnderTwoDaysSinceTheLastClaimAndIsLostFromThereOn) {
    struct Case {
        // Age of the last claim when the game starts. A negative value puts that claim in the
        // future, as when the clock was set back, and the streak is kept.
        int64_t secondsAgo;
        bool lost;
    };
    for (const Case c : {Case{47 * 3600, false}, Case{172'799, false}, Case{-3600, false}, Case{172'800, true},
                         Case{10 * 86400, true}}) {
        SCOPED_TRACE(c.secondsAgo);
        DailyRewardRig rig;
        // The first start gives a model to write to; the second one evaluates the streak from the
        // values written in between.
        rig.Start();
        rig.Model().SetDailyRewardStreak(12);
        rig.Model().SetDailyRewardIndex(5);
        rig.Model().SetDailyRewardLastDateTime(rig.clock->utcNowTimestamp() - c.secondsAgo);
        rig.Start();
        EXPECT_EQ(rig.Model().DailyRewardLoseStreak(), c.lost);
        EXPECT_EQ(rig.Model().DailyRewardStreak(), c.lost ? 0 : 12);
        EXPECT_EQ(rig.Model().DailyRewardIndex(), c.lost ? 0 : 5);
        // A loss saves the old streak here before clearing it: 12 moves to the slider value and
        // the streak becomes 0. Without a loss it stays 0.
        EXPECT_EQ(rig.Model().DailyRewardSliderLastValue(), c.lost ? 12 : 0);
    }
}

// The full streak is handled ahead of the two-day rule, so it goes back to 0 without being counted
// as lost.
TEST(DailyRewardStreak, AStreakOf30StartsAgainWithoutALossAndKeepsTheLossFlagAsItWas) {
    for (const bool lostBefore : {false, true}) {
        DailyRewardRig rig;
        rig.Start();
        rig.Model().SetDailyRewardStreak(30);
        rig.Model().SetDailyRewardIndex(2);
        // Both values are tried, because a start that wrote false would pass unnoticed if the flag
        // had been false already.
        rig.Model().SetDailyRewardLoseStreak(lostBefore);
        // Zero is far more than two days ago, so the elapsed-time rule would report a loss if it
        // were applied to this streak.
        rig.Model().SetDailyRewardLastDateTime(0);
        // Moves the clock on, so the date checked below can only match if this second start wrote
        // it.
        rig.clock->present = rig.clock->present.AddHours(5);
        rig.Start();
        EXPECT_EQ(rig.Model().DailyRewardStreak(), 0);
        EXPECT_EQ(rig.Model().DailyRewardIndex(), 0);
        EXPECT_EQ(rig.Model().DailyRewardLoseStreak(), lostBefore);
        EXPECT_EQ(rig.Model().DailyRewardLastDateTime(), rig.clock->utcNowTimestamp());
    }
}

TEST(DailyRewardStreak, SevenDailyClaimsWalkTheCycleAndWrapAfterTheSeventh) {
    DailyRewardRig rig;
    // The single big level, 30, is out of reach of seven claims, so the coins counted at the end
    // come from the days alone.
    rig.record = DailyRewardRecordText("30");
    std::vector<int> indexes, streaks;
    for (int day = 0; day < 7; ++day) {
        rig.clock->SetLocal(2026, 6, 10 + day, 9, 0);
        // A start is needed for each day, since the window does not move on while the game runs.
        // Claims 24 hours apart stay within the two-day limit.
        rig.Start();
        ASSERT_TRUE(dr::GrantDailyReward(rig.Claim()).committed) << day;
        indexes.push_back(rig.Model().DailyRewardIndex());
        streaks.push_back(rig.Model().DailyRewardStreak());
    }
    // The index names the next day to pay, so it reads 1 after the first claim and wraps from 6 to
    // 0 after the seventh, while the streak goes on to 7.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(streaks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Day n pays 10 * n coins, 280 in all; a skipped or repeated day would change the sum.
    EXPECT_EQ(rig.Coins(), 10 + 20 + 30 + 40 + 50 + 60 + 70);
}

TEST(DailyRewardSavedFile, KeepsItsThirteenKeysInOrderAndComesBackOnTheNextStart) {
    DailyRewardRig rig;
    rig.Start();
    ASSERT_TRUE(dr::GrantDailyReward(rig.Claim()).committed);
    const auto json = ReadModelFileJson(ombrix::data::ModelFile::pathFor(dr::DailyRewardDataProvider::FILE_NAME));
    std::vector<std::string> keys;
    // The expected order is not alphabetical, so this check relies on a reader that keeps the keys
    // as they stand in the file.
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"_dailyRewardLastDateTime", "_dailyRewardStartDate", "_dailyRewardEndDate",
                                        "_dailyRewardEarlyClaimDate", "_isDailyRewardClaimed", "_isDailyRewardReady",
                                        "_isDailyRewardStreakActive", "_dailyRewardStreak", "_dailyRewardIndex",
                                        "_dailyRewardSliderLastValue", "_dailyRewardLoseStreak",
                                        "_dailyRewardEarlyOpen", "_dailyRewardEarlyClaimed"}));
    // Stays false even after a committed claim, when the streak is already 1.
    EXPECT_EQ(json.at("_isDailyRewardStreakActive"), false);
    // The clock has not moved, so the day is the same and the claim must come back from the file.
    rig.Start();
    EXPECT_TRUE(rig.Model().IsDailyRewardClaimed());
    EXPECT_EQ(rig.Model().DailyRewardStreak(), 1);
}

// The opening is dated by the first start: begun on 10 June at 18:00, it falls due on 11 June at
// 00:00 local time, and that exact second already counts.
TEST(DailyRewardGate, APlayerBelowTheLevelGetsOneEarlyOpeningFromTheNextLocalMidnight) {
    TimeZoneScope zone("Europe/Berlin");
    DailyRewardRig rig;
    rig.clock->SetLocal(2026, 6, 10, 18, 0);
    rig.Start();
    auto manager = rig.Get<dr::DailyRewardManager>();
    EXPECT_FALSE(manager->IsLevelValid());
    EXPECT_FALSE(manager->EarlyOpenAction()) << "the first day";
    rig.clock->SetLocal(2026, 6, 11, 0, 0);
    rig.Start();
    manager = rig.Get<dr::DailyRewardManager>();
    // The call changes state as well as answering: afterwards the tutorial counts as shown and the
    // reward as opened and claimed early, with no call to GrantDailyReward.
    EXPECT_TRUE(manager->EarlyOpenAction());
    EXPECT_TRUE(rig.tutorials->HasShownGivenTutorial("DailyReward"));
    EXPECT_TRUE(rig.Model().DailyRewardEarlyOpen());
    EXPECT_TRUE(manager->IsDailyRewardEarlyClaimed());
    EXPECT_FALSE(manager->EarlyOpenAction()) << "once only";
}

TEST(DailyRewardGate, NoEarlyOpeningAtOrPastTheLevelNorWithoutTheTutorial) {
    struct Case {
        int gate, level;
    };
    // Level 10 at gate 10 shows that reaching the gate is enough, and a gate of 0 lets a level 1
    // player through.
    for (const Case c : {Case{10, 10}, Case{10, 25}, Case{0, 1}}) {
        SCOPED_TRACE(std::to_string(c.gate) + " " + std::to_string(c.level));
        DailyRewardRig rig;
        rig.schedule = ScheduleText(c.gate);
        rig.core->SetCurrentLevel(c.level);
        rig.Start();
        // Three days on, the early-opening date has passed, so the refusal below cannot be put
        // down to the date.
        rig.clock->present = rig.clock->present.AddDays(3);
        rig.Start();
        const auto manager = rig.Get<dr::DailyRewardManager>();
        EXPECT_TRUE(manager->IsLevelValid());
        EXPECT_FALSE(manager->EarlyOpenAction());
        EXPECT_FALSE(rig.Model().DailyRewardEarlyOpen());
    }
}

// The lookup uses the streak the next claim will reach, the current one plus 1. At 6 it seeks
// level 7; at 7 it seeks 8 and finds nothing, although 7 is listed.
TEST(DailyRewardBigReward, TheFirstEntryAtTheReachedLevelIsFoundAndAMissKeepsTheLastFound) {
    DailyRewardRig rig;
    rig.record = DailyRewardRecordText("3, 7, 7");
    rig.Start();
    const auto big = rig.Get<dr::DailyRewardBigPackageController>();
    rig.Model().SetDailyRewardStreak(6);
    ASSERT_TRUE(big->CalculateBigPackageData());
    // Addresses are compared, because two entries share level 7 and the first of them must be the
    // one chosen.
    EXPECT_EQ(big->GetAvailableBigDailyRewardData(), &big->GetBigRewardData()[1]);
    rig.Model().SetDailyRewardStreak(7);
    EXPECT_FALSE(big->CalculateBigPackageData());
    // The earlier result survives a miss, so a caller has to go by the returned bool and not by
    // the stored entry.
    EXPECT_EQ(big->GetBigDailyRewardLevel(), 7);
}

// Records the name and number of each earned-currency signal. The handler captures this, so a log
// must stay where it was built; the tests declare it after the rig whose bus it listens to.
struct GrantLog {
    std::vector<std::pair<std::string, int64_t>> signals;
    platform::SignalSubscription subscription;
    explicit GrantLog(platform::SignalBus& bus) {
        subscription = bus.Subscribe<Earned>([this](const Earned& earned) {
            const auto& texts = *earned.EventListsData->Parameters();
            // Checked inside the handler, so a signal from another source fails the test that
            // holds the log.
            EXPECT_EQ(earned.Source, "DailyReward");
            EXPECT_EQ(texts.at(1), (std::pair<std::string, std::string>{"RewardType", "Free"}));
            signals.emplace_back(texts.at(0).second, earned.EventListsData->LongParameters()->at(0).second);
        });
    }
};

TEST(DailyRewardGrant, TheSeventhDayThatReachesABigLevelPaysBothAtOnceAndReportsBoth) {
    DailyRewardRig rig;
    rig.Start();
    rig.Model().SetDailyRewardIndex(6);
    rig.Model().SetDailyRewardStreak(6);
    // A last claim one hour ago keeps the streak of 6 through the next start; an old date would
    // reset it and the index.
    rig.Model().SetDailyRewardLastDateTime(rig.clock->utcNowTimestamp() - 3600);
    rig.Start();
    // Subscribed after the last start, so the log covers the grant alone.
    GrantLog log(*rig.bus);
    int inventoryChanges = 0;
    const auto changed = rig.player->consumableData()->OnChanged().connect(
        [&](ombrix::data::ConsumableData&, const ombrix::data::ConsumableData&) { ++inventoryChanges; });
    const auto grant = dr::GrantDailyReward(rig.Claim());
    EXPECT_TRUE(grant.committed);
    EXPECT_TRUE(grant.bigRewardAvailable);
    EXPECT_EQ(inventoryChanges, 1) << "day and big reward in one change";
    // The 70 coins are the seventh day's pay; the big reward adds the PowerUp and no coins.
    EXPECT_EQ(rig.Coins(), 70);
    EXPECT_EQ((*rig.player->consumableData())["PowerUp"]->amount(), 1);
    // The day's signal comes first and the bonus second, both carrying the number 7.
    EXPECT_EQ(log.signals, (std::vector<std::pair<std::string, int64_t>>{{"DailyReward", 7}, {"DailyRewardBonus", 7}}));
    EXPECT_EQ(rig.Model().DailyRewardIndex(), 0);
    EXPECT_EQ(rig.Model().DailyRewardStreak(), 7);
    EXPECT_TRUE(rig.Model().IsDailyRewardClaimed());
}

// A grant is all or nothing: one unknown item in the second bundle also holds back the valid coins
// of the first.
TEST(DailyRewardGrant, ADayOfTwoBundlesPaysBothAndARefusedGrantLeavesTheDayClaimable) {
    platform::LogCapture capture;
    DailyRewardRig rig;
    // Day 1 pays coins and an item the inventory does not know; the others are as usual.
    auto record = DailyRewardRecordText("30");
    const std::string first =
        R"("ConsumableDataReward": [{"ConsumableItems": [{"_name": "VirtualCurrency", "_amount": 10}]}])";
    // If the fixture's text changes and the search finds nothing, replace throws
    // std::out_of_range, so the test cannot run on an unaltered record.
    record.replace(record.find(first), first.size(),
                   R"("ConsumableDataReward": [{"ConsumableItems": [{"_name": "VirtualCurrency", "_amount": 10}]},
                      {"ConsumableItems": [{"_name": "Unknown", "_amount": 2}]}])");
    rig.record = record;
    rig.Start();
    GrantLog log(*rig.bus);
    const auto refused = dr::GrantDailyReward(rig.Claim());
    EXPECT_FALSE(refused.committed);
    EXPECT_EQ(rig.Coins(), 0) << "nothing of the day is paid";
    EXPECT_FALSE(rig.Model().IsDailyRewardClaimed());
    EXPECT_EQ(rig.Model().DailyRewardStreak(), 0);
    EXPECT_TRUE(log.signals.empty());
    EXPECT_EQ(capture.count(platform::LogLevel::Error, "DailyRewardClaimButtonListener (ClaimTreasureRewards)"), 1u);

    // The item is added to the live inventory with no restart, so the second claim succeeds on the
    // very day that was refused.
    rig.player->consumableData()->ConsumableItems.push_back(
        std::make_shared<ombrix::data::ConsumableItem>("Unknown", 0, ombrix::data::ConsumableItem::NoCap));
    const auto paid = dr::GrantDailyReward(rig.Claim());
    EXPECT_TRUE(paid.committed);
    EXPECT_EQ(rig.Coins(), 10);
    EXPECT_EQ((*rig.player->consumableData())["Unknown"]->amount(), 2);
    // Two bundles still make one signal, since the day is reported once, and the refused attempt
    // left none behind.
    EXPECT_EQ(log.signals, (std::vector<std::pair<std::string, int64_t>>{{"DailyReward", 1}}));
}

TEST(DailyRewardRecord, ARecordTheFeatureCannotRunIsRefusedAndTheOneInUseStays) {
    platform::LogCapture capture;
    DailyRewardRig rig;
    // Six day entries cannot fill the seven-day cycle, so the handler ends up with no record at
    // all.
    rig.record = DailyRewardRecordText("7", 6);
    rig.Start();
    EXPECT_FALSE(rig.Get<dr::DailyRewardConsumableDataHandler>()->GetDailyRewardData());
    EXPECT_EQ(capture.count(platform::LogLevel::Error, "6 day entries, fewer than 7"), 1u);

    rig.record = DailyRewardRecordText();
    rig.remote->strings["DailyReward"] = DailyRewardRecordText("1, 2, 3, 4, 5", 7, 5);
    rig.Start();
    // The fetch finishes after the start, when the local record is already in use. The fetched one
    // has its seven days but five big levels against a limit of 4, so version 1 remains.
    rig.remote->finish(true);
    EXPECT_EQ(rig.Get<dr::DailyRewardInitializer>()->CurrentData()->Version(), 1);
    EXPECT_EQ(capture.count(platform::LogLevel::Error, "5 big entries, more than the track's 4"), 1u);
}

}  // namespace
}  // namespace velmora_test
