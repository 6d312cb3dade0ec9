// The loopback game server under bad input, spoken to over raw HTTP: leaderboard sums and JSON
// integers past int64, the storage version condition, token expiry and revocation, half-sent
// requests that must not hold back a whole one, a procedure id decoded once, and the program's
// refusal of an address other machines reach while it signs with the built-in keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <httplib.h>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDataFolder.h"
#include "tests/tools/HalfRequests.h"
#include "tools/game_server/GameServer.h"

namespace velmora_test {

namespace {

using velmora::tools::GameServer;
using velmora::tools::GameServerOptions;
using Json = nlohmann::json;

// Drives a real game server over HTTP and checks both its replies and, through the server object
// in the same process, what it kept. Most tests build a SignedIn, which starts its own server,
// signs one device in and keeps the session's two tokens. Their requests then go through call(),
// which adds a bearer token and turns the answer into a Reply. The connection test uses a bare
// server, and the last test runs the built program as a child process.
struct Reply {
    // Stays 0 when no answer arrived, which matches no HTTP status, so a lost connection fails the
    // status checks.
    int status = 0;
    Json body;
};

// One device account on a server of its own, spoken to as a client would.
struct SignedIn {
    // A failed sign-in is not reported here: it leaves both tokens empty, and the calls that
    // follow are made without a usable token.
    explicit SignedIn(GameServerOptions options = {}) : server(std::move(options)) {
        client.set_read_timeout(5, 0);
        const auto reply =
            client.Post("/v2/account/authenticate/device?create=true", {{"Authorization", "Basic ZGVmYXVsdGtleTo="}},
                        R"({"id":"device-0123456789"})", "application/json");
        if (reply && reply->status == 200) {
            const Json session = Json::parse(reply->body);
            token = session.value("token", "");
            refreshToken = session.value("refresh_token", "");
        }
    }
    Reply call(const std::string& method, const std::string& path, const std::string& body = {},
               const std::string& bearer = {}) {
        // An empty bearer means the token from the sign-in; pass another token to act under a
        // different session.
        httplib::Headers headers{{"Authorization", "Bearer " + (bearer.empty() ? token : bearer)}};
        // Any method other than PUT and GET is sent as a POST.
        httplib::Result reply = method == "PUT"   ? client.Put(path.c_str(), headers, body, "application/json")
                                : method == "GET" ? client.Get(path.c_str(), headers)
                                                  : client.Post(path.c_str(), headers, body, "application/json");
        if (!reply) return {};
        // With exceptions switched off, a body that is not JSON becomes a discarded value, so the
        // status can still be checked.
        return {reply->status, Json::parse(reply->body, nullptr, false)};
    }
    // If the reply has no user object, value() throws and the test fails here instead of going on
    // with an empty id.
    std::string userId() { return call("GET", "/v2/account").body["user"].value("id", ""); }

