#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ticks/ReturnToMapTicks.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;
namespace m3 = ombrix::gameplay::match3;
namespace signals = ombrix::signals;

namespace {

constexpr float kReturnFrame = 0.02f;
constexpr int kFrameBound = 200;

// The win list of a level that returns to the map, with a tick after the return that must never
// run. The scene's side of the load signal stands in as the match-3 scene handles it: it stops
// every routine of the game loop and notes the scene it would load.
class ReturnToMap : public ::testing::Test {
protected:
    void SetUp() override {
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnReturnMap>();
        bus->DeclareSignal<signals::OmbSignalLoadScene>();
        sceneContainer.rebindInstance<platform::SignalBus>(bus);
        manager->Construct(instantiator, gameState);
        fade = bus->Subscribe<signals::ILoadingEffectEvent::OnReturnMap>([this] { fadeAt = loop.time().time(); });
        load = bus->Subscribe<signals::OmbSignalLoadScene>([this](const signals::OmbSignalLoadScene& signal) {
            loadAt = loop.time().time();
            loaded.push_back(signal.sceneName.empty() ? "Map" : signal.sceneName);
            manager->EndLevel();
        });
        platform::Json builder = platform::Json::object();
        // Every list is set, as a template must have them; only the win list holds ticks.
        for (const char* parent :
             {"internalLoopsParent", "internalFTAsParent", "internalFieldCreationActionsParent",
              "internalLoseActionsParent", "internalPlayOnToGameActionsParent", "internalNoPossibleMovesActionsParent"})
            builder[parent] = platform::Json::array();
        builder["internalWinActionsParent"] = {{{"tick", "TickReturnToMap"}},
                                               {{"tick", "TickLog"}, {"log", "a tick after the return"}}};
        manager->gameLoopPrefabs[GameLoopType::Default] =
            *GameLoopTemplate::Parse({{"name", "T"}, {"GameLoopBuilder", builder}});
        manager->SetGameLoop(GameLoopType::Default);
        manager->BuildGameLoop();
    }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler scheduler{loop};
    platform::LogCapture log;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    // The scene container of the test, owned as the builder it hands out.
    std::shared_ptr<platform::DiContainer> sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    std::shared_ptr<platform::Instantiator> instantiator{sceneScope, &sceneScope->instantiator()};
    std::shared_ptr<m3::PlainGameState> gameState = std::make_shared<m3::PlainGameState>();
    std::shared_ptr<GameLooperManager> manager =
        std::make_shared<GameLooperManager>(loop, scheduler, &TickRegistry::Game());
    platform::SignalSubscription fade;
    platform::SignalSubscription load;
    double fadeAt = -1.0;
    double loadAt = -1.0;
    std::vector<std::string> loaded;
};

}  // namespace

TEST_F(ReturnToMap, TheMapLoadsAFifthOfASecondAfterTheFadeAndNoLaterTickRuns) {
    loop.step(kReturnFrame);
    manager->StartWinActions();
    EXPECT_GE(fadeAt, 0.0);
    EXPECT_TRUE(loaded.empty());
    for (int frame = 0; frame < kFrameBound && loaded.empty(); ++frame) loop.step(kReturnFrame);
    ASSERT_EQ(loaded, (std::vector<std::string>{"Map"}));
    EXPECT_GE(loadAt - fadeAt, TickReturnToMap::FadeStartSeconds - 1e-6);
    EXPECT_LT(loadAt - fadeAt, TickReturnToMap::FadeStartSeconds + kReturnFrame);
    for (int frame = 0; frame < 10; ++frame) loop.step(kReturnFrame);
    EXPECT_EQ(log.countAny("a tick after the return"), 0u);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST(UnloadUnusedAssets, TheTickEndsInItsFirstStepAndHoldsNoList) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    TickUnloadUnusedAssets tick;
    EXPECT_FALSE(tick.willWait());
    const auto running = platform::RoutineScheduler::Main()->Start(tick.Tick().share());
    EXPECT_TRUE(running->done());
}

}  // namespace velmora_test
