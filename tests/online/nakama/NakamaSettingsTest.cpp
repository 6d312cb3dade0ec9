// The server settings, the device identifier, and the loopback server's controls that other
// tests lean on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "online/nakama/DeviceUniqueIdentifier.h"
#include "online/nakama/NakamaModuleData.h"
#include "tests/online/OnlineRig.h"
#include "tests/support/TempDataFolder.h"

namespace {

using ombrix::nakama::DeviceUniqueIdentifier;
using ombrix::nakama::NakamaModuleData;
using velmora_test::OnlineRig;

// Checks how server settings and the device identifier follow from environment variables, then how
// the loopback server behaves when told to fail reads or stop answering, and how provider sign-ins
// find accounts. This guard sets one variable for the length of a scope and unsets it at the end,
// so a value that was there before is overwritten and not restored. The server tests go through
// OnlineRig, where each call is finished before its outcome is read.
class NakamaSettingsEnv {
public:
    NakamaSettingsEnv(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~NakamaSettingsEnv() { unsetenv(name_); }
    // A copy would unset the variable when it went away, while the first guard still relied on it.
    NakamaSettingsEnv(const NakamaSettingsEnv&) = delete;
    NakamaSettingsEnv& operator=(const NakamaSettingsEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
};

TEST(NakamaModuleDataTest, ServersComeFromSettingsAndOddValuesFallBackToTheDefaults) {
    const auto shipped = NakamaModuleData::FromSettings("production");
    EXPECT_EQ(shipped.scheme, "http");
    EXPECT_EQ(shipped.host, "127.0.0.1");
    EXPECT_EQ(shipped.port, 7350);
    EXPECT_EQ(shipped.serverKey, "defaultkey");

    struct Case {
        const char* scheme;
        const char* port;
        const char* expectedScheme;
        int expectedPort;
    };
    // A good pair is taken as given. Otherwise the scheme falls back to http and the port to 7350:
    // 70000 is above the highest port 65535, 12ab is not wholly a number, and 0 is no port to
    // connect to.
    for (const auto& c : {Case{"https", "443", "https", 443}, Case{"ftp", "70000", "http", 7350},
                          Case{"http", "12ab", "http", 7350}, Case{"http", "0", "http", 7350}}) {
        SCOPED_TRACE(std::string(c.scheme) + " " + c.port);
        NakamaSettingsEnv scheme("VELMORA_GAMESERVER_TESTSCHEME", c.scheme);
        NakamaSettingsEnv port("VELMORA_GAMESERVER_TESTPORT", c.port);
        const auto data = NakamaModuleData::FromSettings("test");
        EXPECT_EQ(data.scheme, c.expectedScheme);
        EXPECT_EQ(data.port, c.expectedPort);
    }
}

TEST(DeviceUniqueIdentifierTest, TheIdentifierIsStableSaltedAndOverridable) {
    velmora_test::TempDataFolder folder;
    const auto machineId = folder.path() / "machine-id";
    std::ofstream(machineId) << "5f1c0e2b9d8a4c7e8b6a3d2f1e0c9b8a\n";
    const std::string id = DeviceUniqueIdentifier::FromMachineId(machineId, "salt");
    EXPECT_EQ(id.size(), 64u);
    // The same file and salt must give the same identifier each time, while another salt changes
    // it.
    EXPECT_EQ(id, DeviceUniqueIdentifier::FromMachineId(machineId, "salt"));
    EXPECT_NE(id, DeviceUniqueIdentifier::FromMachineId(machineId, "other"));
    // The raw machine id must not be visible in the result.
    EXPECT_EQ(id.find("5f1c0e2b"), std::string::npos);
    // A file that cannot be read gives an empty identifier, not the hash of nothing.
    EXPECT_EQ(DeviceUniqueIdentifier::FromMachineId(folder.path() / "missing", "salt"), "");

    {
        NakamaSettingsEnv fixed("VELMORA_GAMESERVER_DEVICEID", "fixed-device-id-01");
        EXPECT_EQ(DeviceUniqueIdentifier::Get(), "fixed-device-id-01");
    }
    {
        // The braces end the first guard before this one sets the same variable; otherwise its
        // destructor would unset the new value.
        NakamaSettingsEnv tooShort("VELMORA_GAMESERVER_DEVICEID", "short");
        platform::LogCapture log;
        EXPECT_EQ(DeviceUniqueIdentifier::Get(), "");
        // The rejected value itself must not appear in the log.
        EXPECT_EQ(log.countAny("short"), 0u);
    }
}

TEST(GameServerControlsTest, ReadsCanFailWhileWritesLandAndTheServerCanStopAnswering) {
    OnlineRig rig;
    auto session = rig.deviceSession();
    ASSERT_TRUE(session);
    rig.production->setFailReads(true);
    auto write = rig.productionClient->WriteStorageObjectsAsync(session, {[] {
                                                                    nakama::ApiWriteStorageObject object;
                                                                    object.Collection = "c";
                                                                    object.Key = "k";
                                                                    object.Value = "{}";
                                                                    return object;
                                                                }()});
    // The owner is left empty, and the same request further down finds the object, so it reads the
    // session's own data.
    auto read = rig.productionClient->ReadStorageObjectsAsync(session, {{"c", "k", ""}});
    ASSERT_TRUE(rig.finish(write) && rig.finish(read));
    EXPECT_TRUE(write.isCompletedSuccessfully());
    EXPECT_TRUE(read.isFaulted());

    rig.production->setFailReads(false);
    // One more request is answered and the one after it is not, which is why the read succeeds and
    // the account call fails.
    rig.production->stopAfter(1);
    auto answered = rig.productionClient->ReadStorageObjectsAsync(session, {{"c", "k", ""}});
    ASSERT_TRUE(rig.finish(answered));
    ASSERT_TRUE(answered.isCompletedSuccessfully());
    // Finding the object also proves that the write landed while reads were failing.
    EXPECT_EQ(answered.result().size(), 1u);
    auto dropped = rig.productionClient->GetAccountAsync(session);
    ASSERT_TRUE(rig.finish(dropped));
    EXPECT_TRUE(dropped.isFaulted());
}

TEST(GameServerControlsTest, ProviderSignInsFindTheAccountTheirLinkJoined) {
    OnlineRig rig;
    auto session = rig.deviceSession();
    ASSERT_TRUE(session);
    auto linkApple = rig.productionClient->LinkAppleAsync(session, "apple-ann");
    ASSERT_TRUE(rig.finish(linkApple));
    // The last argument allows a new account to be made, yet the link leads to the existing one,
    // so Created stays false.
    auto apple = rig.productionClient->AuthenticateAppleAsync("apple-ann", {}, true);
    ASSERT_TRUE(rig.finish(apple));
    ASSERT_TRUE(apple.isCompletedSuccessfully());
    EXPECT_EQ(apple.result()->UserId, session->UserId);
    EXPECT_FALSE(apple.result()->Created);

    // The device is the account's only other way in; once unlinked, that device signs in anew.
    auto unlink = rig.productionClient->UnlinkDeviceAsync(session, velmora_test::OnlineRigDeviceId);
    ASSERT_TRUE(rig.finish(unlink));
    EXPECT_TRUE(unlink.isCompletedSuccessfully());
    // No account is linked to this identity, so the sign-in makes a second one.
    auto google = rig.productionClient->AuthenticateGoogleAsync("google-bea", {}, true);
    ASSERT_TRUE(rig.finish(google));
    EXPECT_TRUE(google.result()->Created);
    EXPECT_NE(google.result()->UserId, session->UserId);
    auto fresh = rig.deviceSession();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->Created);
    // Three accounts: the first, now reached by Apple only, the Google one, and the one the
    // unlinked device has just made.
    EXPECT_EQ(rig.production->accountCount(), 3u);
}

}  // namespace
