// The application-wide context as the game composes it: carriers by id across scenes, the scene
// loader found from a scene's container, eager services made before any scene, and the signal
// declarations on the application's bus as the scenes use them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/common/GameplayDurationCounter.h"
#include "foundation/composition/OmbProjectContext.h"
#include "foundation/composition/ProjectInstallers.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/scenes/SceneContexts.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/DeclaredGameSignals.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::gameplay::match3 {
// A declaration is enough, as the type serves only as a template argument to name a carrier.
class ScriptableLevel;
}  // namespace ombrix::gameplay::match3

namespace {

using namespace ombrix;
using installers::OmbProjectContext;
using platform::LogLevel;
using Rewards = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;
using Ids = signals::DataCarrierIds;
namespace m3 = gameplay::match3;

// Composes the application's container from its installers and puts the scene contexts on top of
// it. A test then loads scenes by name and looks at the container or the bus from either level.
struct Project : ::testing::Test {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks tasks{loop};
    platform::SceneManager scenes{loop};
    // Holds the application-wide objects. The tests load other scenes through the scene manager
    // and never unload this one.
    platform::Scene projectScene{"DontDestroyOnLoad"};
    std::unique_ptr<OmbProjectContext> project;
    // Declared after the project because it is built from the project's container and bus. It is
    // therefore destroyed first, while both still exist.
    std::unique_ptr<systems::SceneContexts> contexts;

