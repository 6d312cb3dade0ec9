// The running game's start-up services: the device SDKs started over their substitutes without
// holding the boot, the crash-report keys, and the services that talk to the network on their
// own (the remote configuration, the connectivity listener, the network clock) made only when
// their settings name a server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/connectivity/InternetConnectionListener.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/sdk/FirebaseInitializer.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "foundation/time/NetworkTimeManager.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/content_server/ContentServer.h"

namespace velmora_test {

namespace {

using velmora::app::GameRoot;

// Game seconds per boot step: the 1000 steps that boot allows come to 1000 x 0.02 = 20 seconds of
// game time.
constexpr float StartUpFrame = 0.02f;

// Shared ground for the tests. The loop is declared before main, which is built on it, and each
// test makes its GameRoot as a local, so the root is gone before the loop, the log and the data
// folder are torn down. The log is already capturing when a root is constructed, so the counts
// below include what the construction itself writes.
struct StartUp : ::testing::Test {
    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture log;

    // Preferences are reached through static calls, so the key could outlast the test that set it.
    // It is cleared on both sides of each test: a leftover key would make the HasKey check after
    // the boot pass without the boot having written anything.
    StartUp() { platform::PlayerPrefs::DeleteKey(ombrix::services::FirebaseInitializer::FirstOpenTimeKey); }
    ~StartUp() override { platform::PlayerPrefs::DeleteKey(ombrix::services::FirebaseInitializer::FirstOpenTimeKey); }

    // The boot ends on the map, where the player picks a level.
    bool boot(GameRoot& root) {
        // StartBoot only begins the boot; the steps of the loop carry it on. The map is looked for
        // before each step, so no frame runs once it is reached, and a boot that never arrives
        // ends after 1000 steps with false instead of hanging the run.
        root.StartBoot();
        for (int i = 0; i < 1000 && !root.InMapScene(); ++i) loop.step(StartUpFrame);
        return root.InMapScene();
    }
};

TEST_F(StartUp, TheSdksStartUnawaitedAndTheCrashKeysFollowTheLevel) {
    GameRoot root(loop);
    auto& project = root.Project();
    ASSERT_TRUE(boot(root));
    const auto& sdks = root.Devices();
    EXPECT_EQ(sdks.analytics->record().count("checkDependencies"), 1u);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(ombrix::services::FirebaseInitializer::FirstOpenTimeKey));
    // The interface alone does not say which initializer is meant, so this one is resolved by its
    // name.
    EXPECT_TRUE(project.resolve<ombrix::utilities::common::IInitializeAsync>("FacebookInitializer")->IsInitialized())
        << "the social SDK answered on a later frame";
    EXPECT_EQ(sdks.social->record().count("activateApp"), 1u);
    EXPECT_EQ(sdks.cloud->record().calls("initialize").at(0).at("environment"), "production");

