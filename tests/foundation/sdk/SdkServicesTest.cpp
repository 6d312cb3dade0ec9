// The device SDKs' starts over their recorded substitutes: the analytics start and the first-open
// time it records once, the social start and its callback's order, the cloud services' bounded
// start, the crash-report keys, the ad-quality start and the holder kept across scene loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/qa/QALogger.h"
#include "foundation/sdk/FacebookInitializer.h"
#include "foundation/sdk/FirebaseInitializer.h"
#include "foundation/sdk/UnityAdQualityHandler.h"
#include "foundation/sdk/UnityExceptionCatcher.h"
#include "foundation/sdk/UnityServiceInitializer.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdQualitySdk.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/CloudServices.h"
#include "platform/services/SocialSdk.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/ScopedSetting.h"

namespace velmora_test {
namespace {

using ombrix::services::FacebookInitializer;
using ombrix::services::FirebaseInitializer;
using ombrix::services::UnityExceptionCatcher;
using ombrix::services::UnityServiceInitializer;
using platform::LogLevel;
using platform::services::DependencyStatus;
using platform::services::ScriptedCloudServices;

// Each member is built on those above it: the ambient clock on the fake device clock, the main
// loop and the timers on the frame loop. Time moves in two separate ways, the wall clock by
// advancing the device and the timers by stepping frames.
struct SdkRig : ::testing::Test {
    platform::LogCapture log;
    platform::FakeClock device{1'767'225'600'000'000};  // 2026-01-01 00:00 UTC
    platform::ScopedClock ambient{device};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks timers{loop};

    // Preferences are reached through static calls and outlive a fixture, so the key is deleted
    // before and after each test. A leftover value would make a first start look like a later one.
    SdkRig() { platform::PlayerPrefs::DeleteKey(FirebaseInitializer::FirstOpenTimeKey); }
    ~SdkRig() override { platform::PlayerPrefs::DeleteKey(FirebaseInitializer::FirstOpenTimeKey); }

    // One start of the game: a new initialiser over an SDK answering `status`.
    std::shared_ptr<platform::services::RecordedAnalyticsSdk> startAnalytics(DependencyStatus status,
                                                                             bool* initialized = nullptr) {
        // The SDK and the initialiser are new on every call, so only the stored preference carries
        // over from one start to the next, as it does when the game is restarted. The date
        // provider is given no clock and reads the ambient one, that is, the fake device clock.
        auto sdk = std::make_shared<platform::services::RecordedAnalyticsSdk>(status);
        FirebaseInitializer initializer(sdk, std::make_shared<ombrix::utilities::common::DefaultDateTimeNowProvider>(),
                                        timers);
        const platform::Task<> start = initializer.InitializeAsync();
        // The analytics start has to finish without a single frame being stepped, whatever the
        // status.
        EXPECT_TRUE(start.isCompletedSuccessfully());
        if (initialized) *initialized = initializer.IsInitialized();
        return sdk;
    }
    void stepSeconds(double seconds) {
        // Quarter seconds add up exactly in binary, so 2.75 s is 11 frames and 3 s is 12. The
        // small tolerance keeps a rounding error in the argument from adding a frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.25) loop.step(0.25f);
    }
};

TEST_F(SdkRig, TheFirstOpenTimeIsTheFirstAvailableStartsAndIsNeverRewritten) {
    // Starts as true so that the false checked below must have been written by the start.
    bool up = true;
    const auto first = startAnalytics(DependencyStatus::UnavailableMissing, &up);
    EXPECT_FALSE(up);
    EXPECT_EQ(log.count(LogLevel::Error, "UnavailableMissing"), 1u);
    // A failed start must leave no time behind, or the time of a start that never worked would be
    // kept as the first open.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(FirebaseInitializer::FirstOpenTimeKey));
    EXPECT_TRUE(first->userProperties().empty());

    device.advanceMicros(90'000'000);  // the second start, 90 s later
    const auto second = startAnalytics(DependencyStatus::Available, &up);
    EXPECT_TRUE(up);
    // The base second 1767225600 plus the 90 s advanced above. The first, failed start is not
    // counted, and the log line shows the same moment as 00:01:30.
    const std::string recorded = std::to_string(1'767'225'690);
    EXPECT_EQ(platform::PlayerPrefs::GetString(FirebaseInitializer::FirstOpenTimeKey), recorded);
    EXPECT_EQ(second->userProperties().at(FirebaseInitializer::FirstOpenTimeKey), recorded);
    EXPECT_EQ(log.count(LogLevel::Info, "Custom First Open Timestamp " + recorded + " Date time 01/01/2026 00:01:30"),
              1u);

    // An hour later the clock gives another value, so a rewrite of the preference would be
    // noticed.
    device.advanceMicros(3'600'000'000);
    const auto third = startAnalytics(DependencyStatus::Available, &up);
    EXPECT_TRUE(up);
    EXPECT_EQ(platform::PlayerPrefs::GetString(FirebaseInitializer::FirstOpenTimeKey), recorded);
    EXPECT_TRUE(third->userProperties().empty()) << "the property is set with the preference, once";
    // Only the recording of the time is skipped on a later start; the dependency check still runs.
    EXPECT_EQ(third->record().count("checkDependencies"), 1u);
}

// The callback does its steps in order: what the pending task's continuation sees shows where
// the completion falls between them.
TEST_F(SdkRig, TheSocialCallbackActivatesMarksCompletesThenMovesTheEventSystems) {
    platform::Scene scene("Main");
    auto& eventSystem = scene.createGameObject("EventSystem");
    auto sdk = std::make_shared<platform::services::ScriptedSocialSdk>(true);
    // The scenes are passed as a callable, not as a list, so the initialiser can ask for them when
    // it needs them.
    FacebookInitializer initializer(
        sdk, [&] { return std::vector<platform::Scene*>{&scene}; }, timers);
    const platform::Task<> start = initializer.InitializeAsync();
    EXPECT_FALSE(start.isCompleted()) << "the start waits for the SDK's callback";
    EXPECT_FALSE(initializer.IsInitialized());

    // The expectations inside the continuation prove nothing if it never runs, so this flag is
    // checked afterwards.
    bool continued = false;
    // The continuation runs inside Answer(), in the middle of the callback. At that point the SDK
    // is marked as initialised and the app is activated, but the event system still has no parent.
    start.onCompleted([&] {
        continued = true;
        EXPECT_TRUE(initializer.IsInitialized());
        EXPECT_EQ(sdk->record().count("activateApp"), 1u);
        EXPECT_EQ(eventSystem.transform().parent(), nullptr) << "the event systems move after the completion";
    });
    sdk->Answer();
    EXPECT_TRUE(continued);
    EXPECT_TRUE(start.isCompletedSuccessfully());
    EXPECT_EQ(log.count(LogLevel::Info, "Facebook SDK initialized"), 1u);
    ASSERT_NE(eventSystem.transform().parent(), nullptr);
    // The new parent is itself at the root and holds just the one event system of the scene.
    platform::GameObject& holder = eventSystem.transform().parent()->gameObject();
    EXPECT_EQ(holder.transform().parent(), nullptr);
    EXPECT_EQ(holder.childCount(), 1u);
    // A further call gets a completed task and must not start the SDK again, so "init" stays at
    // one.
    EXPECT_EQ(initializer.InitializeAsync().isCompletedSuccessfully(), true);
    EXPECT_EQ(sdk->record().count("init"), 1u);
}

TEST_F(SdkRig, ASocialSdkAlreadyUpCompletesTheStartAtOnceAndOneThatNeverAnswersLeavesItPending) {
    auto up = std::make_shared<platform::services::ScriptedSocialSdk>(true);
    up->MarkInitialized();
    FacebookInitializer early(up, {}, timers);
    EXPECT_TRUE(early.InitializeAsync().isCompletedSuccessfully());
    // An SDK that is already up is never sent a second init; the start completes without waiting
    // for a callback.
    EXPECT_EQ(up->record().count("init"), 0u);

    auto gone = std::make_shared<platform::services::ScriptedSocialSdk>(false);
    FacebookInitializer waiting(gone, {}, timers);
    const platform::Task<> start = waiting.InitializeAsync();
    // Even after Answer() this substitute leaves the start pending. The five seconds that follow
    // are longer than the limit of the cloud services' start and show that no such limit ends this
    // one.
    gone->Answer();
    stepSeconds(5);
    EXPECT_FALSE(start.isCompleted());
    EXPECT_FALSE(waiting.IsInitialized());
}

TEST_F(SdkRig, TheCloudServicesStartInProductionBoundedToThreeSecondsAndALateSuccessStillCounts) {
    struct Case {
        const char* name;
        ScriptedCloudServices::Start start;
        bool readyAtOnce;
        // The error line expected in the log, or null where the case expects none.
        const char* line;
    };
    const std::vector<Case> cases = {
        {"succeeds", ScriptedCloudServices::Start::Succeeds, true, nullptr},
        {"refused", ScriptedCloudServices::Start::Fails, false, "An error occurred during services initialization."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture belongs to the fixture and lasts over the cases, so it is emptied for the
        // count of one to hold for each.
        log.clear();
        auto cloud = std::make_shared<ScriptedCloudServices>(c.start);
        UnityServiceInitializer initializer(cloud, timers);
        EXPECT_TRUE(initializer.InitializeAsync().isCompletedSuccessfully()) << "the start completes in every case";
        // The task completes successfully for a refused start too, so whether the services can be
        // used is told by IsInitialized() and not by the task.
        EXPECT_EQ(initializer.IsInitialized(), c.readyAtOnce);
        EXPECT_EQ(cloud->record().calls("initialize").at(0).at("environment"), "production");
        if (c.line) {
            EXPECT_EQ(log.count(LogLevel::Error, c.line), 1u);
        }
    }

    auto slow = std::make_shared<ScriptedCloudServices>(ScriptedCloudServices::Start::Pending);
    UnityServiceInitializer initializer(slow, timers);
    const platform::Task<> start = initializer.InitializeAsync();
    // Eleven frames of a quarter second leave the start pending; the twelfth reaches 3 s and
    // completes it, with a cancellation in the log and the services still not initialised.
    stepSeconds(2.75);
    EXPECT_FALSE(start.isCompleted());
    stepSeconds(0.25);
    EXPECT_TRUE(start.isCompletedSuccessfully());
    EXPECT_FALSE(initializer.IsInitialized());
    EXPECT_EQ(log.count(LogLevel::Error, "Operation canceled"), 1u);
    slow->FinishPendingStart(true);
    // A frame of zero length lets the late answer be handled without moving the timers. The task
    // had already completed, so only the initialised flag changes.
    loop.step(0.0f);
    EXPECT_TRUE(initializer.IsInitialized());
    EXPECT_TRUE(initializer.InitializeAsync().isCompletedSuccessfully());
    EXPECT_EQ(slow->record().count("initialize"), 1u) << "a later caller is given the same start";
}

struct CatcherRig : SdkRig {
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    // The logger has no clock, so its dump has no time lines and two dumps of the same state are
    // equal. It shares the core model with the tests, so a level set there appears in the next
    // dump.
    std::shared_ptr<ombrix::qa::QALogger> qa =
        std::make_shared<ombrix::qa::QALogger>(nullptr, std::make_shared<ombrix::data::PlayerData>(), core,
                                               std::make_shared<ombrix::data::SettingsDataModel>());
};

TEST_F(CatcherRig, TheCrashKeysAreWrittenAtStartAndAfterEachLevelChangeWhateverTheCloudStart) {
    // The keys must be the same whether the cloud start succeeds or fails. The test-user flag is
    // switched along with the start, so both "False" and "True" are seen.
    for (const auto start : {ScriptedCloudServices::Start::Succeeds, ScriptedCloudServices::Start::Fails}) {
        SCOPED_TRACE(start == ScriptedCloudServices::Start::Fails ? "failed start" : "good start");
        core->SetIsTestUser(start == ScriptedCloudServices::Start::Fails);
        core->SetCurrentLevel(4);
        // A new cloud substitute for each pass keeps the call count at the end of the pass from
        // including the pass before.
        auto cloud = std::make_shared<ScriptedCloudServices>(start);
        auto initializer = std::make_shared<UnityServiceInitializer>(cloud, timers);
        UnityExceptionCatcher catcher(qa, initializer, core, cloud);
        // Held by reference, so the checks after the level change read the updated keys without
        // asking for them again.
        const auto& keys = cloud->userMetadata();
        ASSERT_EQ(keys.size(), 3u);
        EXPECT_EQ(keys.at("UserLevel"), "4");
        EXPECT_EQ(keys.at("IsTestUser"), start == ScriptedCloudServices::Start::Fails ? "True" : "False");
        EXPECT_EQ(keys.at("UserData"), qa->GetPlayerDataLog(""));
        EXPECT_NE(keys.at("UserData").find("Current level: 4"), std::string::npos);

        // The catcher reacts within this call and no frame is stepped. It writes all three keys
        // again, not just the level: three at the start and three now make the six calls counted
        // below.
        core->SetCurrentLevel(5);
        EXPECT_EQ(keys.at("UserLevel"), "5");
        EXPECT_NE(keys.at("UserData").find("Current level: 5"), std::string::npos);
        EXPECT_EQ(cloud->record().count("setUserMetadata"), 6u);
    }
}

TEST_F(CatcherRig, AnUpdateWaitsForAPendingCloudStartAndWritesWhenItsLimitPasses) {
    auto cloud = std::make_shared<ScriptedCloudServices>(ScriptedCloudServices::Start::Pending);
    auto initializer = std::make_shared<UnityServiceInitializer>(cloud, timers);
    UnityExceptionCatcher catcher(qa, initializer, core, cloud);
    // The catcher's first write waits for the cloud start, so nothing is stored while that is
    // pending.
    EXPECT_TRUE(cloud->userMetadata().empty());
    // Thirteen frames, one more than the 3 s limit takes, so the wait has ended and the write has
    // followed.
    stepSeconds(3.25);
    // The level of a core model on which no level was set.
    EXPECT_EQ(cloud->userMetadata().at("UserLevel"), "1");
    // The test never starts the services itself: the one start was asked for by the catcher
    // through the initialiser.
    EXPECT_EQ(cloud->record().count("initialize"), 1u);
}

TEST_F(SdkRig, TheAdQualitySdkStartsWithTheAndroidKeyOfTheSettings) {
    platform::Scene scene("Main");
    {
        const ScopedSetting key("VELMORA_ADS_ADQUALITYAPPKEYANDROID", "android-key");
        // Both platforms' keys are set to different values, so picking the wrong one would show in
        // the check below.
        const ScopedSetting other("VELMORA_ADS_ADQUALITYAPPKEYIOS", "ios-key");
        auto sdk = std::make_shared<platform::services::RecordedAdQualitySdk>();
        // The SDK is started by adding the component; no frame is stepped before the check.
        scene.createGameObject("UnityAdQualityHandler")
            .addComponent<ombrix::services::UnityAdQualityHandler>(ombrix::services::UnityAdQualityHandler(sdk));
        ASSERT_TRUE(sdk->startedWith());
        EXPECT_EQ(*sdk->startedWith(), "android-key");
        EXPECT_EQ(sdk->record().JsonLines().find("android-key"), std::string::npos) << "the key stays out of records";
    }
    const ScopedSetting blank("VELMORA_ADS_ADQUALITYAPPKEYANDROID", "");
    // A fresh substitute, since the first one would still report its earlier start.
    auto unset = std::make_shared<platform::services::RecordedAdQualitySdk>();
    scene.createGameObject("UnityAdQualityHandler")
        .addComponent<ombrix::services::UnityAdQualityHandler>(ombrix::services::UnityAdQualityHandler(unset));
    EXPECT_FALSE(unset->startedWith());
    EXPECT_EQ(log.count(LogLevel::Warning, "no application key is set"), 1u);
}

TEST_F(SdkRig, TheConceptHolderOutlivesTheNextSceneLoads) {
    platform::SceneManager scenes(loop);
    // Only Main's builder makes the two objects. Map and Game are registered without one, so a
    // holder found there must have been carried over.
    scenes.registerScene("Main", [](platform::Scene& scene) {
        scene.createGameObject("MockConceptReferenceHolder")
            .addComponent<ombrix::services::MockConceptReferenceHolder>();
        scene.createGameObject("Other");
    });
    scenes.registerScene("Map");
    scenes.registerScene("Game");
    for (const char* name : {"Main", "Map", "Game"}) {
        scenes.loadSceneAsync(name);
        // Stops as soon as the scene is active, or after ten frames; the assertion that follows
        // tells the two apart.
        for (int i = 0; i < 10 && scenes.activeSceneName() != name; ++i) loop.step(0.02f);
        ASSERT_EQ(scenes.activeSceneName(), name);
        ASSERT_NE(scenes.activeScene()->find("MockConceptReferenceHolder"), nullptr) << name;
    }
    // The counterpart to the holder: an ordinary object made beside it is gone, so the holder's
    // survival is not just a scene change that removes nothing.
    EXPECT_EQ(scenes.activeScene()->find("Other"), nullptr);
}

}  // namespace
}  // namespace velmora_test
