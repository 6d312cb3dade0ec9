// The account service against the loopback server: a Google sign-in that links, one that
// switches to the account owning the identity (and one whose switch fails), refused links, the
// sign-out with the device backup restored, the deletion, the test-user switch, and the start of
// the cloud save after the session's sign-in run.
#include <gtest/gtest.h>

#include "online/accounts/NakamaDataSynchronizerMain.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/online/accounts/AccountRig.h"

namespace {

using platform::LogCapture;
using platform::PlayerPrefs;
using velmora::tools::GameServerReply;
using velmora_test::AccountRig;

// The tests both count this route and script its refusal, so one string keeps the two on the same
// request.
constexpr const char* AccountTestLinkGoogle = "POST /v2/account/link/google";

// Counts the cloud save's start-ups.
class AccountTestSynchronizer final : public ombrix::nakama::DataSynchronizer {
public:
    // The start is counted at the call, not at the end of the task, so it shows even before anyone
    // waits for it. The other overrides do nothing, which leaves the number of starts as the one
    // thing a test can read here.
    platform::Task<> InitializeAsync() override {
        ++starts;
        return platform::completedTask();
    }
    void UpdateRemoteUserData() override {}
    platform::Task<> SynchronizeDataByUserStatus(bool) override { return platform::completedTask(); }
    platform::Task<> ForceLoadDataRemoteToDevice() override { return platform::completedTask(); }
    void CreateLocalBackUp() override {}
    void LoadLocalBackUpData() override {}
    int starts = 0;

protected:
    platform::Task<> LoadDataDeviceToRemote(std::function<void()>) override { return platform::completedTask(); }
    platform::Task<> TryCheckAndSyncDataAsync(platform::Task<>, std::string) override {
        return platform::completedTask();
    }
};

// The upload is proved by a difference made beforehand: the server first gets the concept model as
// it stands, the device's model is then changed, and equality at the end can come only from a
// write made after the sign-in.
TEST(AccountTest, AGoogleIdentityNobodyHasIsLinkedAndTheDevicesDataAreUploaded) {
    AccountRig rig;
    ASSERT_TRUE(rig.signedIn);
    // Read before the sign-in, so the later comparisons show that linking kept the account and did
    // not move the device to another.
    const std::string deviceUser = rig.userId();
    // The server's copy is the one of the last won level; an item placed since is on the device only.
    rig.core->SetCurrentLevel(12);
    ASSERT_TRUE(rig.seedCore(12));
    const std::string lastUpload = platform::toJsonText(*rig.conceptModel);
    ASSERT_TRUE(rig.seed("player_data", "concept", lastUpload));
    rig.conceptModel->FillQuestList(3, 0);
    rig.conceptModel->CompleteQuest(1, 2);
    // If the two quest calls changed nothing, the comparison at the end would pass with no upload
    // at all; this check rules that out.
    ASSERT_NE(platform::toJsonText(*rig.conceptModel), lastUpload);
    rig.production->clearRequests();
    LogCapture log;
    ASSERT_TRUE(rig.signInWithGoogle("google-fresh"));
    EXPECT_EQ(rig.production->countRequests(AccountTestLinkGoogle), 1u);
    EXPECT_EQ(rig.production->userOf("google", "google-fresh"), deviceUser);
    EXPECT_EQ(PlayerPrefs::GetInt("GoogleLoggedIn"), 1);  // onSuccess ran
    EXPECT_TRUE(rig.loginEvents.empty());                 // a second before the synchronisation
    ASSERT_TRUE(rig.settleLogin());
    // Comparing the whole vector fixes the number of events as well as the value: a second event
    // would fail it too.
    EXPECT_EQ(rig.loginEvents, std::vector<bool>{false});
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("LogoutNakama", -1), 0);
    EXPECT_EQ(rig.storedUserId(), deviceUser);
    const auto room = rig.production->object(deviceUser, "player_data", "concept");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->value, platform::toJsonText(*rig.conceptModel));
    const auto core = rig.production->object(deviceUser, "player_data", "core");
    ASSERT_TRUE(core);
    EXPECT_EQ(core->value, platform::toJsonText(*rig.core));
}

