// The seeded runs of the shipped levels, kept: levels 1 to 10, seeds 1 to 5, each run's result
// lines and a digest of its move lines, compared with tests/game/fixtures/move_logs/. A change
// meant to keep play as it is (a restructuring, a speed-up) must leave every run the same; a
// change meant to alter play rewrites the file on purpose with VELMORA_WRITE_MOVE_LOGS=1 and
// shows the difference in review.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
namespace fs = std::filesystem;

const fs::path keptLogs = fs::path(VELMORA_SOURCE_DIR) / "tests/game/fixtures/move_logs";
constexpr int64_t seeds = 5;

// FNV-1a over the move lines: short to keep, and any changed, added or dropped drag changes it.
uint64_t Digest(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// One run as it is kept: the header and result lines as printed, the move lines as a digest.
// Each run is a new player's: the play-on counters one run saves would change the next, and the
// preferences live in the process (a star repair one run marks done would be skipped by the next).
std::string Summary(int32_t level, int64_t seed) {
    TempDataFolder newPlayer;
    platform::PlayerPrefs::DeleteAll();
    platform::LogCapture quiet;
    std::ostringstream out, err;
    const auto line = CommandLine::Parse(
        {"--headless", "--level", std::to_string(level), "--seed", std::to_string(seed), "--moves-log"});
    const int status = Run(line, out, err);
    std::istringstream printed(out.str());
    std::string kept, moves, text;
    size_t moveLines = 0;
    while (std::getline(printed, text)) {
        if (text.rfind("move ", 0) == 0) {
            moves += text + "\n";
            ++moveLines;
        } else {
            kept += text + "\n";
        }
    }
    std::ostringstream summary;
    summary << kept << "moves digest " << std::hex << Digest(moves) << std::dec << " over " << moveLines
            << " lines, status " << status << "\n";
    return summary.str();
}

std::string LevelSummaries(int32_t level) {
    std::string all;
    for (int64_t seed = 1; seed <= seeds; ++seed) all += Summary(level, seed);
    return all;
}

// One level a test, so the levels play side by side.
class MoveLogs : public ::testing::TestWithParam<int32_t> {};

TEST_P(MoveLogs, EverySeededRunPlaysAsKept) {
    const int32_t level = GetParam();
    const std::string now = LevelSummaries(level);
    const fs::path file = keptLogs / ("Level_" + std::to_string(level) + ".txt");
    if (const char* write = std::getenv("VELMORA_WRITE_MOVE_LOGS"); write && std::string(write) == "1") {
        fs::create_directories(keptLogs);
        std::ofstream(file, std::ios::binary) << now;
        GTEST_SKIP() << "rewrote " << file;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no kept runs at " << file;
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compared line by line, so a failure names the runs that changed.
    std::istringstream keptRuns(kept), nowRuns(now);
    std::string keptLine, nowLine;
    size_t line = 0;
    while (std::getline(keptRuns, keptLine)) {
        ++line;
        ASSERT_TRUE(std::getline(nowRuns, nowLine)) << "the runs end early, at kept line " << line;
        EXPECT_EQ(nowLine, keptLine) << "kept line " << line;
    }
    EXPECT_FALSE(std::getline(nowRuns, nowLine)) << "more runs than kept: " << nowLine;
}
INSTANTIATE_TEST_SUITE_P(ShippedLevels, MoveLogs, ::testing::Range(1, 11),
                         [](const auto& run) { return "Level" + std::to_string(run.param); });

}  // namespace

}  // namespace velmora_test
