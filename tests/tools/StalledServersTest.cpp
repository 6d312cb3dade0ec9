// The built game against servers that accept and then say nothing: a request still in flight
// when the run's work ends does not keep the process, a frozen content server is given up on as
// soon as a refusing one and level 1 plays from the shipped content, and a request for the usage
// or a refused command line leaves the data folder as it was. Each run is the real program in a
// child process with a data folder of its own; every wait is bounded by a deadline.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/SilentListener.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace fs = std::filesystem;
using Clock = ChildProcess::Clock;
using std::chrono::seconds;

std::vector<std::string> HeadlessLine() {
    return {VELMORA_GAME_BINARY, "--headless", "--player", "moves", "--seed", "1"};
}

bool Printed(const ChildProcess& run, const std::string& line) {
    return std::find(run.lines().begin(), run.lines().end(), line) != run.lines().end();
}

TEST(StalledServers, ARequestStillInFlightAtTheEndDoesNotKeepTheGame) {
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    TempDataFolder data;
    // The remote configuration is asked for at the start and never answered.
    ChildProcess game(HeadlessLine(), {"VELMORA_CONTENT_REMOTECONFIGURL=" + silent.url("/remote_config.json")});
    ASSERT_TRUE(game.started());
    const auto giveUp = Clock::now() + seconds(30);
    game.readToEnd(giveUp);
    const auto ended = game.waitExit(giveUp);
    ASSERT_EQ(ended, 0) << "the run did not end";
    EXPECT_TRUE(Printed(game, "result: won"));
    // The request's own time-out is 15 s; the run's work is a fraction of a second.
    const auto afterWork = game.exitedAt() - game.lastLineAt();
    EXPECT_LT(afterWork, seconds(1)) << std::chrono::duration_cast<std::chrono::milliseconds>(afterWork).count()
                                     << " ms from the last line to the end";
}

TEST(StalledServers, AFrozenContentServerIsGivenUpOnAndLevel1PlaysFromTheShippedContent) {
    TempDataFolder data;
    const fs::path assets = fs::path(VELMORA_SOURCE_DIR) / "assets";
    ChildProcess server(
        {VELMORA_CONTENT_SERVER_BINARY, "--version", "1.0.0", "--assets", (assets / "levels").string(), "--port", "0"});
    ASSERT_TRUE(server.started());
    const auto announced = server.lineStartingWith("content_server: ", Clock::now() + seconds(10));
    ASSERT_TRUE(announced) << "the content server did not start";
    const size_t at = announced->find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << *announced;
    const int port = std::stoi(announced->substr(at + 17));
    // Frozen: the system still takes its connections in, and nothing answers them.
    server.signal(SIGSTOP);

    ChildProcess game(HeadlessLine(), {"VELMORA_BUILD_VERSION=1.0.0",
                                       "VELMORA_CONTENT_SERVERURL=http://127.0.0.1:" + std::to_string(port)});
    ASSERT_TRUE(game.started());
    // Within the boot's own 15 s wait for the content.
    const auto giveUp = Clock::now() + seconds(15);
    ASSERT_TRUE(game.lineStartingWith("level 1, seed 1", giveUp)) << "level 1 did not start";
    EXPECT_TRUE(game.lineStartingWith("result: ", giveUp)) << "level 1 was not played to its end";
    game.readToEnd(Clock::now() + seconds(10));
    EXPECT_EQ(game.waitExit(Clock::now() + seconds(5)), 0);
    server.signal(SIGCONT);
    server.signal(SIGTERM);
    EXPECT_TRUE(server.waitExit(Clock::now() + seconds(5)));
}

TEST(StalledServers, TheUsageAndARefusedLineLeaveTheDataFolderAsItWas) {
    TempDataFolder data;
    // A folder a few sessions have used: their logs, past the number kept, and the preferences.
    fs::create_directories(data.path() / "Logs");
    for (int session = 60; session <= 67; ++session)
        std::ofstream(data.path() / "Logs" / (std::to_string(session) + ".log")) << "session " << session << "\n";
    std::ofstream(data.path() / "prefs.json") << R"({"sessionCount":67})";
    const auto before = SnapshotOf(data.path());
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    for (const Case& row : {Case{{"--help"}, 0}, Case{{"--level", "1", "-h"}, 0}, Case{{"--no-such-option"}, 2},
                            Case{{"--level", "zero"}, 2}}) {
        SCOPED_TRACE(row.arguments.front());
        std::vector<std::string> line{VELMORA_GAME_BINARY};
        line.insert(line.end(), row.arguments.begin(), row.arguments.end());
        ChildProcess run(line);
        ASSERT_TRUE(run.started());
        run.readToEnd(Clock::now() + seconds(10));
        EXPECT_EQ(run.waitExit(Clock::now() + seconds(10)), row.status);
        EXPECT_EQ(SnapshotOf(data.path()), before);
    }
}

}  // namespace

}  // namespace velmora_test
