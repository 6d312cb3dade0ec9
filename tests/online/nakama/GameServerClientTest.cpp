// The game-server client against the loopback server: the pair's choice of server, storage
// versions, the session's automatic refresh, refusals carrying the server's message, and a
// server that keeps its data across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/online/OnlineRig.h"
#include "tests/support/TempDataFolder.h"

namespace {

using velmora_test::OnlineRig;

// Sends calls through single clients, and through the pair that picks a production or a test
// client by a flag, to loopback servers held by OnlineRig, then checks both the task and what the
// server recorded. A call returns a task that has to be run to its end, mostly by rig.finish,
// before its result is read. Session tokens age by rig.clock, which the tests move by hand, while
// retry waits pass on the loop's time. StoredObject builds the storage writes, where an empty
// version means no condition, and ErrorText gives the failure text to search.
nakama::ApiWriteStorageObject StoredObject(std::string collection, std::string key, std::string value,
                                           std::string version = {}) {
    nakama::ApiWriteStorageObject object;
    object.Collection = std::move(collection);
    object.Key = std::move(key);
    object.Value = std::move(value);
    object.Version = std::move(version);
    return object;
}

std::string ErrorText(const platform::Task<>& task) {
    // A task that did not fault gives a fixed text instead of an empty one, so a failed
    // expectation that prints it reads clearly.
    return task.isFaulted() ? platform::describeError(task.error()) : std::string("(no error)");
}

TEST(NakamaClientPairTest, EachCallGoesToTheServerTheFlagChoosesAtThatCall) {
    OnlineRig rig;
    auto first = rig.pair->AuthenticateDeviceAsync(velmora_test::OnlineRigDeviceId, {}, true);
    ASSERT_TRUE(rig.finish(first));
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate/device"), 1u);
    EXPECT_EQ(rig.test->requests().size(), 0u);

    // Only the flag changes; the same pair object must now reach the other server.
    rig.isTestUser = true;
    auto second = rig.pair->AuthenticateDeviceAsync(velmora_test::OnlineRigDeviceId, {}, true);
    ASSERT_TRUE(rig.finish(second));
    auto account = rig.pair->GetAccountAsync(second.result());
    ASSERT_TRUE(rig.finish(account));
    // Production still has its single request, while the test server has two: the sign-in and the
    // account read.
    EXPECT_EQ(rig.production->requests().size(), 1u);
    EXPECT_EQ(rig.test->requests().size(), 2u);
    EXPECT_EQ(rig.test->accountCount(), 1u);
    EXPECT_EQ(account.result()->User->Id, second.result()->UserId);
}

TEST(NakamaClientPairTest, TimeoutAndPropertiesBelongToTheSelectedClient) {
    OnlineRig rig;
    rig.pair->SetTimeout(3);
    // The flag starts out false, so the timeout lands on the production client and the test client
    // keeps its default.
    EXPECT_EQ(rig.productionClient->Timeout(), 3);
    EXPECT_EQ(rig.testClient->Timeout(), nakama::Client::DefaultTimeoutSeconds);
    rig.isTestUser = true;
    EXPECT_EQ(rig.pair->Timeout(), nakama::Client::DefaultTimeoutSeconds);
    // The port shows which client answers, since the two servers listen on different ports.
    EXPECT_EQ(rig.pair->Port(), rig.test->port());
    rig.isTestUser = false;
    EXPECT_EQ(rig.pair->Port(), rig.production->port());
}

// Keeps each message with its level in front, so a test can count exact lines or search all of
// them for text that must not be logged.
class RecordingLogger final : public nakama::ILogger {
public:
    void DebugFormat(const std::string& message) override { lines.push_back("debug " + message); }
    void ErrorFormat(const std::string& message) override { lines.push_back("error " + message); }
    std::vector<std::string> lines;
};

TEST(NakamaClientPairTest, RetryRuleAndLoggerAreWrittenAndReadOnTheSelectedClientOnly) {
    OnlineRig rig;
    auto retry = std::make_shared<nakama::RetryConfiguration>();
    auto logger = std::make_shared<RecordingLogger>();
    // Both values are written while the flag is false. The reads that follow, on each client
    // directly and through the pair under both flag values, show that nothing was copied to the
    // test client.
    rig.pair->SetGlobalRetryConfiguration(retry);
    rig.pair->SetLogger(logger);
    EXPECT_EQ(rig.productionClient->GlobalRetryConfiguration(), retry);
    EXPECT_EQ(rig.productionClient->Logger(), logger);
    EXPECT_EQ(rig.testClient->GlobalRetryConfiguration(), nullptr);
    EXPECT_EQ(rig.testClient->Logger(), nullptr);
    rig.isTestUser = true;
    EXPECT_EQ(rig.pair->GlobalRetryConfiguration(), nullptr);
    EXPECT_EQ(rig.pair->Logger(), nullptr);
    rig.isTestUser = false;
    EXPECT_EQ(rig.pair->GlobalRetryConfiguration(), retry);
    EXPECT_EQ(rig.pair->Logger(), logger);
}

// A server that is gone answers nothing: the call is sent again by the retry rule, after its
// doubling waits on the loop's real time, and fails once the retries are spent.
TEST(GameServerClientTest, ACallThatGetsNoAnswerIsSentAgainByTheRetryRuleAfterItsWaits) {
    OnlineRig rig;
    // The port is read while the server still runs; the new client then aims at an address where
    // nobody listens any more.
    const int port = rig.production->port();
    rig.production->stop();
    auto client =
        std::make_shared<nakama::Client>("http", "127.0.0.1", port, "defaultkey", rig.http, rig.clock, &rig.timers);
    std::vector<std::pair<int, double>> retries;
    auto retry = std::make_shared<nakama::RetryConfiguration>();
    // With a base of 500 ms and 2 retries the waits are 500 ms and 1000 ms, and the call goes out
    // three times.
    retry->BaseDelayMilliseconds = 500;
    retry->MaxRetries = 2;
    retry->Listener = [&](int number, const nakama::ApiResponseException& failure) {
        // Status 0 stands for no HTTP answer at all, which sets this failure apart from a refusal.
        EXPECT_EQ(failure.StatusCode, 0);
        retries.emplace_back(number, rig.loop.time().unscaledTime());
    };
    client->SetGlobalRetryConfiguration(retry);
    auto logger = std::make_shared<RecordingLogger>();
    client->SetLogger(logger);

    auto call = client->AuthenticateDeviceAsync(velmora_test::OnlineRigDeviceId, {}, true);
    // Each check also steps the loop by 0.05 s, since the retry waits only run out while the
    // loop's time advances.
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] {
        rig.loop.step(0.05f);
        return call.isCompleted();
    }));
    ASSERT_TRUE(call.isFaulted());
    ASSERT_EQ(retries.size(), 2u);
    EXPECT_EQ(retries[0].first, 1);
    EXPECT_EQ(retries[1].first, 2);
    // The first retry waits the base delay, the second twice that.
    EXPECT_GE(retries[1].second - retries[0].second, 0.5);
    // The listener runs before its wait, so the first wait lies between the two listener calls and
    // the second between the last call and the final failure.
    EXPECT_GE(rig.loop.time().unscaledTime() - retries[1].second, 1.0);
    const auto sends = std::count(logger->lines.begin(), logger->lines.end(),
                                  std::string("debug Sending POST /v2/account/authenticate/device"));
    // One first send and two retries.
    EXPECT_EQ(sends, 3);
    // The server key goes along with the sign-in but must not turn up in any logged line.
    for (const std::string& line : logger->lines) EXPECT_EQ(line.find("defaultkey"), std::string::npos) << line;
}

