// The built game, run as a player meets it: twice on one data folder, the second run goes on
// where the first ended, from the player's files; a run killed in the middle of a level loses
// nothing the levels before it won. Each run is the real program in a child process with the
// test's data folder, read line by line as it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <regex>
#include <signal.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include "app/composition/GameClockRecord.h"
#include "platform/files/DataFolder.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/content_server/ContentServer.h"
#include "tools/game_server/GameServer.h"
#include "tools/game_server/TournamentProcedures.h"

namespace {

namespace fs = std::filesystem;

// One run of the game; `stopAt` kills it (SIGKILL) as soon as it prints that line.
struct GameRun {
    std::vector<std::string> lines;
    int status = -1;  // the exit status; -1 when it was killed, -2 when it did not end by itself
};

GameRun Play(const std::vector<std::string>& arguments, const std::optional<std::string>& stopAt = std::nullopt) {
    std::vector<std::string> line{VELMORA_GAME_BINARY, "--headless", "--player", "moves", "--seed", "1"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    // A hang guard only: a run that has not ended by then fails the test instead of stalling CI.
    const auto deadline = velmora_test::ChildProcess::Clock::now() + std::chrono::minutes(20);
    velmora_test::ChildProcess game(std::move(line));
    GameRun run;
    if (!game.started()) return run;
    const bool killed = stopAt && game.lineEqualTo(*stopAt, deadline);
    if (killed)
        game.signal(SIGKILL);
    else
        game.readToEnd(deadline);
    const auto status = game.waitExit(deadline);
    run.lines = game.lines();
    run.status = killed ? -1 : (status && *status >= 0 ? *status : -2);
    return run;
}

// The run's last lines, for a failure's message.
std::string Tail(const GameRun& run, size_t count = 12) {
    std::string text;
    for (size_t i = run.lines.size() > count ? run.lines.size() - count : 0; i < run.lines.size(); ++i)
        text += run.lines[i] + '\n';
    return text;
}

std::vector<std::string> Matching(const GameRun& run, const std::string& pattern) {
    const std::regex expression(pattern);
    std::vector<std::string> found;
    for (const auto& line : run.lines)
        if (std::regex_search(line, expression)) found.push_back(line);
    return found;
}

std::string SourceText(const std::string& path) {
    std::ifstream in(fs::path(VELMORA_SOURCE_DIR) / path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The content and game servers the play command starts, as it starts them (the shipped levels
// and rooms, the local play's remote configuration, the tournament schedule), served from this
// process on free ports of 127.0.0.1 while the rig lives, with the settings that point a child
// game at them. The game server keeps the game's time: a tournament's cycle is judged by the
// later of the clock the test sets (a run's --utc-now) and the clock the data folder keeps, so a
// run whose clock runs ahead with its frames, or moves on hours while it waits for a life, is
// answered by the cycle its own clock is in.
class LoopbackServers {
public:
    // `schedule` is the tournament schedule's text (the play command's when empty).
    explicit LoopbackServers(int64_t clock, std::string schedule = {}) : clock_(clock) {
        const auto build = platform::parseJson(SourceText("assets/settings/build.json"));
        content_ = std::make_unique<velmora::tools::ContentServer>(
            "Android", build && build->is_object() ? build->value("version", "") : "");
        for (const char* folder : {"assets/levels", "assets/content/rooms"})
            if (!content_->addAssetFolder(fs::path(VELMORA_SOURCE_DIR) / folder)) return;
        content_->setConfigText(SourceText("tools/content_server/local_play_config.json"));
        std::string why;
        velmora::tools::GameServerOptions options;
        if (schedule.empty()) schedule = SourceText(ShippedSchedule);
        options.tournaments = velmora::tools::TournamentSchedule::Parse(schedule, &why);
        if (!options.tournaments) return;
        options.now = [this] {
            const auto kept = velmora::app::GameClockRecord::Read(velmora::app::GameClockRecord::DefaultFile());
            return std::max(clock_.load(), kept.value_or(0));
        };
        game_ = std::make_unique<velmora::tools::GameServer>(std::move(options));
        const int contentPort = content_->start();
        const int gamePort = game_->ready() ? game_->start() : 0;
        if (contentPort <= 0 || gamePort <= 0) return;
        const std::string content = "http://127.0.0.1:" + std::to_string(contentPort);
        const std::string port = std::to_string(gamePort);
        for (const auto& [variable, value] : std::vector<std::pair<const char*, std::string>>{
                 {"VELMORA_CONTENT_SERVERURL", content},
                 {"VELMORA_CONTENT_REMOTECONFIGURL", content + velmora::tools::ContentServer::ConfigPath},
                 {"VELMORA_NETWORK_PROBEURLS", "[\"" + content + velmora::tools::ContentServer::ConfigPath + "\"]"},
                 {"VELMORA_GAMESERVER_ENABLED", "true"},
                 {"VELMORA_GAMESERVER_TESTPORT", port},
                 {"VELMORA_GAMESERVER_PRODUCTIONPORT", port}})
            settings_.push_back(std::make_unique<velmora_test::ScopedSetting>(variable, value));
    }
    ~LoopbackServers() {
        settings_.clear();
        if (game_) game_->stop();
        if (content_) content_->stop();
    }
    LoopbackServers(const LoopbackServers&) = delete;
    LoopbackServers& operator=(const LoopbackServers&) = delete;

    static constexpr const char* ShippedSchedule = "tools/game_server/tournament_schedule.json";

    bool ready() const { return !settings_.empty(); }
    // The clock of the next run, its --utc-now.
    void SetClock(int64_t unixSeconds) { clock_ = unixSeconds; }
    size_t Requests(const std::string& route) const { return game_ ? game_->countRequests(route) : 0; }

private:
    std::atomic<int64_t> clock_;
    std::unique_ptr<velmora::tools::ContentServer> content_;
    std::unique_ptr<velmora::tools::GameServer> game_;
    std::vector<std::unique_ptr<velmora_test::ScopedSetting>> settings_;
};

// The inventory a "level N: won|lost" line ends with: coins, stars, lives.
std::vector<int> Inventory(const std::string& line) {
    std::smatch parts;
    if (!std::regex_search(line, parts, std::regex("coins (\\d+), stars (\\d+), lives (\\d+)"))) return {};
    return {std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3])};
}

fs::path ModelFile(const std::string& name) { return platform::files::persistentDataPath() / "PD" / (name + ".json"); }

int PreferenceInt(const std::string& key) {
    platform::PlayerPrefs::Open(platform::PlayerPrefs::DefaultFile());
    const int value = platform::PlayerPrefs::GetInt(key, -1);
    platform::PlayerPrefs::Close();
    platform::PlayerPrefs::DeleteAll();
    return value;
}

// The saved inventory's coins, stars and lives, as the next run will read them.
std::vector<int> SavedInventory() {
    const platform::Json json = velmora_test::ReadModelFileJson(ModelFile("pyr"));
    std::vector<int> counts(3, -1);
    if (!json.contains("_consumableData")) return counts;
    for (const auto& item : json["_consumableData"].value("ConsumableItems", platform::Json::array())) {
        const std::string name = item.value("_name", "");
        const int amount = item.value("_amount", -1);
        if (name == "VirtualCurrency") counts[0] = amount;
        if (name == "MetaCurrency") counts[1] = amount;
        if (name == "Energy") counts[2] = amount;
    }
    return counts;
}

TEST(ReturningPlayer, TheSecondRunGoesOnFromTheFirstRunsFiles) {
    const GameRun first = Play({"--levels", "3"});
    ASSERT_EQ(first.status, 0) << Tail(first);
    const auto results = Matching(first, "^level \\d+: won");
    ASSERT_EQ(results.size(), 3u) << "the seeded player wins the first three levels";
    EXPECT_EQ(SavedInventory(), Inventory(results.back())) << "the inventory the run ended with is the saved one";

    const GameRun second = Play({"--levels", "1"});
    ASSERT_EQ(second.status, 0);
    ASSERT_FALSE(second.lines.empty());
    EXPECT_EQ(second.lines.front(), "level 4, seed 1, player moves");
    EXPECT_TRUE(Matching(second, "^map popup: Popup_Tutorial_MapIntro").empty())
        << "the map's intro is not shown again";

    // Every file the player's models write, in the data layer's form: one line of enciphered JSON
    // whose keys are the model's fields.
    struct Expected {
        const char* file;
        const char* key;
    };
    for (const auto& [file, key] : std::vector<Expected>{{"pyr", "_consumableData"},
                                                         {"crd", "_currentLevel"},
                                                         {"tol", "_shownTutorials"},
                                                         {"cpt", "_currentConcept"}}) {
        SCOPED_TRACE(file);
        const platform::Json json = velmora_test::ReadModelFileJson(ModelFile(file));
        ASSERT_TRUE(json.is_object()) << "missing or not enciphered JSON";
        EXPECT_TRUE(json.contains(key));
        std::ifstream in(ModelFile(file));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find('\n'), std::string::npos) << "one line of Base64";
        EXPECT_EQ(text.find('{'), std::string::npos) << "not plain JSON";
    }
    EXPECT_EQ(velmora_test::ReadModelFileJson(ModelFile("crd")).value("_currentLevel", 0), 5);
    EXPECT_EQ(PreferenceInt("sessionCount"), 2);
    EXPECT_EQ(PreferenceInt("Quillet_Int"), 4);
}

TEST(ReturningPlayer, ARunKilledInALevelKeepsTheLevelsWonBeforeIt) {
    const GameRun killed = Play({"--levels", "30"}, "level 6, seed 1, player moves");
    ASSERT_EQ(killed.status, -1) << "the run reached level 6";
    const auto wins = Matching(killed, "^level \\d+: won");
    ASSERT_EQ(wins.size(), 5u);
    // What the next run starts with: the five wins' coins and stars, whatever level 6 had begun.
    const std::vector<int> saved = SavedInventory();
    const std::vector<int> end = Inventory(wins.back());
    ASSERT_EQ(end.size(), 3u);
    EXPECT_EQ(saved[0], end[0]);
    EXPECT_EQ(saved[1], end[1]);
    EXPECT_EQ(PreferenceInt("Quillet_Int"), 5) << "the levels-won counter agrees with the progress";
    // No model file is half-written: every one reads. A kill in the middle of a save leaves at
    // most its temporary file beside it, which the next run removes.
    for (const auto& entry : fs::directory_iterator(platform::files::persistentDataPath() / "PD")) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(velmora_test::ReadModelFileJson(entry.path()).is_object()) << entry.path();
    }

    const GameRun next = Play({"--levels", "1"});
    ASSERT_EQ(next.status, 0) << Tail(next);
    ASSERT_FALSE(next.lines.empty());
    // Past the daily reward's level, the returning player meets its popup before the level.
    EXPECT_EQ(next.lines.front(), "map popup: Popup_DailyReward (DailyReward)");
    const auto started = Matching(next, "^level \\d+, seed");
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.front(), "level 6, seed 1, player moves");
    EXPECT_EQ(PreferenceInt("sessionCount"), 2);
    for (const auto& entry : fs::directory_iterator(platform::files::persistentDataPath() / "PD"))
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path() << " was not set aside or removed";
}

}  // namespace