    // The order matters: start() runs on the built server and yields the port the client needs.
    // The constructor's body signs in only after all three exist.
    GameServer server;
    int port = server.start();
    httplib::Client client{"127.0.0.1", port};
    std::string token;
    std::string refreshToken;
};

TEST(GameServerLeaderboard, SumsPastInt64AreRefusedAndTheRecordStays) {
    constexpr int64_t Max = INT64_MAX;
    constexpr int64_t Min = INT64_MIN;
    struct Case {
        int64_t kept;
        const char* body;
        int status;
        int64_t after;
    };
    // The rows sit on both sides of each limit. Max - 1 plus 1 is exactly Max and passes, while
    // Max plus 1 is refused. Taking Max from -1 gives exactly Min and passes; from -2 it would
    // land one below Min.
    for (const Case& row : {
             Case{Max, R"({"score":"1","operator":"INCREMENT"})", 400, Max},
             Case{Max - 1, R"({"score":"1","operator":"INCREMENT"})", 200, Max},
             Case{Min, R"({"score":"1","operator":"DECREMENT"})", 400, Min},
             Case{-2, R"({"score":"9223372036854775807","operator":"DECREMENT"})", 400, -2},
             Case{-1, R"({"score":"9223372036854775807","operator":"DECREMENT"})", 200, Min},
             Case{0, R"({"score":"5","subscore":"9223372036854775807","operator":"INCREMENT"})", 200, 5},
         }) {
        SCOPED_TRACE(row.body);
        SignedIn player;
        ASSERT_FALSE(player.token.empty());
        // SET puts the record at the row's starting value, so the row's own request is the one
        // that does the sum.
        const std::string kept = R"({"score":")" + std::to_string(row.kept) + R"(","operator":"SET"})";
        ASSERT_EQ(player.call("POST", "/v2/leaderboard/GLOBAL", kept).status, 200);
        const Reply reply = player.call("POST", "/v2/leaderboard/GLOBAL", row.body);
        EXPECT_EQ(reply.status, row.status);
        if (row.status == 200) {
            EXPECT_EQ(reply.body.value("score", ""), std::to_string(row.after));
        }
        // Read from the server itself, because a 400 alone would not show that the record was left
        // as it was.
        const auto record = player.server.record("GLOBAL", player.userId());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->score, row.after);
    }
    // The subscore's sum is bounded as the score's is.
    SignedIn player;
    // The first write fills the subscore to its maximum. In the next, the score's sum of 2 would
    // fit, but the subscore's would not, so the whole request is refused and the score stays 1.
    ASSERT_EQ(player.call("POST", "/v2/leaderboard/GLOBAL", R"({"score":"1","subscore":"9223372036854775807"})").status,
              200);
    EXPECT_EQ(
        player.call("POST", "/v2/leaderboard/GLOBAL", R"({"score":"1","subscore":"1","operator":"INCREMENT"})").status,
        400);
    EXPECT_EQ(player.server.record("GLOBAL", player.userId())->score, 1);
}

TEST(GameServerLeaderboard, JsonIntegersPastInt64AreRefusedAsTheSameTextIs) {
    SignedIn player;
    // The 7 is the value each refused write below must leave in place; it also shows that a score
    // may be a plain JSON number.
    ASSERT_EQ(player.call("POST", "/v2/leaderboard/GLOBAL", R"({"score":7})").status, 200);
    // 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer and would turn into
    // -1 if cast to int64. 9223372036854775808 is 2^63, one past the largest int64. Both come as a
    // number and as a string.
    for (const char* score : {"18446744073709551615", "9223372036854775808", "\"18446744073709551615\"",
                              "\"9223372036854775808\"", "1.5"}) {
        SCOPED_TRACE(score);
        // The score is spliced in as raw text, so the quotes in the table decide whether the
        // server sees a number or a string.
        const std::string body = std::string(R"({"operator":"SET","score":)") + score + "}";
        EXPECT_EQ(player.call("POST", "/v2/leaderboard/GLOBAL", body).status, 400);
        EXPECT_EQ(player.server.record("GLOBAL", player.userId())->score, 7);
    }
    ASSERT_EQ(player.call("POST", "/v2/leaderboard/GLOBAL", R"({"operator":"SET","score":9223372036854775807})").status,
              200);
    EXPECT_EQ(player.server.record("GLOBAL", player.userId())->score, INT64_MAX);
}

TEST(GameServerStorage, AWriteWhoseVersionConditionFailsWritesNothingOfTheRequest) {
    SignedIn player;
    const auto write = [&](const std::string& version, const std::string& value) {
        // Only object "a" carries a version. Object "b" has no condition of its own, so it would
        // change if the server wrote the objects one by one without undoing them.
        const Json object{{"collection", "save"}, {"key", "a"}, {"value", value}, {"version", version}};
        const Json other{{"collection", "save"}, {"key", "b"}, {"value", value}};
        return player.call("PUT", "/v2/storage", Json{{"objects", {object, other}}}.dump());
    };
    const Reply created = write("*", R"({"n":1})");
    ASSERT_EQ(created.status, 200);
    // The acks follow the order of the objects sent, so the first one holds the version of "a".
    const std::string version = created.body["acks"][0].value("version", "");
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(write("*", R"({"n":2})").status, 400) << "only a missing object may be created";
    EXPECT_EQ(write("stale", R"({"n":3})").status, 400);
    const std::string id = player.userId();
    EXPECT_EQ(player.server.object(id, "save", "a")->value, R"({"n":1})");
    EXPECT_EQ(player.server.object(id, "save", "b")->value, R"({"n":1})") << "the whole request was rolled back";
    // The two refused writes left the version as it was, so the one from the creation still
    // matches.
    EXPECT_EQ(write(version, R"({"n":4})").status, 200);
    EXPECT_EQ(player.server.object(id, "save", "a")->value, R"({"n":4})");
}

TEST(GameServerProcedures, AProcedureIdIsDecodedOnce) {
    GameServerOptions options;
    std::string why;
    options.tournaments = velmora::tools::TournamentSchedule::Parse(
        R"({"tournaments":[{"id":"k","type":"time","start":0,"period":86400,"joinWindow":3600,)"
        R"("activeDuration":7200,"tiers":[{"levelsRequired":9999,"maxPlayers":5}]}]})",
        &why);
    ASSERT_TRUE(options.tournaments) << why;
    SignedIn player(options);
    // Building a Json from a string and dumping it gives a quoted, escaped JSON string: the body
    // is a string that itself holds JSON, not an object.
    const std::string payload = Json(R"({"tournamentId":"k"})").dump();
    // %25 stands for a percent sign, so one decoding turns %253A into %3A, which names no
    // procedure. A second decoding would make it a colon and find the same procedure as the next
    // line.
    EXPECT_EQ(player.call("POST", "/v2/rpc/tournament%253Aget_tiers", payload).status, 404);
    EXPECT_EQ(player.call("POST", "/v2/rpc/tournament%3Aget_tiers", payload).status, 200);
}

TEST(GameServerTokens, AnExpiredOrRevokedTokenIsRefused) {
    int64_t now = 1'000'000;
    GameServerOptions options;
    // The server's clock reads this local by reference, so adding to it moves the server's time
    // without waiting. It is declared before the servers and so outlives them.
    options.now = [&now] { return now; };
    options.tokenLifetimeSeconds = 60;
    options.refreshTokenLifetimeSeconds = 600;
    SignedIn player(options);
    ASSERT_EQ(player.call("GET", "/v2/account").status, 200);
    // With a life of 60 seconds, the token works at second 59 and is refused at second 60 itself.
    now += 59;
    EXPECT_EQ(player.call("GET", "/v2/account").status, 200);
    now += 1;
    EXPECT_EQ(player.call("GET", "/v2/account").status, 401) << "the token's life is over";

    // The refresh token, still alive, gives a new session; once logged out neither token works.
    const auto refreshed =
        player.client.Post("/v2/account/session/refresh", {{"Authorization", "Basic ZGVmYXVsdGtleTo="}},
                           Json{{"token", player.refreshToken}}.dump(), "application/json");
    ASSERT_TRUE(refreshed);
    ASSERT_EQ(refreshed->status, 200);
    const std::string fresh = Json::parse(refreshed->body).value("token", "");
    EXPECT_EQ(player.call("GET", "/v2/account", {}, fresh).status, 200);
    // The logout names both tokens and is sent under the fresh one, since the first token has
    // already expired.
    const Json logout{{"token", fresh}, {"refresh_token", player.refreshToken}};
    ASSERT_EQ(player.call("POST", "/v2/session/logout", logout.dump(), fresh).status, 200);
    EXPECT_EQ(player.call("GET", "/v2/account", {}, fresh).status, 401);
    const auto again = player.client.Post("/v2/account/session/refresh", {{"Authorization", "Basic ZGVmYXVsdGtleTo="}},
                                          Json{{"token", player.refreshToken}}.dump(), "application/json");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 401);
    // A token signed with another key is no token of this server.
    GameServerOptions foreign = options;
    // The copied options keep the same clock and lifetimes, so the stranger's token is still in
    // date and differs by its key.
    foreign.signingKey = "another-key";
    SignedIn stranger(foreign);
    EXPECT_EQ(player.call("GET", "/v2/account", {}, stranger.token).status, 401);
}