// The device ends on the other account either way; only the level depends on who is further on.
// With 10 against 40 the device takes 40. With 50 against 40 it keeps 50, and the other account's
// copy on the server rises to 50.
TEST(AccountTest, AnIdentityOwnedByAnotherAccountMovesTheDeviceThere) {
    struct Case {
        const char* name;
        int device;
        int expected;
    };
    for (const Case c : {Case{"the other account is further on", 10, 40}, Case{"the device is further on", 50, 50}}) {
        SCOPED_TRACE(c.name);
        AccountRig rig;
        ASSERT_TRUE(rig.signedIn);
        const std::string deviceUser = rig.userId();
        rig.core->SetCurrentLevel(c.device);
        const std::string other = rig.otherAccount("google-owned", 40);
        ASSERT_FALSE(other.empty());
        // Two accounts must exist before the sign-in, or the count of one afterwards would not
        // show that one was deleted.
        ASSERT_EQ(rig.production->accountCount(), 2u);
        LogCapture log;
        ASSERT_TRUE(rig.signInWithGoogle("google-owned"));
        ASSERT_TRUE(rig.settleLogin());
        EXPECT_EQ(log.countAny("Nakama | Account already in use, deleting existing session.."), 1u);
        EXPECT_EQ(rig.storedUserId(), other);
        EXPECT_EQ(rig.system->Session()->UserId, other);
        // The device id has to follow the switch, or a later sign-in by device would not lead to
        // the account now in use.
        EXPECT_EQ(rig.production->userOf("device", velmora_test::OnlineRigDeviceId), other);
        EXPECT_EQ(rig.production->accountCount(), 1u);  // the bare device account is gone
        EXPECT_FALSE(rig.production->object(deviceUser, "player_data", "core"));
        // A download shows on the device and an upload on the server, so both are checked: the
        // first line matters for the device at 10, the second for the device at 50.
        EXPECT_EQ(rig.core->currentLevel(), c.expected);
        EXPECT_EQ(rig.serverLevel(other), c.expected);
        EXPECT_EQ(rig.loginEvents, std::vector<bool>{false});
        EXPECT_EQ(log.countAny(velmora_test::OnlineRigDeviceId), 0u);
    }
}

TEST(AccountTest, ASwitchWhoseSignInFailsKeepsTheDeviceAccount) {
    AccountRig rig;
    ASSERT_TRUE(rig.signedIn);
    const std::string deviceUser = rig.userId();
    ASSERT_FALSE(rig.otherAccount("google-owned", 40).empty());
    // Only the authentication route is scripted. The link request still gets the server's own
    // refusal, because the identity belongs to the other account, so the switch begins and then
    // fails at its sign-in.
    rig.production->setReply("POST /v2/account/authenticate/google", GameServerReply::Refuse, 500, "unavailable");
    rig.openProcessingPopup();
    LogCapture log;
    ASSERT_TRUE(rig.signInWithGoogle("google-owned"));
    EXPECT_EQ(log.countAny("Nakama | Google Authentication Fail.. Exception: "), 1u);
    // Both accounts are still there. The device account may be deleted only once the sign-in to
    // the other one has succeeded; in the opposite order this failure would cost the player the
    // account.
    EXPECT_EQ(rig.production->accountCount(), 2u);
    EXPECT_EQ(rig.storedUserId(), deviceUser);
    EXPECT_EQ(rig.production->userOf("device", velmora_test::OnlineRigDeviceId), deviceUser);
    EXPECT_EQ(PlayerPrefs::GetInt("GoogleLoggedIn", -1), 0);  // onFail ran
    EXPECT_EQ(rig.popups.Names(), "Popup_SignInFail");
    // The synchronisation follows a successful sign-in after a second, so a step of that length
    // would bring out an event that had been scheduled in spite of the failure.
    rig.loop.step(1.0f);
    EXPECT_TRUE(rig.loginEvents.empty());
}