// June 2026, which the shipped offer records leave to the traditional offer alone.
constexpr const char* TraditionalMonth = "2026-06-15T12:00:00Z";

// Past the offers' tutorial level the map's offer step opens the offer popup at the first return
// from a level, and no more in that game session; the same seed prints the same lines.
TEST(ReturningPlayer, TheOfferPopupOpensOnceAGameSessionAtTheReturnFromALevel) {
    const GameRun first = Play({"--level", "13", "--utc-now", TraditionalMonth, "--levels", "3"});
    ASSERT_EQ(first.status, 0) << Tail(first);
    const auto shown = Matching(first, "^map popup: Popup_LiveOpsOffers_Traditional");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "map popup: Popup_LiveOpsOffers_Traditional (OffersMapSequence)");

    // The same start again, as a new player.
    velmora_test::StartAsNewPlayer();
    const GameRun again = Play({"--level", "13", "--utc-now", TraditionalMonth, "--levels", "3"});
    const std::string played = "^(map popup: |level \\d+: )";
    EXPECT_EQ(Matching(again, played), Matching(first, played));
}

// With --buy-offer the player answers the offer popup the map's step opens by its Buy: the
// recorded store approves it, the offer purchase-complete popup's Claim flies the package in, and the
// counters the level line reads hold the tier package's 600 coins more than the same run's
// without the purchase.
TEST(ReturningPlayer, TheOfferPopupsBuyGoesThroughTheStoreAndItsClaimFliesThePackageIn) {
    velmora_test::ScopedSetting approve{"VELMORA_STORE_PURCHASES", "approve"};
    const GameRun plain = Play({"--level", "13", "--utc-now", TraditionalMonth, "--levels", "2"});
    velmora_test::StartAsNewPlayer();
    const GameRun bought = Play({"--level", "13", "--utc-now", TraditionalMonth, "--levels", "2", "--buy-offer"});
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(bought.status, 0);
    EXPECT_EQ(Matching(bought, "^map popup: Popup_LiveOpsOffers_Traditional"),
              std::vector<std::string>{"map popup: Popup_LiveOpsOffers_Traditional (OffersMapSequence)"});
    // The offer's own purchase-complete popup, whose claim runs the offer's claim actions.
    EXPECT_EQ(Matching(bought, "^map popup: Popup_Offer_PurchaseComplete_Multiple").size(), 1u);
    EXPECT_TRUE(Matching(bought, "^map popup: Popup_PurchaseComplete").empty());
    EXPECT_EQ(Matching(bought, "^offer: "),
              (std::vector<std::string>{"offer: TraditionalController bought",
                                        "offer: TraditionalController claimed, the package flew in"}));
    const auto plainLevels = Matching(plain, "^level 13: ");
    const auto boughtLevels = Matching(bought, "^level 13: ");
    ASSERT_EQ(plainLevels.size(), 1u);
    ASSERT_EQ(boughtLevels.size(), 1u);
    const auto before = Inventory(plainLevels[0]);
    const auto after = Inventory(boughtLevels[0]);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0] - before[0], 600) << boughtLevels[0];
}

