// The developer console in the running game, as --console plays it: each line typed once the
// first level's scene has started, everything the console wrote printed as a "console:" line,
// and "pools N" reaching the scene's pool monitor only for a test user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "devtools/console/ConsoleLines.h"
#include "foundation/data/encryption/EncryptionTool.h"
#include "platform/base/Log.h"
#include "tests/game/CommandLineRun.h"
#include "tests/support/ScopedSetting.h"

namespace {

using velmora::app::CommandLine;
using velmora_test::Outcome;
using velmora_test::RunLine;
using velmora_test::shippedAssets;

std::vector<std::string> Level3(std::vector<std::string> more) {
    std::vector<std::string> line{"--headless",          "--level", "3", "--player", "moves", "--assets",
                                  shippedAssets.string()};
    line.insert(line.end(), more.begin(), more.end());
    return line;
}

TEST(ConsoleGame, TheLinesRunInTheLevelSceneAndPrintWhatTheConsoleWrote) {
    const velmora_test::ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", "true"};
    const Outcome run = RunLine(Level3(
        {"--console", "HELLO a", "--console", "scene select QConsole", "--console", "pools 5", "--console", "bogus"}));
    ASSERT_EQ(run.status, velmora::app::PlayedToEnd) << run.err;
    EXPECT_NE(run.out.find("console: <color=#7F7F7FFF>Write 'help' to see the command list.</color>\n"
                           "console: <color=#7F7F7FFF>Write 'hide' to close the console.</color>\n"
                           "console: <i>> HELLO a</i>\nconsole: Hello buddy! :)\nconsole: a\n"
                           "console: <i>> scene select QConsole</i>\n"
                           "console: <color=#00FF00FF><b>QConsole is selected</b></color>\n"
                           "console: <i>> pools 5</i>\n"
                           "console: This scene has no pool monitor (it is kept for test users only)\n"
                           "console: <i>> bogus</i>\nconsole: This command is not found\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("result: "), std::string::npos) << "the level is still played after the lines";
}

TEST(ConsoleGame, ATestUsersLevelKeepsItsPoolMonitorForPools) {
    {
        const velmora_test::ScopedSetting password{"VELMORA_DEVTOOLS_PASSWORD", "let me test"};
        // The digest is a tester's setting: only a development build takes it from the environment.
        const velmora_test::ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", "true"};
        const velmora_test::ScopedSetting digest{
            "VELMORA_DEVTOOLS_PASSWORDTESTHASH",
            ombrix::utilities::encryption::EncryptionTool().CreateMD5("let me test")};
        // The cheat's unlock makes the player a test user, saved with the progress; the next run's
        // level scene is a test user's from its start.
        const Outcome unlock = RunLine(Level3({"--cheat", "SetCoin=500"}));
        ASSERT_EQ(unlock.status, velmora::app::PlayedToEnd) << unlock.err;
    }
    // The console is the test user's now, outside a development build too.
    const velmora_test::ScopedSetting player{"VELMORA_BUILD_DEVELOPMENTBUILD", "false"};
    platform::LogCapture log;
    const Outcome run = RunLine(Level3({"--console", "pools 0"}));
    ASSERT_EQ(run.status, velmora::app::PlayedToEnd) << run.err;
    EXPECT_NE(run.out.find("console: <i>> pools 0</i>\nconsole: Pool monitor threshold is set to 0\n"),
              std::string::npos)
        << run.out;
    // The board's own pools, counted as the level is played.
    EXPECT_GT(log.count(platform::LogLevel::Error, "Created objects at frame "), 0u);
    EXPECT_GT(log.count(platform::LogLevel::Error, " Total Count: "), 0u);
}

// A player's copy that is no development build, for a player who is no test user: the lines
// are refused as a bad command line and nothing is typed into a console.
TEST(ConsoleGame, APlayerWhoIsNoTestUserIsRefusedTheConsole) {
    const velmora_test::ScopedSetting player{"VELMORA_BUILD_DEVELOPMENTBUILD", "false"};
    const Outcome run = RunLine(Level3({"--console", "help"}));
    EXPECT_EQ(run.status, velmora::app::BadCommandLine);
    EXPECT_NE(run.err.find(std::string("velmora: ") + ombrix::devtools::ConsoleRefusedLine + "\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("console: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("result: "), std::string::npos) << "no level is played";
}

TEST(ConsoleGame, TheLinesArePlayedHeadlessOnly) {
    for (const auto& line : {std::vector<std::string>{"--window", "--console", "help"},
                             std::vector<std::string>{"--screenshot", "a.png", "--frames", "3", "--console", "help"}}) {
        const CommandLine parsed = CommandLine::Parse(line);
        EXPECT_EQ(parsed.error, "--console is played headless");
    }
    EXPECT_FALSE(CommandLine::Parse({"--console"}).error.empty());
    EXPECT_EQ(CommandLine::Parse({"--console", "a", "--console", "b c"}).consoleLines,
              (std::vector<std::string>{"a", "b c"}));
}

}  // namespace
