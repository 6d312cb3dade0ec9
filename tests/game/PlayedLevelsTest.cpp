// The generated levels that hold the spreading, growing, grouped, chained and collecting
// obstacles, played by the moves player over many seeds: every run must end won or lost within
// the frame bound (a kind that stalls the board leaves the run unfinished), and once it has ended
// no process the board locked on may still be held, or the next board's play would wait forever.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
namespace m3 = ombrix::gameplay::match3;

constexpr int64_t playedFrameBound = 30000;

struct PlayedRun {
    GameResult result;
    size_t holdsLeft = 0;
    bool loaded = false;
};

PlayedRun PlayRecorded(int32_t level, int64_t seed) {
    platform::LogCapture quiet;
    velmora_test::StartAsNewPlayer();  // each game is a first run
    HeadlessGame game(ShippedMovesRun(level, seed, playedFrameBound));
    PlayedRun run;
    run.loaded = game.Load();
    EXPECT_TRUE(run.loaded) << game.error();
    if (!run.loaded || !game.board()) return run;
    run.result = game.Play({});
    // The board's locker lives in its context: a process still registered there is a hold left open.
    if (const auto* board = game.board(); board && board->fieldContext)
        if (const auto locker = board->fieldContext->GetArgument<m3::ProcessLocker>()) run.holdsLeft = locker->Count();
    return run;
}

// A block of seeds on one level: the runs are split into blocks so they run side by side.
struct SeedBlock {
    int32_t level;
    int64_t firstSeed;
    int64_t count;
};

class PlayedLevels : public ::testing::TestWithParam<SeedBlock> {};

TEST_P(PlayedLevels, EveryRunEndsWonOrLostAndLeavesNoHoldOpen) {
    const auto [level, firstSeed, count] = GetParam();
    for (int64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
        const auto run = PlayRecorded(level, seed);
        ASSERT_TRUE(run.loaded);
        EXPECT_TRUE(run.result.outcome == GameOutcome::Won || run.result.outcome == GameOutcome::Lost)
            << "unfinished after " << run.result.frames << " frames";
        EXPECT_EQ(run.holdsLeft, 0u) << "processes still held when the run ended";
    }
}

std::vector<SeedBlock> Blocks() {
    // Four blocks of eight seeds on each of the fifteen levels: 480 runs.
    std::vector<SeedBlock> blocks;
    for (const int32_t level : {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33})
        for (int64_t first = 1; first <= 25; first += 8) blocks.push_back({level, first, 8});
    return blocks;
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, PlayedLevels, ::testing::ValuesIn(Blocks()), [](const auto& block) {
    return "Level" + std::to_string(block.param.level) + "Seeds" + std::to_string(block.param.firstSeed);
});

}  // namespace

}  // namespace velmora_test