// A player starting the game a fourth time, online and with videos to watch: past level 1 the
// "Session" list opens the rewarded campaign at start-up and the headless player watches it; a
// player at level 1 meets it from the "Map" list once the first level is won. Each grant is the
// campaign's status line.
TEST(ReturningPlayer, TheRewardedCampaignOpensFromTheMapsListsAndItsWatchGrantsIt) {
    velmora_test::LoopbackHttpServer probe{{{"/", 200}}};
    velmora_test::ScopedSetting urls{"VELMORA_NETWORK_PROBEURLS", "[\"" + probe.url("/") + "\"]"};
    velmora_test::ScopedSetting ads{"VELMORA_ADS_REWARDED", "watch"};
    const auto fourthStart = [] {
        velmora_test::StartAsNewPlayer();
        platform::PlayerPrefs::Open(platform::PlayerPrefs::DefaultFile());
        platform::PlayerPrefs::SetInt("sessionCount", 3);
        platform::PlayerPrefs::Save();
        platform::PlayerPrefs::Close();
        platform::PlayerPrefs::DeleteAll();
    };
    const std::string opened = "^map popup: Popup_RewardedCampaign ";
    const std::string granted = "^campaign: RewardedCampaign[A-Za-z]+, granted ";

    fourthStart();
    const GameRun past = Play({"--level", "5", "--levels", "1", "--watch-campaign"});
    ASSERT_EQ(past.status, 0);
    const auto sessionShown = Matching(past, opened);
    ASSERT_EQ(sessionShown.size(), 1u);
    EXPECT_EQ(sessionShown[0], "map popup: Popup_RewardedCampaign (RewardedCampaignSessionSequence)");
    EXPECT_EQ(Matching(past, granted).size(), 1u) << "one watched video, one grant";

    fourthStart();
    const GameRun first = Play({"--levels", "2", "--watch-campaign"});
    ASSERT_EQ(first.status, 0) << Tail(first);
    const auto mapShown = Matching(first, opened);
    ASSERT_EQ(mapShown.size(), 1u) << "not at level 1; once after it, then watched";
    EXPECT_EQ(mapShown[0], "map popup: Popup_RewardedCampaign (RewardedCampaignMapSequence)");
    EXPECT_EQ(Matching(first, granted).size(), 1u);
}

