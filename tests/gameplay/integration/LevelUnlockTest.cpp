// The weekly level unlock: the schedule against the game clock with and without network time,
// the stored unlocked level and its block repair, the record settled from remote, and the
// coming-soon countdown that closes, replaces or asks for a connection.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/NetworkTimeManager.h"
#include "foundation/time/NtpClient.h"
#include "gameplay/integration/unlock/LevelUnlockConfig.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "gameplay/integration/unlock/NewLevelsTimer.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/content/TextAsset.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;
using integration::LevelUnlockConfigInitializer;
using integration::LevelUnlockManager;
using platform::DateTime;
using platform::DateTimeKind;

// The fixed clock reading for the whole file. Schedules are written as day offsets from it, which
// keeps the expected week counts independent of the real date.
const DateTime UnlockTestNow(2026, 6, 10, 12, 0, 0, DateTimeKind::Utc);

// Negative offsets lie in the past and fractions are allowed: -20 gives "2026-05-21 12:00:00" and
// -6.9 gives "2026-06-03 14:24:00".
std::string UnlockDate(double daysFromNow) {
    const DateTime start = UnlockTestNow.AddDays(daysFromNow);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", start.year(), start.month(), start.day(), start.hour(),
                       start.minute(), start.second());
}

std::string UnlockRecord(int version, double startDaysFromNow, int initial, int perWeek, int maximum,
                         bool disabled = false) {
    // Doubled braces come out as single ones in the JSON, and the indices tie each field to its
    // argument. Note the argument order when calling: initial count, levels per week, then
    // maximum.
    return fmt::format(R"({{"version":{0},"initialDateTime":"{1}","initialLevelCount":{2},"levelsPerWeek":{3},)"
                       R"("maximumLevelCount":{4},"disableNewLevelUnlock":{5}}})",
                       version, UnlockDate(startDaysFromNow), initial, perWeek, maximum, disabled ? "true" : "false");
}

// Member order matters here. `timers`, `routines` and `client` are built on the loop inside
// `popups`, and `clock` on `client`, so each must be declared after what it uses. Destruction then
// runs in the reverse order.
struct UnlockFixture : ::testing::Test {
    TempDataFolder folder;
    std::map<std::string, std::string> shipped;
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        // A path with no entry in `shipped` yields null, as for a resource that does not exist.
        const auto found = shipped.find(path);
        return found == shipped.end() ? nullptr : std::make_shared<platform::TextAsset>(found->second);
    }}};
    PopupStack popups;
    platform::FrameTasks timers{popups.ui.loop};
    platform::RoutineScheduler routines{popups.ui.loop};
    ombrix::utilities::common::NtpClient client{popups.ui.loop, routines, [] { return 7ull; }};
    ombrix::utilities::common::NetworkTimeManager clock{client};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<ombrix::data::CoreDataModel> progress = std::make_shared<ombrix::data::CoreDataModel>();
    // Holds the load tasks until the test ends, since Manager returns without waiting on them
    // itself.
    std::vector<platform::Task<>> started;

    // Network time is on by default, so a test about the offline case has to switch it off itself.
    UnlockFixture() {
        clock.SetMockUtcNow(UnlockTestNow);
        clock.SetSceneIsUsingNetworkTime(true);
    }
    // Stores the record as the shipped one, runs its load and builds a manager on the current
    // `progress`. Creating the manager already applies the schedule, so the clock, the network
    // switch and Fresh must be set up before this call.
    std::shared_ptr<LevelUnlockManager> Manager(const std::string& record) {
        shipped["levelUnlockConfig"] = record;
        auto initializer = std::make_shared<LevelUnlockConfigInitializer>(
            timers, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::LevelUnlockConfig), remote);
        started.push_back(initializer->InitializeAsync());
        // The installer starts the record's load before anybody asks for the manager.
        popups.ui.Step(1);
        return std::make_shared<LevelUnlockManager>(initializer, progress, &clock);
    }
    // Puts a new model in place of the old one, so that a level unlocked by an earlier manager
    // does not carry over into the next case.
    void Fresh(int current = 1, int unlocked = 0) {
        progress = std::make_shared<ombrix::data::CoreDataModel>();
        progress->SetCurrentLevel(current);
        progress->SetUnlockedLevel(unlocked);
    }
};

using UnlockSchedule = UnlockFixture;

