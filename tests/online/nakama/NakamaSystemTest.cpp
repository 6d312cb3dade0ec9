// The game-server session's sign-in run against the loopback server: the device path, the
// refresh of a saved session, a refused refresh, offline starts and reconnection, a server that
// holds its replies past the attempt's limit, bad replies, and runs replaced by newer ones.
#include <gtest/gtest.h>

#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "online/nakama/SocketExtensions.h"
#include "tests/online/OnlineRig.h"

namespace {

using platform::LogLevel;
using platform::PlayerPrefs;
using velmora_test::OnlineRig;

// Deciphers with a cipher built here from DataCipherSettings::key(), apart from the system under
// test. A match with the plain value therefore shows that the saved text was enciphered under that
// same key, not merely that something was saved.
std::string StoredSecret(const std::string& key) {
    const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
    return cipher.DecryptString(PlayerPrefs::GetString(key));
}

// No line of the log holds any of the secrets.
void ExpectNoSecretLogged(const platform::LogCapture& log, const std::vector<std::string>& secrets) {
    for (const auto& entry : log.entries()) {
        for (const auto& secret : secrets) {
            // An empty text is found at position 0 of every string, so without this check a secret
            // that was not set would fail on each line of the log.
            if (!secret.empty()) {
                EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
            }
        }
    }
}

TEST(NakamaSystemTest, AFirstStartSignsInWithTheDeviceAndStoresTheSessionEnciphered) {
    OnlineRig rig;
    platform::LogCapture log;
    auto& system = rig.makeSystem();
    int initialized = 0;
    // The handler counts by reference, so the checks below can tell one announcement from none or
    // from a repeated one.
    auto handler = system.OnInitialized().connect([&](nakama::SessionPtr) { ++initialized; });
    ASSERT_TRUE(rig.signIn());
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate/device"), 1u);
    EXPECT_EQ(rig.production->accountCount(), 1u);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_TRUE(system.IsAuthenticated());
    ASSERT_TRUE(system.Session() && system.Account());
    EXPECT_EQ(log.count(LogLevel::Info, "Initialized nakama. " + system.Session()->UserId), 1u);
    const auto keys = rig.tokens();
    EXPECT_EQ(StoredSecret(keys.AuthTokenKey), system.Session()->AuthToken);
    EXPECT_EQ(StoredSecret(keys.RefreshTokenKey), system.Session()->RefreshToken);
    EXPECT_EQ(StoredSecret(keys.UserIdKey), system.Session()->UserId);
    EXPECT_EQ(StoredSecret(keys.DeviceIdKey), velmora_test::OnlineRigDeviceId);
    // The checks above go through the cipher. This one looks at the raw saved text, which must not
    // be the token itself.
    EXPECT_NE(PlayerPrefs::GetString(keys.AuthTokenKey), system.Session()->AuthToken);
    // The user id is left out of the list on purpose: the "Initialized nakama." line expected
    // above prints it. The tokens, the device id and the server key may appear nowhere.
    ExpectNoSecretLogged(log, {system.Session()->AuthToken, system.Session()->RefreshToken,
                               velmora_test::OnlineRigDeviceId, "defaultkey"});
}

TEST(NakamaSystemTest, ASavedSessionIsRefreshedWithoutADeviceSignIn) {
    OnlineRig rig;
    // The comma operator makes the system first and then signs in, and only the result of signIn()
    // is asserted. The inner parentheses keep the macro from reading the comma as a second
    // argument.
    ASSERT_TRUE((rig.makeSystem(), rig.signIn()));
    const std::string firstToken = rig.system->Session()->AuthToken;
    // Forgets the first start's device sign-in, so that the counts below belong to the second
    // start alone.
    rig.production->clearRequests();
    rig.clock.advanceSeconds(60);  // a token issued later differs
    platform::LogCapture log;
    // A second system on the same rig plays the next start of the program. It has nothing in
    // memory and must find the session among the saved values.
    auto& system = rig.makeSystem();
    ASSERT_TRUE(rig.signIn());
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate"), 0u);
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/session/refresh"), 1u);
    EXPECT_EQ(log.count(LogLevel::Info, "Nakama || Try refresh session.."), 1u);
    EXPECT_EQ(log.count(LogLevel::Info,
                        "Nakama | exist session refreshed :" + ombrix::nakama::UtcText(system.Session()->ExpireTime)),
              1u);
    EXPECT_TRUE(system.IsInitialized());
    // The refreshed token has to replace the old one both in the session and in the saved values;
    // otherwise the next start would go on from the older token.
    EXPECT_NE(system.Session()->AuthToken, firstToken);
    EXPECT_EQ(StoredSecret(rig.tokens().AuthTokenKey), system.Session()->AuthToken);
    ExpectNoSecretLogged(log, {firstToken, system.Session()->AuthToken, system.Session()->RefreshToken,
                               velmora_test::OnlineRigDeviceId, "defaultkey"});
}

TEST(NakamaSystemTest, ARefusedRefreshSignsInWithTheDeviceAndSavesThatSession) {
    OnlineRig rig;
    ASSERT_TRUE((rig.makeSystem(), rig.signIn()));
    // Keeps the old session alive and at hand, because rig.system is replaced below and the test
    // still compares user id and refresh token with it.
    auto refused = rig.system->Session();
    // The logout goes straight through the client, so the server drops the session while the saved
    // copy stays. The next start finds tokens that look usable and are refused only when it tries
    // the refresh.
    auto logout = rig.productionClient->SessionLogoutAsync(refused);
    ASSERT_TRUE(rig.finish(logout));
    // Traces of sign-ins by other means. Falling back to the device must remove both, since the
    // session that follows is the device's.
    PlayerPrefs::SetInt("GoogleLoggedIn", 1);
    PlayerPrefs::SetString("AppleUserId", "apple-user");
    // Moves the clock so that the new refresh token differs from the refused one, which the last
    // comparison of this part relies on.
    rig.clock.advanceSeconds(60);
    platform::LogCapture log;
    auto& system = rig.makeSystem();
    ASSERT_TRUE(rig.signIn());
    EXPECT_FALSE(PlayerPrefs::HasKey("GoogleLoggedIn"));
    EXPECT_FALSE(PlayerPrefs::HasKey("AppleUserId"));
    EXPECT_EQ(log.count(LogLevel::Info,
                        "Nakama || Authenticate refresh token invalid or expired authenticating "
                        "with device Refresh token invalid or expired"),
              1u);
    ASSERT_TRUE(system.IsInitialized());
    // The same device leads back to the same user: a refused refresh costs the session, not the
    // account.
    EXPECT_EQ(system.Session()->UserId, refused->UserId);
    EXPECT_EQ(StoredSecret(rig.tokens().RefreshTokenKey), system.Session()->RefreshToken);
    EXPECT_NE(system.Session()->RefreshToken, refused->RefreshToken);

    // The next start refreshes the saved device session instead of repeating the refusal.
    rig.production->clearRequests();
    rig.makeSystem();
    ASSERT_TRUE(rig.signIn());
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate"), 0u);
    EXPECT_TRUE(rig.system->IsInitialized());
}

TEST(NakamaSystemTest, AnUnreadableSavedSessionGivesWayToTheDeviceSignIn) {
    // Each text gets a rig of its own, so the second case does not start from the good session
    // that the first one saved.
    for (const char* stored : {"not enciphered at all", "AAAA"}) {
        SCOPED_TRACE(stored);
        OnlineRig rig;
        // Stored before the system is made, so the run meets it as the saved session. It must end
        // in a single warning and one device sign-in, with the unreadable text overwritten.
        PlayerPrefs::SetString(rig.tokens().AuthTokenKey, stored);
        platform::LogCapture log;
        auto& system = rig.makeSystem();
        ASSERT_TRUE(rig.signIn());
        EXPECT_EQ(log.count(LogLevel::Warning, "Nakama | the saved session is not readable"), 1u);
        EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate/device"), 1u);
        ASSERT_TRUE(system.IsInitialized());
        EXPECT_EQ(StoredSecret(rig.tokens().AuthTokenKey), system.Session()->AuthToken);
    }
}

TEST(NakamaSystemTest, AnOfflineStartEndsAtOnceAndSignsInWhenTheDeviceReconnects) {
    OnlineRig rig;
    rig.connectivity->online = false;
    platform::LogCapture log;
    auto& system = rig.makeSystem();
    int initialized = 0;
    auto handler = system.OnInitialized().connect([&](nakama::SessionPtr) { ++initialized; });
    auto run = system.InitializeAsync();
    // No step of the loop comes before this check: the offline run has already ended when the call
    // returns, and it ends as a success, not as a fault.
    EXPECT_TRUE(run.isCompletedSuccessfully());
    // IsAuthenticated() tells that a sign-in run has ended, whatever came of it; IsInitialized()
    // tells that it gave a session. After an offline start the first is true and the second is
    // false.
    EXPECT_TRUE(system.IsAuthenticated());
    EXPECT_FALSE(system.IsInitialized());
    EXPECT_EQ(log.count(LogLevel::Info, "NakamaSystem | internet not reachable failed to initialize."), 1u);
    // Asking again while still offline hands back the same finished task and starts no second run,
    // which the empty request list confirms.
    EXPECT_TRUE(system.InitializeAsync() == run);
    EXPECT_EQ(rig.production->requests().size(), 0u);

    // The report of a connection starts a new run by itself, so InitializeAsync() now gives a task
    // that ends in a sign-in.
    rig.connectivity->set(true);
    ASSERT_TRUE(rig.finish(system.InitializeAsync()));
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_EQ(initialized, 1);
    const size_t requests = rig.production->requests().size();
    // A second report of "online" after the sign-in must neither send a request nor announce the
    // session again.
    rig.connectivity->set(true);
    rig.loop.step(0.0f);
    EXPECT_EQ(rig.production->requests().size(), requests);
    EXPECT_EQ(initialized, 1);
}

// A start whose connection checker has not had its first answer yet waits for it (a bound of
// wall time): an answer "online" signs in within that first run, one "offline" or no answer in
// time ends it as an offline start does.
TEST(NakamaSystemTest, AFirstRunWaitsForTheCheckersFirstAnswer) {
    for (const char* answer : {"online", "offline", "none"}) {
        SCOPED_TRACE(answer);
        OnlineRig rig;
        rig.connectivity->online = false;
        // With pending set, online = false is not an answer yet. The run has to tell "not known"
        // from "offline", or it would end at once as in the test above.
        rig.connectivity->pending = true;
        platform::LogCapture log;
        auto& system = rig.makeSystem();
        int initialized = 0;
        auto handler = system.OnInitialized().connect([&](nakama::SessionPtr) { ++initialized; });
        auto run = system.InitializeAsync();
        // Frames of zero length move neither the frame time nor the wall clock, so only an answer
        // could end the run here.
        for (int frame = 0; frame < 3; ++frame) rig.loop.step(0.0f);
        EXPECT_FALSE(run.isCompleted()) << "the first answer is awaited";
        // The three ways out of the wait: set(true) reports a connection, clearing pending turns
        // the present false into a real "offline", and for "none" only the wall clock moves, by
        // exactly the longest wait allowed.
        if (std::string(answer) == "online") rig.connectivity->set(true);
        if (std::string(answer) == "offline") rig.connectivity->pending = false;
        if (std::string(answer) == "none")
            rig.realTime.advanceSeconds(ombrix::nakama::NakamaSystem::FirstProbeWaitSeconds);
        ASSERT_TRUE(rig.finish(run));
        const bool online = std::string(answer) == "online";
        EXPECT_EQ(system.IsInitialized(), online);
        EXPECT_EQ(initialized, online ? 1 : 0) << "one sign-in, by the first run";
        EXPECT_EQ(log.count(LogLevel::Info, "NakamaSystem | internet not reachable failed to initialize."),
                  online ? 0u : 1u);
    }
}

TEST(NakamaSystemTest, HeldRepliesTimeOutBothAttemptsAndTheLateTokensAreStillStored) {
    OnlineRig rig;
    rig.production->setReply("*", velmora::tools::GameServerReply::Hold);
    platform::LogCapture log;
    auto& system = rig.makeSystem();
    auto run = system.InitializeAsync();
    // Both held sign-ins have reached the server before time moves.
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.production->requests().size() >= 1; }));
    // The bound counts wall time: frames far ahead of it end nothing.
    for (int frame = 0; frame < 100; ++frame) rig.loop.step(1.0f);
    // At 4.9 seconds of wall time nothing has ended; 0.2 more makes 5.1 and the first attempt
    // times out. The limit so lies between the two.
    rig.realTime.advanceSeconds(4.9);
    rig.loop.step(0.0f);
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception: NakamaSystem | Authorize timeout."), 0u);
    rig.realTime.advanceSeconds(0.2);
    rig.loop.step(0.0f);
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception: NakamaSystem | Authorize timeout."), 1u);
    // The first timeout ends an attempt, not the run: a second attempt follows, and the run
    // completes only after that one has timed out too.
    EXPECT_FALSE(run.isCompleted());
    // The second attempt's request must have reached the server before the clock moves again, so
    // that the next 5.0 seconds are counted against that attempt.
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.production->requests().size() >= 2; }));
    rig.realTime.advanceSeconds(5.0);
    rig.loop.step(0.0f);
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception: NakamaSystem | Authorize timeout."), 2u);
    ASSERT_TRUE(run.isCompletedSuccessfully());
    EXPECT_TRUE(system.IsAuthenticated());
    EXPECT_FALSE(system.IsInitialized());
    EXPECT_FALSE(system.Session());

    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.production->requests().size() >= 2; }));
    // The held mode goes first, then the held replies are let out, so that a request sent in
    // answer to a late reply is not held in its turn.
    rig.production->clearReplies();
    rig.production->release();
    ASSERT_TRUE(
        velmora_test::stepUntilNetwork(rig.loop, [&] { return PlayerPrefs::HasKey(rig.tokens().AuthTokenKey); }));
    // The run is over, yet the late sign-in's tokens are saved and a later start can use them. The
    // system itself stays uninitialized, as the line below checks.
    EXPECT_FALSE(StoredSecret(rig.tokens().AuthTokenKey).empty());
    EXPECT_FALSE(system.IsInitialized());
}

