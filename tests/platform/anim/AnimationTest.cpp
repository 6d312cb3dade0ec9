/*
 * Steps an Animation component by hand through a frame loop and reads the clip time back from the
 * object's x position, where the sampler made by slide writes it. Player wires up the loop, scene,
 * object and component, so one loop.step advances whichever clip is playing. On the way, events
 * whose time is passed go to a receiver on the same object. The last test adds an Animator, which
 * starts a clip when it is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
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

// Declaration order matters: each member is built from ones above it, and the scene is destroyed
// before the loop it is attached to.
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
    // Starting away from zero proves that play itself samples the clip's start, before the loop
    // has stepped.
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
    // The third step would reach 1.5 and is clamped to the length of 1.0. Halves are exact in
    // floating point, so plain equality works.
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
    // 0.75 + 0.5 = 1.25, which wraps to 0.25.
    EXPECT_NEAR(p.x(), 0.25f, 1e-5f);
    p.animation.play("Bob");
    EXPECT_FALSE(p.animation.state("Spin")->enabled);
    p.loop.step(0.75f);
    p.loop.step(0.5f);
    // Ping-pong runs back from the end: 1.25 lies 0.25 past it, so the clip shows 1.0 - 0.25 =
    // 0.75.
    EXPECT_NEAR(p.x(), 0.75f, 1e-5f);
    EXPECT_TRUE(p.animation.isPlaying());
}

AnimationEvent NamedClipEvent(float time, const char* name, const char* text) {
    AnimationEvent event;
    event.time = time;
    event.functionName = name;
    event.stringParameter = text;
    return event;
}

// Takes the events named "Hit" and "Swap" and records them with the clip time they came at.
struct ClipEventRecorder final : Cloneable<ClipEventRecorder>, AnimationEventReceiver {
    // Both pointers borrow objects owned by the test and must be set before a clip with events
    // plays.
    std::vector<std::string>* heard = nullptr;
    Animation* player = nullptr;
    bool ReceiveAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName != "Hit" && event.functionName != "Swap") return false;
        heard->push_back(event.functionName + " " + event.stringParameter);
        // The entry is recorded before this call, which changes the playing clip while the old
        // clip's events are still being delivered.
        if (event.functionName == "Swap") player->play("Other");
        return true;
    }
};

// Events come once as the time passes them, also at a clip's clamped end and across a loop's
// wrap; a receiver that plays another clip cuts off the rest of the old clip's events.
TEST(Animation, ClipEventsReachTheReceiversOnceAsTheTimePassesThem) {
    Player p;
    std::vector<std::string> heard;
    auto& recorder = p.object.addComponent<ClipEventRecorder>();
    recorder.heard = &heard;
    recorder.player = &p.animation;
    auto once = slide("Drop", 1.0f, WrapMode::Once);
    once->addEvent(NamedClipEvent(0.3f, "Hit", "a"));
    once->addEvent(NamedClipEvent(1.0f, "Hit", "end"));
    // No receiver takes this one; it must neither be recorded nor keep the event at 1.0 from
    // arriving.
    once->addEvent(NamedClipEvent(0.5f, "Unheard", ""));
    auto loop = slide("Spin", 1.0f, WrapMode::Loop);
    loop->addEvent(NamedClipEvent(0.9f, "Hit", "lap"));
    auto swap = slide("Swap", 1.0f, WrapMode::Once);
    swap->addEvent(NamedClipEvent(0.2f, "Swap", "now"));
    // Same time as "Swap" but added later, so it comes second, when the receiver has already
    // switched to "Other".
    swap->addEvent(NamedClipEvent(0.2f, "Hit", "cut"));
    p.animation.addClip(once, "Drop");
    p.animation.addClip(loop, "Spin");
    p.animation.addClip(swap, "Swap");
    p.animation.addClip(slide("Other", 1.0f, WrapMode::Once), "Other");

    p.animation.play("Drop");
    // Six steps reach 1.5. The event at 0.3 falls in the second step and the one at 1.0 in the
    // fourth; the last two steps stay at the clamped end and must not send it again.
    for (int i = 0; i < 6; ++i) p.loop.step(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Hit a", "Hit end"}));
    heard.clear();
    p.animation.play("Spin");
    // The unwrapped time runs 0.75, 1.25, 1.75, 2.25. The second step passes 0.9 and the fourth
    // passes 1.9, so each crossing of the wrap gives one "lap".
    p.loop.step(0.75f);
    p.loop.step(0.5f);
    p.loop.step(0.5f);
    p.loop.step(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Hit lap", "Hit lap"}));
    heard.clear();
    p.animation.play("Swap");
    p.loop.step(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Swap now"}));
    EXPECT_TRUE(p.animation.state("Other")->enabled);
}

// The animator plays its entry clip each time it is enabled.
TEST(Animation, AnAnimatorPlaysItsEntryClipWhenEnabled) {
    Player p;
    // The object is off while the Animator is added, so that entryClip is set before the animator
    // gets enabled.
    p.object.setActive(false);
    p.animation.addClip(slide("Fall", 1.0f, WrapMode::Once), "Fall");
    p.object.addComponent<Animator>().entryClip = "Fall";
    EXPECT_FALSE(p.animation.isPlaying());
    p.object.setActive(true);
    EXPECT_TRUE(p.animation.state("Fall")->enabled);
    // This outruns the one-second clip, so the entry clip must start afresh when the object is
    // switched on again.
    p.loop.step(2.0f);
    EXPECT_FALSE(p.animation.isPlaying());
    p.object.setActive(false);
    p.object.setActive(true);
    EXPECT_TRUE(p.animation.state("Fall")->enabled);
}

}  // namespace
}  // namespace velmora_test
