// The cheat that deletes the player's account on the game server, against the loopback server:
// once the server has deleted it the device is wiped and the game asked to quit; a refused
// deletion, or no saved session to delete, is an error line and every preference and file stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/test_panel/TestPanelInstaller.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "platform/base/Log.h"
#include "platform/base/QuitRequest.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "tests/online/OnlineRig.h"
#include "tests/support/TempDataFolder.h"

namespace {

using ombrix::devtools::TestPopupManager;
namespace fs = std::filesystem;

// Deletes an account through the cheat while a loopback server answers, then compares three
// places: the server's accounts, the preferences and the files on disk. The constructor makes the
// online system and binds it before a panel exists, and leaves two files for the wipe to find.
// Deletion is asynchronous, so Delete() starts it and steps the rig's loop until no cheat task is
// running. A test must assert that result before it looks at any effect.
struct ServerAccountCheat : ::testing::Test {
    velmora_test::TempDataFolder data;
    velmora_test::OnlineRig rig;
    platform::Scene scene;
    platform::DiContainer container;

    // The quit request is global and outlasts a test, so it is cleared here and in the destructor.
    // The rig has no system to bind until makeSystem has run.
    ServerAccountCheat() {
        platform::QuitRequest::Clear();
        rig.makeSystem();
        container.bindInstance(rig.system);
        fs::create_directories(data.path() / "Nkmbckp");
        std::ofstream(data.path() / "settings.bin") << "x";
        std::ofstream(data.path() / "Nkmbckp" / "crd") << "x";
    }
    ~ServerAccountCheat() override { platform::QuitRequest::Clear(); }

    TestPopupManager& Panel() { return ombrix::devtools::InstallTestPanel(scene, container); }
    // Uses the cheat and steps frames until its server call has been answered.
    bool Delete() {
        Panel().DeleteNakamaAllData();
        // The counter of running tasks belongs to the class, not to one panel, so it can be polled
        // without holding on to the panel.
        return velmora_test::stepUntilNetwork(rig.loop, [] { return TestPopupManager::RunningCheatTasks() == 0; });
    }
    // Asks the server directly by device id instead of the client, so it shows what the server
    // really holds; empty if there is no such account.
    std::optional<std::string> Account() const { return rig.production->userOf("device", rig.deviceId); }
};

TEST_F(ServerAccountCheat, ADeletedAccountWipesTheDeviceAndAsksTheGameToQuit) {
    ASSERT_TRUE(rig.signIn());
    // Without an account to begin with, the later check that none is left would prove nothing.
    ASSERT_TRUE(Account());
    platform::PlayerPrefs::SetString("someKey", "value");
    platform::LogCapture log;
    ASSERT_TRUE(Delete());
    EXPECT_FALSE(Account());
    EXPECT_EQ(rig.production->countRequests("DELETE /v2/account"), 1u);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("someKey"));
    // The wipe takes the saved session too, so the device keeps no token for an account that is
    // gone.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(rig.tokens().AuthTokenKey));
    EXPECT_FALSE(fs::exists(data.path() / "settings.bin"));
    EXPECT_FALSE(fs::exists(data.path() / "Nkmbckp" / "crd"));
    EXPECT_EQ(log.countAny("the server account was deleted"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
    EXPECT_TRUE(platform::QuitRequest::Requested());
}

TEST_F(ServerAccountCheat, AFailedDeletionLogsTheFailureAndKeepsTheDeviceData) {
    struct Case {
        const char* name;
        bool signedIn;
        bool refused;
        const char* failure;
    };
    for (const Case& c : {Case{"refused", true, true, "the server is down for repairs"},
                          Case{"no session", false, false, "no game-server session is stored"}}) {
        SCOPED_TRACE(c.name);
        // Removes the session the previous case saved. Without this the case \"no session\" would
        // find one and send a real deletion.
        platform::PlayerPrefs::DeleteAll();
        if (c.signedIn) {
            ASSERT_TRUE(rig.signIn());
        }
        if (c.refused)
            rig.production->setReply("DELETE /v2/account", velmora::tools::GameServerReply::Refuse, 503, c.failure);
        platform::PlayerPrefs::SetString("someKey", "value");
        // The server can still hold the account from the refused case when the second case runs,
        // so the test compares before and after instead of expecting a fixed answer.
        const bool held = Account().has_value();
        platform::LogCapture log;
        ASSERT_TRUE(Delete());
        EXPECT_EQ(log.count(platform::LogLevel::Error, c.failure), 1u);
        EXPECT_EQ(log.countAny("the server account was deleted"), 0u);
        EXPECT_EQ(platform::PlayerPrefs::GetString("someKey"), "value");
        // A failure neither removes a saved session nor creates one: the token is there exactly if
        // this case signed in.
        EXPECT_EQ(platform::PlayerPrefs::HasKey(rig.tokens().AuthTokenKey), c.signedIn);
        EXPECT_TRUE(fs::exists(data.path() / "settings.bin"));
        EXPECT_TRUE(fs::exists(data.path() / "Nkmbckp" / "crd"));
        EXPECT_EQ(Account().has_value(), held);
        EXPECT_FALSE(platform::QuitRequest::Requested());
        // The arranged refusal would otherwise stay in force for the next case.
        rig.production->clearReplies();
    }
}

TEST_F(ServerAccountCheat, WithTheGameServerOffTheCheatFailsAndKeepsTheData) {
    // A scene and a container of its own, because the fixture's container already has the online
    // system bound.
    platform::Scene bare;
    platform::DiContainer none;
    platform::PlayerPrefs::SetString("someKey", "value");
    platform::LogCapture log;
    // No frames are stepped here: without a server to ask, the error is logged before the call
    // returns.
    ombrix::devtools::InstallTestPanel(bare, none).DeleteNakamaAllData();
    EXPECT_EQ(log.count(platform::LogLevel::Error, "could not be deleted: the game server is off"), 1u);
    EXPECT_EQ(platform::PlayerPrefs::GetString("someKey"), "value");
    EXPECT_FALSE(platform::QuitRequest::Requested());
}

}  // namespace
