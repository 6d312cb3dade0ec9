#pragma once
// A scene stepped by the main loop, for the board's drawn parts: `loop.step(dt)` runs one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match3/runtime/mesh/MeshBuilder.h"
#include "platform/base/Rect.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

struct PresentationScene : ::testing::Test {
    PresentationScene() { scene.attach(loop); }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene;
};

// The smallest box around every vertex the builder holds.
inline platform::Rect VertexBounds(const ombrix::gameplay::match3::MeshBuilder& builder) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& v : builder.vertices) {
        minX = std::min(minX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxX = std::max(maxX, v.position.x);
        maxY = std::max(maxY, v.position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace velmora_test
