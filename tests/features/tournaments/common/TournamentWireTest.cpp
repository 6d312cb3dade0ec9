// The tournament procedures on the wire, against the loopback game server: one table of odd
// replies that all end in nothing and one exception record, the payloads as the server receives
// them, and a reward read only under its underscored keys.
#include <gtest/gtest.h>

#include "features/tournaments/common/NakamaClientTournamentExtensions.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "tests/features/tournaments/TournamentRig.h"

namespace velmora_test {
namespace {

using ombrix::features::tournaments::NakamaClientTournamentExtensions;
using platform::LogLevel;
using Rpc = NakamaClientTournamentExtensions;

// Nests the payload as a string inside the outer reply object, so its quotes are escaped and it
// has to be parsed a second time. A payload that is not JSON still leaves the outer reply well
// formed, which puts the failure in the second parse.
std::string RpcReply(const std::string& payload) {
    return platform::dumpJson(platform::Json{{"id", "tournament:get_tiers"}, {"payload", payload}});
}

TEST(TournamentWireTest, EveryOddReplyIsNothingAndOneExceptionRecord) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    struct Case {
        const char* what;
        std::string payload;
        // The text the exception record must begin with, not the whole record.
        std::string logged;
    };
    // The status is compared by case, so "OK" counts as a failure even with data beside it. That
    // envelope has no code and no message, which is why its record reads 0 and then nothing.
    const std::vector<Case> cases{
        {"a refusal", R"({"status":"error","code":7,"message":"full"})", "RPC call failed: 7 : full"},
        {"ok in capitals", R"({"status":"OK","data":{"tier":[]}})", "RPC call failed: 0 : "},
        {"no envelope", "not json at all", "RPC call failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig.server->setReply("POST /v2/rpc/", velmora::tools::GameServerReply::Body, 200, RpcReply(c.payload));
        // Made anew for each case, so the count of one below never includes the record of the case
        // before.
        platform::LogCapture log;
        auto call = Rpc::RpcTournamentGetTiersAsync(rig.client, rig.system->Session(), "tournament-endless2d");
        ASSERT_TRUE(rig.finish(call));
        EXPECT_FALSE(call.result().has_value());
        ASSERT_EQ(log.count(LogLevel::Exception), 1u);
        std::string line;
        for (const auto& entry : log.entries())
            if (entry.level == LogLevel::Exception) line = entry.text;
        // A search backwards from position 0 can match only at the very start, so a result of 0
        // means the line begins with the expected text.
        EXPECT_EQ(line.rfind(c.logged, 0), 0u) << line;
        if (c.payload == "not json at all") {
            EXPECT_GT(line.size(), c.logged.size()) << "the parser's reason";
        }
    }

    // A cancelled token: nothing, logged; a token that fires while the reply is held ends the call
    // at once.
    rig.server->clearReplies();
    // Cancelled before the call is made, so the call meets a token that has already fired.
    platform::CancellationTokenSource cancelled;
    cancelled.cancel();
    platform::LogCapture log;
    auto call =
        Rpc::RpcTournamentGetTiersAsync(rig.client, rig.system->Session(), "tournament-endless2d", cancelled.token());
    ASSERT_TRUE(rig.finish(call));
    EXPECT_FALSE(call.result().has_value());
    EXPECT_EQ(log.count(LogLevel::Exception, "RPC call failed: "), 1u);

    // With the reply held back, the server cannot complete the call, and its end has to come from
    // the token.
    rig.server->setReply("POST /v2/rpc/", velmora::tools::GameServerReply::Hold);
    platform::CancellationTokenSource later;
    auto held =
        Rpc::RpcTournamentGetTiersAsync(rig.client, rig.system->Session(), "tournament-endless2d", later.token());
    // One step of no time lets the call get under way. It must still be open here, or the cancel
    // below would prove nothing.
    rig.loop.step(0.0f);
    EXPECT_FALSE(held.isCompleted());
    later.cancel();
    ASSERT_TRUE(rig.finish(held));
    EXPECT_FALSE(held.result().has_value());
    // Let go after the result has been checked, so the late reply plays no part in it.
    rig.server->release();
    rig.server->clearReplies();
}

TEST(TournamentWireTest, PayloadsAsTheServerReceivesThem) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    const auto session = rig.system->Session();
    auto announcement = Rpc::RpcTournamentGetTournamentsAsync(rig.client, session);
    ASSERT_TRUE(rig.finish(announcement));
    ASSERT_TRUE(announcement.result().has_value());
    EXPECT_EQ(announcement.result()->tournaments.size(), 3u);
    auto join = Rpc::RpcTournamentJoinAsync(rig.client, session, "tournament-endless2d");
    ASSERT_TRUE(rig.finish(join));
    ASSERT_TRUE(join.result().has_value());
    auto levelUp = Rpc::RpcTournamentLevelUpAsync(rig.client, session, "tournament-endless2d", 5);
    ASSERT_TRUE(rig.finish(levelUp));
    auto setLevel = Rpc::RpcTournamentSetLevelAsync(rig.client, session, "tournament-endless2d", 12);
    ASSERT_TRUE(rig.finish(setLevel));
    ASSERT_TRUE(setLevel.result().has_value());
    // Setting a level replaces the count: after the level-up by 5 the row reads 12, not 17.
    EXPECT_EQ(setLevel.result()->leaderboard.at(0).level, 12);
    // The instance id is the server's; every payload names the kind's fixed id.
    EXPECT_NE(join.result()->tournament->id, "tournament-endless2d");

