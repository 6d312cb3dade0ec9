// The game's composition root on its frame loop: the boot scene waits for the application's
// start-up services (then at least the minimum delay) before the match-3 scene, the application's bus holds
// the declarations, and the level record's carrier is the one the boards read.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/GameComposition.h"
#include "app/GameRoot.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {

namespace {

using velmora::app::GameComposition;
using velmora::app::GameRoot;

constexpr float frame = 0.02f;

class TimedService final : public ombrix::utilities::common::IInitializeAsync {
public:
    explicit TimedService(platform::Task<> start) : start_(std::move(start)) {}
    bool IsInitialized() const override { return start_.isCompletedSuccessfully(); }
    platform::Task<> InitializeAsync() override { return start_; }

private:
    platform::Task<> start_;
};

struct Root : ::testing::Test {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture quiet;
    GameRoot root{loop};

    std::optional<double> secondsToGameScene() {
        root.StartBoot();
        for (int i = 1; i <= 1000; ++i) {
            loop.step(frame);
            if (root.InGameScene()) return i * static_cast<double>(frame);
        }
        return std::nullopt;
    }
};

// The game binds no start-up service yet, so the boot has nothing to wait for.
TEST_F(Root, WithoutStartUpServicesTheBootGoesStraightOnToTheGameScene) {
    const auto seconds = secondsToGameScene();
    ASSERT_TRUE(seconds.has_value());
    EXPECT_LT(*seconds, 0.2);
    EXPECT_TRUE(root.Bus().IsSignalDeclared<ombrix::signals::OmbSignalLoadScene>());
    EXPECT_NE(root.Project().tryResolve<ombrix::systems::SceneLoader>(), nullptr);
}

TEST_F(Root, AStartUpServiceOfTheApplicationHoldsTheBootUntilItEnds) {
    platform::FrameTasks timers(loop);
    root.Project().bindInstance<ombrix::utilities::common::IInitializeAsync>(
        std::make_shared<TimedService>(timers.delay(3.0, platform::DelayType::Realtime)));
    const auto seconds = secondsToGameScene();
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GE(*seconds, 3.0);
    EXPECT_LT(*seconds, 3.2);
}

TEST(GameCompositionRoot, TheBoardsReadTheApplicationsLevelCarrierAndFramesCountFromTheGameScene) {
    platform::LogCapture quiet;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    EXPECT_EQ(game.carrier, game.root->LevelCarrier());
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.frames(), 0);
    EXPECT_TRUE(game.root->InGameScene());
}

}  // namespace

}  // namespace velmora_test
