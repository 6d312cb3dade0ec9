#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
using namespace platform;
namespace {

// A clip whose curve writes the sampled time into the object's x position.
std::shared_ptr<AnimationClip> slide(const char* name, float length, WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>(name, length, mode);
    clip->sampler = [](GameObject* target, float t) { target->transform().setLocalPosition({t, 0.0f, 0.0f}); };
    return clip;
}

struct Player {
    FrameLoop loop;
    ScopedMainLoop main{loop};
    Scene scene;
    GameObject& object = scene.createGameObject("a");
    Animation& animation = object.addComponent<Animation>();
    Player() { scene.attach(loop); }
    float x() const { return object.transform().localPosition().x; }
};

TEST(Animation, PlayShowsTheStartAndAClipThatDoesNotLoopHoldsItsEnd) {
    Player p;
    p.object.transform().setLocalPosition({9.0f, 0.0f, 0.0f});
    p.animation.setClip(slide("Hide", 1.0f, WrapMode::Once));
    EXPECT_FALSE(p.animation.play("Missing"));
    ASSERT_TRUE(p.animation.play());
    EXPECT_FLOAT_EQ(p.x(), 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        p.loop.step(0.5f);
        seen.push_back(p.x());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 1.0f}));
    EXPECT_FALSE(p.animation.isPlaying());
}

TEST(Animation, LoopingAndPingPongClipsWrapAndPlayingOneStopsTheOther) {
    Player p;
    p.animation.addClip(slide("Spin", 1.0f, WrapMode::Loop), "Spin");
    p.animation.addClip(slide("Bob", 1.0f, WrapMode::PingPong), "Bob");
    p.animation.play("Spin");
    p.loop.step(0.75f);
    p.loop.step(0.5f);
    EXPECT_NEAR(p.x(), 0.25f, 1e-5f);
    p.animation.play("Bob");
    EXPECT_FALSE(p.animation.state("Spin")->enabled);
    p.loop.step(0.75f);
    p.loop.step(0.5f);
    EXPECT_NEAR(p.x(), 0.75f, 1e-5f);
    EXPECT_TRUE(p.animation.isPlaying());
}

}  // namespace
}  // namespace velmora_test
