// The offer notification of a buyer who leaves during an offer's first 12 hours, and the count of
// unopened ones that blocks them for three days. Each game start is one of the offer world; the
// device's notifications are the recording service, told which notification opened the game.
#include <gtest/gtest.h>

#include "foundation/notifications/NotificationCenterLocal.h"
#include "foundation/notifications/NotificationPorts.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "offers/kinds/TraditionalNotification.h"
#include "platform/di/SignalBus.h"
#include "platform/services/LocalNotifications.h"
#include "tests/offers/OfferWorld.h"

namespace velmora_test {

namespace {

using ombrix::offers::LocalNotificationOffersManager;
using ombrix::utility::SignalApplicationPause;

// The content, the launch id and the lookups in the recording device share this id, so a change
// here moves them together.
constexpr int32_t kOfferNotificationId = 1401;

// Expected times go through the controller's own conversion, so they compare equal to the fire
// times recorded by the device.
platform::DateTime Seconds(int64_t unixSeconds) {
    return ombrix::offers::OfferController::FromUnixSeconds(unixSeconds);
}

// The tests flip this after the notice has been built, so the notice has to read it on leaving and
// not remember the value it had at construction.
struct SwitchStandIn final : ombrix::notifications::INotificationSwitch {
    bool on = true;
    bool Notification() const override { return on; }
};

// Every test begins with one start already made, for a buyer at level 20. Time moves only when a
// test sets the clock, and what the device recorded carries over from start to start.
class OfferNotifications : public ::testing::Test {
protected:
    OfferNotifications() {
        // Declared before the first Start, which hands the bus to the notice.
        bus.DeclareSignal<SignalApplicationPause>();
        content->NotificationID = kOfferNotificationId;
        content->NotificationBases.push_back(
            {"Notification_Offer_Traditional_Title_1", "Notification_Offer_Traditional_Message_1"});
        world.core->SetIsBuyer(true);
        world.core->SetCurrentLevel(20);
        Start();
    }
    ~OfferNotifications() override {
        // This body runs before any member is destroyed, so the notice lets go while the bus, the
        // centre and the run it was built on still exist.
        if (notification) notification->Dispose();
    }

    // One game start: the count first, then the offer, then the notice that hears the pauses.
    void Start() {
        // The old notice was built on the previous run's data, so it is disposed before run moves
        // on. On the first call there is none yet.
        if (notification) notification->Dispose();
        {
            // The provider and the manager live only inside this block. The manager is a temporary
            // that does its work while being built, and the tests later read the count through the
            // new run's data.
            ombrix::offers::OffersNotificationDataProvider file;
            LocalNotificationOffersManager(world.clock, file.Model, centre);
        }
        // Anything read through an earlier run is out of date after this, so the tests go through
        // run again after each start.
        run = &world.Start();
        notification = std::make_shared<ombrix::offers::TraditionalNotification>(
            content, settings, *run->offersData, *run->notificationData, *world.core, *world.clock, *run->traditional);
        notification->Construct(*centre, bus);
    }
    void Leave() { bus.Fire(SignalApplicationPause{true}); }
    void ComeBack() { bus.Fire(SignalApplicationPause{false}); }
    // Read from the current run, so after a new period's Start it gives that period's beginning.
    int64_t OfferStart() const { return run->offersData->currentOfferStartUtcUnixSeconds(); }

