// The tournament controllers against the loopback game server's procedures: the start-up and its
// restarts, the map button's refresh cooldown, the three sources of a finished instance's result,
// level-ups and the offline score's sync, the entry and rank rewards, the popup choices and the
// account changes. Every clock is the rig's fake one.
#include <gtest/gtest.h>

#include "features/tournaments/common/NakamaClientTournamentExtensions.h"
#include "platform/base/Log.h"
#include "tests/features/tournaments/TournamentRig.h"

namespace velmora_test {
namespace {

namespace tnmt = ombrix::features::tournaments;
using platform::LogLevel;
using Rpc = tnmt::NakamaClientTournamentExtensions;
constexpr const char* Endless2D = "tournament-endless2d";
constexpr const char* Fifteen = "tournament-15levelUnlimited";

// Wraps data the way a procedure's answer arrives: the payload is itself JSON text inside the
// outer JSON, and dumpJson escapes it. Data is pasted in unparsed, so it must be valid JSON;
// passing {} gives the payload {"status":"ok","data":{}}.
std::string Envelope(const std::string& data) {
    return platform::dumpJson(platform::Json{{"id", "rpc"}, {"payload", R"({"status":"ok","data":)" + data + "}"}});
}

// Brings a controller to the joined state and returns false at the first step that fails. A start
// can end without having succeeded, so the end of its task is not enough and IsInitialized is
// asked as well; likewise the join must have returned a value.
template <class Controller>
bool StartAndJoin(TournamentRig& rig, Controller& controller) {
    if (!rig.finish(controller.InitializeAsync()) || !controller.IsInitialized()) return false;
    auto joining = controller.JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
    return rig.finish(joining) && joining.result().has_value();
}

TEST(TournamentStartTest, StartUpLinesFailuresAndRestarts) {
    {
        // This rig has no "core" copy on the server, and its own scope keeps it apart from the rig
        // used for the rest of the test.
        TournamentRig rig(30, /*storeCore=*/false);
        ASSERT_TRUE(rig.signedIn);
        platform::LogCapture log;
        auto& controller = rig.makeEndless();
        ASSERT_TRUE(rig.finish(controller.InitializeAsync()));
        EXPECT_FALSE(controller.IsInitialized());
        EXPECT_EQ(log.count(LogLevel::Error,
                            "TournamentEndless2DController | InitializeInternalAsync : user has no "
                            "core data on storage. Initialize failed."),
                  1u);
        // The progress copy is checked before the announcement is fetched, so a start that fails
        // there sends no such request.
        EXPECT_EQ(rig.rpcCount("tournament:get_tournaments"), 0u);
    }
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    // An announcement without this kind fails the start; a "Map" load starts again.
    rig.server->setReply("POST /v2/rpc/", velmora::tools::GameServerReply::Body, 200,
                         Envelope(R"({"tournaments":[{"id":"tournament-time-one-day","canJoin":true}]})"));
    platform::LogCapture log;
    auto& controller = rig.makeEndless();
    ASSERT_TRUE(rig.finish(controller.InitializeAsync()));
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_EQ(
        log.count(LogLevel::Error,
                  "TournamentEndless2DController | InitializeInternalAsync : system initialize failed. Exception : "),
        1u);
    // From here on the server's own procedures answer again. The log is cleared so that the search
    // below sees only lines of the second start.
    rig.server->clearReplies();
    log.clear();
    // Raising the event gives the test no task to wait for, so it runs the loop until the
    // controller reports itself initialised.
    rig.sceneLoader->OnSceneLoading.raise(ombrix::systems::SceneLoadEventArgs("Boot", "Map"));
    ASSERT_TRUE(rig.until([&] { return controller.IsInitialized(); }));
    // The entries are kept in a local so that both iterators of the search belong to the same
    // container.
    const auto entries = log.entries();
    const auto line = std::find_if(entries.begin(), entries.end(), [](const platform::LogEntry& entry) {
        return entry.text.find("Initialized : ") != std::string::npos;
    });
    ASSERT_NE(line, entries.end());
    // The whole line is compared, spacing included, so any change to the message has to be made
    // here as well.
    EXPECT_EQ(line->text,
              "TournamentEndless2DController Initialized : tournament-endless2d, Tier count : 2Can Join : True");
    ASSERT_TRUE(controller.GetTournamentSummary().has_value());
    EXPECT_EQ(controller.GetTournamentSummary()->startLevel, 5);

    // Initialised, a "Map" load fetches the announcement again; a regained connection restarts a
    // controller that is not initialised.
    const size_t announced = rig.rpcCount("tournament:get_tournaments");
    // The controller is already initialised, so its state cannot show that the load did anything;
    // the request count, taken just before, must rise by exactly one.
    rig.sceneLoader->OnSceneLoading.raise(ombrix::systems::SceneLoadEventArgs("Game", "Map"));
    ASSERT_TRUE(rig.until([&] { return rig.rpcCount("tournament:get_tournaments") == announced + 1; }));
    auto& fifteen = rig.makeFifteen();
    // Every procedure is refused, so this start ends without success. Once the replies are
    // cleared, the connectivity event alone has to start the controller again.
    rig.server->setReply("POST /v2/rpc/", velmora::tools::GameServerReply::Refuse, 500, "down");
    ASSERT_TRUE(rig.finish(fifteen.InitializeAsync()));
    EXPECT_FALSE(fifteen.IsInitialized());
    rig.server->clearReplies();
    rig.connectivity->set(true);
    ASSERT_TRUE(rig.until([&] { return fifteen.IsInitialized(); }));
}

// The cloud save's start as the controllers meet it: it ends when the test says, having written
// the account's "core" copy first or not.
class HeldCloudSave final : public ombrix::utilities::common::IInitializeAsync {
public:
    bool IsInitialized() const override { return done_; }
    // Callers that arrive before finish() wait on one shared completion source and are released
    // together; later callers get a task that is already complete.
    platform::Task<> InitializeAsync() override { return done_ ? platform::completedTask() : finished_.task(); }
    // The flag is set before the result, so code that resumes from setResult already sees
    // IsInitialized() return true.
    void finish() {
        done_ = true;
        finished_.setResult();
    }
private:
    bool done_ = false;
    platform::TaskCompletionSource<> finished_;
};

// A new account has no "core" copy until the cloud save's first upload: the start waits for the
// cloud save's start and reads after it, also when a "Map" load restarts it meanwhile; a copy
// still missing after it (an upload that failed) stays the error it is.
TEST(TournamentStartTest, TheStartReadsTheProgressCopyOnlyAfterTheCloudSavesStart) {
    // Each pass builds its own rig, so the copy written in the first is not there in the second.
    for (const bool uploaded : {true, false}) {
        SCOPED_TRACE(uploaded ? "the upload wrote the copy" : "the upload failed");
        TournamentRig rig(30, /*storeCore=*/false);
        ASSERT_TRUE(rig.signedIn);
        const auto cloudSave = std::make_shared<HeldCloudSave>();
        auto services = rig.services();
        // The held cloud save must be in the services before the controller is constructed from
        // them, which is why the controller is built here and not by the rig's maker.
        services.cloudSave = cloudSave;
        tnmt::TournamentEndless2DController controller(services, Endless2D, {}, rig.timers);
        platform::LogCapture log;
        // The captured count is taken once, when the lambda is created, so the rig's earlier
        // storage reads are left out and reads() starts at 0.
        const auto reads = [&, before = rig.server->countRequests("POST /v2/storage")] {
            return rig.server->countRequests("POST /v2/storage") - before;
        };
        // The first start is left waiting on the cloud save while the "Map" event restarts the
        // controller, so two starts overlap.
        auto starting = controller.InitializeAsync();
        rig.sceneLoader->OnSceneLoading.raise(ombrix::systems::SceneLoadEventArgs("Boot", "Map"));
        // A round trip of another request gives a read sent meanwhile the time to be answered.
        ASSERT_TRUE(rig.finish(Rpc::RpcTournamentGetTournamentsAsync(rig.client, rig.system->Session())));
        // Twenty frames of zero length let queued continuations run without moving time forward. A
        // start that did not wait would show up as a read or as an initialised controller.
        for (int frame = 0; frame < 20; ++frame) rig.loop.step(0.0f);
        EXPECT_FALSE(controller.IsInitialized());
        EXPECT_EQ(reads(), 0u);
        // The copy is written while the start is still held, in the order a real first upload
        // would have: first the copy, then the end of the cloud save's start.
        if (uploaded) {
            auto writing = rig.client->WriteStorageObjectsAsync(
                rig.system->Session(), {{"player_data", "core", R"({"_currentLevel":1})", ""}});
            ASSERT_TRUE(rig.finish(writing));
        }
        cloudSave->finish();
        // Waits for either outcome, since the pass without an upload ends in an error line and
        // never becomes initialised.
        ASSERT_TRUE(rig.until(
            [&] { return controller.IsInitialized() || log.count(LogLevel::Error, "InitializeInternalAsync") > 0; }));
        // The first start's task is run to its end as well, so that a read or a log line of its
        // own would be counted below.
        rig.finish(starting);
        EXPECT_EQ(controller.IsInitialized(), uploaded);
        EXPECT_EQ(log.count(LogLevel::Error,
                            "TournamentEndless2DController | InitializeInternalAsync : user has no "
                            "core data on storage. Initialize failed."),
                  uploaded ? 0u : 1u);
        EXPECT_EQ(log.countAny("TournamentEndless2DController Initialized : tournament-endless2d"), uploaded ? 1u : 0u);
        // One read of the copy: the start the restart replaced read nothing.
        EXPECT_EQ(reads(), 1u);
    }
}

// Walks through four refreshes, counted from a baseline because joining may already have asked for
// the state. A success starts the cooldown and a failure does not.
TEST(TournamentMapButtonTest, TheRefreshWaitsTwentySecondsAfterAGoodReplyOnly) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn && rig.named);
    ASSERT_TRUE(StartAndJoin(rig, rig.makeEndless()));
    // A controller made afresh over the joined record has never had a reply.
    auto& controller = rig.makeEndless();
    const auto refreshes = [&] { return rig.rpcCount("tournament:get_state"); };
    const size_t first = refreshes();
    // The popup's name is returned at once from the stored record, while the refresh runs behind
    // it; that is why success is awaited separately.
    EXPECT_EQ(controller.GetMapButtonPopup(), std::optional<std::string>("Screen_TournamentEndless2D_Leaderboard"));
    ASSERT_TRUE(rig.until([&] { return controller.IsLastRequestSuccess(); }));
    EXPECT_EQ(refreshes(), first + 1);
    // The limit itself still counts as cooling down: at 20 seconds a click sends nothing, and at
    // 21 it does. The single frame gives a request the chance to go out before the count is
    // compared.
    rig.clock.advanceSeconds(20);
    controller.GetMapButtonPopup();
    rig.loop.step(0.0f);
    EXPECT_EQ(refreshes(), first + 1);
    rig.clock.advanceSeconds(1);
    controller.GetMapButtonPopup();
    ASSERT_TRUE(rig.until([&] { return refreshes() == first + 2; }));

