// The built game's window playing the seeded run of a new player through the shipped levels, as
// the headless run plays it, with every frame drawn: the run reaches the end of the content (or
// its count of levels), and the session's log names no sprite drawn as a placeholder and holds
// no error or exception line. The real program in a child process, on the test's fresh data
// folder, read line by line as it prints. The window is small: what is drawn, and which sprite
// each frame asks for, is the same at any size, and the software renderer's cost grows with the
// pixels (the whole run steps some 290 000 frames).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/files/DataFolder.h"
#include "tests/support/ChildProcess.h"

namespace velmora_test {
namespace {

namespace fs = std::filesystem;

struct WindowRun {
    std::vector<std::string> lines;
    int status = -2;  // -2 when it did not end by itself
};

WindowRun PlayInWindow(const std::vector<std::string>& arguments) {
    std::vector<std::string> line{VELMORA_GAME_BINARY, "--window", "--window-size", "240x300"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    // A hang guard only: a run that has not ended by then fails the test instead of stalling CI.
    const auto deadline = ChildProcess::Clock::now() + std::chrono::minutes(15);
    ChildProcess game(std::move(line));
    WindowRun run;
    if (!game.started()) return run;
    game.readToEnd(deadline);
    const auto status = game.waitExit(deadline);
    run.lines = game.lines();
    if (status && *status >= 0) run.status = *status;
    return run;
}

// The session logs' lines ("yyyy-MM-dd HH:mm:ss.fff <frame> <letter> : <message>") that match.
std::vector<std::string> LogLines(const std::regex& pattern) {
    std::vector<std::string> found;
    const fs::path folder = platform::files::persistentDataPath() / "Logs";
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);)
            if (std::regex_search(text, pattern)) found.push_back(text);
    }
    return found;
}

size_t Count(const std::vector<std::string>& lines, const std::regex& pattern) {
    size_t count = 0;
    for (const auto& text : lines) count += std::regex_search(text, pattern) ? 1 : 0;
    return count;
}

std::string Joined(const std::vector<std::string>& lines, size_t most = 12) {
    std::string text;
    for (size_t i = 0; i < lines.size() && i < most; ++i) text += lines[i] + '\n';
    return text;
}

TEST(SeededWindowRun, ANewPlayerPlaysTheShippedLevelsDrawnWithNoPlaceholderAndNoError) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display to open the window on";
    const WindowRun run = PlayInWindow({"--player", "moves", "--seed", "1", "--levels", "34"});
    ASSERT_EQ(run.status, 0) << Joined(run.lines, 40);
    const size_t plays = Count(run.lines, std::regex("^level [0-9]+: (won|lost), "));
    const size_t done = Count(run.lines, std::regex("^the shipped levels are done: level 34 was the last"));
    EXPECT_TRUE(done == 1 || plays == 34u) << plays << " plays: " << Joined(run.lines, 40);
    EXPECT_EQ(Count(run.lines, std::regex("^level 1: won, ")), 1u) << "the run starts at a new player's level 1";
    EXPECT_EQ(Count(run.lines, std::regex("^no lives left")), 0u);
    ASSERT_FALSE(LogLines(std::regex(" : ")).empty()) << "the session's log was written";
    const auto placeholders = LogLines(std::regex("drawn as a placeholder"));
    EXPECT_TRUE(placeholders.empty()) << Joined(placeholders);
    const auto errors = LogLines(std::regex("^[0-9-]+ [0-9:.]+ [0-9]+ [EX] : "));
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

}  // namespace
}  // namespace velmora_test
