// The running game with the game server on, against the loopback server on 127.0.0.1: a run of
// three levels signs the device in and leaves the player's progress on the server, where a fresh
// data folder signed in to the same account finds it; a server gone in the middle of the run and
// back later costs neither a hang nor an upload reported but not made; and won levels from level
// 20 on reach the global leaderboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/composition/CommandLine.h"
#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "app/headless/HeadlessGame.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/encryption/EncryptionTool.h"
#include "online/accounts/NakamaDataSynchronizerMain.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/Log.h"
#include "platform/base/QuitRequest.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/game_server/GameServer.h"

namespace velmora_test {

namespace {

using platform::LogCapture;
using velmora::app::CommandLine;

const std::filesystem::path OnlineGameAssets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
constexpr const char* OnlineGameDevice = "online-game-device-000001";
// A seed whose player wins levels 19 and 20.
constexpr int64_t OnlineGameLeaderboardSeed = 1;

// The settings that point the game at one loopback server, the device id of the account
// included (the scripted stand-in for a sign-in).
class OnlineGameServer {
public:
    // `tournaments`: the shipped tournament schedule, as scripts/play serves it.
    explicit OnlineGameServer(const std::filesystem::path& database = {}, bool tournaments = false) {
        velmora::tools::GameServerOptions options;
        options.database = database;
        if (tournaments) {
            std::ifstream file(std::filesystem::path(VELMORA_SOURCE_DIR) /
                               "tools/game_server/tournament_schedule.json");
            std::stringstream text;
            text << file.rdbuf();
            std::string why;
            options.tournaments = velmora::tools::TournamentSchedule::Parse(text.str(), &why);
            EXPECT_TRUE(options.tournaments.has_value()) << why;
        }
        server = std::make_unique<velmora::tools::GameServer>(options);
        port = server->start();
        const std::string text = std::to_string(port);
        production = std::make_unique<ScopedSetting>("VELMORA_GAMESERVER_PRODUCTIONPORT", text);
        test = std::make_unique<ScopedSetting>("VELMORA_GAMESERVER_TESTPORT", text);
    }
    // The same database behind a new server on the same port.
    bool restart(const std::filesystem::path& database) {
        server->stop();
        velmora::tools::GameServerOptions options;
        options.database = database;
        server = std::make_unique<velmora::tools::GameServer>(options);
        return server->start("127.0.0.1", port) == port;
    }
    std::optional<std::string> user() const { return server->userOf("device", OnlineGameDevice); }
    // The current level of the user's progress object; 0 when there is none.
    int serverLevel() const {
        const auto owner = user();
        const auto object = owner ? server->object(*owner, "player_data", "core") : std::nullopt;
        if (!object) return 0;
        const auto parsed = platform::parseJson(object->value);
        if (!parsed || !parsed->contains("_currentLevel")) return 0;
        return (*parsed)["_currentLevel"].get<int>();
    }