TEST_F(UnlockSchedule, WeeksOpenLevelsOnlyWithNetworkTimeAndNeverPastTheMaximum) {
    struct Case {
        double startDays;
        int maximum;
        bool network;
        int expected;
    };
    // Completed weeks are counted and the result is capped. 20 days make two weeks, 100 + 2 * 20 =
    // 140; 21 days make three, 160, cut to the maximum of 120. 6.9 days and a start still ahead
    // add nothing, and without network time the initial 100 stay.
    for (const Case c : {Case{-20, 500, true, 140}, Case{-20, 500, false, 100}, Case{-21, 120, true, 120},
                         Case{-6.9, 500, true, 100}, Case{3, 500, true, 100}}) {
        Fresh();
        clock.SetSceneIsUsingNetworkTime(c.network);
        const auto manager = Manager(UnlockRecord(1, c.startDays, 100, 20, c.maximum));
        EXPECT_EQ(progress->unlockedLevel(), c.expected) << c.startDays << " days, network " << c.network;
    }
}

TEST_F(UnlockSchedule, TheUnlockDatesRoundTheWeeksTowardZero) {
    // Three days ahead is less than a week, which rounds to week 0, so the next unlock is one week
    // after the start and not the start itself.
    const auto ahead3 = Manager(UnlockRecord(1, 3, 100, 20, 500));
    EXPECT_EQ(ahead3->NextUnlock(), ahead3->LevelUnlockStart().AddDays(7));
    // Ten days ahead rounds to week -1. The previous unlock is then start - 7 days and the next
    // one is the start.
    const auto ahead10 = Manager(UnlockRecord(1, 10, 100, 20, 500));
    EXPECT_EQ(ahead10->PreviousUnlock(), ahead10->LevelUnlockStart().AddDays(-7));
    EXPECT_EQ(ahead10->NextUnlock(), ahead10->LevelUnlockStart());
    // Twenty days back is week 2. The previous unlock fell on day 14, six days ago, and the next
    // falls on day 21, one day from now.
    const auto past = Manager(UnlockRecord(1, -20, 100, 20, 500));
    EXPECT_EQ(past->PreviousUnlock(), UnlockTestNow.AddDays(-6));
    EXPECT_EQ(past->NextUnlockRemainingTime(), platform::TimeSpan::FromDays(1));
    // 13 days before the start gives -1, where rounding down would give -2.
    EXPECT_EQ(LevelUnlockManager::GetElapsedWeekCount(UnlockTestNow, UnlockTestNow.AddDays(-13)), -1);
}

TEST_F(UnlockSchedule, TheStoredLevelIsRepairedOnReadAndAPlayerPastItGetsTheBlockOfTwenty) {
    Fresh(1, 0);
    const auto disabled = Manager(UnlockRecord(1, -20, 100, 20, 500, true));
    EXPECT_EQ(progress->unlockedLevel(), 0) << "a switched-off schedule unlocks nothing at creation";
    // Reading is what repairs the value: the stored 0 is below the initial count, so the getter
    // returns 100 and also writes it to the progress, as the next line checks.
    EXPECT_EQ(disabled->UnlockedLevel(), 100);
    EXPECT_EQ(progress->unlockedLevel(), 100);
    // With the schedule switched off, 100 counts as everything, although the record's maximum is
    // 500.
    EXPECT_TRUE(disabled->AreAllLevelsUnlocked());

    Fresh(137, 120);
    const auto manager = Manager(UnlockRecord(1, 0, 100, 20, 500));
    // The player stands at 137, past the requested 125. The stored value becomes the end of the
    // block of twenty that contains 137, which is 140.
    manager->SetUnlockedLevel(125);
    EXPECT_EQ(progress->unlockedLevel(), 140);
    EXPECT_TRUE(manager->CanUnlockNewLevels() == false);
    // Levels 137 to 140 are still open to play.
    EXPECT_FALSE(manager->AllUnlockedLevelPlayed());

    // Capturing starts before the manager is created, so the single error expected below covers
    // creation and the explicit call together.
    platform::LogCapture log;
    Fresh(600, 480);
    const auto beyond = Manager(UnlockRecord(1, 0, 100, 20, 500));
    // Level 600 lies beyond the maximum of 500, so no block contains it. The player's own level is
    // stored instead, and an error is logged.
    beyond->SetUnlockedLevel(1);
    EXPECT_EQ(progress->unlockedLevel(), 600);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to find unlocked level for 600"), 1u);
    EXPECT_TRUE(beyond->AreAllLevelsUnlocked());
}