TEST(GameServerClientTest, ARefusedCallIsNeverSentAgain) {
    OnlineRig rig;
    // The server is running and does answer, but with a refusal, because the key is wrong.
    auto badKey =
        std::make_shared<nakama::Client>("http", "127.0.0.1", rig.production->port(), "wrongkey", rig.http, rig.clock);
    int retries = 0;
    auto retry = std::make_shared<nakama::RetryConfiguration>();
    // With no delay a mistaken retry would happen at once and show up in the counts below.
    retry->BaseDelayMilliseconds = 0;
    retry->Listener = [&](int, const nakama::ApiResponseException&) { ++retries; };
    badKey->SetGlobalRetryConfiguration(retry);
    auto refused = badKey->AuthenticateDeviceAsync(velmora_test::OnlineRigDeviceId, {}, true);
    ASSERT_TRUE(rig.finish(refused));
    EXPECT_TRUE(refused.isFaulted());
    EXPECT_EQ(retries, 0);
    // The server's own count confirms that nothing was resent without the listener hearing of it.
    EXPECT_EQ(rig.production->countRequests("POST /v2/account/authenticate/device"), 1u);
}

TEST(NakamaClientPairTest, SessionUpdatesOfTheClientsNeverReachThePairsHandlers) {
    OnlineRig rig;
    int pairCalls = 0;
    int clientCalls = 0;
    // One handler sits on the pair and one on the client beneath it, so the same refresh can be
    // seen to reach only the second.
    auto pairHandler = rig.pair->ReceivedSessionUpdated().connect([&](nakama::SessionPtr) { ++pairCalls; });
    auto clientHandler =
        rig.productionClient->ReceivedSessionUpdated().connect([&](nakama::SessionPtr) { ++clientCalls; });
    auto session = rig.deviceSession();
    ASSERT_TRUE(session);
    rig.clock.advanceSeconds(3600 + 1);  // past the auth token's life: the next call refreshes first
    auto account = rig.pair->GetAccountAsync(session);
    ASSERT_TRUE(rig.finish(account));
    EXPECT_TRUE(account.isCompletedSuccessfully());
    EXPECT_EQ(clientCalls, 1);
    EXPECT_EQ(pairCalls, 0);
}

