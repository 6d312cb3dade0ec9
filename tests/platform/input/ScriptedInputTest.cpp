/*
 * Drives touches, mouse and typed text from a script and checks what game code sees in each frame.
 * Scripted events wait until a frame begins, either by calling beginFrame directly or through a
 * FrameLoop the input is attached to. The mouse and text tests read through the static Input
 * functions, which need a ScopedInput to install the source for as long as it lives.
 */
#include <gtest/gtest.h>

#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"

namespace velmora_test {

using namespace platform;

TEST(ScriptedInput, TouchPhasesFollowTheScriptFrameByFrame) {
    ScriptedInput input;
    input.touchBegin(3, {10.0f, 20.0f});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.getTouch(0).fingerId, 3);

    // No event was scripted for finger 3 since the last frame, so it stays down and turns from
    // Began to Stationary.
    input.beginFrame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Stationary);

    input.touchMove(3, {14.0f, 20.0f});
    input.touchBegin(4, {100.0f, 100.0f});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.getTouch(0).deltaPosition, Vector2(4.0f, 0.0f));

    input.touchEnd(3, {15.0f, 21.0f});
    // A cancel carries no position, so finger 4 keeps its last one, (100, 100). Finger 3 ends at
    // (15, 21) after (14, 20), which gives the delta (1, 1).
    input.touchCancel(4);
    input.beginFrame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.getTouch(0).deltaPosition, Vector2(1.0f, 1.0f));
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.getTouch(1).position, Vector2(100.0f, 100.0f));

    // Ended and canceled touches are reported for one frame and are gone in the next.
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    // A move of a finger that is not down is ignored.
    input.touchMove(9, {1.0f, 1.0f});
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(ScriptedInput, MousePressAndReleaseInOneFrame) {
    ScriptedInput input;
    FrameLoop loop;
    input.attach(loop);
    // The predicate accepts just pointer -1, which shows that isPointerOverUI without an argument
    // asks about -1.
    ScopedInput scoped(input, [](int pointer) { return pointer == -1; });
    input.mouseDown({5.0f, 6.0f});
    input.mouseUp({7.0f, 6.0f});
    input.scroll(2.0f);
    loop.step(0.016f);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    // Down and up both show for a click within one frame, yet the button does not count as held,
    // since it is up by the end.
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(7.0f, 6.0f, 0.0f));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 2.0f));
    EXPECT_TRUE(Input::isPointerOverUI());
    EXPECT_FALSE(Input::isPointerOverUI(0));

    input.mouseDown({1.0f, 1.0f});
    loop.step(0.016f);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    loop.step(0.016f);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 0.0f));
}

TEST(ScriptedInput, TypedTextLastsTheFrameItWasTypedFor) {
    ScriptedInput input;
    FrameLoop loop;
    input.attach(loop);
    ScopedInput scoped(input);
    input.type("ab");
    input.type("\b");
    EXPECT_EQ(Input::inputString(), "");
    loop.step(0.016f);
    EXPECT_EQ(Input::inputString(), "ab\b");
    loop.step(0.016f);
    EXPECT_EQ(Input::inputString(), "");
}

TEST(ScriptedInput, NoSourceMeansNoInputAndNoUI) {
    // Nothing is installed in this test, so a source that outlived its ScopedInput in the same
    // process would show up here.
    EXPECT_EQ(Input::installedSource(), nullptr);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::hasUIEventSystem());
    EXPECT_FALSE(Input::isPointerOverUI(0));
}

}  // namespace velmora_test