TEST(NakamaSystemTest, BadRepliesFailTheAttemptAndStoreNothing) {
    struct Case {
        const char* name;
        const char* route;
        velmora::tools::GameServerReply mode;
        int status;
        const char* body;
        // Tells a sign-in that fails from one that succeeds and is followed by an account reply
        // that cannot be read.
        bool deviceFails;
    };
    const Case cases[] = {
        {"status 500", "POST /v2/account/authenticate", velmora::tools::GameServerReply::Refuse, 500, "", true},
        {"not JSON", "POST /v2/account/authenticate", velmora::tools::GameServerReply::Garble, 200, "", true},
        {"a session without a token", "POST /v2/account/authenticate", velmora::tools::GameServerReply::Body, 200,
         R"({"created":true,"refresh_token":"x"})", true},
        {"a cut reply", "POST /v2/account/authenticate", velmora::tools::GameServerReply::Drop, 200, "", true},
        {"an account of the wrong kinds", "GET /v2/account", velmora::tools::GameServerReply::Body, 200,
         R"({"user":{"id":7,"display_name":["Ann"]}})", false},
    };
    // A reply past the client's bound is refused as it arrives, whatever it holds.
    const std::string oversized = "{\"token\":\"" + std::string(nakama::Client::MaxReplyBytes, 'a') + "\"}";
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // The case keeps only the pointer from c_str(), so oversized must stay unchanged and outlive
    // the loop below.
    all.push_back({"a reply past the size bound", "POST /v2/account/authenticate",
                   velmora::tools::GameServerReply::Body, 200, oversized.c_str(), true});
    for (const auto& c : all) {
        SCOPED_TRACE(c.name);
        OnlineRig rig;
        rig.production->setReply(c.route, c.mode, c.status, c.body);
        platform::LogCapture log;
        auto& system = rig.makeSystem();
        ASSERT_TRUE(rig.signIn());
        // A run makes two attempts, so a refused sign-in is logged twice. With the damaged account
        // reply the device sign-in itself works, giving 0 of these lines, but both attempts still
        // end in a caught exception.
        EXPECT_EQ(log.count(LogLevel::Error, "Nakama || Device authentication failed: "), c.deviceFails ? 2u : 0u);
        EXPECT_EQ(log.count(LogLevel::Error, "Caught exception: "), 2u);
        EXPECT_TRUE(system.IsAuthenticated());
        EXPECT_FALSE(system.IsInitialized());
        EXPECT_FALSE(system.Account());
        // The session and the saved keys are checked only where the sign-in itself failed, since
        // in the account case the server did hand out a session.
        if (c.deviceFails) {
            EXPECT_FALSE(system.Session());
            EXPECT_FALSE(PlayerPrefs::HasKey(rig.tokens().AuthTokenKey));
            EXPECT_FALSE(PlayerPrefs::HasKey(rig.tokens().DeviceIdKey));
        }
    }
}

