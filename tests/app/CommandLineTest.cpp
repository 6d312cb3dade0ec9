// The command line of the game: what it accepts, that every bad line, bad level and bad record
// ends in a message on the error stream and a non-zero status rather than a crash, and that each
// end of a run (won, lost, the frame bound) has its status and its printed result lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "platform/base/Log.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
using ombrix::gameplay::match3::int2;
using ombrix::gameplay::match3::Side;
namespace fs = std::filesystem;

const fs::path shippedAssets = fs::path(VELMORA_SOURCE_DIR) / "assets";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunLine(std::vector<std::string> arguments) {
    platform::LogCapture quiet;
    std::ostringstream out, err;
    const int status = Run(CommandLine::Parse(arguments), out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, ReadsEveryOption) {
    EXPECT_EQ(CommandLine::Parse({"--headless", "--level", "7"}).options.player, velmora::devtools::PlayerKind::Drag)
        << "the drag-anything player plays unless told otherwise";
    const auto line =
        CommandLine::Parse({"--headless", "--level", "7", "--seed", "-42", "--moves-log", "--max-frames", "900",
                            "--assets", "/tmp/a", "--player", "moves", "--pause-on-map", "--buy-when-short"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.options.pauseOnMap);
    EXPECT_TRUE(line.options.buyWhenShortOfCoins);
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).options.pauseOnMap);
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).options.buyWhenShortOfCoins);
    EXPECT_EQ(line.options.player, velmora::devtools::PlayerKind::Moves);
    EXPECT_TRUE(line.headless);
    EXPECT_TRUE(line.movesLog);
    EXPECT_EQ(line.options.level, 7);
    EXPECT_EQ(line.options.seed, -42);
    EXPECT_EQ(line.options.maxFrames, 900);
    EXPECT_EQ(line.options.assets, fs::path("/tmp/a"));
}

TEST(CommandLine, BadLinesAreRefusedWithTheReason) {
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"--headless", "--level"}, "--level needs a value"},
        {{"--headless", "--level", "one"}, "--level takes a whole number of at least 1, not \"one\""},
        {{"--headless", "--level", "0"}, "--level takes a whole number of at least 1, not \"0\""},
        {{"--headless", "--level", "-3"}, "--level takes a whole number of at least 1, not \"-3\""},
        {{"--headless", "--level", "2x"}, "--level takes a whole number of at least 1, not \"2x\""},
        {{"--headless", "--level", "99999999999"}, "--level takes a whole number of at least 1, not \"99999999999\""},
        {{"--headless", "--level", "1", "--seed", ""}, "--seed takes a whole number"},
        {{"--headless", "--level", "1", "--max-frames", "0"}, "--max-frames takes a whole number of at least 1"},
        {{"--headless", "--level", "1", "--fast"}, "unknown argument \"--fast\""},
        {{"--headless", "--level", "1", "--player"}, "--player needs a value"},
        {{"--headless", "--level", "1", "--player", "Moves"}, "--player takes drag or moves, not \"Moves\""},
        {{"--window", "--headless", "--level", "1"}, "--window and --headless exclude each other"},
        {{"--level", "1", "--screenshot", "a.png"}, "--screenshot needs --frames"},
        {{"--level", "1", "--screenshot", "", "--frames", "2"}, "--screenshot needs a file name"},
        {{"--level", "1", "--frames", "2"}, "--frames goes with --screenshot"},
        {{"--level", "1", "--screenshot", "a.png", "--frames", "0"}, "--frames takes a whole number of at least 1"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.arguments) joined += a + " ";
        SCOPED_TRACE(joined);
        const auto outcome = RunLine(c.arguments);
        EXPECT_EQ(outcome.status, BadCommandLine);
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("usage: velmora"), std::string::npos);
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(CommandLine, HelpWinsWhereverItStands) {
    const std::vector<std::vector<std::string>> lines = {
        {"--help"},
        {"-h"},
        {"--help", "--bogus"},
        {"--bogus", "--help"},
        {"--headless", "--level", "x", "-h"},
        {"--level", "--help"},
        {"--seed", "1", "--help", "--max-frames", "0"},
    };
    for (const auto& arguments : lines) {
        std::string joined;
        for (const auto& a : arguments) joined += a + " ";
        SCOPED_TRACE(joined);
        const auto outcome = RunLine(arguments);
        EXPECT_EQ(outcome.status, PlayedToEnd);
        EXPECT_TRUE(outcome.out.starts_with("usage: velmora")) << outcome.out;
        EXPECT_EQ(outcome.err, "");
    }
}