    // The keys already hold values when the boot ends, before the test touches the level: level 1
    // for a new player.
    EXPECT_EQ(sdks.cloud->userMetadata().at("UserLevel"), "1");
    EXPECT_EQ(sdks.cloud->userMetadata().at("IsTestUser"), "False");
    const auto core = project.resolve<ombrix::data::CoreDataModel>();
    // No frame is stepped between this call and the checks after it, so the crash keys have to
    // follow the level within the call itself. A change that put the update off to a later frame
    // would fail here.
    core->SetCurrentLevel(8);
    EXPECT_EQ(sdks.cloud->userMetadata().at("UserLevel"), "8");
    // UserData is a longer text with the level somewhere inside it, hence a search and not an
    // equality.
    EXPECT_NE(sdks.cloud->userMetadata().at("UserData").find("Current level: 8"), std::string::npos);
}

// Without the settings nothing reaches a server from a test run: no remote configuration is made,
// and the connection listener and the game clock, which the lives and the difficulty read, say
// once that the game is offline on the device's clock.
TEST_F(StartUp, WithoutServerSettingsTheGameIsOfflineOnTheDeviceClock) {
    // The root is only constructed here, never booted: what this test looks at has to come from
    // the construction and the plain steps of the loop.
    GameRoot root(loop);
    auto& project = root.Project();
    EXPECT_EQ(project.tryResolve<ombrix::config::IRemoteConfig>(), nullptr);
    const auto checker = project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>();
    ASSERT_NE(checker, nullptr);
    const auto clock = project.tryResolve<ombrix::utilities::common::IDateTimeNowProvider>();
    ASSERT_NE(clock, nullptr);
    // The container's clock and the static instance must be one object, or code that asks one and
    // code that asks the other could read different times.
    EXPECT_EQ(clock.get(), ombrix::utilities::common::NetworkTimeManager::Instance());
    // 200 steps of 0.05 make 10 seconds of game time, room for a message written on every frame or
    // every check to show up more than once; the counts of exactly 1 below rest on that.
    for (int frame = 0; frame < 200; ++frame) loop.step(0.05f);
    EXPECT_FALSE(checker->CanConnect());
    EXPECT_FALSE(ombrix::utilities::common::NetworkTimeManager::Instance()->isUsingNetworkTime());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "InternetConnectionListener | no probe endpoint is set"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "NetworkTimeManager | no time server is set"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Check connection failed."), 0u) << "nothing was probed";
    // These three fragments are counted at any log level and must be absent altogether.
    EXPECT_EQ(log.countAny("in the loaded scenes"), 0u);
    EXPECT_EQ(log.countAny("no game clock bound"), 0u);
    EXPECT_EQ(log.countAny("no clock is bound"), 0u);
}

TEST_F(StartUp, ANamedConfigServerIsFetchedAtStart) {
    velmora::tools::ContentServer server("Android", "1.0.0");
    server.setConfig({{"answer", "42"}});
    ASSERT_NE(server.start(), 0);
    // The setting has to be in place before the root is constructed, because whether a remote
    // configuration exists is settled there. Being declared earlier, it also outlives the root.
    const ScopedSetting url("VELMORA_CONTENT_REMOTECONFIGURL", server.configUrl());
    GameRoot root(loop);
    const auto remote = root.Project().tryResolve<ombrix::config::IRemoteConfig>();
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(stepUntilNetwork(loop, [&] { return remote->IsFetchComplete(); }));
    // Starts at 0 so that the 42 can only have come from TryGetInt, which reads the number out of
    // the text "42" the server holds.
    int32_t answer = 0;
    EXPECT_TRUE(remote->TryGetInt("answer", answer));
    EXPECT_EQ(answer, 42);
    // One request in all: the construction starts the fetch, and waiting for it does not ask
    // again.
    EXPECT_EQ(server.countRequests("remote_config.json"), 1u);
    server.stop();
}

TEST_F(StartUp, NamedProbeAndTimeServersMakeTheListenerCheckingAndTheNetworkClock) {
    LoopbackHttpServer probe({{"/204", 204}});
    // The setting's value is the text of a JSON array, here with a single address; the listener's
    // urls below must be that array read back as a list of one.
    const ScopedSetting urls("VELMORA_NETWORK_PROBEURLS", "[\"" + probe.url("/204") + "\"]");
    // The loopback address keeps the time query on this machine. The test checks how the clock is
    // wired, not that a network time arrives.
    const ScopedSetting ntp("VELMORA_NETWORK_NTPSERVER", "127.0.0.1");
    // The reachability is scripted, so the outcome does not depend on the network of the machine
    // that runs the test.
    GameRoot root(loop, std::make_shared<platform::net::ScriptedReachability>(
                            platform::net::NetworkReachability::ReachableViaLocalAreaNetwork));
    auto& project = root.Project();
    const auto checker = project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>();
    ASSERT_NE(checker, nullptr);
    auto* listener = ombrix::utilities::connectivity::InternetConnectionListener::Instance();
    ASSERT_NE(listener, nullptr);
    // Objects in this scene are kept when another scene is loaded, so the listener lives through
    // the change from one scene to the next.
    EXPECT_EQ(listener->gameObject().scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(listener->urls, std::vector<std::string>{probe.url("/204")});
    // Asked before any step of the loop, so the check must have begun during construction; its
    // answer is only awaited afterwards.
    EXPECT_TRUE(listener->isCheckingConnection()) << "the first check starts with the listener";
    ASSERT_TRUE(stepUntilNetwork(loop, [&] { return checker->CanConnect(); }));

    const auto clock = project.tryResolve<ombrix::utilities::common::IDateTimeNowProvider>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock.get(), ombrix::utilities::common::NetworkTimeManager::Instance());
    // The clock must hold the very listener the container hands out, so that both go by the same
    // connection state.
    EXPECT_EQ(ombrix::utilities::common::NetworkTimeManager::Instance()->connectionChecker(), listener);
    EXPECT_EQ(log.countAny("NetworkSystemsInstaller | "), 0u);
}

}  // namespace

}  // namespace velmora_test
