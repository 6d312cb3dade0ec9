// The built game, run as a player meets it: twice on one data folder, the second run goes on
// where the first ended, from the player's files; a run killed in the middle of a level loses
// nothing the levels before it won. Each run is the real program in a child process with the
// test's data folder, read line by line as it prints.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <signal.h>
#include <string>
#include <vector>

#include "platform/files/DataFolder.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"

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

std::vector<std::string> Matching(const GameRun& run, const std::string& pattern) {
    const std::regex expression(pattern);
    std::vector<std::string> found;
    for (const auto& line : run.lines)
        if (std::regex_search(line, expression)) found.push_back(line);
    return found;
}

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
    ASSERT_EQ(first.status, 0);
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
    ASSERT_EQ(next.status, 0);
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
    ASSERT_EQ(first.status, 0);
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
    ASSERT_EQ(first.status, 0);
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
TEST(ReturningPlayer, ANewPlayerAtLevelSevenMeetsTheWelcomePackStep) {
    velmora_test::StartAsNewPlayer();
    const GameRun run = Play({"--level", "7", "--levels", "2"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Matching(run, "^map popup: Popup_WelcomePack"),
              std::vector<std::string>{"map popup: Popup_WelcomePack (WelcomePack)"});
}