// Without --level the map's level button offers the player's current level, with --levels too;
// the window opens on the map when no option is given.
TEST(CommandLine, WithoutALevelTheRunStartsAtThePlayersCurrentLevel) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--headless"}, {"--levels", "3"}, {"--window"}}) {
        const auto line = CommandLine::Parse(arguments);
        EXPECT_EQ(line.error, "");
        EXPECT_TRUE(line.options.atCurrentLevel);
    }
    EXPECT_TRUE(WantsWindow(CommandLine::Parse({}), true));
    EXPECT_FALSE(WantsWindow(CommandLine::Parse({}), false));
    const auto named = CommandLine::Parse({"--levels", "3", "--level", "5"});
    EXPECT_FALSE(named.options.atCurrentLevel);
    EXPECT_EQ(named.options.level, 5);
}

TEST(CommandLine, TheUsageGivesTheSeedsRangeTheDataFolderAndTheExitStatuses) {
    const std::string usage = CommandLine::Usage();
    EXPECT_NE(usage.find("$VELMORA_DATA\nwhen it is set, else $XDG_DATA_HOME/velmora, else $HOME/.local/share/velmora"),
              std::string::npos)
        << usage;
    EXPECT_NE(usage.find("-9223372036854775808 to 9223372036854775807"), std::string::npos) << usage;
    EXPECT_NE(usage.find("exit status: 0 won or lost, 1 the level cannot be played, 2 a bad command line"),
              std::string::npos)
        << usage;
    const auto least = CommandLine::Parse({"--headless", "--level", "1", "--seed", "-9223372036854775808"});
    EXPECT_EQ(least.error, "");
    EXPECT_EQ(least.options.seed, std::numeric_limits<int64_t>::min());
    EXPECT_NE(CommandLine::Parse({"--headless", "--level", "1", "--seed", "9223372036854775808"}).error, "");
}

// The lines of a played run after the drags, from "result:" on.
std::string ResultLines(const std::string& out) {
    const auto at = out.find("result: ");
    return at == std::string::npos ? std::string() : out.substr(at);
}