    ScopedSetting enabled{"VELMORA_GAMESERVER_ENABLED", "true"};
    ScopedSetting device{"VELMORA_GAMESERVER_DEVICEID", OnlineGameDevice};
    std::unique_ptr<velmora::tools::GameServer> server;
    int port = 0;
    std::unique_ptr<ScopedSetting> production;
    std::unique_ptr<ScopedSetting> test;
};

struct OnlineRun {
    int code = -1;
    std::string out;
    std::string err;
    // The "level N: won, ..." lines in order.
    std::vector<std::string> results;
    int won = 0;
};

OnlineRun RunOnline(const std::vector<std::string>& arguments) {
    std::vector<std::string> line{"--headless", "--player", "moves", "--assets", OnlineGameAssets.string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    OnlineRun run;
    run.code = velmora::app::Run(CommandLine::Parse(line), out, err);
    run.out = out.str();
    run.err = err.str();
    static const std::regex result(R"(^level \d+: (won|lost), .*$)");
    std::istringstream lines(run.out);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        if (!std::regex_match(text, match, result)) continue;
        run.results.push_back(text);
        if (match[1] == "won") ++run.won;
    }
    return run;
}

TEST(OnlineGameTest, ThreeLevelsSignInAndUploadAndAFreshDeviceOfTheAccountRestoresTheProgress) {
    OnlineGameServer server;
    ASSERT_GT(server.port, 0);
    {
        TempDataFolder data;
        platform::PlayerPrefs::DeleteAll();
        LogCapture log;
        const auto run = RunOnline({"--seed", "1", "--level", "1", "--levels", "3"});
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        ASSERT_EQ(run.results.size(), 3u) << run.out;
        EXPECT_GE(log.countAny("Initialized nakama. "), 1u);
        EXPECT_EQ(log.countAny("Caught exception: NakamaSystem | Authorize timeout."), 0u);
        EXPECT_GE(log.countAny("SyncLocalDataToHiroAsync -> CoreDataModel successfully wrote."), 1u);
        EXPECT_EQ(server.serverLevel(), 1 + run.won);
    }
    const int saved = server.serverLevel();
    ASSERT_GT(saved, 1) << "the seeded player won no level";

    // Another device of the account: a fresh data folder, the same account's sign-in.
    TempDataFolder fresh;
    platform::PlayerPrefs::DeleteAll();
    velmora::app::GameComposition game(OnlineGameAssets, 1);
    auto& project = game.root->Project();
    const auto system = project.resolve<ombrix::nakama::NakamaSystem>();
    const auto start = project.resolve<ombrix::nakama::NakamaDataSynchronizerMain>();
    game.root->StartBoot();
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return system->IsAuthenticated(); }));
    ASSERT_TRUE(system->IsInitialized());
    EXPECT_EQ(system->Session()->UserId, server.user());
    game.Frame();
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return start->IsInitialized(); }));
    EXPECT_EQ(project.resolve<ombrix::data::CoreDataModel>()->currentLevel(), saved);
    platform::PlayerPrefs::DeleteAll();
}

// A new account's first boot: the cloud save's start uploads the device's data first, and the
// tournaments' start reads the account's "core" copy only after it, so none of the three kinds
// takes the new player for an account without progress and each starts in this boot.
TEST(OnlineGameTest, ANewAccountsFirstBootStartsEveryTournamentWithoutAMissingCopyError) {
    OnlineGameServer server({}, /*tournaments=*/true);
    ASSERT_GT(server.port, 0);
    TempDataFolder data;
    platform::PlayerPrefs::DeleteAll();
    LogCapture log;
    velmora::app::GameComposition game(OnlineGameAssets, 1);
    ASSERT_TRUE(game.BootToMap());
    const auto started = [&] { return log.countAny(" Initialized : tournament-"); };
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return started() >= 3; }))
        << started() << " of the three tournaments started";
    EXPECT_EQ(log.countAny("InitializeInternalAsync : user has no core data on storage."), 0u);
    EXPECT_EQ(log.countAny("Nakama | CheckAndSyncData unsuccessful!!!"), 0u);
    for (const auto* kind : {"TournamentEndless2DController Initialized : tournament-endless2d",
                             "Tournament15LevelUnlimitedController Initialized : tournament-15levelUnlimited",
                             "TE1DController Initialized : tournament-time-one-day"})
        EXPECT_EQ(log.countAny(kind), 1u) << kind;
    ASSERT_TRUE(server.user());
    EXPECT_TRUE(server.server->object(*server.user(), "player_data", "core").has_value());
    platform::PlayerPrefs::DeleteAll();
}