    // A failed refresh leaves the cooldown open: the next click asks again at once.
    ASSERT_TRUE(rig.until([&] { return controller.LastRPCCallTime() == rig.now(); }));
    // The cooldown has passed, so this click sends the third request, which is refused. The clock
    // then stands still, and the next click must send the fourth; had the failure started a
    // cooldown, the count would stay at three.
    rig.clock.advanceSeconds(21);
    rig.server->setReply("POST /v2/rpc/", velmora::tools::GameServerReply::Refuse, 500, "busy");
    controller.GetMapButtonPopup();
    ASSERT_TRUE(rig.until([&] { return !controller.IsLastRequestSuccess(); }));
    controller.GetMapButtonPopup();
    ASSERT_TRUE(rig.until([&] { return refreshes() == first + 4; })) << refreshes() - first;
}

// Uses one joined tournament and moves the clock forward through three ages of its end. Each
// result is checked in three places: the returned value, the event and TournamentResultData.
TEST(TournamentResultTest, TheResultComesFromTheStateTheHistoriesOrARebuiltBoard) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& controller = rig.makeEndless();
    ASSERT_TRUE(StartAndJoin(rig, controller));
    // Raises the player from 0 to 12, the level that each of the three results must show.
    auto levelling = controller.LevelUpStateAsync(12);
    ASSERT_TRUE(rig.finish(levelling));
    controller.SyncTournamentData();
    const int64_t end = rig.tournaments->Model->GetEndActiveTimeStamp(Endless2D);
    const int64_t nextReset = rig.tournaments->Model->GetNextResetTimeStamp(Endless2D);
    // The first case lies 10 seconds after the end and relies on a gap between the end and the
    // next reset.
    ASSERT_GT(nextReset, end);

    // A null procedure means that no request may be sent at all and that the board must be built
    // on the device.
    struct Case {
        int64_t at;
        const char* procedure;
    };
    // The month's limit is exclusive for the histories: one second before it they are still asked,
    // and exactly on it the board is rebuilt locally. The times only increase, so the clock never
    // has to go back.
    for (const Case c :
         {Case{end + 10, "tournament:get_state"},
          Case{end + tnmt::TournamentController::MONTH_IN_SECONDS - 1, "tournament:get_tournament_histories"},
          Case{end + tnmt::TournamentController::MONTH_IN_SECONDS, nullptr}}) {
        SCOPED_TRACE(c.at - end);
        rig.moveTo(c.at);
        // Cleared after the clock has moved, so the totals below count the requests of this result
        // alone.
        rig.server->clearRequests();
        // Declared inside the loop, so a value heard in an earlier case cannot pass for this one's
        // event.
        std::optional<tnmt::NakamaTournamentData> heard;
        auto listen = controller.OnTournamentResultReady.connect(
            [&](const std::optional<tnmt::NakamaTournamentData>& result) { heard = result; });
        auto working = controller.GetTournamentResultAsync(std::make_shared<platform::CancellationTokenSource>());
        ASSERT_TRUE(rig.finish(working));
        ASSERT_TRUE(working.result().has_value());
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(controller.TournamentResultData()->leaderboard.size(), heard->leaderboard.size());
        if (c.procedure) {
            // The total and the count by name are both checked, so a second request to a different
            // procedure would fail too. The board has one row because this player is alone in the
            // group.
            EXPECT_EQ(rig.server->requests().size(), 1u);
            EXPECT_EQ(rig.rpcCount(c.procedure), 1u);
            ASSERT_EQ(heard->leaderboard.size(), 1u);
            EXPECT_EQ(heard->leaderboard[0].userId, rig.userId());
            EXPECT_EQ(heard->leaderboard[0].level, 12);
        } else {
            EXPECT_TRUE(rig.server->requests().empty());
            // The group's size of bots around the player at its stored rank and score.
            ASSERT_EQ(heard->leaderboard.size(), 30u);
            EXPECT_EQ(heard->leaderboard[0].userId, rig.userId());
            EXPECT_EQ(heard->leaderboard[0].level, 12);
            EXPECT_EQ(heard->tournament->id, rig.tournaments->Model->GetCurrentTournamentId(Endless2D));
        }
    }
}