TEST(GameServerClientTest, AnExpiredSessionIsRefreshedBeforeAWriteUnlessTheClientIsToldNotTo) {
    for (const bool autoRefresh : {true, false}) {
        SCOPED_TRACE(autoRefresh);
        OnlineRig rig;
        rig.productionClient->SetAutoRefreshSession(autoRefresh);
        auto session = rig.deviceSession();
        ASSERT_TRUE(session);
        // Copied as a string because the refresh writes the new token into this same session
        // object.
        const std::string oldToken = session->AuthToken;
        // Two hours is past the auth token's life of 3600 seconds, so the write meets an expired
        // token. With refresh off it fails and nothing is stored.
        rig.clock.advanceSeconds(2 * 3600);
        auto write =
            rig.productionClient->WriteStorageObjectsAsync(session, {StoredObject("save", "core", R"({"level":7})")});
        ASSERT_TRUE(rig.finish(write));
        const auto stored = rig.production->object(session->UserId, "save", "core");
        if (autoRefresh) {
            ASSERT_TRUE(write.isCompletedSuccessfully()) << ErrorText(write);
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->value, R"({"level":7})");
            // StoredObject sets no read permission, so 1 is the value a write gets by default.
            EXPECT_EQ(stored->permissionRead, 1);
            EXPECT_NE(session->AuthToken, oldToken);
        } else {
            EXPECT_TRUE(write.isFaulted());
            EXPECT_FALSE(stored);
        }
    }
}

TEST(GameServerClientTest, StorageWritesKeepTheirVersionCondition) {
    OnlineRig rig;
    auto session = rig.deviceSession();
    ASSERT_TRUE(session);
    // Runs one write to its end and returns the task whether it landed or was refused; the caller
    // judges which.
    auto write = [&](std::vector<nakama::ApiWriteStorageObject> objects) {
        auto task = rig.productionClient->WriteStorageObjectsAsync(session, std::move(objects));
        EXPECT_TRUE(rig.finish(task));
        return task;
    };
    // The version "*" lets a write land only when the object does not exist yet, as is the case
    // here.
    auto first = write({StoredObject("c", "k", R"({"v":1})", "*")});
    ASSERT_TRUE(first.isCompletedSuccessfully()) << ErrorText(first);
    // Kept for the third case below, which must name the version that is stored at that moment.
    const std::string version = first.result().at(0).Version;

    struct Case {
        const char* name;
        std::string version;
        bool lands;
    };
    // The order matters. The two refused writes must leave the object as it was, so that the
    // version from the first write still matches in the third case; the unconditional write comes
    // last because it depends on no version.
    const Case cases[] = {
        {"absent-only over a present object", "*", false},
        {"a version that does not match", "0123", false},
        {"the stored version", version, true},
        {"no condition", "", true},
    };
    // Starts at 2 because the first write stored 1, and grows with each case, so every text and
    // every "other" key (other2 to other5) is new.
    int value = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = "{\"v\":" + std::to_string(value) + "}";
        // The second object of the request is new: a refused condition must write none of it.
        auto task =
            write({StoredObject("c", "other" + std::to_string(value), "{}"), StoredObject("c", "k", text, c.version)});
        const auto stored = rig.production->object(session->UserId, "c", "k");
        ASSERT_TRUE(stored);
        EXPECT_EQ(task.isCompletedSuccessfully(), c.lands) << ErrorText(task);
        // The text is unique to this case, so equality proves that this very write landed; after a
        // refusal the former value must still be there.
        EXPECT_EQ(stored->value == text, c.lands);
        EXPECT_EQ(rig.production->object(session->UserId, "c", "other" + std::to_string(value)).has_value(), c.lands);
        if (!c.lands) {
            EXPECT_NE(ErrorText(task).find("version check failed"), std::string::npos);
        }
        ++value;
    }

    // Reading an object that does not exist succeeds with an empty list; it is not an error.
    auto missing = rig.productionClient->ReadStorageObjectsAsync(session, {{"c", "none", session->UserId}});
    ASSERT_TRUE(rig.finish(missing));
    ASSERT_TRUE(missing.isCompletedSuccessfully());
    EXPECT_TRUE(missing.result().empty());
    // The five writes above are not counted here, so the single match is the read.
    EXPECT_EQ(rig.production->countRequests("POST /v2/storage"), 1u);
}

