// The application's SDK starts and analytics adapters as its container binds them: each start
// under its own id (so the boot waits for none), the adapters without id and by id as separate
// objects, an earlier default-parameter binding kept, and the remote configuration made only
// when a config server is named.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/analytics/AppsFlyerAnalyticsEvent.h"
#include "foundation/analytics/FirebaseAnalyticsEvent.h"
#include "foundation/analytics/GameAnalyticsEvent.h"
#include "foundation/analytics/IDefaultParameterProvider.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/SyncContextUtil.h"
#include "foundation/composition/OmbProjectContext.h"
#include "foundation/composition/SdkInstallers.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/sdk/FirebaseInitializer.h"
#include "foundation/sdk/UnityExceptionCatcher.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdQualitySdk.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/CloudServices.h"
#include "platform/services/SocialSdk.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/NetTestSupport.h"

namespace velmora_test {
namespace {

using ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;
using ombrix::utilities::common::IInitializeAsync;

// Binds what the application's earlier installers bind: the progress, the HTTP client and,
// when given, a default-parameter provider of its own.
class SdkRunBasics final : public platform::Installer {
public:
    SdkRunBasics(std::shared_ptr<ombrix::data::CoreDataModel> core, std::shared_ptr<platform::net::HttpClient> http,
                 std::shared_ptr<ombanalytics::IDefaultParameterProvider> defaults)
        : core_(std::move(core)), http_(std::move(http)), defaults_(std::move(defaults)) {}
    void InstallBindings(platform::DiContainer& container) override {
        container.bindInstance(core_);
        container.bindInstance(http_);
        // Bound only when given. Binding a null provider would look like an earlier choice to the
        // installers that follow.
        if (defaults_) container.bindInstance(defaults_);
    }

private:
    std::shared_ptr<ombrix::data::CoreDataModel> core_;
    std::shared_ptr<platform::net::HttpClient> http_;
    std::shared_ptr<ombanalytics::IDefaultParameterProvider> defaults_;
};

// The tests compare this object's identity with what the container resolves, so the numbers just
// need to be valid answers.
class FixedDefaults final : public ombanalytics::IDefaultParameterProvider {
public:
    int32_t CurrentLevel() const override { return 99; }
    int32_t LevelName() const override { return 0; }
    int32_t SubLevel() const override { return 0; }
    int32_t RevisionNumber() const override { return 0; }
};

// Runs the SDK installers against recorded or scripted services, so that a test can count the
// calls that building the container caused. The fixture owns the fakes and shares them with each
// project that it builds.
struct SdkProject : ::testing::Test {
    platform::LogCapture log;
    platform::FakeClock device;
    // Makes the fake clock the ambient one for the length of a test. It is declared after the
    // clock that it refers to, and so ends before it.
    platform::ScopedClock ambient{device};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks tasks{loop};
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<platform::net::HttpClient> http = std::make_shared<platform::net::HttpClient>(loop.queue());
    // The fields left null here are not all final: the constructor body sets attribution and
    // gameAnalytics, which need the analytics recorder to exist first.
    ombrix::installers::PlatformSdks sdks{std::make_shared<platform::services::RecordedAnalyticsSdk>(),
                                          std::make_shared<platform::services::ScriptedSocialSdk>(true),
                                          std::make_shared<platform::services::ScriptedCloudServices>(),
                                          std::make_shared<platform::services::RecordedAdQualitySdk>(),
                                          nullptr,
                                          nullptr,
                                          nullptr};
    SdkProject() {
        // Analytics, attribution and game analytics share one recorder, so a single record holds
        // the calls of all three, and the call names tell them apart.
        sdks.attribution = analyticsSdk();
        sdks.gameAnalytics = analyticsSdk();
        // The context is shared by the whole process and is tied here to this fixture's queue,
        // before a container starts any service.
        ombrix::utilities::common::SyncContextUtil::Initialize(loop.queue());
        // The first-open time is kept in the preferences. Removing it lets a test tell that its
        // own start wrote the key.
        platform::PlayerPrefs::DeleteKey(ombrix::services::FirebaseInitializer::FirstOpenTimeKey);
    }
    ~SdkProject() override {
        platform::PlayerPrefs::DeleteKey(ombrix::services::FirebaseInitializer::FirstOpenTimeKey);
        // Runs before the members are destroyed, so the context lets go of the queue while the
        // loop still exists.
        ombrix::utilities::common::SyncContextUtil::Reset();
    }

