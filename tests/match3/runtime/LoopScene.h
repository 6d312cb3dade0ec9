#pragma once
// A scene stepped by the main loop: `loop.step(dt)` runs one frame of its components.
#include <gtest/gtest.h>

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

struct LoopScene : ::testing::Test {
    LoopScene() { scene.attach(loop); }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene;
};

}  // namespace velmora_test
