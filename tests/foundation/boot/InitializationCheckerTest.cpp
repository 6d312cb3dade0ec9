// The boot scene's checker on a frame loop of 0.1 s frames: when the next scene loads for no
// services, ready services, a slow one, and the broken ones that the boot must not wait for
// forever; the first-session seeding of the level-win counter; the choice of the first scene.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/boot/InitializationChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace {

using ombrix::data::CoreDataModel;
using ombrix::utilities::common::EditorTestInitializationChecker;
using ombrix::utilities::common::FirstLoadingSceneFromMenuController;
using ombrix::utilities::common::FirstSessionInitializationChecker;
using ombrix::utilities::common::IInitializeAsync;
using ombrix::utilities::common::InitializationChecker;
using platform::LogLevel;
using platform::Task;
using platform::TaskCompletionSource;

// One step of the loop. The timing checks allow 1.01 of it either way, so a wait seen one frame
// early or late still passes, with a little over for float rounding.
constexpr float frame = 0.1f;

// A service whose start is the task it is handed.
class FakeService final : public IInitializeAsync {
public:
    // The task is made by the test, so a delay passed in here is created when the service is,
    // before the checker asks for the start.
    FakeService(std::string name, Task<> start) : name_(std::move(name)), start_(std::move(start)) {}
    // Follows the task itself: a start that is pending or has failed gives false.
    bool IsInitialized() const override { return start_.isCompletedSuccessfully(); }
    Task<> InitializeAsync() override {
        // Counted on each call, while the same task is handed out again, so a second call shows in
        // the count but begins no new work.
        ++calls;
        return start_;
    }
    std::string InitializationName() const override { return name_; }
    int calls = 0;

private:
    std::string name_;
    Task<> start_;
};

// The boot scene on its loop, with the container that the checker takes its services from.
struct BootWorld {
    // Declared first because the members below take a reference to it. Members are destroyed in
    // reverse order, so the loop outlives them.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks tasks{loop};
    platform::SceneManager scenes{loop};
    platform::Scene bootScene{"Main"};
    platform::DiContainer container;
    platform::LogCapture log;

    BootWorld() {
        // The checkers in these tests are given "Map" as their next scene, so the name has to be
        // known before one of them loads it.
        scenes.registerScene("Map");
        bootScene.attach(loop);
    }
    // The id decides whether the boot waits: a service bound without one joins the checker's list,
    // one bound under an id does not.
    void bind(std::shared_ptr<IInitializeAsync> service, std::string id = {}) {
        container.bindInstance<IInitializeAsync>(std::move(service), std::move(id));
    }
    InitializationChecker& addChecker() {
        auto& checker =
            bootScene.createGameObject("Checker").addComponent<EditorTestInitializationChecker>(tasks, scenes, "Map");
        // Construct is called by hand and hands over the container here, so a test binds its
        // services before it calls addChecker.
        checker.Construct(container);
        return checker;
    }
    // Seconds from the checker's first frame to the frame in which it loaded the next scene.
    std::optional<double> secondsToNextScene(InitializationChecker& checker, int maxFrames = 400) {
        // With the default limit this runs up to 400 frames, 40 s of loop time, well past the 15 s
        // after which the watchdog gives up on a service.
        for (int i = 0; i < maxFrames; ++i) {
            loop.step(frame);
            // The index, not the number of steps, is what counts: a checker that finishes in the
            // first step gives 0.0, one that finishes in the eleventh gives 10 * 0.1 = 1.0 s.
            if (checker.Finished()) return i * static_cast<double>(frame);
        }
        // Empty means that the checker did not finish within the limit. The tests assert on this
        // before they read the value.
        return std::nullopt;
    }
};

// Inherits the world as well as the gtest fixture, so test bodies use its members directly and
// each test starts with a fresh one.
struct Boot : ::testing::Test, BootWorld {};