TEST(NakamaSystemTest, DeleteSessionThenForceInitializeTakesTheDevicePath) {
    OnlineRig rig;
    ASSERT_TRUE((rig.makeSystem(), rig.signIn()));
    rig.system->DeleteSession();
    EXPECT_FALSE(PlayerPrefs::HasKey(rig.tokens().AuthTokenKey));
    // Deleting the session keeps the device id; only the tokens' absence sends the next run down
    // the device path.
    EXPECT_TRUE(PlayerPrefs::HasKey(rig.tokens().DeviceIdKey));
    platform::LogCapture log;
    rig.production->clearRequests();
    ASSERT_TRUE(rig.finish(rig.system->ForceInitialize()));
    EXPECT_EQ(log.count(LogLevel::Info, "Nakama | force initialize"), 1u);
    EXPECT_EQ(log.count(LogLevel::Info, "Nakama | Authorize device session null or expired."), 1u);
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate/device"), 1u);
    EXPECT_TRUE(rig.system->IsInitialized());

    // Deleted again so that the forced run has no session to refresh and must meet the 401 at the
    // device sign-in, once in each of its two attempts.
    rig.system->DeleteSession();
    rig.production->setReply("POST /v2/account/authenticate", velmora::tools::GameServerReply::Refuse, 401);
    ASSERT_TRUE(rig.finish(rig.system->ForceInitialize()));
    EXPECT_EQ(log.count(LogLevel::Error, "Nakama || Device authentication failed: Refused by the test server."), 2u);
    // A forced run that fails also takes back the earlier success: the system was initialized a
    // moment ago and no longer is.
    EXPECT_FALSE(rig.system->IsInitialized());
}