TEST(AccountTest, ASignInWhoseServerCopyCannotBeReadEndsWithoutTheEvent) {
    AccountRig rig;
    ASSERT_TRUE(rig.signedIn);
    ASSERT_FALSE(rig.otherAccount("google-owned", 40).empty());
    int failures = 0;
    auto failed = rig.authenticator->OnLoginSynchronizationFailed().connect([&] { ++failures; });
    ASSERT_TRUE(rig.signInWithGoogle("google-owned"));
    // Reads begin to fail after the sign-in and before the synchronisation a second later. The
    // account switch itself therefore succeeds, and only the comparison of the two copies fails.
    rig.production->setFailReads(true);
    const size_t writes = rig.writes();
    ASSERT_TRUE(rig.settleLogin());
    EXPECT_TRUE(rig.authenticator->LastLoginSuccess().isFaulted());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(rig.loginEvents.empty());
    // CreateLocalBackUp skips its work once this key holds 0. Were 0 written here, the next
    // attempt would not back up what is played in between.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("LogoutNakama"));
    EXPECT_EQ(rig.writes(), writes);  // nothing uploaded over the account's copy
    // The level still equals that of a newly made model, so nothing of the other account's level
    // 40 came down.
    EXPECT_EQ(rig.core->currentLevel(), ombrix::data::CoreDataModel().currentLevel());
}

TEST(AccountTest, AnAppleSignInOnTheIPhoneLinksTheIdentity) {
    AccountRig rig(true);
    ASSERT_TRUE(rig.signedIn);
    const std::string deviceUser = rig.userId();
    ASSERT_TRUE(rig.apple->HasManager());
    platform::LogCapture log;
    rig.appleSdk->ScriptSuccess("apple-token-7", "apple-user-7");
    rig.apple->Login();
    rig.apple->Tick();
    ASSERT_TRUE(rig.settle(rig.apple->LastSignIn()));
    EXPECT_EQ(log.countAny("Nakama | Authenticate with apple..."), 1u);
    // Token and user id differ in the script so that a mix-up would show: the server knows the
    // identity by the token, while the preferences keep the user id.
    EXPECT_EQ(rig.production->userOf("apple", "apple-token-7"), deviceUser);
    EXPECT_EQ(platform::PlayerPrefs::GetString("AppleUserId"), "apple-user-7");
    ASSERT_TRUE(rig.settleLogin());
    EXPECT_EQ(rig.loginEvents, std::vector<bool>{false});
}

TEST(AccountTest, OnAnIPhoneTheAccountHoldingTheAppleIdStaysWithItsSaves) {
    AccountRig rig(true);
    ASSERT_TRUE(rig.signedIn);
    const std::string appleUser = rig.userId();
    // The identity is linked through the client, past the system, whose account data do not show
    // it yet. ForceInitialize has to follow before the Google sign-in, since the account's Apple
    // id is what spares it from deletion.
    auto linking = rig.productionClient->LinkAppleAsync(rig.system->Session(), "apple-42");
    ASSERT_TRUE(rig.finish(linking));
    ASSERT_TRUE(linking.isCompletedSuccessfully());
    PlayerPrefs::SetString("AppleUserId", "apple-user");
    ASSERT_TRUE(rig.finish(rig.system->ForceInitialize()));  // the account now shows its Apple id
    ASSERT_TRUE(rig.seedCore(7));
    const std::string other = rig.otherAccount("google-owned", 40);
    ASSERT_TRUE(rig.signInWithGoogle("google-owned"));
    ASSERT_TRUE(rig.settleLogin());
    EXPECT_EQ(rig.storedUserId(), other);
    EXPECT_EQ(rig.production->userOf("device", velmora_test::OnlineRigDeviceId), other);
    EXPECT_EQ(rig.production->userOf("apple", "apple-42"), appleUser);
    EXPECT_EQ(rig.serverLevel(appleUser), 7);
    // Two accounts remain, where a bare device account would have been deleted and left one. The
    // device id has moved all the same; the Apple identity still leads to the old account and its
    // level 7.
    EXPECT_EQ(rig.production->accountCount(), 2u);
}