TEST_F(Boot, WithNoServiceTheNextSceneLoadsInTheFrameTheCheckerStarts) {
    // A boot that waited for this 30 s start could not finish in its first frame.
    bind(std::make_shared<FakeService>("Firebase", tasks.delay(30.0)), "FirebaseInitializer");
    auto& checker = addChecker();
    EXPECT_TRUE(checker.systems.empty());  // a service bound with an id is not the boot's to wait for
    // An exact comparison is sound here, as frame index 0 times the step is exactly 0.0.
    EXPECT_EQ(secondsToNextScene(checker), 0.0);
}

TEST_F(Boot, ReadyServicesHoldTheBootForTheMinimumDelayAndASlowOneForItsOwnTime) {
    struct Case {
        double serviceSeconds;
        double bootSeconds;
    };
    // The first pair shows the 1 s minimum with nothing left to wait for. The second shows that
    // the minimum runs beside the services and is not added to them: 4 s of service gives 4 s of
    // boot, not 5.
    for (const Case c : {Case{0.0, 1.0}, Case{4.0, 4.0}}) {
        SCOPED_TRACE(c.serviceSeconds);
        // A world of its own for each case, so the second case does not inherit the services and
        // the checker of the first. The fixture's own world stays idle.
        BootWorld boot;
        auto ready = std::make_shared<FakeService>("Ready", platform::completedTask());
        auto slow = std::make_shared<FakeService>("Slow", boot.tasks.delay(c.serviceSeconds));
        boot.bind(ready);
        boot.bind(slow);
        auto& checker = boot.addChecker();
        const auto seconds = boot.secondsToNextScene(checker);
        ASSERT_TRUE(seconds.has_value());
        EXPECT_NEAR(*seconds, c.bootSeconds, frame * 1.01);
        EXPECT_EQ(ready->calls, 1);
        EXPECT_EQ(slow->calls, 1);
    }
}

TEST_F(Boot, AServiceWhoseStartFailsCountsAsEndedWithALineNamingIt) {
    TaskCompletionSource<> start;
    bind(std::make_shared<FakeService>("Profile", start.task()));
    bind(std::make_shared<FakeService>("Store", tasks.delay(2.0)));
    auto& checker = addChecker();
    // Lets the checker begin its wait, so the failure below arrives while it is waiting.
    loop.step(frame);
    start.trySetError(std::make_exception_ptr(std::runtime_error("no network")));
    const auto seconds = secondsToNextScene(checker);
    ASSERT_TRUE(seconds.has_value());
    // One frame went by before the counting began, so the 2 s of Store show as 1.9 s. The failed
    // service neither cuts that wait short nor stretches it to the watchdog's limit.
    EXPECT_NEAR(*seconds, 2.0 - frame, frame * 1.01);
    EXPECT_EQ(log.count(LogLevel::Error, "Start-up of Profile did not succeed"), 1u);
    EXPECT_EQ(log.count(LogLevel::Error, "no network"), 1u);
}

TEST_F(Boot, AServiceThatNeverEndsIsNamedByTheWatchdogAndTheBootGoesOn) {
    TaskCompletionSource<> never;
    // Nothing completes this source, so the watchdog alone can end the wait for it.
    bind(std::make_shared<FakeService>("Tournaments", never.task()));
    bind(std::make_shared<FakeService>("Bundles", tasks.delay(2.0)));
    auto& checker = addChecker();
    const auto seconds = secondsToNextScene(checker);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(*seconds, InitializationChecker::DefaultWatchdogSeconds, frame * 1.01);
    EXPECT_EQ(log.count(LogLevel::Error, "Start-up of Tournaments has not ended after 15 s"), 1u);
    // Bundles ended after 2 s, long before the limit, so no line may mention it.
    EXPECT_EQ(log.countAny("Bundles"), 0u);
}

