/*
 * Exercises an Animator's parameters, triggers and states in a scene stepped by hand. A set
 * trigger is recorded at once but acted on only in the next loop step, where one bound to a clip
 * plays it on the sibling Animation and is consumed. A trigger with no clip stays set until
 * ConsumeTrigger or ResetTrigger clears it. States are a separate path: layer 0 begins in the
 * first one added, and Play moves it to another without waiting for a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
using namespace platform;
namespace {

// The scene is declared after the loop, so it is destroyed first. Attaching it is what lets
// loop.step update the animator.
struct Body {
    FrameLoop loop;
    ScopedMainLoop main{loop};
    Scene scene;
    GameObject& object = scene.createGameObject("body");
    Animator& animator = object.addComponent<Animator>();
    Body() { scene.attach(loop); }
};

TEST(Animator, NameIdsAreCrc32OfTheNameAndTheSameForEveryAnimator) {
    // These checks run at compile time, so StringToHash must stay constexpr. Ids are signed:
    // 0xCBF43926 is above the int32_t maximum and becomes a negative id.
    static_assert(Animator::StringToHash("") == 0);
    // The CRC-32 check value of "123456789" is CBF43926.
    static_assert(Animator::StringToHash("123456789") == static_cast<int32_t>(0xCBF43926u));
    EXPECT_NE(Animator::StringToHash("Left"), Animator::StringToHash("Right"));
}

TEST(Animator, ATriggerStaysSetUntilConsumedAndEverySetIsRecorded) {
    Body body;
    body.animator.addTrigger("Down");
    body.animator.addTrigger("_OnClick");
    body.animator.SetTrigger("Down");
    // Set by id, yet the record below shows the name, so the animator maps an id back to its
    // declared parameter.
    body.animator.SetTrigger(Animator::StringToHash("_OnClick"));
    // "Down" is still set here. Setting it again adds a record entry but does not queue a second
    // trigger: one ConsumeTrigger clears it.
    body.animator.SetTrigger("Down");
    body.loop.step(0.02f);
    EXPECT_TRUE(body.animator.IsTriggerSet("Down")) << "no transition takes a trigger without a clip";
    EXPECT_EQ(body.animator.triggerRecord(), (std::vector<std::string>{"Down", "_OnClick", "Down"}));

    EXPECT_TRUE(body.animator.ConsumeTrigger(Animator::StringToHash("Down")));
    EXPECT_FALSE(body.animator.IsTriggerSet("Down"));
    EXPECT_FALSE(body.animator.ConsumeTrigger(Animator::StringToHash("Down"))) << "consumed once";
    body.animator.ResetTrigger("_OnClick");
    EXPECT_FALSE(body.animator.IsTriggerSet("_OnClick"));
}

TEST(Animator, AParameterItDoesNotDeclareIsReportedAndIgnored) {
    Body body;
    body.animator.addParameter("Open", AnimatorControllerParameterType::Bool);
    LogCapture log;
    body.animator.SetTrigger("Open");  // a bool, not a trigger
    body.animator.SetTrigger("Missing");
    EXPECT_TRUE(body.animator.triggerRecord().empty());
    EXPECT_FALSE(body.animator.IsTriggerSet("Missing"));
    // One warning each for SetTrigger on the bool, SetTrigger on the missing name and IsTriggerSet
    // on the missing name; reading an undeclared trigger warns too.
    EXPECT_EQ(log.count(LogLevel::Warning), 3u);
}

TEST(Animator, BoolsIntegersAndFloatsKeepWhatWasSet) {
    Body body;
    body.animator.addParameter("Flashing", AnimatorControllerParameterType::Bool);
    body.animator.addParameter("Layer", AnimatorControllerParameterType::Int);
    body.animator.addParameter("Speed", AnimatorControllerParameterType::Float);
    body.animator.SetBool("Flashing", true);
    body.animator.SetInteger("Layer", 3);
    body.animator.SetFloat("Speed", 1.5f);
    // The step shows that an update leaves these values alone, unlike a trigger bound to a clip.
    body.loop.step(0.02f);
    EXPECT_TRUE(body.animator.GetBool("Flashing"));
    EXPECT_EQ(body.animator.GetInteger("Layer"), 3);
    EXPECT_FLOAT_EQ(body.animator.GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(body.animator.triggerRecord().empty()) << "only triggers are recorded";
}

TEST(Animator, ATriggerBoundToAClipPlaysItOnTheNextUpdateAndIsConsumed) {
    Body body;
    auto& player = body.object.addComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("Bounce", 1.0f, WrapMode::Once);
    clip->sampler = [](GameObject* target, float t) { target->transform().setLocalPosition({0.0f, t, 0.0f}); };
    player.addClip(clip, "Bounce");
    // The second argument binds the trigger to a clip by the name it was given in addClip.
    body.animator.addTrigger("Down", "Bounce");
    body.animator.SetTrigger("Down");
    EXPECT_FALSE(player.isPlaying()) << "the machine reads its triggers in its update";
    body.loop.step(0.02f);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FALSE(body.animator.IsTriggerSet("Down"));
}

TEST(Animator, LayerZeroPlaysItsFirstStateThenTheOneAskedForAtTheGivenTimeAndOtherLayersHaveNone) {
    Body body;
    // Asking before any state exists yields an empty info instead of failing.
    EXPECT_EQ(body.animator.GetCurrentAnimatorStateInfo(0).length, 0.0f) << "no state yet";
    body.animator.addState("Intro", 1.5f);
    body.animator.addState("Idle", 0.5f);
    EXPECT_EQ(body.animator.GetCurrentAnimatorStateInfo(0).name, "Intro");
    EXPECT_EQ(body.animator.GetCurrentAnimatorStateInfo(0).length, 1.5f);
    body.loop.step(0.75f);
    // Normalized time is a share of the state's length: 0.75 / 1.5 = 0.5.
    EXPECT_NEAR(body.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    LogCapture log;
    // The last argument is normalized as well, so 0.25 means 0.125 seconds into the 0.5 second
    // state. No step follows, so the value can be compared exactly.
    body.animator.Play("Idle", 0, 0.25f);
    EXPECT_EQ(body.animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_EQ(body.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    body.animator.Play("Missing");
    // "Intro" exists, but only on layer 0. Asking for it on layer 1 must not move layer 0 away
    // from "Idle".
    body.animator.Play("Intro", 1);
    EXPECT_EQ(body.animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_EQ(log.countAny("state could not be found: Missing"), 1u);
    EXPECT_EQ(body.animator.GetCurrentAnimatorStateInfo(1).name, "");
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
using namespace platform;

// The animator keeps the sibling it found; an Animation added later, or one taking the place of
// a destroyed one, is the one the next trigger plays.
TEST(Animator, ATriggerPlaysOnTheSiblingAnimationTheObjectHoldsNow) {
    Body body;
    body.animator.addTrigger("Down", "Bounce");
    auto clip = std::make_shared<AnimationClip>("Bounce", 1.0f, WrapMode::Once);
    body.animator.SetTrigger("Down");
    body.loop.step(0.02f);  // no Animation yet: the trigger is consumed and plays nothing

    auto& first = body.object.addComponent<Animation>();
    first.addClip(clip, "Bounce");
    body.animator.SetTrigger("Down");
    body.loop.step(0.02f);
    EXPECT_TRUE(first.isPlaying()) << "an Animation added after the animator's first update";

    first.stop();
    body.scene.destroy(first);
    // Both Animations sit on the object until the next step ends, so the trigger is set only after
    // that step; set earlier, it could still play on the first. The reference first must not be
    // used once that step has run.
    auto& second = body.object.addComponent<Animation>();
    second.addClip(clip, "Bounce");
    body.loop.step(0.02f);  // the first one goes at the end of this frame
    body.animator.SetTrigger("Down");
    body.loop.step(0.02f);
    EXPECT_TRUE(second.isPlaying()) << "the Animation that took a destroyed one's place";
}

}  // namespace velmora_test