TEST(CommandLine, TheMoveLogNamesThePlayerAndTheMovesPlayersTapsAndSwaps) {
    const auto outcome = RunLine({"--headless", "--level", "1", "--seed", "3", "--player", "moves", "--moves-log",
                                  "--assets", shippedAssets.string()});
    EXPECT_EQ(outcome.status, PlayedToEnd);
    // A new player's map first plays its opening dialogue and decoration tutorial.
    EXPECT_NE(outcome.out.find("\nlevel 1, seed 3, player moves\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("move 1 ("), std::string::npos) << outcome.out;
    const velmora::devtools::PlayerMove tap{4, 0, int2(1, 1), Side::Null, int2(1, 1)};
    EXPECT_EQ(tap.ToString(), "move 4 (1, 1) Tap");
    const velmora::devtools::PlayerMove swap{3, 0, int2(2, 4), Side::Right, int2(3, 4)};
    EXPECT_EQ(swap.ToString(), "move 3 (2, 4) Right -> (3, 4)");
}

TEST(CommandLine, TheFrameBoundEndsTheRunUnfinishedWithStatusThree) {
    const auto outcome =
        RunLine({"--headless", "--level", "1", "--max-frames", "1", "--assets", shippedAssets.string()});
    EXPECT_EQ(outcome.status, Unfinished);
    EXPECT_NE(outcome.out.find("\nlevel 1, seed 1, player drag\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(ResultLines(outcome.out),
              "result: unfinished (the board had not ended after 1 frames)\n"
              "moves used: 0 of 18 (0 drags)\n"
              "goal ColorCollectionGoal_Known_0: 12 remaining\n");
    EXPECT_EQ(outcome.err, "");
}

// The game goes to the background once the map's steps are over, before the level button: the
// pause's notices are scheduled (a new player's lives are full: only the welcome-back series) and
// cancelled on coming back, and the level is played as without it.
TEST(CommandLine, PauseOnMapSendsTheApplicationToTheBackgroundAndBackBeforeTheLevel) {
    platform::LogCapture log;
    const auto outcome = RunLine(
        {"--headless", "--level", "1", "--max-frames", "1", "--pause-on-map", "--assets", shippedAssets.string()});
    EXPECT_EQ(outcome.status, Unfinished);
    EXPECT_EQ(log.countAny("Application paused"), 1u);
    EXPECT_EQ(log.countAny("Application resumed"), 1u);
    EXPECT_EQ(log.countAny("LocalNotifications | scheduled #120"), 3u);
    EXPECT_EQ(log.countAny("LocalNotifications | scheduled #1001"), 0u) << "full lives";
}

// Three levels in a row: each is entered from the map in a game scene of its own, the scene of
// the one before is disposed on the way, and each play ends on the map with its line and the
// inventory after its rewards have flown in.
TEST(CommandLine, ThreeLevelsInARowPlayEachInItsOwnGameScene) {
    platform::LogCapture log;
    std::ostringstream out, err;
    const int status =
        velmora::app::Run(CommandLine::Parse({"--headless", "--level", "1", "--levels", "3", "--player", "moves",
                                              "--max-frames", "3000", "--assets", shippedAssets.string()}),
                          out, err);
    EXPECT_NE(status, CannotPlay) << err.str();
    EXPECT_EQ(err.str(), "");
    for (const char* level : {"level 1, seed 1", "level 2, seed 1", "level 3, seed 1"})
        EXPECT_NE(out.str().find(level), std::string::npos) << level << " in " << out.str();
    EXPECT_NE(out.str().find("game scenes: 3 built, 3 disposed\n"), std::string::npos) << out.str();
    // The shipped levels 1 to 3 are won by this seed: each pays its coins and one star, which the
    // player spends on room 1 when it covers an item (the decoration tutorial's two stars paid the
    // sofa; the plant's third placement pays the room's reward of 50 coins).
    for (const char* line :
         {"room 1: item Sofa placed, stars 0\n", "room 1: item Plant placed, stars 0\n",
          "level 1: won, 8 moves used; inventory: coins 137, stars 0, lives ",
          "level 2: won, 3 moves used; inventory: coins 191, stars 1, lives ", "room 1: item Rug placed, stars 0\n",
          "level 3: won, 10 moves used; inventory: coins 276, stars 0, lives "})
        EXPECT_NE(out.str().find(line), std::string::npos) << line << " in " << out.str();
    // The last scene goes with the game.
    EXPECT_EQ(log.countAny(velmora::app::GameComposition::GameSceneDisposedLine), 3u);

    EXPECT_EQ(CommandLine::Parse({"--level", "1", "--levels", "0"}).error,
              "--levels takes a whole number of at least 1, not \"0\"");
    // The window plays a run of levels too, with the seeded player; a screenshot is one level's.
    const auto windowRun = CommandLine::Parse({"--level", "1", "--levels", "2", "--window"});
    EXPECT_EQ(windowRun.error, "");
    EXPECT_TRUE(windowRun.seededRun);
    EXPECT_TRUE(CommandLine::Parse({"--window", "--player", "moves"}).seededRun);
    EXPECT_FALSE(CommandLine::Parse({"--window", "--seed", "3"}).seededRun) << "a person plays the window";
    EXPECT_EQ(CommandLine::Parse({"--levels", "2", "--screenshot", "shot.png", "--frames", "3"}).error,
              "--levels goes with the window or --headless, not a screenshot");
    // The window's first size: two whole numbers in their bounds, for the window only.
    const auto sized = CommandLine::Parse({"--window", "--window-size", "240x300"});
    EXPECT_EQ(sized.error, "");
    EXPECT_EQ(sized.windowWidth, 240);
    EXPECT_EQ(sized.windowHeight, 300);
    for (const char* bad : {"100x300", "240x", "x300", "240x300x2", "240*300", "9000x300"})
        EXPECT_EQ(CommandLine::Parse({"--window-size", bad}).error,
                  std::string("--window-size takes WIDTHxHEIGHT, each from 120 to 8192, not \"") + bad + "\"")
            << bad;
    EXPECT_EQ(CommandLine::Parse({"--headless", "--window-size", "240x300"}).error,
              "--window-size goes with the window");
    EXPECT_EQ(CommandLine::Parse({"--level", "2147483647", "--levels", "2"}).error,
              "--levels goes past the last level number");
}

// Past the last shipped level the run ends as the map does: level 34 is played, and in place of
// a level 35 that no content holds the run says the shipped levels are done, with status 0; a
// next run on the folder says the same at once.
TEST(CommandLine, TheRunEndsAtTheEndOfTheShippedLevels) {
    platform::LogCapture log;
    const auto last = RunLine(
        {"--headless", "--level", "34", "--levels", "3", "--player", "moves", "--assets", shippedAssets.string()});
    EXPECT_EQ(last.status, PlayedToEnd) << last.err;
    EXPECT_NE(last.out.find("level 34, seed 1"), std::string::npos) << last.out;
    const std::string done =
        "the shipped levels are done: level 34 was the last, and the map's Play offers no level 35\n";
    ASSERT_NE(last.out.find("level 34: won"), std::string::npos) << "this seed wins level 34: " << last.out;
    EXPECT_NE(last.out.find(done), std::string::npos) << last.out;
    EXPECT_EQ(last.out.find("level 35, seed"), std::string::npos) << last.out;
    // The level bundles ask about no level past the shipped ones.
    EXPECT_EQ(log.countAny("Level_35"), 0u);

    const auto again = RunLine({"--headless", "--player", "moves", "--assets", shippedAssets.string()});
    EXPECT_EQ(again.status, PlayedToEnd) << again.err;
    EXPECT_NE(again.out.find(done), std::string::npos) << again.out;
    EXPECT_EQ(again.out.find(", seed 1, player"), std::string::npos) << again.out;
}

// A run of one level ends as a run of several does: the won level's analytics and its cloud-save
// step are logged before the run exits, and back on the map the player spends the level's star
// on room 1 when it covers an item.
TEST(CommandLine, AOneLevelRunLogsItsLevelEventsAndDecoratesBeforeItExits) {
    platform::LogCapture log;
    std::ostringstream out, err;
    const int status = velmora::app::Run(
        CommandLine::Parse({"--headless", "--level", "1", "--player", "moves", "--assets", shippedAssets.string()}),
        out, err);
    ASSERT_EQ(status, PlayedToEnd) << err.str();
    const auto entries = log.entries();
    const auto at = [&](const std::string& text) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const auto& entry) { return entry.text.find(text) != std::string::npos; });
    };
    const auto design = at("AnalyticsEventLog - LevelDesign");
    ASSERT_NE(design, entries.end());
    EXPECT_NE(design->text.find("LevelSuccess: Win"), std::string::npos) << design->text;
    EXPECT_NE(at("AnalyticsEventLog - LevelCount"), entries.end());
    EXPECT_NE(at("TickTriggerDataSynchronizeEvent Begin"), entries.end());
    // The decoration tutorial's sofa before the level, the plant (one star) after it.
    const std::string text = out.str();
    const auto sofa = text.find("room 1: item Sofa placed, stars 0\n");
    const auto plant = text.find("room 1: item Plant placed, stars 0\n");
    ASSERT_NE(sofa, std::string::npos) << text;
    ASSERT_NE(plant, std::string::npos) << text;
    EXPECT_LT(sofa, text.find("result: won")) << text;
    EXPECT_GT(plant, text.find("result: won")) << text;
}

TEST(CommandLine, TheWindowIsTheDefaultOnlyWhenADisplayIsThere) {
    const struct {
        std::vector<std::string> arguments;
        bool hasDisplay;
        bool window;
    } cases[] = {
        {{"--level", "1"}, true, true},
        {{"--level", "1"}, false, false},
        {{"--level", "1", "--headless"}, true, false},
        {{"--level", "1", "--window"}, false, true},
        // A screenshot is drawn off-screen whatever else the line says.
        {{"--level", "1", "--window", "--screenshot", "a.png", "--frames", "3"}, true, false},
        {{"--level", "1", "--help"}, true, false},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.arguments) joined += a + " ";
        SCOPED_TRACE(joined + (c.hasDisplay ? "(display)" : "(no display)"));
        EXPECT_EQ(WantsWindow(CommandLine::Parse(c.arguments), c.hasDisplay), c.window);
    }
    const auto shot = CommandLine::Parse({"--level", "2", "--screenshot", "out.png", "--frames", "40"});
    EXPECT_EQ(shot.error, "");
    EXPECT_EQ(shot.screenshot, fs::path("out.png"));
    EXPECT_EQ(shot.frames, 40);
}

