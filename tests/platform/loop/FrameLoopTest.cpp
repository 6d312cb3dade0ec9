/*
 * Steps a FrameLoop by hand and checks what runs in a frame, in which order and with what time
 * values. Steps are inserted into a phase with an optional order number and run for as long as the
 * returned Connection stays connected, so the tests keep each one in a local variable. Most tests
 * record calls in a list and compare the whole sequence. Several change the steps while a phase is
 * running, where the pass under way must keep to the list it started with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"

namespace velmora_test {

using platform::FrameLoop;
using platform::LoopPhase;

TEST(FrameLoop, PhasesRunFixedThenQueueThenUpdateThenLate) {
    platform::MainThreadQueue queue;
    FrameLoop loop(&queue);
    std::vector<std::string> calls;
    // Inserted in reverse of the expected sequence, so the result can come from the phases alone
    // and not from insertion order.
    auto late = loop.insertStep(LoopPhase::LateUpdate, [&] { calls.push_back("late"); });
    auto update = loop.insertStep(LoopPhase::Update, [&] { calls.push_back("update"); });
    auto fixed = loop.insertStep(LoopPhase::FixedUpdate, [&] { calls.push_back("fixed"); });
    // Joining the thread before the step makes sure the function is already posted when the frame
    // drains the queue.
    std::thread([&] { queue.post([&] { calls.push_back("queued"); }); }).join();
    loop.step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "queued", "update", "late"}));
}

TEST(FrameLoop, StepsRunByOrderThenInsertionAndStopWithTheirConnection) {
    FrameLoop loop;
    std::vector<int> calls;
    // Lower order numbers run first, so b at -1 leads. Steps a and c share 5 and fall back to
    // insertion order.
    auto a = loop.insertStep(
        LoopPhase::Update, [&] { calls.push_back(1); }, 5);
    auto b = loop.insertStep(
        LoopPhase::Update, [&] { calls.push_back(2); }, -1);
    auto c = loop.insertStep(
        LoopPhase::Update, [&] { calls.push_back(3); }, 5);
    loop.step(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{2, 1, 3}));
    calls.clear();
    b.disconnect();
    loop.step(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(FrameLoop, StepAddedOrRemovedDuringAPhase) {
    FrameLoop loop;
    std::vector<std::string> calls;
    // Both are declared ahead of the steps because the first lambda captures them by reference and
    // assigns or disconnects them while it runs.
    platform::Connection added, later;
    auto first = loop.insertStep(LoopPhase::Update, [&] {
        calls.push_back("first");
        // Disconnecting takes effect within the running pass: later is next in line but no longer
        // runs. The step added below has to wait for the next frame, where its order of -10 puts
        // it in front.
        later.disconnect();
        if (!added.connected())
            added = loop.insertStep(
                LoopPhase::Update, [&] { calls.push_back("added"); }, -10);
    });
    later = loop.insertStep(LoopPhase::Update, [&] { calls.push_back("later"); });
    loop.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    loop.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "first"}));
}

// A phase keeps the list it walks from frame to frame; an insertion between frames shows in the
// next one, and a step the insertion prunes lets go of what it holds at once.
TEST(FrameLoop, StepInsertedBetweenFramesRunsInTheNextAndAPrunedStepLetsGoAtOnce) {
    FrameLoop loop;
    std::vector<std::string> calls;
    auto a = loop.insertStep(LoopPhase::Update, [&] { calls.push_back("a"); });
    loop.step(0.1f);
    auto b = loop.insertStep(
        LoopPhase::Update, [&] { calls.push_back("b"); }, -1);
    loop.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    auto held = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = held;
    auto holder = loop.insertStep(LoopPhase::Update, [held] {});
    // From here on the step's lambda holds the last reference, so watch expires exactly when the
    // loop destroys that lambda.
    held.reset();
    loop.step(0.1f);
    holder.disconnect();
    // No frame runs between this insertion and the check, so the insertion itself must have
    // dropped the disconnected step, including from the list kept by the previous frame.
    auto next = loop.insertStep(LoopPhase::Update, [] {});
    EXPECT_TRUE(watch.expired());
}

// A frame stepped from inside a step after an insertion runs the inserted step; the outer pass
// goes on with the list it began with, and later frames run the new list once each.
TEST(FrameLoop, AFrameSteppedInsideAStepAfterAnInsertionRunsTheNewListAndTheOuterPassKeepsItsOwn) {
    FrameLoop loop;
    std::vector<std::string> calls;
    platform::Connection added;
    bool nested = false;
    auto outer = loop.insertStep(LoopPhase::Update, [&] {
        calls.push_back("outer");
        if (nested) return;
        // Set before the inner step call, since the inner frame runs this same lambda again and
        // would otherwise insert and recurse without end.
        nested = true;
        added = loop.insertStep(
            LoopPhase::Update, [&] { calls.push_back("added"); }, 10);
        loop.step(0.1f);
    });
    auto last = loop.insertStep(
        LoopPhase::Update, [&] { calls.push_back("last"); }, 5);
    loop.step(0.1f);
    // The first outer belongs to the outer pass. The inner frame then runs outer, last (5) and
    // added (10), and the outer pass finishes with its own last, without added.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "last", "added", "last"}));
    calls.clear();
    loop.step(0.1f);
    loop.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "last", "added", "outer", "last", "added"}));
}

TEST(FrameLoop, TimeScalesGameTimeButNotRealTime) {
    FrameLoop loop;
    loop.time().setTimeScale(0.5f);
    loop.step(0.2f);
    loop.step(0.2f);
    const auto& t = loop.time();
    EXPECT_EQ(t.frameCount(), 2);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.2f);
    // Each frame of 0.2 counts as 0.1 of game time at half scale, so two frames give 0.2 scaled
    // and 0.4 unscaled.
    EXPECT_NEAR(t.time(), 0.2, 1e-6);
    EXPECT_NEAR(t.unscaledTime(), 0.4, 1e-6);
    // A negative scale is clamped to 0, so game time can stop but not run backwards.
    loop.time().setTimeScale(-3.0f);
    EXPECT_EQ(loop.time().timeScale(), 0.0f);
}

TEST(FrameLoop, FixedLoopCatchesUpWithGameTime) {
    FrameLoop loop;
    loop.time().setFixedDeltaTime(0.02f);
    int fixedSteps = 0;
    float deltaInFixed = 0.0f;
    auto fixed = loop.insertStep(LoopPhase::FixedUpdate, [&] {
        ++fixedSteps;
        deltaInFixed = loop.time().deltaTime();
    });
    // Game time is 0.01, short of the first fixed step at 0.02, so nothing is due yet, and the
    // remainder carries over to the next frame.
    loop.step(0.01f);
    EXPECT_EQ(fixedSteps, 0);
    loop.step(0.05f);  // game time 0.06: three fixed steps are due
    EXPECT_EQ(fixedSteps, 3);
    EXPECT_FLOAT_EQ(deltaInFixed, 0.02f);
    // While fixed steps run, deltaTime reports the fixed 0.02; afterwards it is back to the
    // frame's own 0.05.
    EXPECT_FLOAT_EQ(loop.time().deltaTime(), 0.05f);
}

TEST(FrameLoop, RunUntilIsBoundedAndAFailingStepIsLogged) {
    platform::LogCapture log;
    FrameLoop loop;
    int frames = 0;
    auto counter = loop.insertStep(LoopPhase::Update, [&] { ++frames; });
    // Throws in every frame but is neither removed nor allowed to end the loop: 3 frames of the
    // first run and 4 of the second give 7 logged exceptions.
    auto failing = loop.insertStep(LoopPhase::Update, [] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(loop.runUntil([&] { return frames == 3; }, 10));
    EXPECT_EQ(frames, 3);
    // The condition never holds, so the run gives up after its bound of 4 frames and returns
    // false.
    EXPECT_FALSE(loop.runUntil([] { return false; }, 4));
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "boom"), 7u);
}

TEST(FrameLoop, MainLoopIsScopedAndClearedWhenItDies) {
    EXPECT_EQ(FrameLoop::main(), nullptr);
    {
        FrameLoop loop;
        // Declared after the loop, so it is destroyed first and the main loop is cleared while the
        // loop still exists.
        platform::ScopedMainLoop scope(loop);
        EXPECT_EQ(FrameLoop::main(), &loop);
    }
    EXPECT_EQ(FrameLoop::main(), nullptr);
}

}  // namespace velmora_test