TEST(AccountTest, RefusedLinksAndAnAlreadyLinkedAccount) {
    AccountRig rig;
    ASSERT_TRUE(rig.signedIn);
    // Status 409 alone must not start a switch. With a message that does not speak of an identity
    // in use, the refusal counts as a plain failure: no session is deleted and the single account
    // stays.
    rig.production->setReply(AccountTestLinkGoogle, GameServerReply::Refuse, 409, "Something else went wrong.");
    {
        LogCapture log;
        rig.openProcessingPopup();
        ASSERT_TRUE(rig.signInWithGoogle("google-x"));
        EXPECT_EQ(log.countAny("Nakama | Google Link API Exception: "), 1u);
        EXPECT_EQ(log.countAny("Nakama | Authentication failed."), 1u);
        EXPECT_EQ(log.countAny("deleting existing session"), 0u);
        EXPECT_EQ(rig.production->accountCount(), 1u);
        EXPECT_EQ(PlayerPrefs::GetInt("GoogleLoggedIn", -1), 0);
        EXPECT_EQ(rig.popups.Names(), "Popup_SignInFail");
    }
    // The same identity is now linked for real. This shows that the failed attempt does not block
    // a retry, and it prepares the already linked account for the third sign-in.
    rig.production->clearReplies();
    ASSERT_TRUE(rig.signInWithGoogle("google-x"));
    ASSERT_TRUE(rig.settleLogin());
    ASSERT_EQ(rig.loginEvents.size(), 1u);
    rig.production->clearRequests();
    LogCapture log;
    ASSERT_TRUE(rig.signInWithGoogle("google-x"));
    EXPECT_EQ(log.countAny("Nakama | Google account already linked"), 1u);
    // An identity linked already needs neither a link nor an authentication request, yet the
    // sign-in goes on to the synchronisation and raises a second event.
    EXPECT_EQ(rig.production->countRequests(AccountTestLinkGoogle), 0u);
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate"), 0u);
    ASSERT_TRUE(rig.settleLogin());
    EXPECT_EQ(rig.loginEvents, (std::vector<bool>{false, false}));
    EXPECT_GT(rig.production->countRequests("POST /v2/storage"), 0u);  // the decision still reads the server
}

// The levels tell the copies apart: 10 was played on the device, 40 belongs to the other account.
// After the switch the device holds 40, so the 10 seen after the sign-out can come only from the
// device backup, and it is then uploaded to the new account.
TEST(AccountTest, SignOutUnlinksTheDeviceAndBringsBackItsData) {
    AccountRig rig;
    ASSERT_TRUE(rig.signedIn);
    rig.core->SetCurrentLevel(10);
    const std::string other = rig.otherAccount("google-owned", 40);
    ASSERT_TRUE(rig.signInWithGoogle("google-owned"));
    ASSERT_TRUE(rig.settleLogin());
    ASSERT_EQ(rig.core->currentLevel(), 40);
    rig.production->clearRequests();
    LogCapture log;
    rig.google->LogOut();
    ASSERT_TRUE(rig.settle(rig.authenticator->LastLogout()));
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/unlink/device"), 1u);
    EXPECT_EQ(log.countAny("Nakama | unlinked device ID: ****"), 1u);
    EXPECT_EQ(log.countAny(velmora_test::OnlineRigDeviceId), 0u);
    EXPECT_EQ(PlayerPrefs::GetInt("LogoutNakama"), 1);
    EXPECT_EQ(rig.production->countRequests("POST /v2/session/logout"), 1u);
    EXPECT_FALSE(PlayerPrefs::HasKey("GoogleLoggedIn"));
    // The unlink has to come before the new sign-in. While the device id still belonged to the
    // other account, signing in by device would lead back there and not to a fresh account.
    const std::string fresh = rig.storedUserId();
    EXPECT_FALSE(fresh.empty());
    EXPECT_NE(fresh, other);
    EXPECT_EQ(rig.production->userOf("device", velmora_test::OnlineRigDeviceId), fresh);
    EXPECT_EQ(rig.core->currentLevel(), 10);
    EXPECT_EQ(rig.serverLevel(fresh), 10);
    // The account left behind keeps its 40: the restored 10 may reach only the fresh account.
    EXPECT_EQ(rig.serverLevel(other), 40);
    EXPECT_EQ(rig.logoutEvents, std::vector<bool>{false});
}