// On a day of the shipped enchanted path's period the path is the offer: the "Map" list after a
// won level opens its popup, and with --claim-offer-step the player claims its free first step,
// which the status line reports with the path's new position.
TEST(ReturningPlayer, TheEnchantedPathPopupOpensAfterALevelAndItsFreeStepIsClaimed) {
    velmora_test::StartAsNewPlayer();
    const GameRun run =
        Play({"--level", "13", "--levels", "2", "--utc-now", "2025-05-15T12:00:00Z", "--claim-offer-step"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Matching(run, "^map popup: Popup_LiveOpsOffers_EnchantedPath"),
              std::vector<std::string>{"map popup: Popup_LiveOpsOffers_EnchantedPath (OffersMapSequence)"});
    EXPECT_EQ(Matching(run, "^offer: enchanted path"),
              std::vector<std::string>{"offer: enchanted path step claimed, progress 1"});
}

// A new player at level 7, who never bought, meets the welcome pack's map step after a level.
// The features a player meets, each from a level the run starts at, as their lines name them:
// from level 8 the win streak's claim, the challenge's start, a room completed, the daily
// event's target, the piggy bank and the enchanted path; from level 19 on the same folder the
// endless treasure's step and a battle-pass claim; from level 13 in an offer's month an offer
// bought through the shipped store sandbox and its package delivered.
TEST(FeatureRuns, EachFeatureIsNamedInTheLogOfARunFromALevelThatReachesIt) {
    velmora_test::StartAsNewPlayer();
    const GameRun early = Play({"--level", "8", "--levels", "12"});
    ASSERT_EQ(early.status, 0);
    for (const char* line :
         {"^win streak claim: step \\d+$", "^map popup: Popup_C7L1D_Start \\(C7L1DMapSequence\\)$",
          "^map popup: Screen_AreaCompleted ", "^map popup: Popup_DailyEvent_Target \\(DailyEvent\\)$",
          "^map popup: Popup_PiggyBank ", "^map popup: Popup_LiveOpsOffers_EnchantedPath \\(OffersMapSequence\\)$"})
        EXPECT_FALSE(Matching(early, line).empty()) << line;
    const GameRun later = Play({"--level", "19", "--levels", "11"});
    ASSERT_EQ(later.status, 0);
    for (const char* line : {"^endless treasure: step \\d+ claimed$", "^battle pass claim: row \\d+$"})
        EXPECT_FALSE(Matching(later, line).empty()) << line;
    velmora_test::StartAsNewPlayer();
    const GameRun bought = Play({"--level", "13", "--utc-now", TraditionalMonth, "--levels", "2", "--buy-offer"});
    ASSERT_EQ(bought.status, 0);
    EXPECT_EQ(Matching(bought, "^offer: "),
              (std::vector<std::string>{"offer: TraditionalController bought",
                                        "offer: TraditionalController claimed, the package flew in"}));
}

// The buy-one-get-two offer opens with its free steps locked until the paid one is bought: the
// player's press on the locked free claim only shakes the lock, and the next answer is Close, so
// the map's steps end and the level is played.
TEST(ReturningPlayer, TheBuyOneGetTwoPopupIsLeftByItsCloseWhileItsFreeClaimIsLocked) {
    velmora_test::StartAsNewPlayer();
    const GameRun run = Play({"--level", "12", "--utc-now", "2026-05-10T12:00:00Z"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Matching(run, "^map popup: Popup_LiveOpsOffers_BuyOneGetTwo"),
              std::vector<std::string>{"map popup: Popup_LiveOpsOffers_BuyOneGetTwo (OffersMapSequence)"});
    EXPECT_EQ(Matching(run, "^level 12, seed 1").size(), 1u);
}

TEST(ReturningPlayer, ANewPlayerAtLevelSevenMeetsTheWelcomePackStep) {
    velmora_test::StartAsNewPlayer();
    const GameRun run = Play({"--level", "7", "--levels", "2"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Matching(run, "^map popup: Popup_WelcomePack"),
              std::vector<std::string>{"map popup: Popup_WelcomePack (WelcomePack)"});
}

namespace {

// The "lives: L of M, the next in MM:SS at <time>" line a run prints on the map before its first
// level; empty when the lives were full.
std::string LivesLine(const GameRun& run) {
    const auto lines = Matching(run, "^lives: ");
    return lines.empty() ? std::string() : lines.front();
}

// The wait for the next life, in seconds, from a lives line; -1 without one.
int WaitSeconds(const std::string& line) {
    std::smatch wait;
    if (!std::regex_search(line, wait, std::regex("the next in (\\d+):(\\d\\d) at "))) return -1;
    return std::stoi(wait[1]) * 60 + std::stoi(wait[2]);
}

// The time the next life comes at, from a lives line.
std::string NextLifeAt(const std::string& line) {
    const auto at = line.rfind(" at ");
    return at == std::string::npos ? std::string() : line.substr(at + 4);
}

}  // namespace

// A run that ran out of lives leaves its game clock behind: the next run goes on from it, says
// when the next life comes and ends without playing; a run whose clock has reached that time
// plays on with the refilled life.
// A patient player from a new data folder to the end of the shipped content: the moves player,
// waiting for a life whenever the coins do not buy the refill, meets the game's features on the
// way. Under the sanitizers a shorter run of 40 plays keeps the test's time.
TEST(WholeGame, SeedOnePlaysFromANewPlayerToTheEndOfTheContent) {
    constexpr bool shortRun = velmora_test::UnderAddressSanitizer;
    velmora_test::StartAsNewPlayer();
    const GameRun run = Play({"--levels", shortRun ? "40" : "200"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(Matching(run, "^no lives left").empty()) << "a run never ends for lack of lives";
    const std::vector<std::string> met = {"^map popup: Popup_PiggyBank", "^map popup: Popup_BattlePass_Reminder",
                                          "^map popup: Screen_Dialogue", "^map popup: Popup_WinStreak",
                                          "^map popup: Screen_AreaCompleted"};
    for (const auto& line : met) EXPECT_FALSE(Matching(run, line).empty()) << line;
    if (shortRun) return;
    EXPECT_EQ(Matching(run, "^the shipped levels are done").size(), 1u);
    EXPECT_FALSE(Matching(run, "^level 34: won").empty());
    const std::vector<std::string> later = {"^map popup: Popup_DailyEvent_Target",
                                            "^map popup: Screen_C7L1D_Main",
                                            "^map popup: Popup_C7L1D_Start",
                                            "^map popup: Screen_EndlessTreasure3x",
                                            "^map popup: Screen_DecorationNewRoomUnlocked",
                                            "^map popup: Popup_NewStoriesComingSoon"};
    for (const auto& line : later) EXPECT_FALSE(Matching(run, line).empty()) << line;
    // The map buttons the player taps, and the kinds of level on the way: the light level (level
    // 12 as shipped) both lost and won, a hard and a super-hard one.
    const std::vector<std::string> kinds = {"^win streak claim: step \\d+$", "^battle pass claim: row \\d+$",
                                            "^level \\d+: a hard level$", "^level \\d+: a super-hard level$"};
    for (const auto& line : kinds) EXPECT_FALSE(Matching(run, line).empty()) << line;
    // The completed streak's last reward is on no bar of its own: the claim-all screen takes it,
    // and the ended streak leaves the map.
    EXPECT_EQ(Matching(run, "^win streak claim: step 2$").size(), 1u) << "the ladder's last step claimed once";
    const auto streak = Matching(run, "^win streak: progress ");
    EXPECT_LT(std::count(streak.begin(), streak.end(), "win streak: progress 10, lives 3"), 5)
        << "the completed streak does not stand until the end of the content";
    // Seed 1 wins the light level at once: seed 2 from level 12 loses it, then wins it.
    velmora_test::StartAsNewPlayer();
    const GameRun lite = Play({"--seed", "2", "--level", "12", "--levels", "2"});
    ASSERT_EQ(lite.status, 0);
    for (const GameRun* played : {&run, &lite}) {
        std::vector<std::string> light;
        for (size_t i = 1; i < played->lines.size(); ++i)
            if (played->lines[i] == "level 12: a light level (GameLite)")
                light.push_back(played->lines[i - 1].substr(0, played->lines[i - 1].find(',')));
        EXPECT_NE(std::find(light.begin(), light.end(), "level 12: won"), light.end());
        if (played == &lite) {
            EXPECT_EQ(light.front(), "level 12: lost");
        }
    }
}

TEST(ReturningPlayer, ARunWithoutLivesWaitsForTheRefillByTheKeptClock) {
    // A run never ends for lack of lives (it waits on the game clock), so the lives are spent as a
    // player who leaves mid-level spends them: five games killed after their first move.
    const auto deadline = velmora_test::ChildProcess::Clock::now() + std::chrono::minutes(20);
    for (int killed = 0; killed < 5; ++killed) {
        velmora_test::ChildProcess game(
            {VELMORA_GAME_BINARY, "--headless", "--player", "moves", "--seed", "1", "--level", "9", "--moves-log"});
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.lineStartingWith("move 2 ", deadline)) << "the level has had its first input";
        game.signal(SIGKILL);
        game.waitExit(deadline);
    }
    const GameRun spent = Play({"--levels", "3"});
    ASSERT_EQ(spent.status, 0);
    const auto ended = Matching(spent, "^no lives left: the run ends before level \\d+");
    ASSERT_EQ(ended.size(), 1u) << "five games left mid-level spent the five lives";
    const std::string wait = LivesLine(spent);
    ASSERT_TRUE(std::regex_match(
        wait, std::regex("lives: 0 of 5, the next in \\d\\d:\\d\\d at 2026-01-01T\\d\\d:\\d\\d:\\d\\dZ")))
        << wait;

    const GameRun again = Play({"--levels", "3"});
    EXPECT_EQ(again.status, 0) << "waiting for a life is no failure";
    const std::string later = LivesLine(again);
    EXPECT_EQ(NextLifeAt(later), NextLifeAt(wait)) << "the clock went on from the first run's: " << later;
    EXPECT_EQ(Matching(again, "^no lives left: the run ends before level \\d+"), ended);
    EXPECT_TRUE(Matching(again, "^level \\d+, seed").empty()) << "no level is played without a life";

    // A clock set past the refill finds the life back, and the run plays.
    std::string at = NextLifeAt(wait);
    at[at.size() - 3] = '5';  // a minute's seconds later
    at[at.size() - 2] = '9';
    const GameRun refilled = Play({"--levels", "1", "--utc-now", at});
    ASSERT_EQ(refilled.status, 0);
    EXPECT_EQ(LivesLine(refilled).rfind("lives: 1 of 5, the next in ", 0), 0u) << LivesLine(refilled);
    EXPECT_EQ(Matching(refilled, "^level \\d+, seed").size(), 1u);
}

// A run killed in level 6 after its first move took the life the level costs: the next run's map
// shows the lives a lost level 6 leaves, with the refill due at the same time as after that loss.
TEST(ReturningPlayer, ARunKilledInALevelAfterItsFirstMoveCostsTheLevelsOneLife) {
    const auto deadline = velmora_test::ChildProcess::Clock::now() + std::chrono::minutes(20);
    {
        // A new player's level 6, played by the drag player as the lost run below plays it, so
        // that the first input, and the life it spends, come at the same time in both.
        velmora_test::ChildProcess game(
            {VELMORA_GAME_BINARY, "--headless", "--player", "drag", "--seed", "1", "--level", "6", "--moves-log"});
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.lineEqualTo("level 6, seed 1, player drag", deadline));
        // Most of the drag player's drags are refused; by its fortieth one a swap has stood.
        ASSERT_TRUE(game.lineStartingWith("move 40 ", deadline)) << "the level has had its first input";
        game.signal(SIGKILL);
        game.waitExit(deadline);
    }
    const GameRun killedThenBack = Play({"--levels", "1"});
    ASSERT_EQ(killedThenBack.status, 0);
    const std::string afterKill = LivesLine(killedThenBack);

    // The drag player, on a new player's level 6, loses it.
    velmora_test::StartAsNewPlayer();
    const GameRun lost = Play({"--player", "drag", "--level", "6", "--levels", "1"});
    ASSERT_EQ(lost.status, 0);
    ASSERT_EQ(Matching(lost, "^result: lost$").size(), 1u);
    const GameRun lostThenBack = Play({"--levels", "1"});
    ASSERT_EQ(lostThenBack.status, 0);
    const std::string afterLoss = LivesLine(lostThenBack);

    EXPECT_EQ(afterKill.rfind("lives: 4 of 5, the next in ", 0), 0u) << afterKill;
    EXPECT_EQ(afterLoss.rfind("lives: 4 of 5, the next in ", 0), 0u) << afterLoss;
    EXPECT_FALSE(NextLifeAt(afterKill).empty());
    EXPECT_EQ(NextLifeAt(afterKill), NextLifeAt(afterLoss)) << "the same refill: " << afterKill << " / " << afterLoss;
    // The countdown goes on from the killed run's clock: it reads what the lost run's does, up to
    // the half minute the lost run went on after the loss (a clock begun again at its default
    // would show minutes more).
    EXPECT_LE(std::abs(WaitSeconds(afterKill) - WaitSeconds(afterLoss)), 60) << afterKill << " / " << afterLoss;
}

// The play command's game, as `bash scripts/play --offline` starts it without a display, plays
// the player's current level and keeps the player there: a player at level 5 plays level 5.
TEST(ReturningPlayer, ThePlayScriptPlaysThePlayersCurrentLevel) {
    ASSERT_EQ(Play({"--levels", "4"}).status, 0);
    ASSERT_EQ(velmora_test::ReadModelFileJson(ModelFile("crd")).value("_currentLevel", 0), 5);
    const auto deadline = velmora_test::ChildProcess::Clock::now() + std::chrono::minutes(20);
    velmora_test::ChildProcess script({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                                       std::string("VELMORA_PLAY_BUILT=") + VELMORA_BUILD_DIR, "bash",
                                       VELMORA_SOURCE_DIR "/scripts/play", "--offline", "--player", "moves"});
    ASSERT_TRUE(script.started());
    script.readToEnd(deadline);
    ASSERT_EQ(script.waitExit(deadline), 0);
    GameRun run;
    run.lines = script.lines();
    ASSERT_EQ(Matching(run, "^level \\d+, seed"), std::vector<std::string>{"level 5, seed 1, player moves"});
    const auto result = Matching(run, "^result: ");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(velmora_test::ReadModelFileJson(ModelFile("crd")).value("_currentLevel", 0),
              result[0] == "result: won" ? 6 : 5)
        << result[0];
}

namespace {

// Two ports of 127.0.0.1 that were free a moment ago, and differ (both are held while the second
// is chosen).
std::pair<int, int> FreePorts() {
    int sockets[2] = {::socket(AF_INET, SOCK_STREAM, 0), ::socket(AF_INET, SOCK_STREAM, 0)};
    int ports[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(sockets[i], reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(sockets[i], reinterpret_cast<sockaddr*>(&address), &size) == 0)
            ports[i] = ntohs(address.sin_port);
    }
    for (const int socket : sockets) ::close(socket);
    return {ports[0], ports[1]};
}

// The children of a process, by /proc.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::ifstream in("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
    std::vector<pid_t> children;
    for (pid_t child = 0; in >> child;) children.push_back(child);
    return children;
}

// Whether the process ends before the deadline (it is no child of this one: its descriptor tells).
bool EndsBefore(pid_t pid, velmora_test::ChildProcess::Clock::time_point deadline) {
    const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0) return errno == ESRCH;
    pollfd ended{descriptor, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - velmora_test::ChildProcess::Clock::now())
            .count();
    const bool done = ::poll(&ended, 1, static_cast<int>(std::max<int64_t>(left, 0))) == 1;
    ::close(descriptor);
    return done;
}

}  // namespace

// The play command starts both servers by default and names their pids. Ended by SIGINT or
// SIGTERM it ends the game and both servers by their pids; killed with SIGKILL it cannot, and the
// servers end by themselves once it is gone.
TEST(ReturningPlayer, ThePlayScriptsServersEndWithTheScript) {
    for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(signal);
        velmora_test::StartAsNewPlayer();
        const auto deadline = velmora_test::ChildProcess::Clock::now() + std::chrono::minutes(5);
        const auto [contentPort, gamePort] = FreePorts();
        velmora_test::ChildProcess script({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                                           std::string("VELMORA_PLAY_BUILT=") + VELMORA_BUILD_DIR,
                                           "VELMORA_CONTENT_PORT=" + std::to_string(contentPort),
                                           "VELMORA_GAMESERVER_PORT=" + std::to_string(gamePort), "bash",
                                           VELMORA_SOURCE_DIR "/scripts/play", "--player", "moves", "--levels", "3"});
        ASSERT_TRUE(script.started());
        const auto servers = script.lineStartingWith("play: content server (pid ", deadline);
        ASSERT_TRUE(servers);
        std::smatch pids;
        ASSERT_TRUE(std::regex_search(*servers, pids, std::regex("pid (\\d+)\\).*pid (\\d+)\\)"))) << *servers;
        const pid_t content = std::stoi(pids[1]);
        const pid_t server = std::stoi(pids[2]);
        ASSERT_TRUE(script.lineStartingWith("level 1, seed 1", deadline))
            << "the game plays online: " << ::testing::PrintToString(script.lines());
        std::vector<pid_t> games;
        for (const pid_t child : ChildrenOf(script.pid()))
            if (child != content && child != server) games.push_back(child);
        ASSERT_EQ(games.size(), 1u) << "the script runs the game as its child";
        script.signal(signal);
        const auto status = script.waitExit(deadline);
        if (signal != SIGKILL) {
            EXPECT_EQ(status, 128 + signal) << "the script ends as the signal asks";
        }
        EXPECT_TRUE(EndsBefore(content, deadline)) << "the content server outlived the script";
        EXPECT_TRUE(EndsBefore(server, deadline)) << "the game server outlived the script";
        if (signal != SIGKILL) {
            EXPECT_TRUE(EndsBefore(games[0], deadline)) << "the game outlived the script";
        }
        // Killed with the script, the game is the player's to close; the test ends it.
        ::kill(games[0], SIGKILL);
        EndsBefore(games[0], deadline);
    }
}

