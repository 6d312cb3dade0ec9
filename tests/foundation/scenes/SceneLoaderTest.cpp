// Scene changes through the loader on the frame loop: the order of steps and events, one load
// at a time, the time limit of the steps before a load in scaled time, names given by path,
// and a failed load that leaves the loader free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/async/SyncContextUtil.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace {

using ombrix::systems::SceneLoader;
using ombrix::systems::SceneLoadEventArgs;
using platform::LogLevel;
using platform::Task;

struct Loading : ::testing::Test {
    // The shared instance's limit.
    static constexpr double Limit = 5.0;

    // The loop comes first because the tasks and the scene manager are built on it, and the loader
    // on those two. The connections come after the loader and so are released before it.
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::SceneManager scenes{loop};
    platform::LogCapture log;
    SceneLoader loader{Limit, scenes, tasks};
    std::vector<std::string> events;
    // Both connections are members so that the recording lasts for the whole test; this one has a
    // name because one test disconnects it.
    platform::Connection loading = loader.OnSceneLoading.connect(
        [this](const SceneLoadEventArgs& e) { events.push_back("loading " + e.ToString()); });
    platform::Connection loaded = loader.OnSceneLoaded.connect(
        [this](const SceneLoadEventArgs& e) { events.push_back("loaded " + e.ToString()); });

    Loading() {
        for (const char* name : {"Main", "Map", "Game", "LevelCommon"}) scenes.registerScene(name);
        // Gives the first load a scene to leave, the "Main" in "Main->Map".
        scenes.setActiveScene("Main");
    }
    // Steps frames of a second until the task ended (at most `frames`).
    void runUntilDone(const Task<>& task, int frames = 50) {
        // The frame limit ends the wait even if the task is still running, so callers check the
        // outcome themselves.
        loop.runUntil([&] { return task.isCompleted(); }, frames, 1.0f);
    }
    // Nothing runs until the loader calls the returned factory. The name is recorded when the step
    // begins, not when its delay ends, so the events show the order in which steps start.
    SceneLoader::TaskFactory step(std::string name, double seconds) {
        return [this, name, seconds] {
            events.push_back(name);
            return tasks.delay(seconds);
        };
    }
};

TEST_F(Loading, ALoadRunsItsStepsAndEventsInOrderAndClearsTheSteps) {
    // Called for its effect, with the result dropped: it makes the loader take note of the active
    // scene before the load. Where nothing asks beforehand, the first load reports an empty
    // source.
    loader.CurrentScene();
    loader.AppendBeforeLoad(step("close", 1.0));
    loader.AppendAfterLoad(step("open", 1.0));
    Task<> load = loader.LoadSceneAsync("Map");
    runUntilDone(load);
    ASSERT_TRUE(load.isCompletedSuccessfully());
    EXPECT_EQ(events, (std::vector<std::string>{"close", "loading SceneLoadEventArgs(Main->Map)", "open",
                                                "loaded SceneLoadEventArgs(Main->Map)"}));
    EXPECT_EQ(scenes.activeSceneName(), "Map");
    EXPECT_EQ(loader.PreviousScene(), "Main");
    EXPECT_EQ(loader.CurrentScene(), "Map");
    events.clear();
    // No steps are registered for this load. If "close" and "open" had survived the first one,
    // they would appear again among these events.
    runUntilDone(loader.LoadSceneAsync("Game"));
    EXPECT_EQ(events, (std::vector<std::string>{"loading SceneLoadEventArgs(Map->Game)",
                                                "loaded SceneLoadEventArgs(Map->Game)"}));
}

TEST_F(Loading, ASecondRequestGetsTheRunningLoadAndRegistrationsAreRefused) {
    Task<> first = loader.LoadSceneAsync("Map");
    Task<> second = loader.LoadSceneAsync("Game");
    // Equal tasks mean that the caller asking for Game waits on the load of Map; the second target
    // is dropped, not queued.
    EXPECT_TRUE(first == second);
    loader.AppendBeforeLoad(step("refused", 0.0));
    EXPECT_EQ(log.count(LogLevel::Warning, "Scene load in progress"), 1u);
    runUntilDone(first);
    EXPECT_EQ(scenes.activeSceneName(), "Map");
    // A further load is needed to show that the refused step was not kept for later: it would run
    // here and leave its name in the events.
    runUntilDone(loader.LoadSceneAsync("Game"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "refused"), 0);
}

TEST_F(Loading, LoadSceneGoesThroughTheOneRunningLoad) {
    loader.LoadScene("Map");
    loader.LoadScene("Game");
    loop.runUntil([&] { return !loader.IsLoading(); }, 50, 1.0f);
    EXPECT_EQ(scenes.activeSceneName(), "Map");
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("loaded"); }),
              1);
}