// Covers the local score with its limit first, then the comparison with the server that decides
// whether a lead is pushed.
TEST(TournamentLevelUpTest, TheLocalScoreStopsAtTheRequirementAndTheSyncPushesALeadOnly) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& fifteen = rig.makeFifteen();
    auto& endless = rig.makeEndless();
    ASSERT_TRUE(StartAndJoin(rig, fifteen));
    ASSERT_TRUE(StartAndJoin(rig, endless));
    // The new score is stored plus count, capped where the tier has a requirement: 14 + 3 gives 15
    // for the fifteen-level kind but 17 for the endless one, and 15 + 2 stays at 15.
    struct Case {
        tnmt::TournamentController* controller;
        const char* id;
        int32_t stored, count, expected;
    };
    for (const Case c : {Case{&fifteen, Fifteen, 14, 3, 15}, Case{&endless, Endless2D, 14, 3, 17},
                         Case{&fifteen, Fifteen, 15, 2, 15}}) {
        SCOPED_TRACE(std::string(c.id) + " from " + std::to_string(c.stored));
        rig.tournaments->Model->SetScore(c.id, c.stored);
        const size_t sent = rig.rpcCount("tournament:level_up");
        // Lowered first, so finding it true afterwards proves that the level-up raised it.
        c.controller->CanInOutPlay = false;
        auto levelling = c.controller->LevelUpStateAsync(c.count);
        // Checked before the task is finished: the score and the flag must change during the call
        // itself, without waiting for the server.
        EXPECT_EQ(rig.tournaments->Model->GetScore(c.id), c.expected);
        EXPECT_TRUE(c.controller->CanInOutPlay);
        ASSERT_TRUE(rig.finish(levelling));
        // The level-up is sent even when the local score was already at its limit, as in the third
        // case.
        EXPECT_EQ(rig.rpcCount("tournament:level_up"), sent + 1);
    }

    // The server's row at 5 and 7 stored: pushed; the server at 9: nothing.
    const auto session = rig.system->Session();
    auto setting = Rpc::RpcTournamentSetLevelAsync(rig.client, session, Endless2D, 5);
    ASSERT_TRUE(rig.finish(setting));
    // Only the device's record changes here, which gives the state after offline play: 7 stored
    // against 5 on the server.
    rig.tournaments->Model->SetScore(Endless2D, 7);
    rig.server->clearRequests();
    ASSERT_TRUE(rig.finish(endless.SyncLocalProgress()));
    const auto pushed = rig.rpcBodies("tournament:set_progress");
    ASSERT_EQ(pushed.size(), 1u);
    // The request body is a JSON string that holds more JSON, so it is parsed twice. The level
    // sent is the full score of 7, not the lead of 2.
    EXPECT_EQ(platform::Json::parse(platform::Json::parse(pushed[0]).get<std::string>())["level"], 7);
    setting = Rpc::RpcTournamentSetLevelAsync(rig.client, session, Endless2D, 9);
    ASSERT_TRUE(rig.finish(setting));
    rig.server->clearRequests();
    ASSERT_TRUE(rig.finish(endless.SyncLocalProgress()));
    // The server's 9 is ahead of the stored 7. The state is still read once to find that out, but
    // nothing is pushed.
    EXPECT_EQ(rig.rpcCount("tournament:get_state"), 1u);
    EXPECT_EQ(rig.rpcCount("tournament:set_progress"), 0u);
    EXPECT_FALSE(endless.IsSyncingProgress());
}