namespace {

// 2026-01-01T00:00:00Z, where a new data folder's game clock starts and where every cycle of the
// play command's tournament schedule begins; the one-day cycle ends a day later.
constexpr int64_t ScheduleStart = 1'767'225'600;
constexpr int64_t NextDay = ScheduleStart + 86'400 + 3'600;
constexpr const char* NextDayText = "2026-01-02T01:00:00Z";
constexpr const char* LevelUpRoute = "POST /v2/rpc/tournament:level_up";

// What a run with the servers shows of the three tournaments: each joined and scored, and the
// one-day board read from the server.
void ExpectTheTournamentsJoinedAndScored(const GameRun& run) {
    for (const char* line : {"^one-day tournament: joined, points [1-9]\\d*, ", "^one-day board: rank \\d+ of \\d+, ",
                             "^fifteen-level tournament: joined, score [1-9]\\d*, ",
                             "^two-dimensional tournament: joined, score [1-9]\\d*, "})
        EXPECT_FALSE(Matching(run, line).empty()) << line;
}

// The schedule of the play command with no bots in the one-day tournament's groups.
std::string OneDayWithoutBots() {
    auto schedule = platform::parseJson(SourceText(LoopbackServers::ShippedSchedule));
    if (!schedule || !schedule->contains("tournaments")) return {};
    for (auto& kind : (*schedule)["tournaments"])
        if (kind.value("id", "") == "tournament-time-one-day") kind["bots"] = 0;
    return schedule->dump();
}

}  // namespace

