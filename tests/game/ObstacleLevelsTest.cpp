// The levels made for the obstacle kinds, each played by the moves player over a fixed list of
// seeds: every run must end, won or lost, within the frame bound, and every level must be won on
// at least one of them, so its goals can be reached by ordinary play and not only on paper.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/obstacles/ObstacleKinds.h"
#include "platform/base/Log.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
namespace m3 = ombrix::gameplay::match3;

// The bound of the shipped levels' runs: a level that ends at all ends long before it.
constexpr int64_t frameBound = 30000;
constexpr int64_t seedCount = 30;

struct ObstacleLevel {
    int32_t number;
    // The obstacle kinds it places: a level cannot be played before their classes exist.
    std::vector<std::string> kinds;
    // The seeds played, from 1: a level the moves player seldom wins gets more of them.
    int64_t seeds = seedCount;
};

std::string Missing(const ObstacleLevel& level) {
    m3::InstallBoardContents();
    std::string missing;
    for (const auto& kind : level.kinds)
        if (m3::LevelContentTypes::Find(kind) == nullptr) missing += (missing.empty() ? "" : ", ") + kind;
    return missing;
}

GameResult Play(int32_t level, int64_t seed) {
    platform::LogCapture quiet;
    velmora_test::StartAsNewPlayer();  // each game is a first run
    HeadlessGame game(ShippedMovesRun(level, seed, frameBound));
    EXPECT_TRUE(game.Load()) << game.error();
    return game.board() ? game.Play({}) : GameResult{};
}

class ObstacleLevels : public ::testing::TestWithParam<ObstacleLevel> {};

TEST_P(ObstacleLevels, EverySeededRunEndsAndSomeAreWon) {
    const auto& level = GetParam();
    if (const auto missing = Missing(level); !missing.empty())
        GTEST_SKIP() << "level " << level.number << " waits for the obstacle kinds " << missing;
    int32_t won = 0;
    for (int64_t seed = 1; seed <= level.seeds; ++seed) {
        const auto run = Play(level.number, seed);
        EXPECT_NE(run.outcome, GameOutcome::Unfinished)
            << "seed " << seed << " did not end in " << run.frames << " frames";
        won += run.outcome == GameOutcome::Won;
    }
    EXPECT_GE(won, 1) << "level " << level.number << " was lost on every one of " << level.seeds << " seeds";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ObstacleLevels,
                         ::testing::Values(ObstacleLevel{7, {"Cover"}},
                                           ObstacleLevel{9, {"Cover", "Undercollect1"}, 60},
                                           ObstacleLevel{10, {"Cover", "Undercollect1", "Box"}},
                                           ObstacleLevel{11, {"Match12_22", "BS_Match6_22"}},
                                           ObstacleLevel{12, {"Match10_B5_33", "B_Match5_22"}},
                                           ObstacleLevel{13, {"S_Match2_22"}}, ObstacleLevel{14, {"B_Blocker", "Box"}},
                                           ObstacleLevel{15, {"Match1", "Match2", "BS_Match2", "B_Match3"}},
                                           ObstacleLevel{16, {"C_Match3"}}),
                         [](const auto& level) { return "Level" + std::to_string(level.param.number); });

}  // namespace

}  // namespace velmora_test