// Plays `count` levels from the loaded one as the headless run does (a won level goes on to the
// next, a lost one is played again), calling `between` after each return to the map with the
// number played so far. Gives the levels won, or -1 when the road broke.
int PlayOnlineLevels(velmora::app::HeadlessGame& game, int32_t level, int count,
                     const std::function<void(int)>& between = {}) {
    constexpr int64_t maxFrames = 30000;
    int won = 0;
    for (int played = 0; played < count; ++played) {
        if (played > 0 && !game.PlayNextLevel(level, maxFrames)) return -1;
        const auto result = game.Play();
        if (result.outcome == velmora::app::GameOutcome::Won) {
            if (!game.PlayWinShow(maxFrames)) return -1;
            ++won;
        }
        if (!game.ReturnToMap(maxFrames)) return -1;
        if (result.outcome == velmora::app::GameOutcome::Won) ++level;
        if (between) between(played + 1);
    }
    return won;
}

velmora::app::GameOptions OnlineGameOptions(int32_t level, int64_t seed) {
    velmora::app::GameOptions options;
    options.level = level;
    options.seed = seed;
    options.player = velmora::devtools::PlayerKind::Moves;
    options.assets = OnlineGameAssets;
    return options;
}

TEST(OnlineGameTest, AServerGoneInTheRunCostsNoHangAndNoFalseUploadAndTheMissedOneGoesUpAfter) {
    const auto database =
        std::filesystem::temp_directory_path() / ("velmora-online-game-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(database);
    {
        OnlineGameServer server(database);
        ASSERT_GT(server.port, 0);
        TempDataFolder data;
        platform::PlayerPrefs::DeleteAll();
        LogCapture log;
        velmora::app::HeadlessGame game(OnlineGameOptions(1, 1));
        ASSERT_TRUE(game.Load()) << game.error();
        const auto core = game.composition().root->Project().resolve<ombrix::data::CoreDataModel>();
        size_t wroteBeforeRestart = 0;
        const int won = PlayOnlineLevels(game, 1, 3, [&](int played) {
            if (played == 1) {
                // Gone after the first level's upload: the second level's cannot be made.
                ASSERT_TRUE(stepUntilNetwork(game.composition().loop, [&] {
                    return log.countAny("Nakama | data device to remote loading completed.") >= 1;
                }));
                server.server->stop();
            } else if (played == 2) {
                ASSERT_TRUE(stepUntilNetwork(game.composition().loop, [&] {
                    return log.countAny("Nakama | data device to remote loading completed.") >= 2;
                }));
                wroteBeforeRestart = log.countAny("SyncLocalDataToHiroAsync -> CoreDataModel successfully wrote.");
                ASSERT_TRUE(server.restart(database));
            }
        });
        ASSERT_EQ(won, 3) << "the seeded player is to win the first three levels";
        // Wait (bounded) for the third upload's completion and for its write's report before
        // counting, so a busy machine's late answer is not read as a missing upload.
        stepUntilNetwork(game.composition().loop, [&] {
            return log.countAny("Nakama | data device to remote loading completed.") >= 3 &&
                   log.countAny("SyncLocalDataToHiroAsync -> CoreDataModel successfully wrote.") >= 3;
        });
        ASSERT_GE(log.countAny("Nakama | data device to remote loading completed."), 3u);
        // The new account's copy went up at the boot, then the first level's; the second level's
        // upload failed and was not reported; the third's carried it.
        EXPECT_EQ(wroteBeforeRestart, 2u);
        EXPECT_GE(log.countAny("Caught exception while syncing local core data to hiro: "), 1u);
        EXPECT_EQ(log.countAny("SyncLocalDataToHiroAsync -> CoreDataModel successfully wrote."), 3u);
        EXPECT_EQ(core->currentLevel(), 4);
        EXPECT_EQ(server.serverLevel(), 4);
        platform::PlayerPrefs::DeleteAll();
    }
    std::filesystem::remove(database);
}

TEST(OnlineGameTest, AWonLevelFromTwentyOnWritesOneGlobalRecordWithThatLevel) {
    OnlineGameServer server;
    ASSERT_GT(server.port, 0);
    TempDataFolder data;
    platform::PlayerPrefs::DeleteAll();
    velmora::app::HeadlessGame game(OnlineGameOptions(19, OnlineGameLeaderboardSeed));
    ASSERT_TRUE(game.Load()) << game.error();
    const auto records = [&] { return server.server->countRequests("POST /v2/leaderboard/GLOBAL"); };
    size_t afterNineteen = 99;
    const int won = PlayOnlineLevels(game, 19, 2, [&](int played) {
        if (played == 1) afterNineteen = records();
    });
    ASSERT_EQ(won, 2) << "the seeded player is to win levels 19 and 20";
    EXPECT_EQ(afterNineteen, 0u);
    ASSERT_TRUE(stepUntilNetwork(game.composition().loop, [&] { return records() >= 1; }));
    EXPECT_EQ(records(), 1u);
    const auto owner = server.user();
    ASSERT_TRUE(owner);
    const auto record = server.server->record("GLOBAL", *owner);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->score, 20);
    EXPECT_EQ(record->subscore, 0);
    platform::PlayerPrefs::DeleteAll();
}