TEST(CommandLine, TheHeadlessRunRefusesAWindowOrAScreenshot) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--level", "1", "--window"},
          std::vector<std::string>{"--level", "1", "--screenshot", "a.png", "--frames", "1"}}) {
        const auto outcome = RunLine(arguments);
        EXPECT_EQ(outcome.status, BadCommandLine);
        EXPECT_NE(outcome.err.find("this build has no window"), std::string::npos) << outcome.err;
    }
}

TEST(CommandLine, ALevelTheAssetsDoNotHoldCannotBePlayed) {
    const auto outcome = RunLine({"--headless", "--level", "999", "--assets", shippedAssets.string()});
    EXPECT_EQ(outcome.status, CannotPlay);
    EXPECT_NE(outcome.err.find("level 999: Failed to load Level_999."), std::string::npos) << outcome.err;
}

// An assets folder holding the shipped templates and records and one level record of the test's
// making.
struct OwnAssets : ::testing::Test {
    OwnAssets() {
        fs::remove_all(root);
        fs::create_directories(root / "levels");
        fs::copy(shippedAssets / "content", root / "content", fs::copy_options::recursive);
        // The shipped records: among them the consumables a new player starts with, whose lives
        // the level-play popup's play button asks for.
        fs::copy(shippedAssets / "resources", root / "resources", fs::copy_options::recursive);
    }
    ~OwnAssets() override { fs::remove_all(root); }
    void WriteLevel(const std::string& text) const { std::ofstream(root / "levels" / "Level_1.json") << text; }
    Outcome Play() const { return RunLine({"--headless", "--level", "1", "--assets", root.string()}); }