// Follows the coins through the tournament's life: 1000 at first, 1100 after the entry reward and
// 1600 after the rank reward, with each repeated or early claim leaving them unchanged.
TEST(TournamentRewardTest, EntryAndRankRewardsReachTheInventoryOnce) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    tnmt::TournamentClientConfig config;
    config.TierData.resize(1);
    // Three rewards in the config against two after joining, so the count shows which source the
    // controller is reading.
    config.TierData[0].tierRewards.resize(3);
    auto& controller = rig.makeEndless(config);
    // Tier 0 (not joined): the config's first tier.
    ASSERT_TRUE(rig.finish(controller.InitializeAsync()));
    EXPECT_EQ(controller.GetRankRewardCount(), 3);
    auto joining = controller.JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(joining));
    EXPECT_EQ(controller.GetRankRewardCount(), 2);
    const auto coins = [&] { return (*rig.player->consumableData())["VirtualCurrency"]->amount(); };

    EXPECT_FALSE(rig.tournaments->Model->GetEntryRewardClaimed(Endless2D));
    EXPECT_TRUE(controller.GiveEntryReward());
    EXPECT_EQ(coins(), 1100);
    platform::LogCapture log;
    // A repeated claim still returns true, because the reward has been given, but it must not
    // reach the inventory. The log capture starts after the first claim, so no transaction line
    // may appear in it yet.
    EXPECT_TRUE(controller.GiveEntryReward());
    EXPECT_EQ(coins(), 1100);
    EXPECT_EQ(log.countAny("Transaction"), 0u);

    // Before the end the server refuses the collection: false, the record untouched.
    auto levelling = controller.LevelUpStateAsync(4);
    ASSERT_TRUE(rig.finish(levelling));
    // A copy of the whole record, used to show that the refused claim changed no field, and used
    // again further down to restore the joined state.
    const auto before = rig.tournaments->Model->GetTournamentModel(Endless2D);
    auto early = controller.GiveReward(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(early));
    EXPECT_FALSE(early.result());
    EXPECT_EQ(rig.tournaments->Model->GetTournamentModel(Endless2D), before);

    // One second past the end is enough for the server to accept the collection.
    rig.moveTo(before.EndActiveTimeStamp + 1);
    int ended = 0;
    auto listen = controller.OnTournamentEnded.connect([&] { ++ended; });
    const size_t announced = rig.rpcCount("tournament:get_tournaments");
    auto collecting = controller.GiveReward(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(collecting));
    EXPECT_TRUE(collecting.result());
    // 1100 plus the bundle of 500. The record is cleared as well, so the controller no longer
    // counts as joined, and a new announcement is fetched without the caller waiting for it.
    EXPECT_EQ(coins(), 1600);
    EXPECT_EQ(log.count(LogLevel::Info, "TournamentEndless2DController (GiveReward) | Transaction successful."), 1u);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(controller.IsJoinedTournament());
    ASSERT_TRUE(rig.until([&] { return rig.rpcCount("tournament:get_tournaments") == announced + 1; }));

    // A reply naming an item the inventory cannot hold credits the rest and logs the one dropped.
    rig.tournaments->Model->AddTournamentToDict(Endless2D, before);
    // Of the three items only the energy is credited, taking it from 5 to 7. The unknown name and
    // the negative amount are both dropped, which gives two warnings and leaves the coins at 1600;
    // the claim still succeeds.
    rig.server->setReply("POST /v2/rpc/", velmora::tools::GameServerReply::Body, 200,
                         Envelope(R"({"rewards":[{"_name":"NoSuchThing","_amount":5},)"
                                  R"({"_name":"VirtualCurrency","_amount":-9},{"_name":"Energy","_amount":2}]})"));
    log.clear();
    auto odd = controller.GiveReward(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(odd));
    EXPECT_TRUE(odd.result());
    EXPECT_EQ(coins(), 1600);
    EXPECT_EQ((*rig.player->consumableData())["Energy"]->amount(), 7);
    EXPECT_EQ(log.count(LogLevel::Warning, "reward item dropped"), 2u);
}

