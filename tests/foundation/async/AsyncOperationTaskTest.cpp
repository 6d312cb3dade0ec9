// An engine operation awaited as a task: done already, it subscribes nothing; a scene load ends
// the task in the frame it finishes, and the task's handler leaves the event.
#include <gtest/gtest.h>

#include "foundation/async/AsyncOperationExtensions.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/SceneManager.h"

namespace {

using ombrix::utilities::common::extensions::async::AsyncOperationExtensions;

// An operation that is finished from the beginning and never raises its event. A task that waited
// for the event would stay pending for good.
class Finished final : public platform::AsyncOperation {
public:
    bool isDone() const override { return true; }
};

TEST(AsyncOperationTask, AnOperationAlreadyDoneGivesACompletedTaskAndSubscribesNothing) {
    Finished operation;
    const platform::Task<> task = AsyncOperationExtensions::ToTask(operation);
    EXPECT_TRUE(task.isCompletedSuccessfully());
    // A handler added now would never be called and would only stay behind on the event.
    EXPECT_EQ(operation.completed.size(), 0u);
}

TEST(AsyncOperationTask, ASceneLoadEndsTheTaskWithItsCompletedEvent) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::SceneManager scenes{loop};
    scenes.registerScene("Main");
    scenes.registerScene("Map");
    scenes.setActiveScene("Main");
    // With two frames to load there is a time in which the task can be seen pending.
    scenes.setLoadFrames(2);

    auto load = scenes.loadSceneAsync("Map");
    int raised = 0;
    // The test's own handler is connected first, so the event has two handlers once the task has
    // been made and is back to one when the task has left.
    const platform::Connection counting = load->completed.connect([&] { ++raised; });
    const platform::Task<> task = AsyncOperationExtensions::ToTask(*load);
    EXPECT_FALSE(task.isCompleted());
    EXPECT_EQ(load->completed.size(), 2u);
    // The limit of ten frames turns a load that never ends into a failed assertion below instead
    // of an endless loop.
    for (int frame = 0; frame < 10 && !load->isDone(); ++frame) {
        EXPECT_FALSE(task.isCompleted()) << "frame " << frame;
        loop.step(0.016f);
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_TRUE(task.isCompletedSuccessfully()) << "the task ends in the frame the load does";
    EXPECT_EQ(scenes.activeSceneName(), "Map");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(load->completed.size(), 1u) << "the task's handler left the event";
    loop.step(0.016f);
    EXPECT_EQ(raised, 1) << "the event is raised once";
}

}  // namespace
