// The loopback game server's tournament procedures with several device accounts: the group's
// order, the fifteen-level winner and the finisher after it, the join window, the rank reward's
// one collection, the final state until the next cycle, a full group, and the schedule's checks.
#include <gtest/gtest.h>

#include "features/tournaments/common/NakamaClientTournamentExtensions.h"
#include "tests/features/tournaments/TournamentRig.h"

namespace velmora_test {
namespace {

namespace tnmt = ombrix::features::tournaments;
using Rpc = tnmt::NakamaClientTournamentExtensions;
// The two kinds pay differently: this one by rank once the active time is over, the fifteen-level
// one to a finisher even before the end.
constexpr const char* OneDay = "tournament-time-one-day";
constexpr const char* FifteenKind = "tournament-15levelUnlimited";

// Lets a test act as several players against one loopback server. Sessions come from account(),
// each call goes out with the session of the player it stands for, and done() waits and turns the
// answer into a plain optional. The clock is shared too, so moving it moves every player at once.
class ServerRig {
public:
    // The limit sets the group size: 30 keeps the players of a small test together, while 2 makes
    // the third joiner meet a full group.
    explicit ServerRig(int maxPlayers = 30) : rig(maxPlayers) {}
    // A different device string gives a different player. The result is read only after the call
    // has finished and succeeded; otherwise the session is null, which the tests assert on before
    // using it.
    nakama::SessionPtr account(const std::string& device) {
        auto signing = rig.client->AuthenticateDeviceAsync(device, {}, true);
        return rig.finish(signing) && signing.isCompletedSuccessfully() ? signing.result() : nullptr;
    }
    // An empty result means that the server gave no data or that the call did not finish. Tests
    // use it both ways: asserted true for an accepted call, expected false for a refused one.
    template <class T>
    std::optional<T> done(platform::Task<std::optional<T>> task) {
        return rig.finish(task) ? task.result() : std::nullopt;
    }
    // Keeps the server's row order, so one comparison checks the levels and the ranking together.
    std::vector<int32_t> levels(const tnmt::NakamaTournamentData& state) {
        std::vector<int32_t> out;
        for (const auto& row : state.leaderboard) out.push_back(row.level);
        return out;
    }
    TournamentRig rig;
};

TEST(TournamentServerTest, TwoPlayersRankInTheServersOrderAndCollectOnceAfterTheEnd) {
    ServerRig s;
    const auto ann = s.account("device-ann-0000000001");
    const auto bob = s.account("device-bob-0000000002");
    ASSERT_TRUE(ann && bob);
    const auto& client = s.rig.client;
    ASSERT_TRUE(s.done(Rpc::RpcTournamentJoinAsync(client, ann, OneDay)));
    ASSERT_TRUE(s.done(Rpc::RpcTournamentJoinAsync(client, bob, OneDay)));
    // Bob reports first but with fewer levels, so an order by time of report would give {3, 5}
    // instead of the {5, 3} expected below.
    ASSERT_TRUE(s.done(Rpc::RpcTournamentLevelUpAsync(client, bob, OneDay, 3)));
    ASSERT_TRUE(s.done(Rpc::RpcTournamentLevelUpAsync(client, ann, OneDay, 5)));
    // Both sessions must see the same board, with Ann's row first whoever asks.
    for (const auto& session : {ann, bob}) {
        const auto state = s.done(Rpc::RpcTournamentGetStateAsync(client, session, OneDay));
        ASSERT_TRUE(state);
        EXPECT_EQ(s.levels(*state), (std::vector<int32_t>{5, 3}));
        EXPECT_EQ(state->leaderboard[0].userId, ann->UserId);
    }
    // Before the end the one-day kind pays nothing.
    EXPECT_FALSE(s.done(Rpc::RpcTournamentCollectRewardAsync(client, ann, OneDay)));
    // The schedule's times are read before the clock moves and used for both moves. kind points
    // into summary, so summary has to stay alive until the last of them.
    const auto summary = s.done(Rpc::RpcTournamentGetTournamentsAsync(client, ann));
    ASSERT_TRUE(summary);
    const auto kind = std::find_if(summary->tournaments.begin(), summary->tournaments.end(),
                                   [](const auto& t) { return t.id == OneDay; });
    ASSERT_NE(kind, summary->tournaments.end());
    // The clock stands exactly on the end time. Level-ups are already refused at that instant and
    // collecting is already allowed, so the end belongs to the time after play.
    s.rig.moveTo(kind->endActiveTimestamp);
    EXPECT_FALSE(s.done(Rpc::RpcTournamentLevelUpAsync(client, bob, OneDay, 1)));
    const auto paid = s.done(Rpc::RpcTournamentCollectRewardAsync(client, ann, OneDay));
    ASSERT_TRUE(paid);
    ASSERT_EQ(paid->rewards.size(), 1u);
    // First place is worth 500; the history below shows 200 for second.
    EXPECT_EQ(paid->rewards[0]._amount, 500);
    EXPECT_FALSE(paid->repeat);
    // Paid once: a second collection (its answer lost, say) names the same bundle as a repeat.
    const auto again = s.done(Rpc::RpcTournamentCollectRewardAsync(client, ann, OneDay));
    ASSERT_TRUE(again);
    // The repeat flag is what tells this answer from a payment: the amounts are the same, so a
    // client that added the bundle without looking at it would credit 500 twice.
    EXPECT_TRUE(again->repeat);
    ASSERT_EQ(again->rewards.size(), 1u);
    EXPECT_EQ(again->rewards[0]._amount, 500);
    const auto history = s.done(Rpc::RpcTournamentGetTournamentHistories(client, bob, OneDay));
    ASSERT_TRUE(history);
    ASSERT_EQ(history->result.size(), 2u);
    // Rows follow the final ranking: index 0 is Ann, who has collected, and index 1 is Bob, whose
    // reward is listed although he has not asked for it.
    EXPECT_TRUE(history->result[0].isClaimed);
    EXPECT_EQ(history->result[1].reward.at(0)._amount, 200);

    // The final state until the next cycle's start, then none.
    EXPECT_TRUE(s.done(Rpc::RpcTournamentGetStateAsync(client, bob, OneDay)));
    s.rig.moveTo(kind->nextResetTimestamp);
    EXPECT_FALSE(s.done(Rpc::RpcTournamentGetStateAsync(client, bob, OneDay)));
}

// With two seats a group, Ann and Bob share one and Cy lands in another. Bob finishes first and
// becomes the winner, Ann finishes after him, and Dan comes too late to join.
TEST(TournamentServerTest, FifteenLevelWinnerFinisherJoinWindowAndFullGroups) {
    ServerRig s(2);
    const auto ann = s.account("device-ann-0000000001");
    const auto bob = s.account("device-bob-0000000002");
    const auto cy = s.account("device-cyd-0000000003");
    ASSERT_TRUE(ann && bob && cy);
    const auto& client = s.rig.client;
    const auto annJoin = s.done(Rpc::RpcTournamentJoinAsync(client, ann, FifteenKind));
    const auto bobJoin = s.done(Rpc::RpcTournamentJoinAsync(client, bob, FifteenKind));
    const auto cyJoin = s.done(Rpc::RpcTournamentJoinAsync(client, cy, FifteenKind));
    ASSERT_TRUE(annJoin && bobJoin && cyJoin);
    EXPECT_EQ(annJoin->tournament->id, bobJoin->tournament->id);
    EXPECT_NE(cyJoin->tournament->id, annJoin->tournament->id) << "a group of 2 takes a third joiner elsewhere";

    // Twenty levels reported at once count as 15, the number this kind requires, and reaching it
    // makes Bob the winner and closes the tournament to new entries.
    const auto won = s.done(Rpc::RpcTournamentLevelUpAsync(client, bob, FifteenKind, 20));
    ASSERT_TRUE(won && won->tournament->winner);
    EXPECT_EQ(won->tournament->winner->id, bob->UserId);
    EXPECT_FALSE(won->tournament->isOpen);
    EXPECT_EQ(won->leaderboard[0].level, 15) << "capped at the requirement";
    // The fifteen-level claim comes before the end time for a finisher.
    EXPECT_TRUE(s.done(Rpc::RpcTournamentCollectRewardAsync(client, bob, FifteenKind)));
    // Ann has no levels yet, so being in a group that has a winner is not enough to collect.
    EXPECT_FALSE(s.done(Rpc::RpcTournamentCollectRewardAsync(client, ann, FifteenKind)));
    // A group with a winner still accepts levels from its members. Ann reaches the same 15, but
    // the winner stays Bob and the tie leaves her in the second row.
    const auto second = s.done(Rpc::RpcTournamentLevelUpAsync(client, ann, FifteenKind, 15));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->tournament->winner->id, bob->UserId);
    EXPECT_EQ(second->leaderboard[1].userId, ann->UserId);
    EXPECT_EQ(second->leaderboard[1].level, 15);