TEST_F(UnlockSchedule, TheSettledRemoteRecordUnlocksOnceMore) {
    Fresh();
    const auto manager = Manager(UnlockRecord(1, -20, 100, 20, 500));
    EXPECT_EQ(progress->unlockedLevel(), 140);
    EXPECT_TRUE(manager->CanUnlockNewLevels() == false);
    platform::LogCapture log;
    // The remote key starts with a capital letter, unlike the shipped resource's
    // "levelUnlockConfig". Two weeks at the new rate give 100 + 2 * 40 = 180, under the new
    // maximum of 300.
    remote->strings["LevelUnlockConfig"] = UnlockRecord(2, -20, 100, 40, 300);
    remote->finish(true);
    // The remote record is applied while the loop runs, not inside finish, so the test waits for
    // the stored level to move away from 140.
    ASSERT_TRUE(popups.ui.loop.runUntil([&] { return progress->unlockedLevel() != 140; }, 5));
    EXPECT_EQ(progress->unlockedLevel(), 180);
    EXPECT_EQ(log.countAny("max level count: 300, is new level unlock disabled: False"), 1u);
    EXPECT_EQ(manager->GetMaximumLevelCount(), 300);
}

// Level entry's gate: the unlock the new-levels popup asks for takes the record in force, here
// the settled remote one, and the gate's times are the schedule's.
TEST_F(UnlockSchedule, TheGateUnlocksByTheRecordInForce) {
    Fresh();
    clock.SetSceneIsUsingNetworkTime(false);
    const auto manager = Manager(UnlockRecord(1, -20, 100, 20, 500));
    integration::WeeklyLevelUnlock gate(manager);
    EXPECT_EQ(gate.UnlockedLevel(), 100) << "without network time only the initial levels";
    // This holds even without network time: the stored level is 100, while two weeks of the
    // schedule have passed.
    EXPECT_TRUE(gate.CanUnlockNewLevels());
    EXPECT_FALSE(gate.AreAllLevelsUnlocked());
    EXPECT_EQ(gate.PreviousUnlockTime(), UnlockTestNow.AddDays(-6));
    EXPECT_EQ(gate.NextUnlockTime(), UnlockTestNow.AddDays(1));
    EXPECT_EQ(gate.NextUnlockRemainingTime(), platform::TimeSpan::FromDays(1));
    remote->strings["LevelUnlockConfig"] = UnlockRecord(2, -20, 100, 40, 300);
    remote->finish(true);
    // The remote record settles while network time is still off, so the schedule opens nothing
    // yet. Turning it on afterwards leaves the rise to 180 to the explicit UnlockLevels call.
    popups.ui.Step(5);
    clock.SetSceneIsUsingNetworkTime(true);
    gate.UnlockLevels();
    EXPECT_EQ(gate.UnlockedLevel(), 180) << "two weeks of 40 from the remote record";
}

TEST_F(UnlockSchedule, ARemoteRecordWhoseDateDoesNotReadIsRefused) {
    Fresh();
    const auto refused = Manager(UnlockRecord(1, -20, 100, 20, 500));
    platform::LogCapture log;
    // Accepting this record would show at once, because its initial count and maximum are both
    // 900. Its higher version does not help it: the shipped maximum of 500 and the unlocked 140
    // remain.
    remote->strings["LevelUnlockConfig"] =
        R"({"version":9,"initialDateTime":"someday","initialLevelCount":900,"levelsPerWeek":0,"maximumLevelCount":900})";
    remote->finish(true);
    popups.ui.Step(3);
    EXPECT_EQ(progress->unlockedLevel(), 140);
    EXPECT_EQ(refused->GetMaximumLevelCount(), 500);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to validate remote data"), 1u);
}