TEST(GameServerClientTest, RefusalsCarryTheServersMessage) {
    OnlineRig rig;
    auto session = rig.deviceSession();
    // A second device identifier gives a second account, which then tries to claim what the first
    // one holds.
    auto other = rig.deviceSession("another-device-000");
    ASSERT_TRUE(session && other);

    auto taken = rig.productionClient->LinkDeviceAsync(other, velmora_test::OnlineRigDeviceId);
    ASSERT_TRUE(rig.finish(taken));
    EXPECT_NE(ErrorText(taken).find("is already in use"), std::string::npos);
    // The first link succeeds and ties the Google identity to the first account, so the same token
    // offered by the other account is refused.
    auto google = rig.productionClient->LinkGoogleAsync(session, "google-ann");
    ASSERT_TRUE(rig.finish(google));
    auto googleTaken = rig.productionClient->LinkGoogleAsync(other, "google-ann");
    ASSERT_TRUE(rig.finish(googleTaken));
    EXPECT_NE(ErrorText(googleTaken).find("is already in use"), std::string::npos);

    // Logging out must end the refresh token too, or the session could be revived by the next
    // call.
    auto logout = rig.productionClient->SessionLogoutAsync(session);
    ASSERT_TRUE(rig.finish(logout));
    auto refresh = rig.productionClient->SessionRefreshAsync(session);
    ASSERT_TRUE(rig.finish(refresh));
    EXPECT_NE(ErrorText(refresh).find("Refresh token invalid or expired"), std::string::npos);

    auto badKey =
        std::make_shared<nakama::Client>("http", "127.0.0.1", rig.production->port(), "wrongkey", rig.http, rig.clock);
    auto refused = badKey->AuthenticateDeviceAsync(velmora_test::OnlineRigDeviceId, {}, true);
    ASSERT_TRUE(rig.finish(refused));
    // Without this check a call that succeeded would pass the block below, as nothing would be
    // thrown.
    ASSERT_TRUE(refused.isFaulted());
    try {
        // Reading the result of a faulted task throws its stored error, which gives access to the
        // status code as well as the text. An error of another type would escape and fail the
        // test.
        refused.result();
    } catch (const nakama::ApiResponseException& error) {
        EXPECT_EQ(error.StatusCode, 401);
    }
}

TEST(GameServerClientTest, DeletingTheAccountRemovesItsObjectsAndRecords) {
    OnlineRig rig;
    auto session = rig.deviceSession();
    ASSERT_TRUE(session);
    auto write = rig.productionClient->WriteStorageObjectsAsync(session, {StoredObject("c", "k", "{}")});
    // Both calls are started before either is finished, which works because neither depends on the
    // other.
    auto record = rig.productionClient->WriteLeaderboardRecordAsync(session, "GLOBAL", 21, 0, "{}",
                                                                    nakama::ApiOperator::NoOverride);
    ASSERT_TRUE(rig.finish(write) && rig.finish(record));
    // Proves that the record existed, so that its absence after the deletion means something.
    ASSERT_TRUE(rig.production->record("GLOBAL", session->UserId));
    auto removed = rig.productionClient->DeleteAccountAsync(session);
    ASSERT_TRUE(rig.finish(removed));
    EXPECT_TRUE(removed.isCompletedSuccessfully()) << ErrorText(removed);
    EXPECT_FALSE(rig.production->object(session->UserId, "c", "k"));
    EXPECT_FALSE(rig.production->record("GLOBAL", session->UserId));
    // The account itself goes as well, not only what it owned.
    EXPECT_EQ(rig.production->accountCount(), 0u);
}

TEST(GameServerClientTest, ARestartedServerKeepsItsAccountsAndHonoursItsTokens) {
    velmora_test::TempDataFolder folder;
    // Both servers open this one database file, which is what carries the accounts over.
    const auto database = (folder.path() / "server.sqlite").string();
    nakama::SessionPtr session;
    std::string userId;
    {
        // This rig lives only inside the braces, so the first server is gone before the second
        // opens the file. The session and user id are declared outside in order to survive it.
        OnlineRig rig(database);
        session = rig.deviceSession();
        ASSERT_TRUE(session);
        userId = session->UserId;
        EXPECT_TRUE(session->Created);
    }
    OnlineRig rig(database);
    // Uses the session from the first server without signing in again, so the restarted server has
    // to accept a token it did not issue in this run.
    auto account = rig.productionClient->GetAccountAsync(session);
    ASSERT_TRUE(rig.finish(account));
    ASSERT_TRUE(account.isCompletedSuccessfully()) << ErrorText(account);
    EXPECT_EQ(account.result()->User->Id, userId);
    auto again = rig.deviceSession();
    ASSERT_TRUE(again);
    // Signing in with the same device finds the stored account instead of making a new one.
    EXPECT_FALSE(again->Created);
    EXPECT_EQ(again->UserId, userId);
}

}  // namespace
