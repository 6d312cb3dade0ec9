/*
 * Checks what is scheduled on the device when the game is paused and what is cancelled when it
 * comes back. A notice is constructed with a notification centre and the signal bus; on a pause it
 * asks its source and the player's switch whether it is due, works out a fire time from the clock
 * and schedules through the centre, which passes it to a recording device. Resuming cancels the
 * notice's ids whether or not they were scheduled. The clock is a fixed mock, so fire times are
 * exact sums, and the texts come from the process-wide localization table, which the rig unloads
 * on both ends. The later tests repeat this with the objects bound in a container, and one reads
 * the shipped notice files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/notifications/FeatureNotifications.h"
#include "foundation/notifications/NotificationCenterLocal.h"
#include "foundation/notifications/NotificationInstallers.h"
#include "foundation/notifications/RemoteNotificationRegistration.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"

using namespace ombrix::notifications;
using ombrix::utility::SignalApplicationPause;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

namespace {

// Fire times in the tests are this moment plus a number of seconds. It is marked as UTC, and the
// notices are expected to keep that kind.
const DateTime NotificationsNow(2026, 3, 10, 8, 0, 0, DateTimeKind::Utc);

// Notices hold a reference to it and read it at each pause, so a test may flip it between two
// pauses.
struct Switch final : INotificationSwitch {
    bool Notification() const override { return on; }
    bool on = true;
};

struct Lives final : ILifeNotificationSource {
    int Amount() const override { return amount; }
    int MaxCount() const override { return max; }
    bool HasUnlimited() const override { return unlimited; }
    int64_t GetLifeCooldownDuration() override { return cooldown; }
    // By default the lives are full, so a test has to lower the amount before a notice is due. The
    // cooldown is the time in seconds until the running life is back.
    int amount = 5;
    int max = 5;
    bool unlimited = false;
    int64_t cooldown = 300;
};

struct DailyEvent final : IDailyEventNotificationSource {
    bool IsEventAvailable() const override { return available; }
    std::string NextEventTypeString() const override { return next; }
    TimeSpan RemainingTime() const override { return remaining; }
    bool available = true;
    std::string next = "redColor";
    // From 08:00 UTC, 16 hours lead to midnight UTC, the moment the shift to a local hour starts
    // from.
    TimeSpan remaining = TimeSpan::FromHours(16);
};

// Builds a notice's content in code: its id, and the wordings as pairs of a title key and a
// message key.
std::shared_ptr<LocalNotificationContentBaseSo> asset(int32_t id, std::vector<NotificationContentBase> wordings) {
    auto content = std::make_shared<LocalNotificationContentBaseSo>();
    content->NotificationID = id;
    content->NotificationBases = std::move(wordings);
    return content;
}

// The game's clock at NotificationsNow, an English table whose texts are their keys in capitals, the
// device's notifications and the pause signal.
struct NotificationsRig {
    NotificationsRig() {
        // A table loaded by an earlier test would otherwise answer the lookups in place of the one
        // below.
        ombrix::localization::LocalizationEditorClasses::Unload();
        clock.SetMockUtcNow(NotificationsNow);
        bus.DeclareSignal<SignalApplicationPause>();
    }
    ~NotificationsRig() { ombrix::localization::LocalizationEditorClasses::Unload(); }

    template <class Feature>
    Feature& wire(Feature& feature) {
        // Construct subscribes the notice to the pause signal. The clock is set after it, so a
        // notice has to be wired completely before leave() is called.
        feature.Construct(centre, bus);
        feature.SetClock(&clock);
        return feature;
    }
    // A pause schedules the notices that are due; its counterpart with false cancels them.
    void leave() { bus.Fire(SignalApplicationPause{true}); }
    void comeBack() { bus.Fire(SignalApplicationPause{false}); }
    // Throws when nothing is scheduled under the id, so a missing notice fails the test instead of
    // giving some default time.
    DateTime fireTime(int32_t id) const { return device.scheduled.at(id).fireTime; }

    platform::ScopedSystemLanguage english{platform::SystemLanguage::English};
    platform::ScopedResources resources{
        platform::ResourcesInfo{[](const std::string& path) -> std::shared_ptr<platform::Object> {
            // Only the English table exists, which fits the language set above it.
            if (path != "Editor/Localization.English") return nullptr;
            return std::make_shared<platform::TextAsset>(
                R"({"language":10,"data":{"keyData":["lifeT","lifeM","aT","aM","bT","bM"],)"
                R"("valueData":["Lives full","Play now","A title","A message","B title","B message"]}})");
        }}};
    ombrix::utilities::common::DefaultDateTimeNowProvider clock;
    platform::services::RecordingLocalNotifications device;
    // Declared after the device it works on. Notices of a derived rig, or those a test declares
    // after its rig, are destroyed before the centre and the bus they hold on to.
    NotificationCenterLocal centre{"Velmora", device};
    platform::SignalBus bus;
    Switch settings;
};

// Both life notices over one set of lives: full life under id 100, new life under 200.
struct LifeRig : NotificationsRig {
    explicit LifeRig(int amount, bool unlimited = false) {
        // The amounts are set before the notices are wired, though the notices read them only at a
        // pause. Full life is wired first, and so it also cancels first, which the expected list
        // of cancelled ids relies on.
        lives.amount = amount;
        lives.unlimited = unlimited;
        wire(full);
        wire(first);
    }
    // Declared before the two notices, which are built with a reference to it.
    Lives lives;
    LocalNotificationFullLife full{asset(100, {{"lifeT", "lifeM"}}), lives, settings};
    LocalNotificationNewLife first{asset(200, {{"lifeT", "lifeM"}}), lives, settings};
};

// Something of the test's bound into a container that does not own it.
template <class T, class U>
std::shared_ptr<T> borrowed(U& object) {
    // The deleter does nothing, so the container cannot destroy an object of the rig. In return
    // the object has to outlive the container and all pointers resolved from it.
    return std::shared_ptr<T>(&object, [](T*) {});
}

// A container bound as the scenes bind theirs: the rig's device, bus, clock and switch.
std::unique_ptr<platform::DiContainer> containerOf(NotificationsRig& rig) {
    auto container = std::make_unique<platform::DiContainer>();
    container->bindInstance(borrowed<platform::services::LocalNotifications>(rig.device));
    container->bindInstance(borrowed<platform::SignalBus>(rig.bus));
    container->bindInstance(borrowed<ombrix::utilities::common::IDateTimeNowProvider>(rig.clock));
    container->bindInstance(borrowed<INotificationSwitch>(rig.settings));
    return container;
}

}  // namespace

TEST(NotificationCenterLocal, RegistersItsChannelAndAsksForPermission) {
    platform::services::RecordingLocalNotifications device;
    NotificationCenterLocal centre("Velmora", device);
    // The constructor alone registers the channel; no notice has to be scheduled for it.
    ASSERT_EQ(device.channels.size(), 1u);
    EXPECT_EQ(device.channels[0].id, "channel_id");
    EXPECT_EQ(device.channels[0].name, "Velmora");
    EXPECT_EQ(device.channels[0].description, "Notification");
    EXPECT_EQ(device.channels[0].importance, 3);
    EXPECT_EQ(device.requested, (std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"}));

    platform::services::RecordingLocalNotifications granted;
    // Put in before the centre is made, because the constructor checks the permission and asks
    // only if it is missing.
    granted.granted.push_back("android.permission.POST_NOTIFICATIONS");
    NotificationCenterLocal quiet("Velmora", granted);
    EXPECT_TRUE(granted.requested.empty());
}

TEST(NotificationCenterLocal, SchedulesWithTheKindItIsToldAndCancelsRanges) {
    platform::services::RecordingLocalNotifications device;
    NotificationCenterLocal centre("Velmora", device);
    // Both dates are given without a kind. The method called decides which kind they get, and the
    // hour stays 9 in either case.
    centre.ScheduleNotificationUtc(7, "t", "b", DateTime(2026, 1, 1, 9, 0, 0));
    centre.ScheduleNotificationLocalTime(8, "t", "b", DateTime(2026, 1, 1, 9, 0, 0));
    EXPECT_EQ(device.scheduled.at(7).fireTime.kind(), DateTimeKind::Utc);
    EXPECT_EQ(device.scheduled.at(8).fireTime.kind(), DateTimeKind::Local);
    EXPECT_EQ(device.scheduled.at(8).fireTime.hour(), 9) << "no conversion";
    EXPECT_EQ(device.scheduled.at(7).smallIcon, "icon_2");
    EXPECT_EQ(device.scheduled.at(7).largeIcon, "icon_1");
    EXPECT_EQ(device.scheduled.at(7).channel, "channel_id");

    // The end of a range is not part of it: 10 to 13 cancels 10, 11 and 12, and 10 to 10 cancels
    // nothing. A list is cancelled in the order given.
    centre.CancelMultipleNotificationWithID(10, 13);
    centre.CancelMultipleNotificationWithID(10, 10);
    centre.CancelNotificationWithList({4, 2});
    EXPECT_EQ(device.cancelled, (std::vector<int32_t>{10, 11, 12, 4, 2}));
}

TEST(NotificationCenterLocalDebug, LogsEachCancelledId) {
    platform::LogCapture log;
    platform::services::RecordingLocalNotifications device;
    NotificationCenterLocalDebug centre("Velmora", device);
    centre.CancelMultipleNotificationWithID(10, 13);
    // One line for each of the ids 10, 11 and 12, not one for the range.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Cancelled notification #"), 3u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Cancelled notification #12."), 1u);
    centre.CancelAllNotifications();
    centre.ScheduleNotificationUtc(7, "t", "b", NotificationsNow);
    // Cancelling everything is a single line, as the ids are not listed.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Cancelled all notifications."), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Scheduled notification #7 at "), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "(UTC time)."), 1u);
}

TEST(LifeNotifications, TwoOfFiveSchedulesOnlyTheFullLifeNotice) {
    LifeRig rig(2);
    rig.leave();
    // With lives left the notice of a new life is not due, so id 100 stands alone.
    ASSERT_EQ(rig.device.scheduled.size(), 1u);
    // Three lives are missing. The first is back after the cooldown of 300 seconds and the other
    // two take 900 each: 300 + 2 * 900 = 2100.
    EXPECT_EQ(rig.fireTime(100), NotificationsNow.AddSeconds(2100));
    EXPECT_EQ(rig.fireTime(100).kind(), DateTimeKind::Utc);
    EXPECT_EQ(rig.device.scheduled.at(100).title, "Lives full");
    EXPECT_EQ(rig.device.scheduled.at(100).text, "Play now");
}

TEST(LifeNotifications, NoLivesSchedulesBothAndComingBackCancelsThem) {
    LifeRig rig(0);
    rig.leave();
    // With no lives left the new life notice comes with the first life, after the cooldown of 300.
    EXPECT_EQ(rig.fireTime(200), NotificationsNow.AddSeconds(300));
    // Five lives are missing: 300 + 4 * 900 = 3900, by the same sum as with three.
    EXPECT_EQ(rig.fireTime(100), NotificationsNow.AddSeconds(3900));
    rig.comeBack();
    EXPECT_TRUE(rig.device.scheduled.empty());
    // The new life notice cancels five ids from 200 on, though only 200 was scheduled.
    EXPECT_EQ(rig.device.cancelled, (std::vector<int32_t>{100, 200, 201, 202, 203, 204}));
}

TEST(LifeNotifications, NothingWhenFullUnlimitedOrSwitchedOff) {
    struct Case {
        const char* name;
        int amount;
        bool unlimited;
        bool on;
    };
    for (const Case c :
         {Case{"full", 5, false, true}, Case{"unlimited", 1, true, true}, Case{"switched off", 0, false, false}}) {
        LifeRig rig(c.amount, c.unlimited);
        rig.settings.on = c.on;
        rig.leave();
        EXPECT_TRUE(rig.device.scheduled.empty()) << c.name;
        rig.comeBack();
        // One id of full life and five of new life. Cancelling does not ask the switch, so notices
        // scheduled before it was turned off still go away.
        EXPECT_EQ(rig.device.cancelled.size(), 6u) << "coming back still cancels: " << c.name;
    }
}

TEST(SingleNotification, TitleAndMessageComeFromOneWording) {
    NotificationsRig rig;
    Lives lives;
    // One life short of full, so the notice is due at each pause.
    lives.amount = 4;
    LocalNotificationFullLife full(asset(100, {{"aT", "aM"}, {"bT", "bM"}}), lives, rig.settings);
    rig.wire(full);
    std::map<std::string, std::string> pairs;
    // A fixed seed makes the choices of wording repeatable, and 40 pauses are enough for both to
    // appear.
    platform::Random::InitState(7);
    for (int i = 0; i < 40; ++i) {
        // The notice is not cancelled between pauses; each pause schedules it anew under id 100.
        rig.leave();
        const auto& shown = rig.device.scheduled.at(100);
        pairs[shown.title] = shown.text;
    }
    // Title and message have to come from one draw. Two separate draws could put the title of one
    // wording over the message of the other.
    EXPECT_EQ(pairs, (std::map<std::string, std::string>{{"A title", "A message"}, {"B title", "B message"}}));
}

TEST(SingleNotification, GmtShiftMovesMidnightToAMorningHour) {
    struct Case {
        TimeSpan offset;
        int64_t seconds;
    };
    // The shift added to midnight UTC aims at 03:00 local: offset 0 gives 0 + 3, +2 gives 2 + 1,
    // -5 gives -5 + 8. Offsets such as +5:30 and +12 are in the morning or at noon already and get
    // 0. Past +12 the target is 03:00 of the next day: 13 + 14 and 14 + 13 are both 27. The
    // fraction of an hour is dropped, so -4:30 counts as -4 and gets 7 hours, landing at 02:30.
    for (const Case c : {Case{TimeSpan::FromMinutes(5 * 60 + 30), 0}, Case{TimeSpan::FromHours(-5), 8 * 3600},
                         Case{TimeSpan::FromHours(14), 13 * 3600}, Case{TimeSpan::FromHours(0), 3 * 3600},
                         Case{TimeSpan::FromHours(12), 0}, Case{TimeSpan::FromHours(13), 14 * 3600},
                         Case{TimeSpan::FromHours(2), 3600}, Case{TimeSpan::FromMinutes(-(4 * 60 + 30)), 7 * 3600}})
        EXPECT_EQ(SingleLocalNotificationAbstractBase::GetSecondsToAddForGmt(c.offset), c.seconds)
            << c.offset.totalSeconds();
}

TEST(DailyEventNotification, WordedByTheNextEventAndShiftedToLocalMorning) {
    NotificationsRig rig;
    DailyEvent event;
    LocalNotificationDailyEvent daily(asset(300, {{"aT", "aM"}, {"bT", "bM"}}), event, rig.settings);
    rig.wire(daily);
    rig.leave();
    // Without an argument the offset of the machine is taken, so the expectation follows the time
    // zone the test runs in.
    const int64_t shift = SingleLocalNotificationAbstractBase::GetSecondsToAddForGmt();
    EXPECT_EQ(rig.fireTime(300), NotificationsNow.AddSeconds(16 * 3600 + static_cast<double>(shift)));
    // The wording follows from the next event and not from chance: "redColor" takes the first one
    // and "blueColor" the second.
    EXPECT_EQ(rig.device.scheduled.at(300).title, "A title");
    event.next = "blueColor";
    // The second pause replaces the notice under the same id, now with the other wording.
    rig.leave();
    EXPECT_EQ(rig.device.scheduled.at(300).title, "B title");
    rig.comeBack();
    EXPECT_TRUE(rig.device.scheduled.empty());
}

TEST(DailyEventNotification, BlankNextEventOrUnavailableSchedulesNothing) {
    NotificationsRig rig;
    DailyEvent event;
    // The event is available here, so the blank type alone stops the notice. In the second half it
    // is the other way round: a proper type, but no event available.
    event.next = "blank";
    LocalNotificationDailyEvent daily(asset(300, {{"aT", "aM"}, {"bT", "bM"}}), event, rig.settings);
    rig.wire(daily);
    rig.leave();
    event.next = "redColor";
    event.available = false;
    rig.leave();
    EXPECT_TRUE(rig.device.scheduled.empty());
}

TEST(DailyEventNotification, ObeysThePlayersSwitch) {
    NotificationsRig rig;
    // The event keeps its defaults, which would schedule a notice, so the switch is the only thing
    // that prevents it.
    rig.settings.on = false;
    DailyEvent event;
    LocalNotificationDailyEvent daily(asset(300, {{"aT", "aM"}, {"bT", "bM"}}), event, rig.settings);
    rig.wire(daily);
    rig.leave();
    EXPECT_TRUE(rig.device.scheduled.empty());
}

TEST(DailyEventNotification, FailureWhileSchedulingIsLoggedAndSchedulesNothing) {
    platform::LogCapture log;
    NotificationsRig rig;
    DailyEvent event;
    event.remaining = TimeSpan::FromDays(3'000'000);  // beyond the last date
    LocalNotificationDailyEvent daily(asset(300, {{"aT", "aM"}, {"bT", "bM"}}), event, rig.settings);
    rig.wire(daily);
    // The sum with the clock fails inside the pause handler. The exception is caught and logged
    // there and does not reach whoever fired the signal, so other listeners are not cut off.
    rig.leave();
    EXPECT_TRUE(rig.device.scheduled.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "LocalNotificationDailyEvent exception"), 1u);
}

TEST(WelcomeBackNotification, OnePerModelAtItsDay) {
    NotificationsRig rig;
    // Each model pairs a number of days with content that has an id of its own, so the notices
    // stand side by side and do not replace each other.
    std::vector<MultipleNotificationModel> models = {
        {1, asset(401, {{"aT", "aM"}})}, {3, asset(403, {{"bT", "bM"}})}, {7, asset(407, {{"aT", "aM"}})}};
    LocalNotificationWelcomeBack welcome(models, rig.settings);
    rig.wire(welcome);
    rig.leave();
    // The delay is the model's day times 86,400 seconds: 1 gives 86,400, 3 gives 259,200 and 7
    // gives 604,800.
    EXPECT_EQ(rig.fireTime(401), NotificationsNow.AddSeconds(86'400));
    EXPECT_EQ(rig.fireTime(403), NotificationsNow.AddSeconds(259'200));
    EXPECT_EQ(rig.fireTime(407), NotificationsNow.AddSeconds(604'800));
    EXPECT_EQ(rig.device.scheduled.at(403).text, "B message");
    rig.comeBack();
    EXPECT_EQ(rig.device.cancelled, (std::vector<int32_t>{401, 403, 407}));

    // Coming back has emptied the schedule, so what is checked next is the second pause alone.
    rig.settings.on = false;
    rig.leave();
    EXPECT_TRUE(rig.device.scheduled.empty());
}

TEST(LocalNotificationBase, DisposedNotificationNoLongerHearsThePause) {
    NotificationsRig rig;
    Lives lives;
    lives.amount = 1;
    LocalNotificationFullLife full(asset(100, {{"lifeT", "lifeM"}}), lives, rig.settings);
    rig.wire(full);
    // With one life of five the notice would be due, so the empty schedule shows that Dispose
    // ended the subscription.
    full.Dispose();
    rig.leave();
    EXPECT_TRUE(rig.device.scheduled.empty());
}

TEST(NotificationInstallers, TheCentreIsMadeAtStartAndIsTheDebugOneForTestUsers) {
    for (const bool testUser : {false, true}) {
        NotificationsRig rig;
        rig.device.channels.clear();  // the rig's own centre
        ombrix::data::CoreDataModel progress;
        // Set before the installer runs, since the kind of centre bound depends on it.
        progress.SetIsTestUser(testUser);
        auto container = containerOf(rig);
        NotificationCenterLocalInstaller installer("Velmora", progress);
        container->install(installer);
        // Installing only binds. The channel, which the constructor of the centre registers, is
        // still missing.
        EXPECT_TRUE(rig.device.channels.empty());
        container->start();
        ASSERT_EQ(rig.device.channels.size(), 1u) << "made when the container starts";
        EXPECT_EQ(rig.device.channels[0].name, "Velmora");

        const auto centre = container->resolve<INotificationCenter>();
        // The interface and the class lead to the same object; two centres would register the
        // channel twice.
        EXPECT_EQ(centre.get(), container->resolve<NotificationCenterLocal>().get()) << "one centre";
        // The debug class can be resolved only for test users; for others tryResolve gives null
        // instead of throwing.
        EXPECT_EQ(container->tryResolve<NotificationCenterLocalDebug>() != nullptr, testUser);
        platform::LogCapture log;
        centre->CancelNotification(9);
        EXPECT_EQ(log.countAny("Cancelled notification #9."), testUser ? 1u : 0u) << "only the debug centre logs";
        // Still one channel after the resolves above, so none of them made another centre.
        EXPECT_EQ(rig.device.channels.size(), 1u);
    }
}

TEST(NotificationInstallers, FeatureNoticesHearThePauseUntilTheirContainerEnds) {
    NotificationsRig rig;
    ombrix::data::CoreDataModel progress;
    Lives lives;
    lives.amount = 2;
    auto container = containerOf(rig);
    container->bindInstance(borrowed<ILifeNotificationSource>(lives));
    NotificationCenterLocalInstaller centre("Velmora", progress);
    // The notice type comes first, followed by the types the container has to supply to it.
    SingleLocalNotificationInstaller<LocalNotificationFullLife, ILifeNotificationSource, INotificationSwitch> fullLife(
        asset(100, {{"lifeT", "lifeM"}}));
    LocalNotificationWelcomeBackInstaller welcome({{1, asset(401, {{"aT", "aM"}})}, {3, asset(403, {{"bT", "bM"}})}});
    container->install(centre);
    container->install(fullLife);
    container->install(welcome);
    // The notices are made and subscribed here, though nothing has resolved them, so a pause right
    // after the start is heard.
    container->start();

    rig.leave();
    EXPECT_EQ(rig.fireTime(100), NotificationsNow.AddSeconds(2100)) << "on the bound clock";
    EXPECT_EQ(rig.fireTime(401), NotificationsNow.AddSeconds(86'400));
    EXPECT_EQ(rig.fireTime(403), NotificationsNow.AddSeconds(259'200));
    // Full life, day 1 and day 3, each under its own id.
    EXPECT_EQ(rig.device.scheduled.size(), 3u);
    rig.comeBack();
    EXPECT_TRUE(rig.device.scheduled.empty());
    // Kept past its container: the container still disposes it when it ends.
    const auto kept = container->resolve<LocalNotificationFullLife>();
    EXPECT_EQ(kept.get(), container->resolve<LocalNotificationFullLife>().get()) << "one notice";
    // One pointer still holds the notice, so its destructor does not run here. The subscription
    // can end only because the container calls Dispose.
    container.reset();
    EXPECT_EQ(rig.bus.subscriptionCount(), 0u) << "disposed with their container";
    rig.leave();
    EXPECT_TRUE(rig.device.scheduled.empty());
}

TEST(NotificationInstallers, PushRegistrationStartsWithItsContainerAndWaitsForTheCloudServices) {
    // An initialiser that stays unfinished until the test completes its source, and counts how
    // often it was started.
    struct CloudServices final : ombrix::utilities::common::IInitializeAsync {
        bool IsInitialized() const override { return false; }
        platform::Task<> InitializeAsync() override {
            ++calls;
            return start.task();
        }
        platform::TaskCompletionSource<> start;
        int calls = 0;
    };
    auto cloud = std::make_shared<CloudServices>();
    auto push = std::make_shared<platform::services::ScriptedPushNotifications>();
    platform::DiContainer container;
    // Bound under an id, so the registration has to ask for this very initialiser and not for any
    // one of the same type.
    container.bindInstance<ombrix::utilities::common::IInitializeAsync>(
        cloud, RemoteNotificationRegistration::CloudServicesInitializerId);
    container.bindInstance<platform::services::PushNotifications>(push);
    RemoteNotificationRegistrationInstaller installer;
    container.install(installer);
    // Installing starts nothing; the call comes with the start of the container.
    EXPECT_EQ(cloud->calls, 0);
    container.start();
    EXPECT_EQ(cloud->calls, 1) << "the one injected under the service's class name";
    // The cloud services are still starting, and push may not be asked before they are done.
    EXPECT_TRUE(push->pending.empty());
    // Completing the source resumes the registration within this call, as there is no frame loop
    // here, and its push request is pending right after.
    cloud->start.setResult();
    EXPECT_EQ(push->pending.size(), 1u);
}

// Each shipped notice has an id of its own: a feature cancels its notice by id, so two features
// sharing one would cancel each other's notices.
TEST(ShippedNotifications, NoTwoNoticesShareAnId) {
    // Maps each id to the file it was first seen in, so that a clash can name both files.
    std::map<int64_t, std::string> owners;
    const auto folder = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "content" / "notifications";
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        // With exceptions turned off a broken file gives a discarded value, and the assertion
        // below can name the file.
        const auto json = platform::Json::parse(in, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << entry.path();
        ++files;
        std::vector<platform::Json> notices;
        // A notice is either the root of a file or an item of an array directly under it; both are
        // collected before the ids are compared.
        if (json.contains("NotificationID")) notices.push_back(json);
        for (const auto& [key, value] : json.items())
            if (value.is_array())
                for (const auto& item : value)
                    if (item.is_object() && item.contains("NotificationID")) notices.push_back(item);
        for (const auto& notice : notices) {
            const auto id = notice["NotificationID"].get<int64_t>();
            // emplace leaves an existing entry alone, so for a repeated id fresh is false and the
            // iterator points at the first owner.
            const auto [at, fresh] = owners.emplace(id, entry.path().filename().string());
            EXPECT_TRUE(fresh) << "id " << id << " is in " << at->second << " and " << entry.path().filename();
        }
    }
    // Without a lower bound the test would pass on an empty folder, having compared nothing.
    EXPECT_GE(files, 7u);
}