TEST(UnlockRecordForm, TheStartDateIsStoredInOneFormAndEqualityIgnoresTheVersion) {
    // The slash form is read day first, so "05/03/2026" is 5 March. The form without seconds used
    // for `b` must end up the same, or the two records would not compare equal.
    const integration::LevelUnlockConfig a(1, "05/03/2026 08:30:00", 100, 500, 20, false);
    const integration::LevelUnlockConfig b(7, "2026-03-05 08:30", 100, 500, 20, false);
    EXPECT_EQ(a.initialDateTime, "2026-03-05 08:30:00");
    EXPECT_TRUE(a == b);
    // The version matches `a` here and one number differs, 21 against 20, which is enough to make
    // the records unequal.
    EXPECT_FALSE(a == integration::LevelUnlockConfig(1, "2026-03-05 08:30", 100, 500, 21, false));
}

using NewLevelsCountdown = UnlockFixture;

TEST_F(NewLevelsCountdown, MoreThanADayShowsRoundedUpDaysElseTheTimeWithinTheDay) {
    using platform::TimeSpan;
    struct Case {
        TimeSpan remaining;
        const char* text;
    };
    // Exactly 24 hours is not more than a day, so it shows the time within the day, which is
    // 00:00:00. Above that, part of a day counts as a whole one: 27 hours show 2 and 6.5 days show
    // 7.
    for (const Case c : {Case{TimeSpan::FromHours(27), "2 Day"}, Case{TimeSpan::FromHours(20), "20:00:00"},
                         Case{TimeSpan::FromHours(24), "00:00:00"}, Case{TimeSpan::FromSeconds(65), "00:01:05"},
                         Case{TimeSpan::FromDays(6.5), "7 Day"}})
        EXPECT_EQ(integration::NewLevelsTimer::CountdownText(c.remaining, "Day"), c.text);
}

TEST_F(NewLevelsCountdown, TheTimerClosesReplacesOrAsksForAConnection) {
    for (const char* name : {"Popup_NewLevelsComingSoon", "Popup_NewLevels", "Popup_NoConnection"}) popups.Add(name);
    // Runs one countdown from opening the popup to its outcome and returns the text shown. The
    // popups are left as the timer put them, so the caller can check their names.
    const auto refresh = [&](const std::shared_ptr<LevelUnlockManager>& manager) {
        popups.manager->OpenPopup("Popup_NewLevelsComingSoon");
        popups.ui.Step(5);
        auto& object = popups.ui.scene.createGameObject("Countdown");
        // The text component sits on the same object as the timer, and the countdown is read back
        // from it.
        object.addComponent<platform::UIText>();
        auto& timer = object.addComponent<integration::NewLevelsTimer>();
        timer.Construct(manager, popups.manager, nullptr);
        timer.Refresh();
        popups.ui.Step(30);
        // The text is copied before the object is destroyed. Destroying it keeps this timer from
        // acting on the popups of the next stage.
        const std::string shown = object.getComponent<platform::UIText>()->text;
        popups.ui.scene.destroyImmediate(object);
        return shown;
    };
    Fresh(1, 0);
    refresh(Manager(UnlockRecord(1, -20, 100, 20, 500, true)));
    EXPECT_EQ(popups.Names(), "") << "every level open: the coming-soon popup closes";

    Fresh(1, 0);
    // Creation stores 140. Setting 120 afterwards leaves the player behind the schedule, so the
    // timer replaces the coming-soon popup with the new-levels one.
    const auto due = Manager(UnlockRecord(1, -20, 100, 20, 500));
    progress->SetUnlockedLevel(120);  // as if the player's unlock lagged behind the schedule
    refresh(due);
    EXPECT_EQ(popups.Names(), "Popup_NewLevels");

    // The popup left from the previous stage must be gone first, or it would appear in the names
    // checked below.
    popups.manager->CloseAllPopups();
    popups.ui.Step(30);
    Fresh(1, 0);
    // 18 days back is week 2, so the next unlock on day 21 is three days away.
    const auto waiting = Manager(UnlockRecord(1, -18, 100, 20, 500));
    EXPECT_EQ(refresh(waiting), "3 Day") << "the key's own text stands in when no language is loaded";
    EXPECT_EQ(popups.Names(), "Popup_NewLevelsComingSoon");

    popups.manager->CloseAllPopups();
    popups.ui.Step(30);
    // The same manager is reused, so only the network switch differs. The coming-soon popup stays
    // open, and the connection popup joins it.
    clock.SetSceneIsUsingNetworkTime(false);
    refresh(waiting);
    EXPECT_EQ(popups.Names(), "Popup_NewLevelsComingSoon Popup_NoConnection");
}

}  // namespace

}  // namespace velmora_test