    // After the join deadline no one enters.
    const auto dan = s.account("device-dan-0000000004");
    // Eight days after the start is past the join deadline. Dan was never in a group, so he can
    // neither join nor read a state.
    s.rig.moveTo(TournamentRigStart + 8 * TournamentRigDay);
    EXPECT_FALSE(s.done(Rpc::RpcTournamentJoinAsync(client, dan, FifteenKind)));
    EXPECT_FALSE(s.done(Rpc::RpcTournamentGetStateAsync(client, dan, FifteenKind)));
}

// Uses the same group size as the test above, where a third joiner was sent elsewhere. Here one of
// the two members is deleted first, and the third joiner gets the freed seat.
TEST(TournamentServerTest, ADeletedAccountLeavesItsGroupAndItsSeatTakesANewJoiner) {
    ServerRig s(2);
    const auto ann = s.account("device-ann-0000000001");
    const auto bob = s.account("device-bob-0000000002");
    const auto cy = s.account("device-cyd-0000000003");
    ASSERT_TRUE(ann && bob && cy);
    const auto& client = s.rig.client;
    const auto annJoin = s.done(Rpc::RpcTournamentJoinAsync(client, ann, FifteenKind));
    const auto bobJoin = s.done(Rpc::RpcTournamentJoinAsync(client, bob, FifteenKind));
    ASSERT_TRUE(annJoin && bobJoin);
    ASSERT_EQ(annJoin->tournament->id, bobJoin->tournament->id);

    // Deleting returns no data, so the task is checked for success directly instead of going
    // through done().
    auto deleting = client->DeleteAccountAsync(bob);
    ASSERT_TRUE(s.rig.finish(deleting) && deleting.isCompletedSuccessfully());
    const auto state = s.done(Rpc::RpcTournamentGetStateAsync(client, ann, FifteenKind));
    ASSERT_TRUE(state);
    // The row disappears along with the account; Ann's board does not keep an empty place for it.
    ASSERT_EQ(state->leaderboard.size(), 1u);
    EXPECT_EQ(state->leaderboard[0].userId, ann->UserId);
    const auto cyJoin = s.done(Rpc::RpcTournamentJoinAsync(client, cy, FifteenKind));
    ASSERT_TRUE(cyJoin);
    EXPECT_EQ(cyJoin->tournament->id, annJoin->tournament->id) << "the deleted account's seat is free";
}

TEST(TournamentServerTest, TheScheduleIsRefusedWithItsReason) {
    // Pairs a schedule with a piece of the reason it must be refused for. The largest signed
    // 64-bit value is 9223372036854775807, 807 above the start used here, so adding 1000
    // overflows. In the last case the duration of 10 still fits and the period of 1000 does not.
    // Three cases also have empty tiers yet expect a reason about times, so the time checks have
    // to come before the tier count.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[]", "not a JSON object"},
        {R"({"tournaments":[{"id":"k","type":"race","tiers":[]}]})", "neither"},
        {R"({"tournaments":[{"id":"k","type":"time","activeDuration":10,"tiers":[]}]})", "1 to 64 tiers"},
        {R"({"tournaments":[{"id":"k","type":"time","activeDuration":10,"tiers":[{"levelsRequired":0,"maxPlayers":5}]}]})",
         "out of range"},
        {R"({"tournaments":[{"id":"k","type":"time","activeDuration":10,"joinWindow":20,"tiers":[]}]})", "outlasts"},
        {R"({"tournaments":[{"id":"k","type":"time","start":9223372036854775000,"activeDuration":1000,"tiers":[]}]})",
         "\"start\" + \"activeDuration\" passes the range"},
        {R"({"tournaments":[{"id":"k","type":"time","start":9223372036854775000,"activeDuration":10,"period":1000,)"
         R"("tiers":[]}]})",
         "\"start\" + \"period\" passes the range"},
    };
    for (const auto& [text, reason] : cases) {
        std::string why;
        EXPECT_FALSE(velmora::tools::TournamentSchedule::Parse(text, &why)) << text;
        // Searches for a fragment, so the wording around it may change; the whole message is
        // printed on failure.
        EXPECT_NE(why.find(reason), std::string::npos) << why;
    }
    std::string why;
    // The schedule the other tests run on must parse, which rules out a parser that refuses
    // everything.
    EXPECT_TRUE(velmora::tools::TournamentSchedule::Parse(TournamentRigSchedule(), &why)) << why;
}

}  // namespace
}  // namespace velmora_test