    Project() {
        // Attached before the installers run, since three of them are given this scene for their
        // components.
        projectScene.attach(loop);
        OmbProjectContext::Installers list;
        list.push_back(std::make_unique<installers::SignalBusMonoInstaller>());
        list.push_back(std::make_unique<installers::SceneLoaderInstaller>(scenes, tasks));
        list.push_back(std::make_unique<installers::DataCarriersInstaller>());
        list.push_back(std::make_unique<installers::UACustomEventsInstaller>(projectScene));
        list.push_back(std::make_unique<installers::CoroutineRunnerInstaller>(projectScene));
        list.push_back(std::make_unique<installers::OnApplicationPauseListenerInstaller>(projectScene));
        project = std::make_unique<OmbProjectContext>(loop, std::move(list));
        // Has to follow the project, whose container and bus it takes as parents for those of the
        // scenes.
        contexts = std::make_unique<systems::SceneContexts>(scenes, project->Container(), project->Bus(), loop);
        scenes.registerScene("Map");
        scenes.registerScene("Game");
    }
    void load(const std::string& name) {
        auto operation = scenes.loadSceneAsync(name);
        // Loading is asynchronous, so the loop is stepped until the operation is done. After that,
        // contexts answers for the newly loaded scene.
        loop.runUntil([&] { return operation->isDone(); }, 10);
    }
};

TEST_F(Project, EachCarrierIdIsOneObjectForTheWholeRunAndARequestWithoutIdFindsNone) {
    auto& root = project->Container();
    const auto won = root.resolve<Rewards>(Ids::GameWinRewardsId);
    // The three carriers share one type, so the id alone keeps them apart. Two ids leading to one
    // object would mix up the rewards.
    EXPECT_NE(won, root.resolve<Rewards>(Ids::LevelReachRewardsId));
    EXPECT_NE(won, root.resolve<Rewards>(Ids::CurrentInAppRewardsId));
    // Carriers are bound by id only, so a request that leaves the id out gets null and not some
    // carrier of the same type.
    EXPECT_EQ(root.tryResolve<Rewards>(), nullptr);
    load("Game");
    // The scene's container is asked for anew after each load, because every scene has its own.
    // The carrier comes from the parent, so what one scene stores in it the next can read.
    EXPECT_EQ(contexts->Container()->resolve<Rewards>(Ids::GameWinRewardsId), won);
    load("Map");
    EXPECT_EQ(contexts->Container()->resolve<Rewards>(Ids::GameWinRewardsId), won);
    EXPECT_NE(contexts->Container()->tryResolve<m3::DataCarrier<m3::ScriptableLevel>>(Ids::ScriptableLevelId), nullptr);
}

TEST_F(Project, ASceneFindsTheApplicationsSceneLoaderAndEagerServicesExistBeforeAnyScene) {
    // Checked before any load: the counter already runs once the project has been built, though
    // nobody has resolved it.
    EXPECT_TRUE(utilities::common::GameplayDurationCounter::CountTime());
    EXPECT_TRUE(projectScene.find("GameplayDurationCounter") != nullptr);
    load("Map");
    EXPECT_EQ(contexts->Container()->resolve<systems::SceneLoader>(),
              project->Container().resolve<systems::SceneLoader>());
}

TEST_F(Project, TheDeclaredSignalsAreOnTheApplicationsBusAndOnlyTheOptionalOnesFireUnheardWithoutAReport) {
    auto& bus = project->Bus();
    EXPECT_TRUE(bus.IsSignalDeclared<signals::SignalLevelQuit>());
    EXPECT_TRUE(bus.IsSignalDeclared<m3::OmbSignalBoosterUsageCompleted>());
    // The contrast to the two above: a signal type can exist without being declared on this bus.
    EXPECT_FALSE(bus.IsSignalDeclared<signals::IPlayOnEvents::OnPlayOnFail>());
    // Created here and not in the fixture, so that lines logged while the project was built do not
    // count.
    platform::LogCapture log;
    bus.Fire(signals::IAllPopupsClosedEvent::AllPopupsClosed{});
    bus.Fire(signals::OmbSignalOnFieldChanged{});
    // Neither signal has a subscriber, and both were declared as optional, so firing them leaves
    // no line.
    EXPECT_EQ(log.entries().size(), 0u);
    bus.Fire(signals::ICloseAllPopupsRequestedEvent::CloseAllPopupsRequested{});
    // This one is just as unheard but not optional, so the bus warns and names it.
    EXPECT_EQ(log.count(LogLevel::Warning, "CloseAllPopupsRequested"), 1u);
}

TEST_F(Project, TheApplicationsPauseReachesTheBusAsTheGameWidePauseSignal) {
    std::vector<bool> heard;
    // The handle is kept in a local so that the subscription lasts to the end of the test.
    auto subscription = project->Bus().Subscribe<utility::SignalApplicationPause>(
        [&](const utility::SignalApplicationPause& s) { heard.push_back(s.PauseStatus); });
    loop.step(0.02f);  // the listener takes part from its first frame
    projectScene.applicationPause(true);
    projectScene.applicationPause(false);
    // Both edges arrive, once each and in order, so a listener can rely on the value and need not
    // toggle a state of its own.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_NE(project->Container().tryResolve<utilities::common::CoroutineRunner>(), nullptr);
}

TEST_F(Project, EachBoosterKindHasItsOwnEnablingSignal) {
    auto& bus = project->Bus();
    std::vector<std::string> heard;
    auto lollipop = bus.Subscribe<signals::SignalEnableBoosterButton<m3::LollipopBooster>>(
        [&](const auto& s) { heard.push_back(s.enable ? "lollipop on" : "lollipop off"); });
    auto shuffle = bus.Subscribe<signals::SignalEnableBoosterButton<m3::ShuffleBooster>>(
        [&](const auto& s) { heard.push_back(s.enable ? "shuffle on" : "shuffle off"); });
    // Fired in the opposite order to the subscriptions, with differing values. The record
    // therefore shows that each handler got its own booster's signal, and not both signals or the
    // other one.
    bus.Fire(signals::SignalEnableBoosterButton<m3::ShuffleBooster>{true});
    bus.Fire(signals::SignalEnableBoosterButton<m3::LollipopBooster>{false});
    EXPECT_EQ(heard, (std::vector<std::string>{"shuffle on", "lollipop off"}));
}

TEST_F(Project, AGameSceneSubscriptionThatWasNeverEndedIsDeadOnceTheSceneUnloads) {
    int heard = 0;
    load("Game");
    // release() gives up the handle, so nothing in the test ends this subscription and the scene's
    // unloading has to.
    contexts->Bus()->Subscribe<signals::SignalLevelQuit>([&] { ++heard; }).release();
    // Fired on the application's bus but heard by a subscriber on the scene's bus, which makes the
    // count 1.
    project->Bus().Fire(signals::SignalLevelQuit{});
    load("Map");
    project->Bus().Fire(signals::SignalLevelQuit{});
    // Still 1: the second signal was fired after Map had replaced Game. A subscription that
    // outlived its scene would have made it 2.
    EXPECT_EQ(heard, 1);
}

}  // namespace