TEST(GameServerConnections, HalfSentRequestsDoNotHoldBackAWholeOne) {
    GameServer server;
    const int port = server.start();
    ASSERT_GT(port, 0);
    HalfRequests idle(port, 40, "GET /v2/account HTTP/1.1\r\nHost: x\r\n");
    ASSERT_EQ(idle.open(), 40u);
    httplib::Client client("127.0.0.1", port);
    // Well inside the half-sent requests' own 5 s read time-out.
    client.set_read_timeout(1, 0);
    const auto reply = client.Get("/v2/account");
    ASSERT_TRUE(reply) << "no answer within 1 s while 40 half-sent requests are open";
    // No token is sent, so 401 is the expected answer; it shows that the request was read and
    // answered in time.
    EXPECT_EQ(reply->status, 401);
}

TEST(GameServerProgram, AnAddressOtherMachinesReachIsRefusedWithTheBuiltInKeys) {
    TempDataFolder data;
    const auto database = data.path() / "server.db";
    for (const char* host : {"0.0.0.0", "192.168.1.20", "::"}) {
        SCOPED_TRACE(host);
        ChildProcess program({VELMORA_GAME_SERVER_BINARY, "--db", database.string(), "--host", host, "--port", "1"});
        ASSERT_TRUE(program.started());
        // A program that went on to serve would not end by itself, so the wait has a deadline.
        // Besides the status 2, the absent database file shows that the refusal came before any
        // storage was created.
        EXPECT_EQ(program.waitExit(ChildProcess::Clock::now() + std::chrono::seconds(5)), 2);
        EXPECT_FALSE(std::filesystem::exists(database));
    }
}

}  // namespace

}  // namespace velmora_test