// A new player with the play command's servers: the first run joins the three tournaments, and
// every won level scores and is sent to the server. The next day, as a returning player, the
// game's next session opens the daily reward (its step belongs to the session's start, so a
// single run never meets it past its gate), and the one-day tournament has ended: the player
// taps its map button, meets its result and claims what the rank pays. Among the shipped bots
// the player's rank pays nothing; alone in the group it is first, which pays 300 coins.
TEST(FeatureRuns, WithTheServersATournamentIsJoinedScoredAndItsResultMetTheNextDay) {
    struct Case {
        const char* group;
        bool bots;
        const char* result;
    };
    for (const auto& [group, bots, result] :
         {Case{"with the shipped bots", true, "^one-day tournament result: rank #\\d+, no reward$"},
          Case{"alone", false, "^one-day tournament result: rank #1, claimed VirtualCurrency 300$"}}) {
        SCOPED_TRACE(group);
        velmora_test::StartAsNewPlayer();
        LoopbackServers servers(ScheduleStart, bots ? std::string() : OneDayWithoutBots());
        ASSERT_TRUE(servers.ready());
        const GameRun first = Play({"--levels", "8"});
        ASSERT_EQ(first.status, 0) << Tail(first);
        ExpectTheTournamentsJoinedAndScored(first);
        EXPECT_GT(servers.Requests(LevelUpRoute), 0u) << "the scores went to the server";
        EXPECT_TRUE(Matching(first, "^one-day tournament result: ").empty()) << "the day is not over";

        servers.SetClock(NextDay);
        const GameRun next = Play({"--utc-now", NextDayText, "--levels", "2"});
        ASSERT_EQ(next.status, 0) << Tail(next);
        EXPECT_EQ(Matching(next, "^map popup: Popup_DailyReward "),
                  std::vector<std::string>{"map popup: Popup_DailyReward (DailyReward)"});
        EXPECT_EQ(Matching(next, "^map popup: Screen_TE1D_Finished "),
                  std::vector<std::string>{"map popup: Screen_TE1D_Finished (map)"});
        EXPECT_EQ(Matching(next, result).size(), 1u) << ::testing::PrintToString(Matching(next, "result: "));
    }
}