    // Finds what the server recorded for one procedure id and expects exactly one body, so each
    // procedure read through it may be called just once above. The check is an EXPECT because a
    // lambda that returns a value cannot use ASSERT, and the empty case therefore needs its own
    // return before front() is reached.
    const auto payloadOf = [&](const std::string& encodedId) {
        const auto bodies = rig.rpcBodies(encodedId);
        EXPECT_EQ(bodies.size(), 1u) << encodedId;
        return bodies.empty() ? platform::Json() : platform::Json::parse(bodies.front());
    };
    // The body is one JSON string holding the payload.
    EXPECT_EQ(payloadOf("tournament:get_tournaments"), platform::Json(""));
    // The first parse, in payloadOf, yields a string; this second one yields the object with the
    // id and the count of 5.
    const auto levelUpPayload = platform::Json::parse(payloadOf("tournament:level_up").get<std::string>());
    EXPECT_EQ(levelUpPayload, (platform::Json{{"tournamentId", "tournament-endless2d"}, {"levelCount", 5}}));
    // An equality check can hold for 5 and 5.0 alike, so the integer type is checked on its own.
    EXPECT_TRUE(levelUpPayload["levelCount"].is_number_integer());
    // The set-level call travels under the id tournament:set_progress, and its number is named
    // level where the level-up has levelCount.
    const auto setPayload = platform::Json::parse(payloadOf("tournament:set_progress").get<std::string>());
    EXPECT_EQ(setPayload, (platform::Json{{"tournamentId", "tournament-endless2d"}, {"level", 12}}));
    EXPECT_EQ(platform::Json::parse(payloadOf("tournament:join").get<std::string>()),
              (platform::Json{{"tournamentId", "tournament-endless2d"}}));

    // An unknown procedure is the REST API's 404, reported like any failure.
    platform::LogCapture log;
    auto unknown = Rpc::RpcTournamentGetTiersAsync(rig.client, session, "no-such-kind");
    ASSERT_TRUE(rig.finish(unknown));
    EXPECT_FALSE(unknown.result().has_value());
    // The code and message stand in the same "code : message" form as a refusal inside a
    // successful reply, here 5 and the server's text.
    EXPECT_EQ(log.count(LogLevel::Exception, "RPC call failed: 5 : No such tournament."), 1u);
}

TEST(TournamentWireTest, ARewardIsReadOnlyUnderItsUnderscoredKeys) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    // Both rewards name the same item, and the keys differ by the underscore. The first carries 3
    // under plain keys and the second 40 under underscored ones, so the amount read tells which
    // keys were used.
    rig.server->setReply(
        "POST /v2/rpc/", velmora::tools::GameServerReply::Body, 200,
        RpcReply(R"({"status":"ok","data":{"tier":[{"levelsRequired":15,"maxPlayers":10,"entryReward":)"
                 R"([{"name":"VirtualCurrency","amount":3},{"_name":"VirtualCurrency","_amount":40}]}]}})"));
    auto call = Rpc::RpcTournamentGetTiersAsync(rig.client, rig.system->Session(), "tournament-15levelUnlimited");
    ASSERT_TRUE(rig.finish(call));
    ASSERT_TRUE(call.result().has_value());
    const auto& rewards = call.result()->tier.at(0).entryReward;
    // A reward whose keys are not recognised is kept, not dropped: it holds its place in the list
    // with an empty name and an amount of 0.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]._name, "");
    EXPECT_EQ(rewards[0]._amount, 0);
    EXPECT_EQ(rewards[1]._name, "VirtualCurrency");
    EXPECT_EQ(rewards[1]._amount, 40);
    // The tier's own fields have no underscore; the rule concerns the reward's keys.
    EXPECT_EQ(call.result()->tier.at(0).levelsRequired, 15);
}

}  // namespace
}  // namespace velmora_test