// The testers' cheat that deletes the server account, played headless: a deletion the server
// makes wipes the device and ends the run before the level with status 0; a refused one is an
// error line, the device's session stays and the level is played.
TEST(OnlineGameTest, DeletingTheServerAccountEndsTheRunOnlyWhenTheServerDeletedIt) {
    const ScopedSetting password{"VELMORA_DEVTOOLS_PASSWORD", "let me test"};
    // The digest is a tester's setting: only a development build takes it from the environment.
    const ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", "true"};
    const ScopedSetting digest{"VELMORA_DEVTOOLS_PASSWORDTESTHASH",
                               ombrix::utilities::encryption::EncryptionTool().CreateMD5("let me test")};
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "deleted");
        OnlineGameServer server;
        ASSERT_GT(server.port, 0);
        if (refused)
            server.server->setReply("DELETE /v2/account", velmora::tools::GameServerReply::Refuse, 503,
                                    "the server is down for repairs");
        TempDataFolder data;
        platform::PlayerPrefs::DeleteAll();
        // The first unlock makes the player a test user, which deletes the account and signs in
        // afresh on its own; the cheat is played by a test user, whose panel starts unlocked.
        ASSERT_EQ(RunOnline({"--level", "3", "--cheat", "SetCoin=1"}).code, velmora::app::PlayedToEnd);
        LogCapture log;
        const OnlineRun run = RunOnline({"--level", "3", "--cheat", "DeleteNakamaAllData"});
        EXPECT_EQ(run.code, velmora::app::PlayedToEnd) << run.err;
        EXPECT_NE(run.out.find("cheat: DeleteNakamaAllData done\n"), std::string::npos) << run.out;
        EXPECT_GE(server.server->countRequests("DELETE /v2/account"), 1u);
        const bool quit = run.out.find("the game quit: a cheat asked it to\n") != std::string::npos;
        EXPECT_EQ(quit, !refused) << run.out;
        EXPECT_EQ(run.out.find("result: ") != std::string::npos, refused) << run.out;
        EXPECT_EQ(log.countAny("the server account was deleted"), refused ? 0u : 1u);
        EXPECT_EQ(log.count(platform::LogLevel::Error,
                            "the server account could not be deleted: the server is down for repairs"),
                  refused ? 1u : 0u);
        EXPECT_EQ(platform::PlayerPrefs::HasKey("nakamaAuthToken"), refused);
        // The wipe deletes the preferences' file too, and nothing writes it again on the way out.
        if (!refused) {
            EXPECT_FALSE(std::filesystem::exists(data.path() / "prefs.json"));
        }
        platform::PlayerPrefs::DeleteAll();
    }
    platform::QuitRequest::Clear();
}

}  // namespace

}  // namespace velmora_test
