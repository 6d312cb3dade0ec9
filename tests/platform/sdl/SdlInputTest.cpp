// The window's pointer as the game reads it: SDL's mouse and finger events become touches with
// phases and the mouse state, in screen pixels from the lower left, one press or release per
// pointer a game step; and the camera fit that keeps the board whole below the status line.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/View.h"
#include "tests/platform/sdl/SdlTestEvents.h"

namespace velmora_test {

namespace {

using platform::TouchPhase;
using platform::Vector2;
using platform::Vector3;
using platform::sdl::SdlInput;

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override { input.SetSizes(400, 300, 400, 300); }
    SdlInput input;
};

TEST_F(SdlInputTest, AMouseDragIsFingerZeroWithItsPhasesFromTheLowerLeft) {
    input.Push(SdlTestButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).fingerId, 0);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.getTouch(0).position, Vector2(10.0f, 280.0f));
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(0));

    input.BeginFrame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(input.getMouseButtonDown(0));

    input.Push(SdlTestMotion(30, 20));
    input.BeginFrame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.getTouch(0).deltaPosition, Vector2(20.0f, 0.0f));
    EXPECT_EQ(input.mousePosition(), Vector3(30.0f, 280.0f, 0.0f));

    input.Push(SdlTestButton(SDL_MOUSEBUTTONUP, 30, 20));
    input.BeginFrame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.getMouseButtonUp(0));
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, AClickBetweenTwoStepsIsAPressInOneAndAReleaseInTheNext) {
    input.Push(SdlTestButton(SDL_MOUSEBUTTONDOWN, 5, 5));
    input.Push(SdlTestButton(SDL_MOUSEBUTTONUP, 5, 5));
    input.BeginFrame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_FALSE(input.getMouseButtonUp(0));
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.HasQueued());
    input.BeginFrame();
    EXPECT_TRUE(input.getMouseButtonUp(0));
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(input.HasQueued());
}

TEST_F(SdlInputTest, FingersAreTouchesFromOneAndTheMouseSdlMakesOfThemIsNoSecondTouch) {
    input.Push(SdlTestFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    input.Push(SdlTestButton(SDL_MOUSEBUTTONDOWN, 200, 75, SDL_TOUCH_MOUSEID));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).fingerId, 1);
    EXPECT_EQ(input.getTouch(0).position, Vector2(200.0f, 225.0f));
    // The made-up mouse still presses the mouse, which a desktop reads.
    EXPECT_TRUE(input.getMouseButtonDown(0));

    input.Push(SdlTestFinger(SDL_FINGERDOWN, 78, 0.0f, 1.0f));
    input.Push(SdlTestFinger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(1).fingerId, 2);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    // The freed number goes to the next finger down.
    input.Push(SdlTestFinger(SDL_FINGERDOWN, 79, 0.1f, 0.1f));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(1).fingerId, 1);
}

TEST_F(SdlInputTest, AHighDensityWindowsMouseIsScaledToRendererPixels) {
    input.SetSizes(800, 600, 400, 300);
    input.Push(SdlTestButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    input.BeginFrame();
    EXPECT_EQ(input.getTouch(0).position, Vector2(200.0f, 500.0f));
}

TEST(CameraFit, TheWorldRectangleFillsTheSafeAreaBelowTheBandCentredAndWhole) {
    platform::Scene scene;
    auto& eye = scene.createGameObject("Camera");
    eye.transform().setPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto& camera = eye.addComponent<platform::Camera>();
    const struct {
        int width;
        int height;
        platform::Rect safe;
    } screens[] = {
        {600, 800, {0.0f, 0.0f, 600.0f, 800.0f}},
        {1600, 500, {0.0f, 0.0f, 1600.0f, 500.0f}},
        // A notch takes 60 pixels off the top.
        {600, 800, {0.0f, 0.0f, 600.0f, 740.0f}},
    };
    const platform::Rect board{-3.0f, -1.0f, 6.0f, 4.0f};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        const platform::ScopedScreen screen(platform::ScreenInfo{s.width, s.height});
        const float band = 40.0f;
        const float margin = 10.0f;
        platform::sdl::CameraFit{s.safe, band, margin}.Apply(camera, board);
        const platform::sdl::View view{&camera, s.width, s.height, Vector2::zero()};
        const Vector2 low = view.ToPixel(Vector3(board.x, board.y, 0.0f));
        const Vector2 high = view.ToPixel(Vector3(board.x + board.width, board.y + board.height, 0.0f));
        // Pixels run down from the top: the board's top is `high.y`.
        const float roomTop = static_cast<float>(s.height) - (s.safe.y + s.safe.height) + band + margin;
        const float roomBottom = static_cast<float>(s.height) - s.safe.y - margin;
        EXPECT_GE(low.x, margin - 0.01f);
        EXPECT_LE(high.x, static_cast<float>(s.width) - margin + 0.01f);
        EXPECT_GE(high.y, roomTop - 0.01f);
        EXPECT_LE(low.y, roomBottom + 0.01f);
        // Whole and as large as it can be: one side touches the room.
        const bool fillsWidth = std::abs((high.x - low.x) - (s.safe.width - 2.0f * margin)) < 0.5f;
        const bool fillsHeight = std::abs((low.y - high.y) - (roomBottom - roomTop)) < 0.5f;
        EXPECT_TRUE(fillsWidth || fillsHeight);
        EXPECT_NEAR((low.x + high.x) * 0.5f, static_cast<float>(s.width) * 0.5f, 0.5f);
    }
    // A degenerate rectangle leaves the camera alone.
    const float size = camera.orthographicSize();
    platform::sdl::CameraFit{{0.0f, 0.0f, 600.0f, 800.0f}, 40.0f, 10.0f}.Apply(camera, {0.0f, 0.0f, 0.0f, 3.0f});
    EXPECT_EQ(camera.orthographicSize(), size);
}

}  // namespace

}  // namespace velmora_test