TEST_F(Loading, WithoutStepsBeforeTheLoadOnSceneLoadingIsRaisedInTheRequestsFrame) {
    Task<> load = loader.LoadSceneAsync("Map");
    // No frame has been stepped yet, so the event was raised inside LoadSceneAsync itself, while
    // Main is still the active scene.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "loading SceneLoadEventArgs(Main->Map)");
    EXPECT_EQ(scenes.activeSceneName(), "Main");
    runUntilDone(load);
}

TEST_F(Loading, AHangingStepBeforeTheLoadIsCutAfterTheLimitOfScaledTime) {
    platform::TaskCompletionSource<> never;
    loader.AppendBeforeLoad([&] { return never.task(); });
    Task<> load = loader.LoadSceneAsync("Map");
    // Four frames of one second make 4 s, still under the limit of 5 s, so the hanging step holds
    // the load back.
    for (int i = 0; i < 4; ++i) loop.step(1.0f);
    EXPECT_TRUE(events.empty());
    loop.time().setTimeScale(0.0f);
    // Twenty seconds of real frames at scale 0 add nothing to the limit, which stays at 4 s used.
    // The single frame after the scale returns to 1 brings it to 5 s and lets the load go on.
    for (int i = 0; i < 20; ++i) loop.step(1.0f);
    EXPECT_TRUE(events.empty());
    loop.time().setTimeScale(1.0f);
    loop.step(1.0f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "loading SceneLoadEventArgs(Main->Map)");
    runUntilDone(load);
    // Running out of time ends only the wait for the step; the load itself still counts as
    // successful.
    EXPECT_TRUE(load.isCompletedSuccessfully());
    EXPECT_EQ(scenes.activeSceneName(), "Map");
}

TEST_F(Loading, ATargetGivenByPathLoadsAndIsReportedByItsBareName) {
    // Without a listener of OnSceneLoading nobody asked for the scene before the first load.
    loading.disconnect();
    // The folder and the extension are dropped: the scene registered as "LevelCommon" is found,
    // and the event and the log line use that short name.
    runUntilDone(loader.LoadSceneAsync("Assets/Scenes/LevelCommon.unity"));
    EXPECT_EQ(scenes.activeSceneName(), "LevelCommon");
    EXPECT_EQ(events.back(), "loaded SceneLoadEventArgs(->LevelCommon)");
    EXPECT_EQ(log.count(LogLevel::Info, "Scene Loaded LevelCommon, time: "), 1u);
}

TEST_F(Loading, AFailedLoadEndsItsTaskWithTheErrorAndTheNextLoadWorks) {
    Task<> failed = loader.LoadSceneAsync("Nowhere");
    // The unregistered name faults the task before any frame is stepped, and the loader is free
    // again at once.
    ASSERT_TRUE(failed.isFaulted());
    EXPECT_FALSE(loader.IsLoading());
    // The one-second step moves the loading event out of the request's frame, so the listener
    // throws while the load is already running on the loop.
    loader.AppendBeforeLoad(step("close", 1.0));
    // A listener that throws fails the load it was raised in, and only that one.
    platform::Connection throwing =
        loader.OnSceneLoading.connect([](const SceneLoadEventArgs&) { throw std::runtime_error("listener broke"); });
    Task<> broken = loader.LoadSceneAsync("Map");
    runUntilDone(broken);
    ASSERT_TRUE(broken.isFaulted());
    EXPECT_FALSE(loader.IsLoading());
    throwing.disconnect();
    Task<> next = loader.LoadSceneAsync("Game");
    // The loader must not hand out the faulted task again as if it were the running load.
    EXPECT_FALSE(next == broken);
    runUntilDone(next);
    EXPECT_TRUE(next.isCompletedSuccessfully());
    EXPECT_EQ(scenes.activeSceneName(), "Game");
}

TEST_F(Loading, LoadSceneLogsAFailedLoad) {
    ombrix::utilities::common::SyncContextUtil::Reset();
    platform::Connection throwing =
        loader.OnSceneLoading.connect([](const SceneLoadEventArgs&) { throw std::runtime_error("listener broke"); });
    loader.AppendBeforeLoad(step("close", 1.0));
    // Nothing is returned to the test here, so the listener's error can be seen only through the
    // log line checked below.
    loader.LoadScene("Map");
    loop.runUntil([&] { return !loader.IsLoading(); }, 50, 1.0f);
    EXPECT_EQ(log.count(LogLevel::Error, "Fire & Forget task was unsuccessful (Faulted): listener broke"), 1u);
}

}  // namespace