// Seed 1 from a new player to the end of the content with the play command's servers: the first
// twenty levels join and score the tournaments; the next day the run goes on to the end of the
// content, and the ended one-day tournament's result is met on the way.
TEST(WholeGame, SeedOneWithTheServersPlaysToTheEndAndMeetsATournamentsResult) {
    constexpr bool shortRun = velmora_test::UnderAddressSanitizer;
    velmora_test::StartAsNewPlayer();
    LoopbackServers servers(ScheduleStart);
    ASSERT_TRUE(servers.ready());
    const GameRun first = Play({"--levels", "20"});
    ASSERT_EQ(first.status, 0) << Tail(first);
    ExpectTheTournamentsJoinedAndScored(first);
    EXPECT_GT(servers.Requests(LevelUpRoute), 0u);

    servers.SetClock(NextDay);
    const GameRun rest = Play({"--utc-now", NextDayText, "--levels", shortRun ? "20" : "200"});
    ASSERT_EQ(rest.status, 0);
    EXPECT_EQ(Matching(rest, "^one-day tournament result: rank #\\d+, ").size(), 1u);
    EXPECT_FALSE(Matching(rest, "^one-day tournament: joined, points [1-9]").empty()) << "the new day's joined";
    EXPECT_TRUE(Matching(rest, "^no lives left").empty());
    if (shortRun) return;
    EXPECT_EQ(Matching(rest, "^the shipped levels are done").size(), 1u);
    EXPECT_FALSE(Matching(rest, "^level 34: won").empty());
}