    std::unique_ptr<ombrix::installers::OmbProjectContext> Build(
        std::string remoteConfigUrl = {}, std::shared_ptr<ombanalytics::IDefaultParameterProvider> defaults = {}) {
        ombrix::installers::OmbProjectContext::Installers list;
        // First in the list, because the later installers work with the progress, the HTTP client
        // and the default parameters that it binds.
        list.push_back(std::make_unique<SdkRunBasics>(core, http, std::move(defaults)));
        list.push_back(std::make_unique<ombrix::installers::PlatformSdksInstaller>(sdks));
        // Takes the config server's URL in its settings. A test that names none gets no remote
        // configuration.
        list.push_back(std::make_unique<ombrix::installers::AdsControllerInstaller>(
            tasks, ombrix::installers::AdsControllerInstaller::Settings{std::move(remoteConfigUrl)},
            ombrix::services::FacebookInitializer::LoadedScenes{}));
        list.push_back(std::make_unique<ombrix::installers::IAPControllerInstaller>(tasks));
        list.push_back(std::make_unique<ombrix::installers::UnityExceptionCatcherInstaller>());
        return std::make_unique<ombrix::installers::OmbProjectContext>(loop, std::move(list));
    }
    platform::services::RecordedAnalyticsSdk& analytics() {
        // The cast is unchecked and holds because the fixture itself put a recorder into this
        // field. Replacing the fake by another type means changing this accessor and the one
        // below.
        return static_cast<platform::services::RecordedAnalyticsSdk&>(*sdks.analytics);
    }
    std::shared_ptr<platform::services::RecordedAnalyticsSdk> analyticsSdk() {
        return std::static_pointer_cast<platform::services::RecordedAnalyticsSdk>(sdks.analytics);
    }
    platform::services::ScriptedCloudServices& cloud() {
        return static_cast<platform::services::ScriptedCloudServices&>(*sdks.cloud);
    }
};

TEST_F(SdkProject, TheStartsAreBoundByIdStartedWithTheContainerAndNeverWaitedForByTheBoot) {
    const auto project = Build();
    auto& container = project->Container();
    // The boot's checker collects the services bound without an id. An empty list means that a
    // slow or failing SDK cannot hold up the first scene.
    EXPECT_TRUE(container.resolveAll<IInitializeAsync>().empty()) << "the boot waits for bindings without an id";
    const auto analyticsStart = container.resolve<IInitializeAsync>(ombrix::services::FirebaseInitializer::Id);
    const auto socialStart = container.resolve<IInitializeAsync>("FacebookInitializer");
    const auto cloudStart = container.resolve<IInitializeAsync>("UnityServiceInitializer");
    // No frame has been stepped in this test, so this start was already complete when the
    // container had been built.
    EXPECT_TRUE(analyticsStart->IsInitialized());
    EXPECT_EQ(analytics().record().count("checkDependencies"), 1u);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(ombrix::services::FirebaseInitializer::FirstOpenTimeKey));
    // Asked to start exactly once, yet not initialized on the next line: building the container
    // begins this start and does not wait for it.
    EXPECT_EQ(static_cast<platform::services::ScriptedSocialSdk&>(*sdks.social).record().count("init"), 1u);
    EXPECT_FALSE(socialStart->IsInitialized());
    ASSERT_TRUE(cloudStart->IsInitialized());

    // Awaited again after the start: done at once, and the services are not started twice.
    const platform::Task<> again = cloudStart->InitializeAsync();
    EXPECT_TRUE(again.isCompletedSuccessfully());
    // Still one call after the second InitializeAsync, so a caller may await the start again
    // without doing any harm.
    EXPECT_EQ(cloud().record().count("initialize"), 1u);
    EXPECT_EQ(container.resolve<IInitializeAsync>("UnityServiceInitializer"), cloudStart);

