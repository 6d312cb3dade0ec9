// The level-end steps that move the player's difficulty level by one, within its bounds, and
// only while the preference says the system was on.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/difficulty/LevelDifficultyInstallers.h"
#include "gameplay/loop/ticks/LevelDifficultyTicks.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using ombrix::gameplay::integration::LevelDifficultyDataModel;
using ombrix::gameplay::integration::LevelDifficultyMatch3Installer;

// Runs the raise and lower steps as routines against one shared model and checks the level, the
// change signal and the log lines. Each test sets the starting level first, then runs steps that
// carry on from whatever level the previous step left. Preferences are wiped around each test, so
// an off switch set in one does not reach the next.
struct DifficultyTicks : ::testing::Test {
    TempDataFolder folder;
    platform::FrameLoop loop;
    platform::RoutineScheduler scheduler{loop};
    std::shared_ptr<LevelDifficultyDataModel> model = std::make_shared<LevelDifficultyDataModel>();

    DifficultyTicks() {
        platform::PlayerPrefs::DeleteAll();
        // The bounds are static, so they outlive a single model; setting them here gives each test
        // the range 0 to 4.
        LevelDifficultyDataModel::MinDifficultyLevel = 0;
        LevelDifficultyDataModel::MaxDifficultyLevel = 4;
    }
    ~DifficultyTicks() override { platform::PlayerPrefs::DeleteAll(); }

    // Each call makes a fresh step on the same model. The step is a local that stays alive until
    // the wait returns, and a null handle from the scheduler counts as finished.
    template <class Tick>
    void Run() {
        Tick tick;
        tick.Construct(model);
        auto routine = tick.Tick();
        const auto running = scheduler.Start(routine.share());
        ASSERT_TRUE(loop.runUntil([&] { return !running || running->done(); }, 3));
    }
};

TEST_F(DifficultyTicks, RaisingAtTheMaximumStaysThereAndMarksBothValues) {
    model->SetDifficultyLevel(3);
    int changes = 0;
    // Connected after the starting level is set, so only the two steps are counted. The second
    // goes from 4 to 4 and still signals, hence 2.
    const auto counted =
        model->OnChanged().connect([&](LevelDifficultyDataModel&, const LevelDifficultyDataModel&) { ++changes; });
    platform::LogCapture log;
    Run<ombrix::gameplay::loop::TickIncreaseLevelDifficulty>();
    Run<ombrix::gameplay::loop::TickIncreaseLevelDifficulty>();
    EXPECT_EQ(model->DifficultyLevel(), 4);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(log.countAny("Level Difficulty: Increased difficulty to '4 (Max)', it was '3'"), 1u);
    EXPECT_EQ(log.countAny("Level Difficulty: Increased difficulty to '4 (Max)', it was '4 (Max)'"), 1u);
}

// From 1 the first step reaches 0 and the second stays there, so only the second message marks its
// old value with (Min).
TEST_F(DifficultyTicks, LoweringAtTheMinimumStaysThereAndMarksBothValues) {
    model->SetDifficultyLevel(1);
    platform::LogCapture log;
    Run<ombrix::gameplay::loop::TickDecreaseLevelDifficulty>();
    Run<ombrix::gameplay::loop::TickDecreaseLevelDifficulty>();
    EXPECT_EQ(model->DifficultyLevel(), 0);
    EXPECT_EQ(log.countAny("Level Difficulty: Decreased difficulty to '0 (Min)', it was '1'"), 1u);
    EXPECT_EQ(log.countAny("Level Difficulty: Decreased difficulty to '0 (Min)', it was '0 (Min)'"), 1u);
}

TEST_F(DifficultyTicks, WhileThePreferenceSaysOffTheStepsOnlyLog) {
    LevelDifficultyMatch3Installer::SetSystemWasActiveInPref(false);
    // Level 2 has room both ways. One raise and one lower would also end at 2, so the log counts
    // are what show that neither step acted.
    model->SetDifficultyLevel(2);
    platform::LogCapture log;
    Run<ombrix::gameplay::loop::TickIncreaseLevelDifficulty>();
    Run<ombrix::gameplay::loop::TickDecreaseLevelDifficulty>();
    EXPECT_EQ(model->DifficultyLevel(), 2);
    EXPECT_EQ(log.countAny("Level Difficulty: System was not active in pref, won't increase difficulty."), 1u);
    EXPECT_EQ(log.countAny("Level Difficulty: System was not active in pref, won't decrease difficulty."), 1u);
}

}  // namespace

}  // namespace velmora_test
