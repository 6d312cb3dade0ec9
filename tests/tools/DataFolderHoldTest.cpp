// Two games on one data folder, each the real program in a child process: while the first runs
// (frozen mid-level, so it surely holds the folder), a second start says the folder is in use,
// ends with its own status and leaves every file as the first game had it; the first then plays
// on to its end. A game that is killed lets the folder go with it: the next start plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace fs = std::filesystem;
using Clock = ChildProcess::Clock;
using std::chrono::seconds;

const std::vector<std::string> Headless{VELMORA_GAME_BINARY, "--headless", "--player", "moves", "--seed", "1"};

// The same line with the standard error joined to the output the test reads.
std::vector<std::string> Joined(const std::vector<std::string>& line) {
    std::vector<std::string> shell{"/bin/sh", "-c", "exec \"$@\" 2>&1", "sh"};
    shell.insert(shell.end(), line.begin(), line.end());
    return shell;
}

TEST(DataFolderHold, ASecondGameOnAHeldFolderSaysSoAndTouchesNothing) {
    TempDataFolder data;
    ChildProcess first(Headless);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(first.lineStartingWith("level 1, seed 1", Clock::now() + seconds(30)))
        << "the first game did not start";
    // Held stopped, the first game writes nothing while the second one tries the folder.
    ASSERT_TRUE(first.stopNow()) << "the first game ended before it was stopped";
    const auto before = SnapshotOf(data.path());

    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "headless");
        std::vector<std::string> line{VELMORA_GAME_BINARY};
        if (window)
            line.push_back("--window");
        else
            line = Headless;
        ChildProcess second(Joined(line));
        ASSERT_TRUE(second.started());
        second.readToEnd(Clock::now() + seconds(20));
        EXPECT_EQ(second.waitExit(Clock::now() + seconds(10)), velmora::app::DataFolderInUse);
        const std::string said = "the data folder " + data.path().string() + " is in use by another running game";
        EXPECT_NE(std::find(second.lines().begin(), second.lines().end(), said), second.lines().end())
            << (second.lines().empty() ? std::string("(nothing)") : second.lines().front());
        EXPECT_EQ(SnapshotOf(data.path()), before) << "the second start changed the first game's files";
    }

    first.signal(SIGCONT);
    EXPECT_TRUE(first.lineStartingWith("result: ", Clock::now() + seconds(60))) << "the first game did not go on";
    first.readToEnd(Clock::now() + seconds(20));
    EXPECT_EQ(first.waitExit(Clock::now() + seconds(10)), 0);
}

TEST(DataFolderHold, AKilledGameLetsTheFolderGo) {
    TempDataFolder data;
    {
        ChildProcess killed(Headless);
        ASSERT_TRUE(killed.started());
        ASSERT_TRUE(killed.lineStartingWith("level 1, seed 1", Clock::now() + seconds(30)));
        killed.signal(SIGKILL);
        EXPECT_TRUE(killed.waitExit(Clock::now() + seconds(10)));
    }
    ChildProcess next(Headless);
    ASSERT_TRUE(next.started());
    EXPECT_TRUE(next.lineStartingWith("result: ", Clock::now() + seconds(60))) << "the folder stayed held";
    next.readToEnd(Clock::now() + seconds(20));
    EXPECT_EQ(next.waitExit(Clock::now() + seconds(10)), 0);
}

}  // namespace

}  // namespace velmora_test