TEST_F(Boot, ACheckerDestroyedWhileItWaitsLoadsNothingWhenItsServicesEnd) {
    bind(std::make_shared<FakeService>("Slow", tasks.delay(2.0)));
    // Built without addChecker because the test needs the object itself in order to destroy it.
    auto& object = bootScene.createGameObject("Checker");
    auto& checker = object.addComponent<InitializationChecker>(tasks, scenes, "Map");
    checker.Construct(container);
    loop.step(frame);
    // The checker goes with its object, so the reference to it must not be used from here on.
    bootScene.destroyImmediate(object);
    // 40 frames are 4 s, so the 2 s service ends during them, when its waiter is already gone.
    for (int i = 0; i < 40; ++i) loop.step(frame);
    EXPECT_NE(scenes.activeSceneName(), "Map");
}

TEST_F(Boot, ThePlainCheckerLoadsTheNextSceneThroughTheEngine) {
    auto& checker = bootScene.createGameObject("Checker").addComponent<InitializationChecker>(tasks, scenes, "Map");
    checker.Construct(container);
    // No service is bound, so the load is requested in the first frame. The other frames give the
    // scene manager time to carry it out.
    for (int i = 0; i < 5; ++i) loop.step(frame);
    EXPECT_EQ(scenes.activeSceneName(), "Map");
}

TEST_F(Boot, TheFirstSessionCheckerSeedsTheLevelWinCounterOnlyWhereItIsAbsentAndLevelsAreBehind) {
    // An empty stored value means that the key is absent at the start, an empty expected value
    // that it must still be absent at the end.
    struct Case {
        int currentLevel;
        std::optional<int> stored;
        std::optional<int> expected;
    };
    const char* key = FirstSessionInitializationChecker::LevelWinCounterKey;
    // Level 7 without a counter has 7 - 1 = 6 levels behind it, so 6 is stored. Level 1 has none
    // behind it and no key is written. A stored 0 counts as present and stays 0, even at level 7.
    for (const Case c : {Case{7, std::nullopt, 6}, Case{1, std::nullopt, std::nullopt}, Case{7, 0, 0}}) {
        SCOPED_TRACE(c.currentLevel);
        // Preferences outlast a loop pass, so a value seeded by the case before would pass for a
        // stored one.
        platform::PlayerPrefs::DeleteKey(key);
        if (c.stored) platform::PlayerPrefs::SetInt(key, *c.stored);
        auto core = std::make_shared<CoreDataModel>();
        core->SetCurrentLevel(c.currentLevel);
        auto loader = std::make_shared<ombrix::systems::SceneLoader>(5.0, scenes, tasks);
        auto& checker = bootScene.createGameObject("Checker").addComponent<FirstSessionInitializationChecker>(
            tasks, scenes, "Map", core, loader);
        ASSERT_TRUE(secondsToNextScene(checker).has_value());
        EXPECT_EQ(platform::PlayerPrefs::HasKey(key), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(platform::PlayerPrefs::GetInt(key, -1), *c.expected);
        }
        // The checker can be finished while the loader is still at work, so the active scene is
        // read after the loader has ended.
        loop.runUntil([&] { return !loader->IsLoading(); }, 50);
        EXPECT_EQ(scenes.activeSceneName(), "Map");
    }
    platform::PlayerPrefs::DeleteKey(key);
}

TEST_F(Boot, TheFirstSceneAfterTheMenuIsChosenByTheCurrentLevel) {
    scenes.registerScene("Tutorial");
    // The two sides of the boundary: level 1 leads to the tutorial, level 2 already to the map.
    for (const auto& [level, scene] : {std::pair{1, "Tutorial"}, std::pair{2, "Map"}}) {
        auto core = std::make_shared<CoreDataModel>();
        core->SetCurrentLevel(level);
        bootScene.createGameObject("Chooser").addComponent<FirstLoadingSceneFromMenuController>(scenes, core,
                                                                                                "Tutorial", "Map");
        for (int i = 0; i < 5; ++i) loop.step(frame);
        EXPECT_EQ(scenes.activeSceneName(), scene);
    }
}

}  // namespace
