// The win streak's notice of the next window on leaving the game, and the analytics of every
// counted level and every paid claim.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/live_events/win_streak/WinStreakOutsideServices.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/notifications/NotificationCenterLocal.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/LocalNotifications.h"
#include "tests/features/live_events/win_streak/WinStreakFixture.h"
#include "tests/support/RecordingAnalyticsEvent.h"

namespace velmora_test {

namespace {

using namespace winstreak;
namespace notifications = ombrix::notifications;

// A pause signal on the rig's bus makes the notice put two entries into a recording device, and
// the resume signal takes them out again. A level result goes through the result history and the
// rules to the event handler, which sends one event to a recorder; a paid claim travels from the
// rules through the same handler to a signal on the bus. The fixed clock decides the window, so
// expected times are written as offsets from WeekStart. Rules and handler have to exist before a
// result is added, because they act only on what they hear.
constexpr int32_t NoticeId = 1501;

// Starts switched on, so a test changes it only to silence the notice. The change is made after
// the notice is built and still has to count, so the notice must ask this object at each pause.
struct WinStreakNoticeSwitch final : notifications::INotificationSwitch {
    bool Notification() const override { return on; }
    bool on = true;
};

struct WinStreakNotice {
    // The two windows split the week without a gap: A runs from Monday 08:00 to Thursday 08:00, B
    // from there to the next Monday 08:00. Making the notice also makes the rules and the
    // schedule, so the time passed here is the one the streak starts under; a test that needs a
    // later time moves the clock afterwards.
    explicit WinStreakNotice(platform::DateTime now)
        : rig(Record({{3}, {6}, {10, true}}, {{0, 3, "A"}, {3, 7, "B"}}), now) {
        auto content = std::make_shared<notifications::LocalNotificationContentBaseSo>();
        content->NotificationID = NoticeId;
        content->NotificationBases = {{"Notification_WinStreak_Title_1", "Notification_WinStreak_Message_1"}};
        notice = std::make_unique<live::LocalNotificationWinStreak>(content, settings, rig.rules());
        rig.bus->DeclareSignal<ombrix::utility::SignalApplicationPause>();
        notice->Construct(centre, *rig.bus);
        notice->SetClock(rig.clock.get());
    }
    // Gives the fire time in Unix seconds, to compare with WeekStart. The id must be scheduled, or
    // the lookup throws, so the tests assert the number of entries first.
    int64_t FireAt(int32_t id) const {
        const auto& fire = device.scheduled.at(id).fireTime;
        return (fire.ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
    }
    void Pause(bool paused) { rig.bus->Fire(ombrix::utility::SignalApplicationPause{paused}); }

    // The order of these members matters. The centre is built on the device, and the notice uses
    // the rig's clock through a raw pointer; being declared last, the notice is destroyed before
    // them.
    WinStreakRig rig;
    WinStreakNoticeSwitch settings;
    platform::services::RecordingLocalNotifications device;
    notifications::NotificationCenterLocal centre{"Velmora", device};
    std::unique_ptr<live::LocalNotificationWinStreak> notice;
};

}  // namespace

// On Tuesday window A is running, so the next opening is B's on Thursday, WeekStart plus 3 days.
// On Friday B is running and the search has to wrap into the next week, to A at WeekStart plus 7
// days.
TEST(WinStreakNotification, AnnouncesTheNextWindowAndAgainAWeekLater) {
    const struct {
        const char* when;
        platform::DateTime now;
        int64_t first;
    } cases[] = {{"Tuesday", At(2027, 1, 5, 10), WeekStart + 3 * Day},
                 {"Friday", At(2027, 1, 8, 10), WeekStart + 7 * Day}};
    for (const auto& c : cases) {
        WinStreakNotice rig(c.now);
        // Without a counted win the pause would schedule nothing.
        rig.rig.Win();
        rig.Pause(true);
        ASSERT_EQ(rig.device.scheduled.size(), 2u) << c.when;
        EXPECT_EQ(rig.FireAt(NoticeId), c.first) << c.when;
        // The repeat takes the next id and comes 604800 seconds later, which is seven days.
        EXPECT_EQ(rig.FireAt(NoticeId + 1), c.first + 604800) << c.when;
        rig.Pause(false);
        // Coming back to the game must withdraw both notices, the repeat included, so both ids are
        // looked for among the cancelled ones.
        EXPECT_TRUE(rig.device.scheduled.empty()) << c.when;
        for (const int32_t id : {NoticeId, NoticeId + 1})
            EXPECT_NE(std::find(rig.device.cancelled.begin(), rig.device.cancelled.end(), id),
                      rig.device.cancelled.end());
    }
}

TEST(WinStreakNotification, OnAMondayBeforeEightTheSameDaysOpening) {
    // A streak set up last week still runs at Monday 06:00 until its end at 08:00.
    WinStreakNotice rig(At(2027, 1, 1, 10));
    rig.rig.Win();
    // The win is counted on Friday, inside last week's window B, and only then does the clock move
    // to two hours before the changeover.
    rig.rig.clock->present = At(2027, 1, 4, 6);
    rig.Pause(true);
    ASSERT_EQ(rig.device.scheduled.size(), 2u);
    // The opening is two hours away on the same day; counting a full week on from Monday would
    // miss it.
    EXPECT_EQ(rig.FireAt(NoticeId), WeekStart);
}

// The two conditions are tested apart: first the switch is on and the win is missing, then the win
// is there and the switch is off.
TEST(WinStreakNotification, NothingWhenSwitchedOffOrBeforeTheFirstWin) {
    WinStreakNotice rig(At(2027, 1, 5, 10));
    rig.Pause(true);
    EXPECT_TRUE(rig.device.scheduled.empty()) << "no win counted yet";
    rig.rig.Win();
    rig.settings.on = false;
    rig.Pause(true);
    EXPECT_TRUE(rig.device.scheduled.empty());
}

TEST(WinStreakAnalytics, EachCountedLevelSendsTheStreakAfterItsResult) {
    using platform::services::AnalyticsSdk;
    WinStreakRig rig;
    rig.core->SetCurrentLevelRevision(4);
    rig.core->SetCurrentLevelSubLevels(2);
    auto analytics = std::make_shared<RecordingAnalyticsEvent>();
    live::WinStreakEventHandler handler(rig.sharedRules(), rig.core, rig.clock, analytics, rig.bus);
    rig.model()->SetIsFirstStreakDone(true);
    rig.model()->SetProgress(4);
    // One life left at progress 4 makes the next loss the one that drops the streak to its
    // checkpoint, so values read before the result would differ from those read after it.
    rig.model()->SetLife(1);
    rig.Lose();
    ASSERT_EQ(analytics->sent().size(), 1u);
    const auto& sent = analytics->sent().front();
    EXPECT_EQ(sent.eventName, "WinStreak");
    using Longs = std::vector<std::pair<std::string, int64_t>>;
    // The lists are compared as vectors, so the order of the parameters counts as well as their
    // values. The largest step, 10, is the ladder's last total, and the next reward, 6, is the
    // first total above the checkpoint 3.
    EXPECT_EQ(*sent.longParameters, (Longs{{AnalyticsSdk::ParameterLevel, 8},
                                           {AnalyticsSdk::ParameterLevelName, 0},
                                           {"RevisionNumber", 4},
                                           {"SubLevel", 2},
                                           {"WinStreakCycle", 1},
                                           {"WinStreakDays", 3},
                                           {"WinStreakMaxStep", 10},
                                           {"WinStreakStep", 3},
                                           {"WinStreakBaloon", 3},
                                           {"WinStreakNextReward", 6}}))
        << "back to the checkpoint 3 with its three lives, on a Wednesday";
    EXPECT_EQ(*sent.parameters, (std::vector<std::pair<std::string, std::string>>{{"WinStreakName", "A"}}));
    // A missing list and an empty one are both accepted.
    EXPECT_FALSE(sent.doubleParameters.has_value() && !sent.doubleParameters->empty());
}

// The handler is not called by the test: it has to be alive during the claim to turn the rules'
// report into the bus signal.
TEST(WinStreakAnalytics, APaidClaimFiresTheEarnedCurrencySignal) {
    WinStreakRig rig;
    auto analytics = std::make_shared<RecordingAnalyticsEvent>();
    live::WinStreakEventHandler handler(rig.sharedRules(), rig.core, rig.clock, analytics, rig.bus);
    std::vector<std::string> sources;
    auto heard = rig.bus->Subscribe<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
        [&](const ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency& earned) {
            // Recorded before the assertion, which on failure leaves only this callback; the check
            // of the sources at the end still sees the signal.
            sources.push_back(earned.Source);
            ASSERT_TRUE(earned.EventListsData);
            EXPECT_EQ(earned.EventListsData->LongParameters()->front().second, 3);
        });
    for (int i = 0; i < 3; ++i) rig.Win();
    // Three wins reach the first total, so step 0 can be claimed while the streak is still
    // running.
    ASSERT_TRUE(rig.rules().ClaimReward(0, *rig.schedule().GetConsumableRewards(0)));
    EXPECT_EQ(sources, (std::vector<std::string>{"win_streak"}));
}

}  // namespace velmora_test