TEST(AccountTest, SignOutWithoutThisDeviceOnTheListOrWithAppleStillSignedIn) {
    {
        SCOPED_TRACE("a device list without this device");
        AccountRig rig;
        ASSERT_TRUE(rig.signedIn);
        // Only the local account data change; the server still knows the device. The unlink
        // depends on this list, the logout of the session does not.
        rig.system->Account()->Devices = {"another-device-000000"};
        rig.production->clearRequests();
        rig.authenticator->LogoutAllSessionsAsync();
        ASSERT_TRUE(rig.settle(rig.authenticator->LastLogout()));
        EXPECT_EQ(rig.production->countRequests("POST /v2/account/unlink/device"), 0u);
        EXPECT_EQ(rig.production->countRequests("POST /v2/session/logout"), 1u);
        EXPECT_EQ(rig.logoutEvents, std::vector<bool>{false});
    }
    {
        SCOPED_TRACE("an iPhone with Apple still signed in");
        AccountRig rig(true);
        ASSERT_TRUE(rig.signedIn);
        // Both sign-ins are marked as active and only Google's is ended. Nothing is sent to the
        // server while Apple's remains, and the event carries true where a full sign-out gives
        // false.
        PlayerPrefs::SetInt("GoogleLoggedIn", 1);
        PlayerPrefs::SetString("AppleUserId", "apple-user");
        rig.production->clearRequests();
        rig.google->LogOut();
        ASSERT_TRUE(rig.settle(rig.authenticator->LastLogout()));
        EXPECT_TRUE(rig.production->requests().empty());
        EXPECT_EQ(rig.logoutEvents, std::vector<bool>{true});
    }
}

TEST(AccountTest, AccountDeletion) {
    // A refused deletion must leave the local traces in place and an accepted one must clear them,
    // so `refused` itself is the expected value of several checks below.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        AccountRig rig;
        ASSERT_TRUE(rig.signedIn);
        PlayerPrefs::SetInt("GoogleLoggedIn", 1);
        PlayerPrefs::SetString("AppleUserId", "apple-user");
        if (refused) rig.production->setReply("DELETE /v2/account", GameServerReply::Refuse, 500, "no");
        LogCapture log;
        // Starting at 99 keeps the later check for 0 honest: had the callback not run, the value
        // would still be 99 and the check would fail.
        size_t linesAtFail = 99;
        int fails = 0;
        rig.authenticator->DeleteAccountAndSessionAsync([&] {
            ++fails;
            linesAtFail = log.countAny("Nakama | account couldnt deleted. Exception : ");
        });
        ASSERT_TRUE(rig.settle(rig.authenticator->LastDeletion()));
        EXPECT_EQ(fails, refused ? 1 : 0);
        EXPECT_EQ(log.countAny("Nakama | account couldnt deleted. Exception : "), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(linesAtFail, 0u);  // onFail ran before the line
        }
        EXPECT_EQ(rig.deletions, refused ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::HasKey("GoogleLoggedIn"), refused);
        EXPECT_EQ(PlayerPrefs::HasKey("AppleUserId"), refused);
        EXPECT_EQ(!rig.storedUserId().empty(), refused);
        // The 0 after an accepted deletion also shows that no new device account is opened
        // straight away.
        EXPECT_EQ(rig.production->accountCount(), refused ? 1u : 0u);
    }
}

