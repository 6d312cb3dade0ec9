// Routines on a behaviour and tasks awaiting each other: bridges end when their routine ends,
// frame delays count the behaviour's frames, and a bridge whose behaviour stops taking part
// ends cancelled instead of pending.
#include <gtest/gtest.h>

#include "foundation/async/CoroutineExtensions.h"
#include "foundation/async/InitializeSystemAsync.h"
#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Scene.h"

namespace {

using namespace ombrix::utilities::common::extensions::async;
// Named through its namespace: a file beside this one in a batch names the scene extensions'
// class of the same name.
namespace routine_async = ombrix::utilities::common::extensions::async;
using platform::Task;

// Adds nothing of its own. It only gives the tests a concrete component that can run routines.
class Runner final : public platform::Cloneable<Runner, platform::RoutineBehaviour> {};

// Each empty yield waits for the next frame, so the routine ends in the step numbered count. With
// a count of 0 it ends without waiting.
platform::Routine frames(int count) {
    for (int i = 0; i < count; ++i) co_yield nullptr;
}

struct Bridges : ::testing::Test {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};  // behaviours run their routines on the main loop
    platform::Scene scene{"Game"};
    Runner* runner = nullptr;
    platform::LogCapture log;

    Bridges() {
        scene.attach(loop);
        // The scene owns the component and the pointer only refers to it, so it must not be used
        // once the object has been destroyed.
        runner = &scene.createGameObject("Runner").addComponent<Runner>();
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) loop.step(0.016f);
    }
};

TEST_F(Bridges, ATaskOfARoutineEndsInTheStepAfterTheRoutineEnded) {
    auto routine = runner->StartCoroutine(frames(2));
    // Two of the bridges watch a routine that is already running, and the middle one starts a body
    // of its own. That one runs for a single frame and is done after the first step.
    Task<> byHandle = CoroutineExtensions::ToTask(routine, *runner);
    Task<> byBody = CoroutineExtensions::ToTask(frames(1).share(), *runner);
    Task<bool> asTask = CoroutineExtensions::AsTask(routine, *runner);
    step();
    EXPECT_TRUE(byBody.isCompletedSuccessfully());
    EXPECT_FALSE(byHandle.isCompleted());
    // The routine of two frames runs out in the second step. The third gives the bridges that
    // watch its handle the step they need to see it.
    step(2);
    EXPECT_TRUE(byHandle.isCompletedSuccessfully());
    EXPECT_TRUE(asTask.result());
}

TEST_F(Bridges, AMissingRoutineEndsAtOnceOrForAsTaskOneFrameLater) {
    EXPECT_TRUE(CoroutineExtensions::ToTask(std::shared_ptr<platform::Coroutine>(), *runner).isCompletedSuccessfully());
    // AsTask looks at the routine from the frame loop, so even with nothing to wait for its result
    // comes one frame later. ToTask has nothing to start and is complete on return.
    Task<bool> asTask = CoroutineExtensions::AsTask(nullptr, *runner);
    EXPECT_FALSE(asTask.isCompleted());
    step();
    EXPECT_TRUE(asTask.result());
}

TEST_F(Bridges, DelayFrameEndsAfterExactlyThatManyFrames) {
    // A delay of zero frames needs no routine step and is complete when the call returns.
    EXPECT_TRUE(routine_async::BehaviourExtensions::DelayFrame(*runner, 0).isCompletedSuccessfully());
    Task<> one = routine_async::BehaviourExtensions::DelayFrame(*runner);
    Task<> three = routine_async::BehaviourExtensions::DelayFrame(*runner, 3);
    step();
    EXPECT_TRUE(one.isCompleted());
    step();
    // Two frames have passed at this point. This check rules out ending early, and the one after
    // the third step rules out ending late.
    EXPECT_FALSE(three.isCompleted());
    step();
    EXPECT_TRUE(three.isCompleted());
}

TEST_F(Bridges, ARoutineOfATaskEndsWithTheTaskWhateverItsOutcome) {
    platform::TaskCompletionSource<> source;
    auto routine = TaskExtensions::ToCoroutine(source.task(), *runner);
    step();
    EXPECT_FALSE(routine->done());
    // The failure of the task is not passed on to the routine, which simply ends. A routine that
    // waits on a task therefore learns that it is over, but not how it went.
    source.trySetError(std::make_exception_ptr(std::runtime_error("failed")));
    step();
    EXPECT_TRUE(routine->done());
}

TEST_F(Bridges, ABridgeWhoseBehaviourStopsTakingPartEndsCancelled) {
    Task<> waiting = routine_async::BehaviourExtensions::DelayFrame(*runner, 10);
    Task<> body = CoroutineExtensions::ToTask(frames(10).share(), *runner);
    // Both bridges are cancelled during this call, without a frame. Their routines no longer run,
    // so otherwise anyone awaiting them would wait for good.
    runner->gameObject().setActive(false);
    EXPECT_TRUE(waiting.isCanceled());
    EXPECT_TRUE(body.isCanceled());
    // A behaviour that is inactive cannot run the delay at all, so the task comes back already
    // cancelled.
    Task<> refused = routine_async::BehaviourExtensions::DelayFrame(*runner, 1);
    EXPECT_TRUE(refused.isCanceled());
    runner->gameObject().setActive(true);
    Task<> destroyed = routine_async::BehaviourExtensions::DelayFrame(*runner, 10);
    runner->gameObject().destroy();
    // After a destroy the result is checked one step later, unlike the deactivation above, which
    // takes effect at once.
    step();
    EXPECT_TRUE(destroyed.isCanceled());
}

// A scene object whose start is the component form of the start-up contract.
class Adapter final : public platform::Cloneable<Adapter, ombrix::utilities::common::InitializeMonoSystemAsync> {
public:
    bool IsInitialized() const override { return ready; }
    bool ready = false;
    int starts = 0;
    platform::TaskCompletionSource<> start;

protected:
    void SetIsInitialized(bool value) override { ready = value; }
    // Counts the starts and hands out a task the test never completes, so the adapter stays in the
    // middle of starting.
    Task<> InitializeInternalAsync() override {
        ++starts;
        return start.task();
    }
};

TEST_F(Bridges, TheComponentFormOfTheStartUpContractStartsOnceForEveryCaller) {
    auto& adapter = scene.createGameObject("Adapter").addComponent<Adapter>();
    Task<> first = adapter.InitializeAsync();
    // The second caller arrives while the first start is still pending and gets the very same
    // task, not another start.
    EXPECT_TRUE(first == adapter.InitializeAsync());
    EXPECT_EQ(adapter.starts, 1);
    // The time limit for the component form is 3 seconds unless a class changes it.
    EXPECT_DOUBLE_EQ(adapter.Timeout(), 3.0);
}

}  // namespace