    OfferWorld world;
    platform::SignalBus bus;
    // Declared before the centre, which is built from it.
    platform::services::RecordingLocalNotifications device;
    std::shared_ptr<ombrix::notifications::NotificationCenterLocal> centre =
        std::make_shared<ombrix::notifications::NotificationCenterLocal>("Velmora", device);
    SwitchStandIn settings;
    std::shared_ptr<ombrix::notifications::LocalNotificationContentBaseSo> content =
        std::make_shared<ombrix::notifications::LocalNotificationContentBaseSo>();
    // Not owned: it points into the world, and is null until the first Start.
    OfferWorld::Run* run = nullptr;
    std::shared_ptr<ombrix::offers::TraditionalNotification> notification;
};

}  // namespace

TEST_F(OfferNotifications, BuyerLeavingInTheFirst12HoursGetsOneDueAt12Hours) {
    world.clock->present = Seconds(OfferStart()).AddHours(11);
    Leave();
    ASSERT_EQ(device.scheduled.count(kOfferNotificationId), 1u);
    // The due time counts from the offer's start, not from the leaving: left at hour 11, the
    // notice is due one hour later.
    EXPECT_EQ(device.scheduled[kOfferNotificationId].fireTime, Seconds(OfferStart()).AddHours(12));
    EXPECT_EQ(run->notificationData->notificationID(), kOfferNotificationId);
    // 12 hours are 12 * 3600 = 43200 seconds.
    EXPECT_EQ(run->notificationData->notificationUnixSeconds(), OfferStart() + 43200);
    ComeBack();
    EXPECT_EQ(device.scheduled.count(kOfferNotificationId), 0u);

    // The window excludes its end: at exactly 12 hours the notice would be due at once, and none
    // is scheduled.
    world.clock->present = Seconds(OfferStart()).AddHours(12);
    Leave();
    EXPECT_EQ(device.scheduled.count(kOfferNotificationId), 0u);
}

TEST_F(OfferNotifications, NonBuyersAndASwitchedOffPlayerGetNone) {
    // One hour in, the time alone would allow a notice, so only the buyer flag or the switch can
    // hold it back.
    world.clock->present = Seconds(OfferStart()).AddHours(1);
    world.core->SetIsBuyer(false);
    Leave();
    EXPECT_TRUE(device.scheduled.empty());
    // Made a buyer again so that the second leaving tests the switch alone.
    world.core->SetIsBuyer(true);
    settings.on = false;
    Leave();
    EXPECT_TRUE(device.scheduled.empty());
}

TEST_F(OfferNotifications, OpeningTheGameFromItClearsTheCountAndTheBlock) {
    world.clock->present = Seconds(OfferStart()).AddHours(1);
    Leave();
    // Two is one short of the block, so counting this notice as unopened would give three and
    // start it.
    run->notificationData->SetNotificationCounter(2);
    world.clock->present = Seconds(OfferStart()).AddHours(13);
    // Set before Start, because the manager that weighs the launch runs inside it.
    device.launchNotificationId = kOfferNotificationId;
    Start();
    EXPECT_EQ(run->notificationData->notificationCounter(), 0);
    EXPECT_EQ(run->notificationData->notificationBlockFinishUnixSeconds(), 0);
    // The flag is true although the count is 0, so it must not be read as a sign that the count is
    // above zero.
    EXPECT_TRUE(run->notificationData->isNotificationCounterIncreased());
}

TEST_F(OfferNotifications, ThreeUnopenedPeriodsBlockForThreeDays) {
    const std::vector<std::pair<std::string, std::string>> periods{{"2027-02-01 00:00:00", "2027-02-03 00:00:00"},
                                                                   {"2027-02-03 00:00:00", "2027-02-05 00:00:00"},
                                                                   {"2027-02-05 00:00:00", "2027-02-07 00:00:00"},
                                                                   {"2027-02-07 00:00:00", "2027-02-20 00:00:00"}};
    for (int period = 0; period < 3; ++period) {
        // A new offer period begins at this start.
        world.shipped["TraditionalData"] =
            TraditionalRecordText(period + 2, periods[period].first, periods[period].second);
        // The periods start two days apart, so this is 01:00 on the 1st, 3rd and 5th, one hour
        // into each.
        world.clock->present = OfferUtc(2027, 2, 1 + 2 * period, 1);
        Start();
        // Left in its first hours; the notice fires unopened; two starts after it count once.
        Leave();
        // 01:00 plus 13 hours is 14:00, two hours after the notice was due at 12:00.
        world.clock->present = world.clock->present.AddHours(13);
        Start();
        Start();
        EXPECT_EQ(run->notificationData->notificationCounter(), period + 1);
    }
    // Three days are 3 * 86400 = 259200 seconds. The clock still stands at the 5th, 14:00, so the
    // block ends on the 8th at 14:00.
    const int64_t blockedUntil = world.clock->utcNowTimestamp() + 259200;
    EXPECT_EQ(run->notificationData->notificationBlockFinishUnixSeconds(), blockedUntil);

    // The next offer's first hours fall in the block: nothing is scheduled, nothing counted.
    world.shipped["TraditionalData"] = TraditionalRecordText(5, periods[3].first, periods[3].second);
    world.clock->present = OfferUtc(2027, 2, 7, 1);
    Start();
    // Drops what the device may still hold from the third period, so that the check below speaks
    // of this leaving only.
    device.scheduled.clear();
    Leave();
    EXPECT_TRUE(device.scheduled.empty()) << "blocked";
    EXPECT_EQ(run->notificationData->notificationCounter(), 3);

    // A later offer after the block: the fire times counted before count nothing again, and its
    // notice is scheduled.
    world.shipped["TraditionalData"] = TraditionalRecordText(6, "2027-02-20 00:00:00", "2027-02-22 00:00:00");
    world.clock->present = OfferUtc(2027, 2, 20, 1);
    Start();
    EXPECT_EQ(run->notificationData->notificationCounter(), 3);
    // The finish time stays stored after it has passed, so a nonzero value alone doesn't mean
    // blocked; it has to be compared with the clock.
    EXPECT_EQ(run->notificationData->notificationBlockFinishUnixSeconds(), blockedUntil);
    Leave();
    ASSERT_EQ(device.scheduled.count(kOfferNotificationId), 1u);
    EXPECT_EQ(device.scheduled[kOfferNotificationId].fireTime, Seconds(OfferStart()).AddHours(12));
}

TEST_F(OfferNotifications, PeriodsWithoutANoticeCountNothingSoALaterBuyerGetsOne) {
    const std::vector<std::pair<std::string, std::string>> periods{{"2027-02-01 00:00:00", "2027-02-03 00:00:00"},
                                                                   {"2027-02-03 00:00:00", "2027-02-05 00:00:00"},
                                                                   {"2027-02-05 00:00:00", "2027-02-07 00:00:00"},
                                                                   {"2027-02-07 00:00:00", "2027-02-09 00:00:00"}};
    world.core->SetIsBuyer(false);
    for (int period = 0; period < 4; ++period) {
        SCOPED_TRACE(period);
        world.shipped["TraditionalData"] =
            TraditionalRecordText(period + 2, periods[period].first, periods[period].second);
        // The player turns buyer before the fourth start, after three periods that could have
        // filled the count.
        if (period == 3) world.core->SetIsBuyer(true);
        world.clock->present = OfferUtc(2027, 2, 1 + 2 * period, 1);
        Start();
        EXPECT_EQ(run->notificationData->notificationCounter(), 0) << "no notice was ever scheduled";
        EXPECT_EQ(run->notificationData->notificationBlockFinishUnixSeconds(), 0);
        Leave();
        // The last period stops after leaving, so its notice is still pending for the checks after
        // the loop.
        if (period < 3) {
            EXPECT_TRUE(device.scheduled.empty());
            world.clock->present = world.clock->present.AddHours(13);
            Start();
            Start();
        }
    }
    ASSERT_EQ(device.scheduled.count(kOfferNotificationId), 1u);
    EXPECT_EQ(device.scheduled[kOfferNotificationId].fireTime, Seconds(OfferStart()).AddHours(12));
}

}  // namespace velmora_test