    // One folder a test: ctest runs the tests of this binary side by side.
    const fs::path root =
        fs::path(::testing::TempDir()) /
        (std::string("velmora_assets_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(OwnAssets, AMalformedOrUnplayableRecordIsRefusedWithTheReason) {
    const struct {
        const char* record;
        const char* reason;
    } cases[] = {
        {"{ \"LevelNumber\": 1, \"FieldsData\": [", "Failed to load Level_1."},
        {"[1, 2, 3]", "Level_1 is not a level record"},
        {R"({"LevelNumber": 1, "VersionNumber": 1, "ExtensionsData": [], "FieldsData": []})", "Level_1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLevel(c.record);
        const auto outcome = Play();
        EXPECT_EQ(outcome.status, CannotPlay);
        EXPECT_NE(outcome.err.find(std::string("velmora: level 1: ") + c.reason), std::string::npos) << outcome.err;
    }
}

// The shipped first level with its move limit and its goal's count changed.
std::string FirstLevelWith(int moves, int goal) {
    std::ifstream in(shippedAssets / "levels" / "Level_1.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto swap = [&](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    swap(R"(\"count\":20})", R"(\"count\":)" + std::to_string(moves) + "}");
    swap(R"(\"count\":12,)", R"(\"count\":)" + std::to_string(goal) + ",");
    return text;
}

TEST_F(OwnAssets, ALostLevelEndsWithStatusZeroAndSaysLost) {
    // The shipped difficulty takes two moves off every level.
    WriteLevel(FirstLevelWith(5, 999));
    const auto outcome = Play();
    EXPECT_EQ(outcome.status, PlayedToEnd) << outcome.err;
    const std::string result = ResultLines(outcome.out);
    EXPECT_TRUE(result.starts_with("result: lost\nmoves used: ")) << outcome.out;
    EXPECT_NE(result.find(" of 3 ("), std::string::npos) << outcome.out;
    EXPECT_NE(result.find("goal ColorCollectionGoal_Known_0: "), std::string::npos) << outcome.out;
    EXPECT_EQ(result.find("goal ColorCollectionGoal_Known_0: 0 remaining"), std::string::npos) << outcome.out;
}

// A run of several levels plays a lost level again, each loss taking a life; with none left and
// too few coins for the refill it waits on the game clock for the next life and plays on.
TEST_F(OwnAssets, ALostLevelIsPlayedAgainAndWithoutLivesTheRunWaitsForTheNext) {
    // The shipped difficulty takes two moves off every level.
    WriteLevel(FirstLevelWith(5, 999));
    const auto outcome = RunLine(
        {"--headless", "--levels", "8", "--player", "moves", "--max-frames", "3000", "--assets", root.string()});
    EXPECT_EQ(outcome.status, PlayedToEnd) << outcome.err;
    for (int lives = 4; lives >= 0; --lives) {
        const std::string line = "inventory: coins 100, stars 0, lives " + std::to_string(lives) + "\n";
        EXPECT_NE(outcome.out.find(line), std::string::npos) << line << " in " << outcome.out;
    }
    EXPECT_EQ(outcome.out.find("no lives left"), std::string::npos) << outcome.out;
    EXPECT_TRUE(std::regex_search(outcome.out, std::regex("\nwaiting [0-9]+ s for a life\n"))) << outcome.out;
    EXPECT_EQ(outcome.out.find("level 2"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("game scenes: 8 built, 8 disposed\n"), std::string::npos) << outcome.out;
}

// A seed on which the seeded generator would stand still at 0 still plays: the board is not of
// one colour and the player's drags differ. A goal out of reach keeps the run going.
TEST_F(OwnAssets, SeedsOnWhichTheGeneratorStandsStillStillPlay) {
    WriteLevel(FirstLevelWith(20, 999));
    for (const char* seed : {"0", "2147483647", "-2147483647", "4294967294"}) {
        SCOPED_TRACE(seed);
        const auto outcome = RunLine({"--headless", "--level", "1", "--seed", seed, "--moves-log", "--max-frames",
                                      "3000", "--assets", root.string()});
        std::istringstream lines(outcome.out);
        std::set<std::string> drags;
        size_t moves = 0;
        for (std::string text; std::getline(lines, text);) {
            if (!text.starts_with("move ")) continue;
            ++moves;
            drags.insert(text.substr(text.find(' ', 5)));  // the drag without its number
        }
        EXPECT_GE(moves, 10u) << outcome.out;
        EXPECT_GT(drags.size(), moves / 2) << outcome.out;
        EXPECT_EQ(outcome.out.find("goal ColorCollectionGoal_Known_0: 0 remaining"), std::string::npos)
            << "one colour everywhere: " << outcome.out;
    }
}

// One chip of the colour to collect within many moves: the seeded player wins by chance soon,
// on one of the first few seeds.
TEST_F(OwnAssets, AWonLevelEndsWithStatusZeroAndSaysWon) {
    WriteLevel(FirstLevelWith(32, 1));  // 30 once the difficulty has taken its two
    std::string won;
    for (int seed = 1; seed <= 5 && won.empty(); ++seed) {
        const auto outcome =
            RunLine({"--headless", "--level", "1", "--seed", std::to_string(seed), "--assets", root.string()});
        ASSERT_NE(outcome.status, CannotPlay) << outcome.err;
        const std::string result = ResultLines(outcome.out);
        if (!result.starts_with("result: won\n")) continue;
        EXPECT_EQ(outcome.status, PlayedToEnd);
        won = result;
    }
    ASSERT_FALSE(won.empty()) << "no seed from 1 to 5 won a goal of one chip in 30 moves";
    EXPECT_TRUE(won.starts_with("result: won\nmoves used: ")) << won;
    EXPECT_NE(won.find(" of 30 ("), std::string::npos) << won;
    EXPECT_NE(won.find("goal ColorCollectionGoal_Known_0: 0 remaining\n"), std::string::npos) << won;
    // The board's end plays after the verdict: at least the 20 coins of any win are paid.
    EXPECT_NE(won.find("\nwin show: "), std::string::npos) << won;
    EXPECT_NE(won.find(" the board hid and went after "), std::string::npos) << won;
    const auto paid = won.find("coins granted: ");
    ASSERT_NE(paid, std::string::npos) << won;
    EXPECT_GE(std::stoi(won.substr(paid + 15)), 20) << won;
}

TEST_F(OwnAssets, AssetsWithoutTemplatesCannotBePlayed) {
    fs::remove_all(root / "content");
    WriteLevel("{}");
    const auto outcome = Play();
    EXPECT_EQ(outcome.status, CannotPlay);
    EXPECT_NE(outcome.err.find("hold no readable gameplay templates"), std::string::npos) << outcome.err;
}

}  // namespace

}  // namespace velmora_test