// Checks that a claim can be repeated after a lost answer, after a lost reset and against a server
// that refuses, and that the coins rise from 1000 to 1500 just once throughout.
TEST(TournamentRewardTest, AClaimWhoseAnswerWasLostEndsTheTournamentAndCreditsTheBundleOnce) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& controller = rig.makeEndless();
    ASSERT_TRUE(StartAndJoin(rig, controller));
    auto levelling = controller.LevelUpStateAsync(4);
    ASSERT_TRUE(rig.finish(levelling));
    const auto joined = rig.tournaments->Model->GetTournamentModel(Endless2D);
    const auto coins = [&] { return (*rig.player->consumableData())["VirtualCurrency"]->amount(); };
    rig.moveTo(joined.EndActiveTimeStamp + 1);

    // The server pays the first claim, and its answer never reaches the device.
    ASSERT_TRUE(rig.finish(Rpc::RpcTournamentCollectRewardAsync(rig.client, rig.system->Session(), Endless2D)));
    ASSERT_EQ(coins(), 1000);

    int ended = 0;
    auto listen = controller.OnTournamentEnded.connect([&] { ++ended; });
    std::vector<int64_t> after;
    // The first pass credits the bundle of 500. The other two find the tournament already ended,
    // and must report success without adding anything.
    for (int claim = 0; claim < 3; ++claim) {
        auto claiming = controller.GiveReward(std::make_shared<platform::CancellationTokenSource>());
        ASSERT_TRUE(rig.finish(claiming));
        EXPECT_TRUE(claiming.result()) << claim;
        after.push_back(coins());
    }
    EXPECT_EQ(after, (std::vector<int64_t>{1500, 1500, 1500})) << "the bundle the server granted, once";
    EXPECT_GE(ended, 1);
    EXPECT_FALSE(controller.IsJoinedTournament());

    // A device that credited it and lost the record's reset (a crash) does not credit it again.
    auto kept = joined;
    // A collected id equal to the current id marks this instance as already credited. GiveReward
    // then only has to end the tournament, and the coins stay at 1500.
    kept.CollectedTournamentId = joined.CurrentTournamentId;
    rig.tournaments->Model->AddTournamentToDict(Endless2D, kept);
    auto again = controller.GiveReward(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(again));
    EXPECT_TRUE(again.result());
    EXPECT_EQ(coins(), 1500);
    EXPECT_FALSE(controller.IsJoinedTournament());

    // A server that only refuses a second collection ("already collected") ends it as well.
    rig.tournaments->Model->AddTournamentToDict(Endless2D, joined);
    // Only the collection procedure gets this reply; the others keep their normal answers, so
    // whatever follows the end of the tournament can still run.
    rig.server->setReply(
        "POST /v2/rpc/tournament:collect_reward", velmora::tools::GameServerReply::Body, 200,
        platform::dumpJson(platform::Json{
            {"id", "rpc"},
            {"payload", R"({"status":"error","code":6,"message":"The reward was already collected."})"}}));
    // The handler has already counted earlier ends, so the check is for exactly one more.
    const int endedBefore = ended;
    auto refused = controller.GiveReward(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(refused));
    EXPECT_TRUE(refused.result());
    EXPECT_EQ(ended, endedBefore + 1);
    EXPECT_FALSE(controller.IsJoinedTournament());
    EXPECT_EQ(coins(), 1500);
    rig.server->clearReplies();

    // The next cycle's start is offered again.
    rig.moveTo(TournamentRigStart + 10 * TournamentRigDay + 10);
    const auto previous = rig.endless;
    // A new controller over the same record: the finished cycle must not keep the info popup from
    // being offered in the next one.
    auto& next = rig.makeEndless();
    ASSERT_TRUE(rig.finish(next.InitializeAsync()));
    EXPECT_EQ(next.GetSequencePopup(), std::optional<std::string>("Popup_TournamentEndless2D_Info"));
}