TEST(NakamaSystemTest, AnAnswerWithinFiftyMillisecondsOfWallTimeSignsInHoweverFarTheFramesRun) {
    OnlineRig rig;
    rig.production->setReply("*", velmora::tools::GameServerReply::Hold);
    platform::LogCapture log;
    auto& system = rig.makeSystem();
    auto run = system.InitializeAsync();
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.production->requests().size() >= 1; }));
    // A headless start-up: a minute of frames while 50 ms pass on the wall.
    for (int frame = 0; frame < 3000; ++frame) rig.loop.step(0.02f);
    rig.realTime.advanceSeconds(0.05);
    rig.production->clearReplies();
    rig.production->release();
    ASSERT_TRUE(rig.finish(run));
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception: NakamaSystem | Authorize timeout."), 0u);
    // A single device request shows that the first attempt carried the sign-in through and no
    // second one was started.
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate/device"), 1u);
}

TEST(NakamaSystemTest, ARunReplacedByANewerOneWritesNothingWhenItEndsLate) {
    OnlineRig rig;
    rig.production->setReply("*", velmora::tools::GameServerReply::Hold);
    auto& system = rig.makeSystem();
    auto old = system.InitializeAsync();
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return rig.production->requests().size() >= 1; }));

    // The newer run signs in with another device on a server that answers.
    rig.deviceId = "newer-device-000001";
    // Clears the mode for new requests without releasing the held one: the newer run is answered
    // while the old reply still waits on the server.
    rig.production->clearReplies();
    auto newer = system.ForceInitialize();
    ASSERT_TRUE(rig.finish(newer));
    ASSERT_TRUE(system.IsInitialized());
    const std::string newerUser = system.Session()->UserId;
    const std::string newerToken = StoredSecret(rig.tokens().AuthTokenKey);

    rig.production->release();
    ASSERT_TRUE(rig.finish(old));
    // Two accounts show that the old sign-in really went through on the server. The unchanged
    // values below therefore mean that its reply was ignored, not that it never came.
    EXPECT_EQ(rig.production->accountCount(), 2u);
    EXPECT_EQ(system.Session()->UserId, newerUser);
    EXPECT_EQ(system.Account()->User->Id, newerUser);
    EXPECT_EQ(StoredSecret(rig.tokens().AuthTokenKey), newerToken);
    // The device id is saved along with the tokens, so it too must stay the newer run's; a mix of
    // both runs would pair one user's tokens with the other's device.
    EXPECT_EQ(StoredSecret(rig.tokens().DeviceIdKey), "newer-device-000001");
}

// A socket counts as closed only when it is neither connected nor connecting: one still on its
// way, or connected while a reconnection is under way, is not to be opened again.
TEST(SocketExtensions, ClosedOnlyWhenNeitherConnectedNorConnecting) {
    struct StateSocket final : nakama::ISocket {
        bool connected = false;
        bool connecting = false;
        bool IsConnected() const override { return connected; }
        bool IsConnecting() const override { return connecting; }
    };
    struct Case {
        bool connected;
        bool connecting;
        bool closed;
    };
    // All four combinations of the two flags, of which only false and false counts as closed. Both
    // can be true at once, so neither flag can be worked out from the other.
    for (const Case c :
         {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}, Case{true, true, false}}) {
        StateSocket socket;
        socket.connected = c.connected;
        socket.connecting = c.connecting;
        EXPECT_EQ(ombrix::nakama::SocketExtensions::IsClosed(socket), c.closed)
            << "connected " << c.connected << ", connecting " << c.connecting;
    }
}

}  // namespace