    // The crash keys were written with the container.
    EXPECT_NE(container.tryResolve<ombrix::services::UnityExceptionCatcher>(), nullptr);
    // The progress is new and no level was set, so the level written as text is "1".
    EXPECT_EQ(cloud().userMetadata().at("UserLevel"), "1");
    EXPECT_EQ(container.tryResolve<ombrix::config::IRemoteConfig>(), nullptr) << "no config server is named";
}

TEST_F(SdkProject, TheThreeAdaptersAreBoundByIdMadeWithTheContainerAndStarted) {
    // Set before Build, as the starts begin while the container is made. Held keeps the
    // attribution start open until the test finishes it, so that the state in between can be
    // looked at.
    analytics().attributionStart = platform::services::RecordedAnalyticsSdk::Start::Held;
    const auto project = Build();
    auto& container = project->Container();
    // Made with the container, not at the first request: the starts have begun.
    EXPECT_EQ(analytics().record().count("start"), 1u);
    EXPECT_EQ(analytics().record().count("initialize"), 1u);
    // This local hides the fixture's member of the same name, which holds the main loop.
    const auto main = container.resolve<IAnalyticsEvent>();
    const auto attribution = container.resolve<IAnalyticsEvent>("AppsFlyerAnalyticsEvent");
    const auto gameAnalytics = container.resolve<IAnalyticsEvent>("GameAnalyticsEvent");
    // All three are resolved through one interface, so the casts tell whether each id leads to the
    // right adapter class.
    EXPECT_NE(std::dynamic_pointer_cast<ombanalytics::FirebaseAnalyticsEvent>(main), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ombanalytics::AppsFlyerAnalyticsEvent>(attribution), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameAnalyticsEvent>(gameAnalytics), nullptr);
    EXPECT_EQ(container.resolve<IAnalyticsEvent>(), main) << "one cached instance";
    for (const auto& adapter : {main, attribution, gameAnalytics}) EXPECT_EQ(adapter->TokenCollection(), nullptr);

    // The analytics adapter runs on the started SDK with the progress as its level context.
    core->SetCurrentLevel(4);
    using ombrix::systems::analytics::analyticsevent::EventListsData;
    // The event has an empty list and no other parameters, so what is logged with it was added by
    // the adapter.
    main->SendEvent({"Bound", nullptr, std::make_shared<EventListsData::LongList>(), nullptr});
    const auto logged = analytics().record().calls("logEvent");
    ASSERT_EQ(logged.size(), 1u);
    // The level was set to 4 after the adapter had been made. Finding 4 here shows that the
    // progress is read when the event is sent.
    EXPECT_EQ(logged[0].at("parameters").at(0).at("value"), 4);
    // Being bound and resolved does not mean being started: the adapter reports false for as long
    // as its start is held.
    EXPECT_FALSE(std::static_pointer_cast<ombanalytics::AppsFlyerAnalyticsEvent>(attribution)->IsInitialized());
    analytics().FinishAttributionStart(true);
    // The outcome is looked at after one more frame, which gives the loop the chance to deliver
    // it.
    loop.step(1.0f / 60.0f);
    EXPECT_TRUE(std::static_pointer_cast<ombanalytics::AppsFlyerAnalyticsEvent>(attribution)->IsInitialized());
}

TEST_F(SdkProject, AnEarlierDefaultParameterBindingStaysElseTheProgressAnswers) {
    const auto earlier = std::make_shared<FixedDefaults>();
    {
        // The inner block destroys this project before the next one is built, so the two never
        // share the loop at the same time.
        const auto project = Build({}, earlier);
        // Compares pointers: the installers must leave the earlier provider in place and not put
        // their own over it.
        EXPECT_EQ(project->Container().resolve<ombanalytics::IDefaultParameterProvider>(), earlier);
    }
    const auto project = Build();
    const auto defaults = project->Container().resolve<ombanalytics::IDefaultParameterProvider>();
    // Changed after the provider was resolved, so the answers below must come from the live
    // progress. The three numbers differ, so a getter that reads the wrong field is noticed.
    core->SetCurrentLevel(12);
    core->SetCurrentLevelSubLevels(3);
    core->SetCurrentLevelRevision(7);
    EXPECT_EQ(defaults->CurrentLevel(), 12);
    // Nothing in the test sets a level name, and the provider answers 0 for it.
    EXPECT_EQ(defaults->LevelName(), 0);
    EXPECT_EQ(defaults->SubLevel(), 3);
    EXPECT_EQ(defaults->RevisionNumber(), 7);
}

TEST_F(SdkProject, ANamedConfigServerMakesTheRemoteConfigurationAndItsFetchStarts) {
    // Nobody listens there: the fetch fails, which is enough to show it was made and started.
    const auto project = Build("http://127.0.0.1:1/Velmora/remote_config.json");
    const auto remote = project->Container().tryResolve<ombrix::config::IRemoteConfig>();
    // Stops the test here if it was not made, since the lines below call it.
    ASSERT_NE(remote, nullptr);
    // The request goes through the real HTTP client and its end does not depend on a fixed number
    // of frames, so the loop is stepped until the fetch reports that it is over.
    ASSERT_TRUE(stepUntilNetwork(loop, [&] { return remote->IsFetchComplete(); }));
    // Complete and successful are separate answers: a failed fetch is complete too, so whoever
    // waits for it is released.
    EXPECT_FALSE(remote->IsFetchSuccessful());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Fetch encountered an error."), 1u);
}

}  // namespace
}  // namespace velmora_test