// Steps through the conditions in turn, restoring each one before the next, so that every expected
// popup depends on a single change.
TEST(TournamentPopupTest, TheSequenceAndMapButtonChoices) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& endless = rig.makeEndless();
    auto& fifteen = rig.makeFifteen();
    ASSERT_TRUE(rig.finish(endless.InitializeAsync()));
    ASSERT_TRUE(rig.finish(fifteen.InitializeAsync()));
    EXPECT_EQ(endless.GetSequencePopup(), std::optional<std::string>("Popup_TournamentEndless2D_Info"));
    EXPECT_EQ(fifteen.GetSequencePopup(), std::optional<std::string>("Popup_Tournament_15LevelUnlimited_Start"));
    rig.tournaments->Model->SetStartPopupShown(Fifteen, true);
    EXPECT_EQ(fifteen.GetSequencePopup(), std::nullopt);

    // No display name: the set-name popup, from the sequence and the map button.
    rig.profileData->Model->SetDisplayName(std::nullopt);
    // The missing name comes before the info popup that the same controller offered a moment ago.
    EXPECT_EQ(endless.GetSequencePopup(), std::optional<std::string>("Popup_Profile_SetUsername"));
    EXPECT_EQ(endless.GetMapButtonPopup(), std::optional<std::string>("Popup_Profile_SetUsername"));
    rig.profileData->Model->SetDisplayName(std::string("Rigel"));

    // Past the join deadline while the server still lets players in: the 2D rule offers it, the
    // base rule does not.
    rig.moveTo(TournamentRigStart + 8 * TournamentRigDay + 10);
    // The flag is cleared again so that the missing popup below comes from the deadline and not
    // from the start popup having been shown.
    rig.tournaments->Model->SetStartPopupShown(Fifteen, false);
    EXPECT_EQ(endless.GetSequencePopup(), std::optional<std::string>("Popup_TournamentEndless2D_Info"));
    EXPECT_EQ(fifteen.GetSequencePopup(), std::nullopt);
    // The clock goes back to the first day, when both kinds can be joined.
    rig.moveTo(TournamentRigStart + TournamentRigDay);

    auto joining = endless.JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(joining));
    // Between joining and the entry reward the sequence offers the started screen; once the reward
    // is claimed there is nothing left to show.
    EXPECT_EQ(endless.GetSequencePopup(), std::optional<std::string>("Screen_TournamentEndless2D_Started"));
    ASSERT_TRUE(endless.GiveEntryReward());
    EXPECT_EQ(endless.GetSequencePopup(), std::nullopt);

    // A fifteen-level group with a winner: no time left; a row at 15 of 15 wins, 14 does not.
    auto joined = fifteen.JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
    ASSERT_TRUE(rig.finish(joined));
    EXPECT_GT(fifteen.RemainingTime(), 0);
    // One level short of the 15 required, so there is no winner yet. The next single level-up
    // reaches 15 and must change every answer at once.
    auto levelling = fifteen.LevelUpStateAsync(14);
    ASSERT_TRUE(rig.finish(levelling));
    EXPECT_FALSE(fifteen.IsTournamentWinner());
    EXPECT_FALSE(fifteen.IsTournamentFinishedWithWinner());
    levelling = fifteen.LevelUpStateAsync(1);
    ASSERT_TRUE(rig.finish(levelling));
    EXPECT_TRUE(fifteen.IsTournamentWinner());
    EXPECT_TRUE(fifteen.IsTournamentFinishedWithWinner());
    EXPECT_TRUE(fifteen.UserIsReachedMaxScore());
    // The clock has not moved since the time was above 0, so it is the winner that brings it to 0.
    EXPECT_EQ(fifteen.RemainingTime(), 0);

    // A stored tier the list does not have: no requirement, so nobody wins.
    rig.tournaments->Model->SetTier(Fifteen, 0);
    EXPECT_FALSE(fifteen.IsTournamentWinner());
    EXPECT_FALSE(fifteen.UserIsReachedMaxScore());
}

