/*
 * The tests advance animators by a known time and check the pose, colour, material offset or clip
 * time that results. Some let the frame loop drive the component, while others call its Tick, Step
 * or Time directly to control the clock exactly. Tests that need a scene share a fixture with its
 * own loop and a seeded main random generator; the sampler test manages with a detached object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/random/QRandom.h"
#include "match3/runtime/anim/AnimationSampler.h"
#include "match3/runtime/anim/ProceduralAnimators.h"
#include "match3/runtime/mesh/QLine2D.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector3;

struct AnimatorScene : ::testing::Test {
    AnimatorScene() {
        scene.attach(loop);
        brintel::utilities::QRandom::SeedMain(7);
    }
    // The main generator is shared beyond this fixture, so the seed set in the constructor is
    // undone here to keep it from leaking into other tests.
    ~AnimatorScene() override { brintel::utilities::QRandom::ResetMain(); }

    // Declared first so that it is destroyed last, after the main-loop scope and the scene that
    // refer to it.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene;
};

TEST_F(AnimatorScene, LinearMotionsSwingAroundTheCapturedPose) {
    auto& object = scene.createGameObject("Float");
    object.transform().setLocalPosition({2.0f, 3.0f, 0.0f});
    auto& sprite = object.addComponent<platform::SpriteRenderer>();
    sprite.color.a = 0.5f;
    auto& animator = object.addComponent<LinearAnimator>();
    animator.localTime = true;
    animator.posY = true;
    animator.posYampl = 1.0f;
    animator.posYfreq = 3.14159265f;  // half a turn a second
    animator.alpha = true;
    animator.alphaAmpl = 0.25f;
    animator.alphaFreq = 3.14159265f;
    auto time = std::make_shared<SpaceTime>();
    // Half a second at pi radians a second is a quarter turn, where the sine is 1. So y becomes 3
    // + 1 = 4 and alpha 0.5 + 0.25 = 0.75; the frame's 0.02 seconds would barely move either.
    time->Delta = 0.5f;
    animator.OnChangeTime(time);
    loop.step(0.02f);  // the space's half second, not the frame's
    EXPECT_NEAR(object.transform().localPosition().y, 4.0f, 1e-4f);
    EXPECT_NEAR(object.transform().localPosition().x, 2.0f, 1e-6f) << "channels that are off stay";
    EXPECT_NEAR(sprite.color.a, 0.75f, 1e-4f);
}

TEST_F(AnimatorScene, TextureScrollsOnTheShapesMaterialAndStepsTickOnRealTime) {
    auto& object = scene.createGameObject("Belt");
    auto& line = object.addComponent<QLine2D>();
    auto& scroller = object.addComponent<MaterialAnimator>();
    // The scroller was given no material, so it picks up the one on the line beside it during this
    // step. At its default speed, 0.25 seconds scroll the texture by 0.25 along y.
    loop.step(0.25f);
    ASSERT_EQ(scroller.material, line.material());
    EXPECT_FLOAT_EQ(line.material()->getTextureOffset("_MainTex").y, 0.25f);

    // With neither a material nor a shape to take one from, the animator switches itself off.
    auto& bare = scene.createGameObject("Bare").addComponent<MaterialAnimator>();
    loop.step(0.1f);
    EXPECT_FALSE(bare.enabled()) << "nothing to scroll";

    auto& ticker = scene.createGameObject("Clock").addComponent<StepRotationAnimator>();
    ticker.Tick(0.0);
    ticker.Tick(0.5);
    ticker.Tick(1.0);
    const float z = ticker.transform().localRotation().z;
    // Three calls half a second apart turn the object twice, 60 degrees in all. A quaternion
    // stores the sine of half the angle, hence sin(30). The absolute value leaves the direction of
    // the turn open.
    EXPECT_NEAR(std::abs(z), std::sin(30.0f * platform::Mathf::Deg2Rad), 1e-5f) << "two ticks of 30 degrees";
}

TEST_F(AnimatorScene, RandomRotationSpinsAboutAUnitAxisAtASpeedFromItsRange) {
    auto& object = scene.createGameObject("Shard");
    auto& spin = object.addComponent<RandomRotation>();
    spin.speedRange = FloatRange(10.0f, 20.0f);
    spin.Randomize();
    EXPECT_GE(spin.speed, 10.0f);
    EXPECT_LT(spin.speed, 20.0f);
    EXPECT_NEAR(spin.asix.magnitude(), 1.0f, 1e-5f);
    spin.Step(1.0f);
    const platform::Quaternion r = object.transform().localRotation();
    // The angle of a rotation is twice the arc cosine of w. The absolute value is needed because a
    // quaternion and its negative describe the same rotation.
    EXPECT_NEAR(2.0f * std::acos(std::abs(r.w)) * platform::Mathf::Rad2Deg, spin.speed, 1e-2f);
}

TEST(AnimationSampler, ClampsSamplesShortOfTheEndAndSkipsUnchangedTimes) {
    auto object = platform::GameObject::createDetached("Pose");
    auto& sampler = object->addComponent<AnimationSampler>();
    auto clip = std::make_shared<platform::AnimationClip>("Open", 2.0f);
    std::vector<float> shown;
    // The clip reports each time it is actually sampled, in seconds, so skipped calls leave no
    // entry.
    clip->sampler = [&](platform::GameObject*, float t) { shown.push_back(t); };
    sampler.clip = clip;
    // Time takes a fraction of the clip and RealTime takes seconds. 5.0 is clamped to 0.9999,
    // which is 1.9998 seconds; 1.0 clamps to the same value and is skipped. One real second of two
    // then samples again and reads back as 0.5.
    sampler.Time(5.0f);
    sampler.Time(1.0f);
    sampler.RealTime(1.0f);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0], 0.9999f * 2.0f);
    EXPECT_FLOAT_EQ(shown[1], 1.0f);
    EXPECT_FLOAT_EQ(sampler.Time(), 0.5f);
}

}  // namespace
}  // namespace velmora_test
