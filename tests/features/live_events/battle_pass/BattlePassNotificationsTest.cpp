// The battle pass's three notices on leaving the game: the finish reminder three days before the
// end, the unclaimed rewards at the end, the next pass eight hours after it; none without the
// switch or the tutorial; all three cancelled on coming back.
#include <gtest/gtest.h>

#include "features/live_events/battle_pass/BattlePassNotifications.h"
#include "foundation/notifications/NotificationCenterLocal.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/di/SignalBus.h"
#include "platform/services/LocalNotifications.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/support/TimeZoneScope.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;
namespace notifications = ombrix::notifications;

// The tests find a notice on the device by these ids, so the three must differ.
constexpr int32_t FinishId = 1301;
constexpr int32_t UnclaimedId = 1302;
constexpr int32_t StartId = 1303;

// On by default, so a test has to turn it off to see its effect.
struct BattlePassNoticeSwitch final : notifications::INotificationSwitch {
    bool Notification() const override { return on; }
    bool on = true;
};

// The three notices share one title and message, since the tests tell them apart by id and due
// time alone.
std::shared_ptr<const notifications::LocalNotificationContentBaseSo> BattlePassNoticeAsset(int32_t id) {
    auto content = std::make_shared<notifications::LocalNotificationContentBaseSo>();
    content->NotificationID = id;
    content->NotificationBases = {{"Notification_BattlePass_Title", "Notification_BattlePass_Message"}};
    return content;
}

// The notices get a raw pointer to the rig's clock. A test therefore moves time by changing the
// clock's present value; putting another clock in the rig would leave them with the old one.
struct BattlePassNotices : ::testing::Test {
    // Ten days before the end of March's pass, in a zone whose correction is 0.
    BattlePassNotices() {
        rig.clock->present = platform::DateTime(2026, 3, 5, 12, 0, 0, platform::DateTimeKind::Utc);
        rig.controller().StartBattlePass();
        rig.clock->present = platform::DateTime(2026, 3, 22, 8, 0, 0, platform::DateTimeKind::Utc);
        bus.DeclareSignal<ombrix::utility::SignalApplicationPause>();
        for (auto* notice :
             std::initializer_list<notifications::LocalNotificationAbstractBase*>{&finish, &unclaimed, &start}) {
            notice->Construct(centre, bus);
            notice->SetClock(rig.clock.get());
        }
    }
    // Measured from the rig's present, so the clock must not move between leaving and this call.
    // An id that was not scheduled makes at() throw, which fails the test.
    int64_t DueIn(int32_t id) const {
        return (device.scheduled.at(id).fireTime - rig.clock->present).ticks() / platform::TimeSpan::TicksPerSecond;
    }
    void Leave() { bus.Fire(ombrix::utility::SignalApplicationPause{true}); }

    // Declared first, so the zone is set before the members below are built and lasts until they
    // are gone. The notices come last because they take the controller, the switch and the
    // tutorials by reference.
    TimeZoneScope zone{"UTC-5"};
    BattlePassRig rig;
    BattlePassNoticeSwitch settings;
    platform::services::RecordingLocalNotifications device;
    notifications::NotificationCenterLocal centre{"Velmora", device};
    platform::SignalBus bus;
    live::LocalNotificationBattlePassFinish finish{BattlePassNoticeAsset(FinishId), rig.controller(), settings,
                                                   *rig.tutorials};
    live::LocalNotificationBattlePassUnclaimed unclaimed{BattlePassNoticeAsset(UnclaimedId), rig.controller(), settings,
                                                         *rig.tutorials};
    live::LocalNotificationBattlePassStart start{BattlePassNoticeAsset(StartId), rig.controller(), settings,
                                                 *rig.tutorials};
};

}  // namespace

// The end is 1 April 08:00, ten days off. Three days before it gives 7 days, and eight hours after
// it gives 10 days and 8 hours. No key was collected, so there is no reward to remind of.
TEST_F(BattlePassNotices, TenDaysLeftAndNothingUnclaimed) {
    ASSERT_EQ(notifications::SingleLocalNotificationAbstractBase::GetSecondsToAddForGmt(), 0);
    ASSERT_EQ(rig.controller().RemainingTime(), 10 * 86400);
    Leave();
    EXPECT_EQ(DueIn(FinishId), 7 * 86400);
    EXPECT_EQ(DueIn(StartId), 10 * 86400 + 8 * 3600);
    EXPECT_EQ(device.scheduled.count(UnclaimedId), 0u);
}

TEST_F(BattlePassNotices, TwoDaysLeftWithARewardWaiting) {
    // Two days before the end, the moment for the finish reminder, three days before it, has
    // already passed, so it must be left out and not scheduled in the past.
    rig.clock->present = platform::DateTime(2026, 3, 30, 8, 0, 0, platform::DateTimeKind::Utc);
    rig.model->SetTempKeyCount(10);
    ASSERT_EQ(rig.controller().UnclaimedRewardCount(), 1);
    Leave();
    EXPECT_EQ(device.scheduled.count(FinishId), 0u);
    EXPECT_EQ(device.scheduled.count(StartId), 0u);
    // With a reward waiting, the unclaimed notice falls exactly at the end and no start notice is
    // set, the reverse of the ten-day case.
    EXPECT_EQ(DueIn(UnclaimedId), 2 * 86400);
}

TEST_F(BattlePassNotices, NoneWithoutTheSwitchOrTheTutorial) {
    settings.on = false;
    Leave();
    EXPECT_TRUE(device.scheduled.empty());
    // Back on before the tutorial is cleared, so the second leave tests the tutorial alone. Both
    // are read at each leave, not once at construction.
    settings.on = true;
    rig.tutorials->shown.clear();
    Leave();
    EXPECT_TRUE(device.scheduled.empty());
}

// Nothing is unclaimed here, so that notice was not scheduled, yet its id must be among the
// cancelled: coming back cancels by id without checking what was set.
TEST_F(BattlePassNotices, ComingBackCancelsAllThree) {
    Leave();
    bus.Fire(ombrix::utility::SignalApplicationPause{false});
    for (int32_t id : {FinishId, UnclaimedId, StartId})
        EXPECT_NE(std::find(device.cancelled.begin(), device.cancelled.end(), id), device.cancelled.end()) << id;
    EXPECT_TRUE(device.scheduled.empty());
}

}  // namespace velmora_test
