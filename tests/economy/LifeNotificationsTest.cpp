// The lives and their two notifications bound as the game binds them: the lives installer over
// both inventories and the game clock, the full-lives notice (id 100) and the new-life notice
// (id 200) beside it, heard through the application's pause signal.
#include <gtest/gtest.h>

#include <memory>

#include "economy/lives/LifeSystemInstaller.h"
#include "foundation/notifications/NotificationCenterLocal.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/di/DiContainer.h"
#include "platform/services/LocalNotifications.h"
#include "tests/economy/LivesRig.h"

namespace velmora_test {
namespace {

using ombrix::economy::lives::LifeSystemInstaller;
using ombrix::economy::lives::LocalNotificationFullLifeInstaller;
using ombrix::economy::lives::LocalNotificationNewLifeInstaller;

// Held by shared pointer in the fixture, so a test can turn notifications off after binding has
// been set up but before the pause.
struct LivesNotificationSwitch final : ombrix::notifications::INotificationSwitch {
    bool Notification() const override { return on; }
    bool on = true;
};

// The id is what the tests use to look a notice up on the device, so the two assets need different
// ones.
std::shared_ptr<const ombrix::notifications::LocalNotificationContentBaseSo> LifeNoticeAsset(int32_t id) {
    auto asset = std::make_shared<ombrix::notifications::LocalNotificationContentBaseSo>();
    asset->NotificationID = id;
    asset->NotificationBases.push_back({"lifeTitle", "lifeMessage"});
    return asset;
}

// The order of the members matters: the centre is built from *device, so device comes first, and
// the container comes last so that it is destroyed before the installers, bus and device it was
// given.
class LifeNotificationsTest : public ::testing::Test {
protected:
    // Has to run before Pause, since nothing listens until the container has started. The bindings
    // come before the installers and the start, so that whatever is created then can find them.
    void Start(const LivesState& state) {
        model = rig.inventory(state);
        container.bindInstance(model);
        // A second call to inventory yields a separate object with equal contents; sharing one
        // object would hide mix-ups between the persistent lives and the on-screen copy.
        container.bindInstance(rig.inventory(state), ombrix::data::PlayerData::UIPlayerDataId);
        container.bindInstance(bus);
        container.bindInstance<ombrix::utilities::common::IDateTimeNowProvider>(rig.gameClock);
        container.bindInstance<ombrix::notifications::INotificationSwitch>(settings);
        container.bindInstance<ombrix::notifications::INotificationCenter>(centre);
        container.install(lives);
        container.install(full);
        container.install(first);
        container.start();
    }
    // Turns the absolute fire time into whole seconds from the game clock's present. An id that
    // isn't scheduled makes at() throw, which fails the test.
    int64_t FireIn(int32_t id) const {
        const auto& time = device->scheduled.at(id).fireTime;
        return (time.ticks() - rig.gameClock->utcNow().ticks()) / platform::TimeSpan::TicksPerSecond;
    }
    void Pause(bool paused) { bus->Fire(ombrix::utility::SignalApplicationPause{paused}); }

    LivesRig rig;
    std::shared_ptr<ombrix::data::PlayerData> model;
    std::shared_ptr<platform::SignalBus> bus = [] {
        auto made = std::make_shared<platform::SignalBus>();
        made->DeclareSignal<ombrix::utility::SignalApplicationPause>();
        return made;
    }();
    std::shared_ptr<platform::services::RecordingLocalNotifications> device =
        std::make_shared<platform::services::RecordingLocalNotifications>();
    std::shared_ptr<ombrix::notifications::NotificationCenterLocal> centre =
        std::make_shared<ombrix::notifications::NotificationCenterLocal>("Velmora", *device);
    std::shared_ptr<LivesNotificationSwitch> settings = std::make_shared<LivesNotificationSwitch>();
    LifeSystemInstaller lives;
    LocalNotificationFullLifeInstaller full{LifeNoticeAsset(100)};
    LocalNotificationNewLifeInstaller first{LifeNoticeAsset(200)};
    platform::DiContainer container;
};

TEST_F(LifeNotificationsTest, PausingWithLivesMissingSchedulesTheFullLivesNotice) {
    Start({3, 5, 100});
    Pause(true);
    // 3 of 5 lives, 100 seconds into a period: the fourth comes in 800 seconds and the fifth 900
    // later, 1700 in all.
    EXPECT_EQ(FireIn(100), 800 + 900);
    EXPECT_EQ(device->scheduled.count(200), 0u) << "a life is left";
    Pause(false);
    EXPECT_TRUE(device->scheduled.empty());
}

TEST_F(LifeNotificationsTest, PausingWithNoLifeLeftAlsoSchedulesTheNewLifeNotice) {
    Start({0, 5, 100});
    Pause(true);
    EXPECT_EQ(FireIn(200), 800);
    // The first life takes the 800 seconds left and the other four take 900 each, 4400 in all. The
    // new-life notice fires at the first of these steps.
    EXPECT_EQ(FireIn(100), 800 + 4 * 900);
    Pause(false);
    EXPECT_TRUE(device->scheduled.empty());
}

TEST_F(LifeNotificationsTest, PausingRefillsFirst) {
    Start({3, 5, 100});
    // 1000 seconds have now passed since the stamp: one life and 100 seconds over.
    rig.clock.advanceSeconds(900);
    Pause(true);
    EXPECT_EQ(LivesRig::amount(*model, "Energy"), 4);
    // Had the notice been worked out before the refill, it would still count two missing lives.
    // With 4 of 5 and 100 seconds carried over, one wait of 800 is left.
    EXPECT_EQ(FireIn(100), 800) << "the one missing life";
}

class LifeNotificationsQuietTest : public LifeNotificationsTest,
                                   public ::testing::WithParamInterface<std::pair<LivesState, bool>> {};

TEST_P(LifeNotificationsQuietTest, NothingIsScheduled) {
    // Set before Start, so the switch is already off for whatever reads it during startup as well
    // as at the pause.
    settings->on = GetParam().second;
    Start(GetParam().first);
    Pause(true);
    EXPECT_TRUE(device->scheduled.empty());
}

// One reason per case: the switch is off although lives are missing, nothing is missing, or
// unlimited time runs while the count is 0. The last two keep the switch on, so it can't be what
// silences them.
INSTANTIATE_TEST_SUITE_P(OffFullOrUnlimited, LifeNotificationsQuietTest,
                         ::testing::Values(std::make_pair(LivesState{0, 5, 100}, false),
                                           std::make_pair(LivesState{5, 5}, true),
                                           std::make_pair(LivesState{0, 5, 100, 600}, true)));

TEST_F(LifeNotificationsTest, TheMapAndTheGameShareOneControllerUnderEveryPort) {
    Start({3, 5, 100});
    const auto controller = container.resolve<ombrix::economy::lives::LifeController>();
    // The cast matters: a base may sit at another address inside the object, so the pointers are
    // compared as the same base type. Two controllers over one inventory would both answer the
    // pause signal.
    EXPECT_EQ(static_cast<ombrix::gameplay::integration::LifeController*>(controller.get()),
              container.resolve<ombrix::gameplay::integration::LifeController>().get());
    EXPECT_EQ(static_cast<ombrix::ui::timers::ILifeCooldownSource*>(controller.get()),
              container.resolve<ombrix::ui::timers::ILifeCooldownSource>().get());
    EXPECT_EQ(static_cast<ombrix::notifications::ILifeNotificationSource*>(controller.get()),
              container.resolve<ombrix::notifications::ILifeNotificationSource>().get());
}

}  // namespace
}  // namespace velmora_test