TEST(AccountTest, TheTestUserSwitchStartsAfreshOnTheOtherServer) {
    AccountRig rig;
    ASSERT_TRUE(rig.signedIn);
    rig.production->clearRequests();
    // The flag keeps its value here, and without a change no switch starts: there is not even a
    // task, so valid() is false.
    rig.core->SetIsTestUser(false);
    EXPECT_FALSE(rig.authenticator->LastTestUserSwitch().valid());
    EXPECT_TRUE(rig.production->requests().empty());

    rig.core->SetIsTestUser(true);
    // Changed after the model's flag and before settle() runs the loop: the deletion still has to
    // reach the production server, while the new sign-in has to land on the test server.
    rig.isTestUser = true;
    ASSERT_TRUE(rig.settle(rig.authenticator->LastTestUserSwitch()));
    EXPECT_EQ(rig.production->countRequests("DELETE /v2/account"), 1u);
    EXPECT_EQ(rig.production->accountCount(), 0u);
    EXPECT_EQ(rig.test->accountCount(), 1u);
    EXPECT_EQ(rig.test->userOf("device", velmora_test::OnlineRigDeviceId), rig.storedUserId());

    LogCapture log;
    // On the way back the old server refuses the deletion. The switch then stops: the user id
    // stays as it was and no account is opened on production.
    rig.test->setReply("DELETE /v2/account", GameServerReply::Refuse, 500, "no");
    const std::string before = rig.storedUserId();
    rig.core->SetIsTestUser(false);
    rig.isTestUser = false;
    ASSERT_TRUE(rig.settle(rig.authenticator->LastTestUserSwitch()));
    EXPECT_EQ(log.countAny("Nakama | Test user data couldnt delete. Error :"), 1u);
    EXPECT_EQ(rig.storedUserId(), before);
    EXPECT_EQ(rig.production->accountCount(), 0u);
}

TEST(AccountTest, TheCloudSaveStartsOnlyAfterASignedInRun) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        // This rig leaves the session's sign-in run to the test, so the cloud save can be watched
        // waiting before that run has begun.
        velmora_test::OnlineRig rig;
        rig.connectivity->online = online;
        auto& system = rig.makeSystem();
        auto synchronizer = std::make_shared<AccountTestSynchronizer>();
        ombrix::nakama::NakamaDataSynchronizerMain main(synchronizer, rig.system, rig.timers);
        auto start = main.InitializeAsync();
        for (int frame = 0; frame < 10; ++frame) rig.loop.step(0.01f);
        EXPECT_FALSE(start.isCompleted());  // the session's run has not ended
        EXPECT_GE(main.Polls(), 5);
        ASSERT_TRUE(rig.finish(system.InitializeAsync()));
        // This holds in the offline pass too, so it tells that the session's run has ended and not
        // that it reached the server. The difference between the passes shows in
        // main.IsInitialized() below.
        ASSERT_TRUE(system.IsAuthenticated());
        // The start polls for the end of the run, so it may notice it some frames later; three are
        // allowed.
        for (int frame = 0; frame < 3 && !start.isCompleted(); ++frame) rig.loop.step(0.01f);
        ASSERT_TRUE(start.isCompleted()) << main.Polls();
        EXPECT_EQ(main.IsInitialized(), online);
        EXPECT_EQ(synchronizer->starts, online ? 1 : 0);
        // A second call neither repeats the start-up nor makes up for the one left out while still
        // offline: the counts stay at 1 and 0.
        ASSERT_TRUE(rig.finish(main.InitializeAsync()));
        EXPECT_EQ(synchronizer->starts, online ? 1 : 0);
    }
}

}  // namespace