TEST(TournamentAccountTest, SignOutKeepsTheRecordOnlyWhileAnotherProviderStaysIn) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& controller = rig.makeEndless();
    ASSERT_TRUE(StartAndJoin(rig, controller));
    const std::string joined = rig.tournaments->Model->GetCurrentTournamentId(Endless2D);
    // The order matters: the first pass has to keep the record, or the second would have nothing
    // to clear.
    for (const bool otherStaysIn : {true, false}) {
        SCOPED_TRACE(otherStaysIn);
        platform::LogCapture log;
        const size_t announced = rig.rpcCount("tournament:get_tournaments");
        rig.authenticator->logout.raise(otherStaysIn);
        EXPECT_EQ(log.count(LogLevel::Info,
                            "TournamentEndless2DController | OnUserChange : User change successful system reset."),
                  1u);
        // Checked straight after the event, before the loop runs, so the record must be kept or
        // cleared inside the handler. The restart that follows is the part that needs the loop.
        EXPECT_EQ(rig.tournaments->Model->GetCurrentTournamentId(Endless2D), otherStaysIn ? joined : "");
        EXPECT_FALSE(controller.IsLastRequestSuccess());
        ASSERT_TRUE(rig.until([&] { return controller.IsInitialized(); }));
        // The sign-out leads to one restart, so the announcement is fetched once more in each
        // pass.
        EXPECT_EQ(rig.rpcCount("tournament:get_tournaments"), announced + 1);
    }
}

TEST(TournamentCancelTest, CancelLastRequestStopsThePendingOneOfSeveral) {
    TournamentRig rig;
    ASSERT_TRUE(rig.signedIn);
    auto& controller = rig.makeEndless();
    ASSERT_TRUE(StartAndJoin(rig, controller));
    // Held replies keep both requests pending, so the cancellation meets a request that has been
    // sent but not answered.
    rig.server->setReply("POST /v2/rpc/", velmora::tools::GameServerReply::Hold);
    auto first = controller.GetTournamentStateAsync(std::make_shared<platform::CancellationTokenSource>());
    auto second = controller.GetTournamentStateAsync(std::make_shared<platform::CancellationTokenSource>());
    rig.loop.step(0.0f);
    EXPECT_FALSE(second.isCompleted());
    // Stops the later of the two. Its task still completes, with an empty result and not with an
    // exception.
    controller.CancelLastRequest();
    ASSERT_TRUE(rig.finish(second));
    EXPECT_FALSE(second.result().has_value());
    // The held answers are let go so that the first request can finish while the rig it uses still
    // exists.
    rig.server->release();
    rig.server->clearReplies();
    ASSERT_TRUE(rig.finish(first));
}

}  // namespace
}  // namespace velmora_test
