/*
 * Checks how clips play on a ContentAnimator: how time moves in each wrap mode, which events a
 * step fires, and how routines, autoplay, sounds and tweens behave around it. Tests on the
 * detached fixture call Step by hand and read the sampled times, so the arithmetic is exact and no
 * frame loop is involved. Tests on the playing fixture advance a main loop that drives both the
 * scene and the global coroutine scheduler, which the waiting routines need. Recorder sits on or
 * below the animated object and notes the events and frame callbacks it is told of.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoopScene.h"
#include "match3/runtime/anim/AnimationEventUtilities.h"
#include "match3/runtime/anim/ClipComponent.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/anim/ContentAnimatorAutoplay.h"
#include "match3/runtime/anim/ContentSound.h"
#include "match3/runtime/anim/Tween.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::AnimationClip;
using platform::AnimationEvent;
using platform::WrapMode;

AnimationEvent Event(float time, std::string name) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(name);
    return e;
}

class Recorder : public platform::Cloneable<Recorder>, public IAnimationEventReceiver, public IOnAnimateHandler {
public:
    // The callbacks capture this, so they write to the recorder that registered them and to no
    // other. Shake takes a float, which shows that an event's parameter arrives along with its
    // name.
    Recorder() {
        methods.Add("Hit", std::function<void()>([this] { calls.push_back("Hit"); }));
        methods.Add("Shake",
                    std::function<void(float)>([this](float v) { calls.push_back("Shake " + std::to_string(v)); }));
    }
    // Copies only the base. Copying methods as well would bring callbacks that still point at the
    // original recorder, so a clone starts with no methods, no calls and a count of 0, though
    // OnAnimate still works on it.
    Recorder(const Recorder& other) : Cloneable(other) {}
    const AnimationEventMethods& AnimationEvents() const override { return methods; }
    void OnAnimate() override { ++animated; }

    AnimationEventMethods methods;
    std::vector<std::string> calls;
    int animated = 0;
};

struct Fixture : ::testing::Test {
    // Declared first because the two references below are bound to components of this object, and
    // members are initialised in order of declaration.
    std::unique_ptr<platform::GameObject> object = platform::GameObject::createDetached("Chip");
    ContentAnimator& animator = object->addComponent<ContentAnimator>();
    Recorder& recorder = object->addComponent<Recorder>();
    std::vector<float> sampled;

    std::shared_ptr<AnimationClip> AddClip(const std::string& name, float length, WrapMode mode, bool reverse = false) {
        auto clip = std::make_shared<AnimationClip>(name, length, mode);
        // Stands in for posing the object: each time the clip is applied, the time used is noted
        // in sampled.
        clip->sampler = [this](platform::GameObject*, float t) { sampled.push_back(t); };
        animator.clips.push_back({name, reverse, clip});
        return clip;
    }
};

using ContentAnimatorTest = Fixture;

// The step goes from 0.9 to 1.2, which wraps to 0.2, so the stretch travelled is (0.9, 1] together
// with [0, 0.2]. Leaving out the start and taking in the end keeps an event on a frame boundary
// from firing in two steps running.
TEST_F(ContentAnimatorTest, LoopWrapsPastItsEndAndFiresTheEventsOnBothSidesOfTheSeam) {
    auto clip = AddClip("Idle", 1.0f, WrapMode::Loop);
    clip->addEvent(Event(0.0f, "Hit"));   // in [0, 0.2]
    clip->addEvent(Event(0.5f, "Miss"));  // not travelled
    clip->addEvent(Event(0.9f, "Edge"));  // the start of the stretch is excluded
    clip->addEvent(Event(0.95f, "Hit"));  // in (0.9, 1]
    clip->addEvent(Event(0.2f, "Hit"));   // the end of the stretch is included
    // Registered so that a wrongly fired Edge would appear in calls, where the exact comparison
    // below would catch it.
    recorder.methods.Add("Edge", std::function<void()>([this] { recorder.calls.push_back("Edge"); }));
    AnimationEvent shake = Event(0.1f, "Shake");
    shake.floatParameter = 2.0f;
    clip->addEvent(shake);

    animator.Play("Idle");
    // Play creates the state, so the playhead can be moved only after it.
    animator.state->time = 0.9f;
    animator.Step(0.3f);
    ASSERT_TRUE(animator.IsPlaying("Idle"));
    EXPECT_NEAR(animator.state->time, 0.2f, 1e-5f);
    // Events fire by their time in the clip and not in the order passed: those at 0, 0.1 and 0.2
    // come before the one at 0.95, though the step crosses 0.95 first. The order they were added
    // in does not matter either.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Hit", "Shake 2.000000", "Hit", "Hit"}));
    EXPECT_EQ(recorder.animated, 1);
}

// Going back 0.3 from 0.1 would give -0.2. The playhead is held at 0 and does not wrap round to
// 0.8, yet the clip still counts as playing.
TEST_F(ContentAnimatorTest, ReversedLoopStopsAtZero) {
    AddClip("Spin", 1.0f, WrapMode::Loop, true);
    animator.Play("Spin");
    animator.state->time = 0.1f;
    animator.Step(0.3f);
    EXPECT_EQ(animator.state->time, 0.0f);
    animator.Step(0.3f);
    EXPECT_EQ(animator.state->time, 0.0f);
    EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(ContentAnimatorTest, OnceEndsAtTheClipEndAndUnknownModesNeverAdvance) {
    AddClip("Hide", 1.0f, WrapMode::Once);
    animator.Play("Hide");
    animator.Step(0.6f);
    animator.Step(0.6f);
    EXPECT_FALSE(animator.IsPlaying());
    // Two steps of 0.6 reach 1.2, but the last pose is taken at exactly 1.0, so the object rests
    // on the clip's final frame.
    EXPECT_EQ(sampled.back(), 1.0f);

    sampled.clear();
    // The mode passed to Play overrides the clip's own. In this mode the state stays in place at
    // time 0 and the clip is never applied, so it goes on playing without an end.
    animator.Play("Hide", WrapMode::ClampForever);
    animator.Step(0.5f);
    animator.Step(0.5f);
    ASSERT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.state->time, 0.0f);
    EXPECT_TRUE(sampled.empty());
}

TEST_F(ContentAnimatorTest, PingPongTimeScaleOffsetAndMissingClips) {
    AddClip("Pulse", 2.0f, WrapMode::PingPong);
    // The arguments after the mode are the time scale and a start offset given as a share of the
    // clip: 0.25 of 2 seconds starts it at 0.5 s.
    animator.Play("Pulse", WrapMode::PingPong, 2.0f, 1.25f);  // offset wraps to 0.25 of the clip
    EXPECT_FLOAT_EQ(animator.state->time, 0.5f);
    animator.Step(1.0f);  // 0.5 + 2 = 2.5 bounces back to 1.5
    EXPECT_FLOAT_EQ(animator.state->time, 1.5f);
    animator.TimeScale = -1.0f;  // counts as 0: the clip holds
    animator.Step(1.0f);
    EXPECT_FLOAT_EQ(animator.state->time, 1.5f);

    animator.Play("Nothing");
    EXPECT_TRUE(animator.IsPlaying("Pulse")) << "an unknown name leaves the playing clip alone";
    // An entry with a name but no clip counts as absent.
    animator.clips.push_back({"Empty", false, nullptr});
    EXPECT_FALSE(animator.HasClip("Empty"));
    animator.Stop("Other");
    EXPECT_TRUE(animator.IsPlaying());
    // Complete does not stop the clip; it switches the running state to Once, so the clip plays on
    // to its end and finishes there.
    animator.Complete("Pulse");
    EXPECT_EQ(animator.state->mode, WrapMode::Once);
    animator.Stop();
    EXPECT_FALSE(animator.IsPlaying());
}

// Rewind applies time 0 at once, before any step, and the next step ends the state although the
// clip loops. RewindEnd does the same kind of thing for the last frame, at the full length of 1.0.
TEST_F(ContentAnimatorTest, RewindShowsTheFirstFrameThenGoesIdle) {
    AddClip("Awake", 1.0f, WrapMode::Loop);
    animator.Rewind("Awake");
    EXPECT_EQ(sampled, (std::vector<float>{0.0f}));
    animator.Step(0.1f);
    EXPECT_FALSE(animator.IsPlaying());
    animator.RewindEnd("Awake");
    EXPECT_EQ(sampled.back(), 1.0f);
}

TEST(ContentAnimatorState, NormalisedTimeCountsFromTheEndForReversedClips) {
    auto clip = std::make_shared<AnimationClip>("Fly", 4.0f);
    ContentAnimator::State forward({"Fly", false, clip}, WrapMode::Once);
    ContentAnimator::State reversed({"Fly", true, clip}, WrapMode::Once);
    forward.SetTime(0.25f);
    reversed.SetTime(0.25f);
    EXPECT_FLOAT_EQ(forward.time, 1.0f);
    // A quarter of the way through a reversed clip of 4 s is 4 - 1 = 3 s on the clip, and Time
    // turns that back into 0.25.
    EXPECT_FLOAT_EQ(reversed.time, 3.0f);
    EXPECT_FLOAT_EQ(reversed.Time(), 0.25f);
    // Progress is clamped to 1 and not wrapped, which for a reversed clip means time 0.
    reversed.SetTime(2.0f);
    EXPECT_FLOAT_EQ(reversed.time, 0.0f);
}

TEST(AnimationEventWindow, ReversedClipsTakeTheirStartAndExcludeTheirEnd) {
    // The arguments are the old time, the new time, the event's time and whether the clip is
    // reversed. Moving down from 0.5 to 0.2 takes the event at 0.2 and leaves the one at 0.5: the
    // edge arrived at counts, the edge left does not.
    EXPECT_TRUE(AnimationEventUtilities::IsTimeForEvent(0.5f, 0.2f, 0.2f, true));
    EXPECT_FALSE(AnimationEventUtilities::IsTimeForEvent(0.5f, 0.2f, 0.5f, true));
    // A reversed clip whose new time is above its old one has passed zero. The stretch runs from
    // 0.1 down to 0 and then from the end down to 0.8, so both 0.05 and 0.9 lie in it.
    EXPECT_TRUE(AnimationEventUtilities::IsTimeForEvent(0.1f, 0.8f, 0.05f, true));
    EXPECT_TRUE(AnimationEventUtilities::IsTimeForEvent(0.1f, 0.8f, 0.9f, true));
    // Without movement the stretch is empty, so a held clip does not fire the event it rests on
    // again.
    EXPECT_FALSE(AnimationEventUtilities::IsTimeForEvent(0.3f, 0.3f, 0.3f, false));
}

TEST(ContentSound, SecondSoundWithinTheLimiterDelayIsDropped) {
    auto object = platform::GameObject::createDetached("Chip");
    auto& sound = object->addComponent<ContentSound>();
    sound.clips = {{"Pop", "event:/board/pop"}, {"Silent", ""}};
    EXPECT_TRUE(ContentSound::Limit("event:/test/limiter", 1.0));
    EXPECT_FALSE(ContentSound::Limit("event:/test/limiter", 1.02));
    // The delay counts from the last accepted sound and not from the refused one: 1.031 is 0.031
    // after 1.0 but only 0.011 after the refusal at 1.02.
    EXPECT_TRUE(ContentSound::Limit("event:/test/limiter", 1.031));
    EXPECT_TRUE(ContentSound::Limit("event:/test/other", 1.031)) << "each path has its own limit";

    sound.Play("Silent");
    EXPECT_EQ(sound.lastPlayed(), "");
    sound.Play("Unknown");
    EXPECT_EQ(sound.lastPlayed(), "");
}

// A main loop driving a scene and the global scheduler, for the animator's own frames and
// routines.
struct PlayingFixture : velmora_test::LoopScene {
    PlayingFixture() { GlobalCoroutine::Instance(); }
    // The scheduler is global, so routines left over from one test would run on into the next. A
    // derived destructor runs before its base's, so they are cleared while the loop and scene of
    // LoopScene still exist.
    ~PlayingFixture() override { GlobalCoroutine::GetCore().Clear(); }

    ContentAnimator& Animator(platform::GameObject& object, const std::string& clip, float length, WrapMode mode) {
        auto& animator = object.addComponent<ContentAnimator>();
        animator.clips.push_back({clip, false, std::make_shared<AnimationClip>(clip, length, mode)});
        return animator;
    }
};

TEST_F(PlayingFixture, ASpaceTimeReplacesTheFrameDelta) {
    auto& chip = scene.createGameObject("Chip");
    auto& animator = Animator(chip, "Idle", 10.0f, WrapMode::Once);
    auto time = std::make_shared<SpaceTime>();
    time->Delta = 0.01f;
    animator.OnChangeTime(time);
    animator.Play("Idle");
    loop.step(0.5f);
    ASSERT_TRUE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(animator.state->time, 0.01f) << "the frame's 0.5 s is not the space's time";
}

// The clip lasts 0.1 s: after 0.05 it is still running and after 0.11 it is over. The further
// short step gives the waiting routine a turn in which to notice.
TEST_F(PlayingFixture, PlayAndWaitEndsWithTheClipOrWhenTheObjectGoesInactive) {
    auto& chip = scene.createGameObject("Chip");
    auto& animator = Animator(chip, "Pop", 0.1f, WrapMode::Once);
    EXPECT_FALSE(animator.PlayAndWait("Missing")) << "no routine for a missing clip";

    auto finished = GlobalCoroutine::Run(animator.PlayAndWait("Pop"));
    loop.step(0.05f);
    EXPECT_FALSE(finished->IsComplete());
    loop.step(0.06f);
    loop.step(0.01f);
    EXPECT_TRUE(finished->IsComplete());

    // A loop has no end of its own, so only the object going inactive can finish this wait.
    animator.Play("Pop", WrapMode::Loop);
    auto hidden = GlobalCoroutine::Run(animator.WaitPlaying());
    chip.setActive(false);
    loop.step(0.01f);
    EXPECT_TRUE(hidden->IsComplete()) << "a looping clip on an inactive object is not waited for";
}

TEST_F(PlayingFixture, CompleteAndPlayLetsTheLoopEndThenStartsItAgain) {
    auto& chip = scene.createGameObject("Chip");
    auto& animator = Animator(chip, "Wobble", 1.0f, WrapMode::Loop);
    animator.CompleteAndPlay("Wobble");
    ASSERT_TRUE(animator.IsPlaying("Wobble")) << "not playing: played at once";
    EXPECT_EQ(animator.state->mode, WrapMode::Loop);

    loop.step(0.5f);
    animator.CompleteAndPlay("Wobble");
    EXPECT_EQ(animator.state->mode, WrapMode::Once);
    loop.step(0.6f);  // past the end: the state ends, the waiting routine plays it again
    loop.step(0.01f);
    ASSERT_TRUE(animator.IsPlaying("Wobble"));
    // The restart uses the clip's own mode again; the Once that let the old run finish belonged to
    // the old state only.
    EXPECT_EQ(animator.state->mode, WrapMode::Loop);
    EXPECT_LT(animator.state->time, 0.1f);
}

TEST_F(PlayingFixture, AutoplayAndClipComponentReachTheObjectsOwnComponentsOnly) {
    auto& prefab = scene.createGameObject("Prefab");
    // The clip name, event and offset have to be set before the object becomes active, because the
    // Enable event that reads them comes with setActive(true).
    prefab.setActive(false);
    auto& animator = Animator(prefab, "Appear", 1.0f, WrapMode::Once);
    auto& autoplay = prefab.addComponent<ContentAnimatorAutoplay>();
    autoplay.clipName = "Appear";
    autoplay.eventType = ContentAnimatorAutoplay::Event::Enable;
    autoplay.timeOffset = 0.5f;
    prefab.setActive(true);
    ASSERT_TRUE(animator.IsPlaying("Appear"));
    EXPECT_FLOAT_EQ(animator.state->time, 0.5f);

    // Stopped first, so that playing again below can only be the work of PlayClip.
    animator.Stop();
    auto& child = prefab.createChild("Child");
    auto& childAnimator = Animator(child, "Appear", 1.0f, WrapMode::Once);
    // Any component can name the target: the animator is looked up on that component's own object,
    // and the child's animator stays idle although it has a clip of the same name.
    ClipComponent::PlayClip(&autoplay, "Appear");
    EXPECT_TRUE(animator.IsPlaying("Appear"));
    EXPECT_FALSE(childAnimator.IsPlaying());
}

TEST_F(PlayingFixture, TweenRunsFromTheFarEndOfAFreshRangeAndStopsAtTheTarget) {
    // The tweens hold this vector by reference, so it is declared before them and outlives them.
    std::vector<float> values;
    Tween tween([&](float v) { values.push_back(v); }, 2.0f);
    // -1 lies outside the range from 0 to 1 and marks a tween that has no position yet; Break
    // returns it to that state.
    EXPECT_EQ(tween.GetTime(), -1.0f);
    tween.GoTo(0.25f);
    for (int i = 0; i < 10; ++i) loop.step(0.1f);
    ASSERT_FALSE(values.empty());
    // For a target of 0.25 the start is 1 - 0.25 = 0.75. The tolerance leaves room for a first
    // reported value that has already moved.
    EXPECT_NEAR(values.front(), 0.75f, 0.2f + 1e-5f) << "starts from 1 - t";
    EXPECT_GT(values.front(), 0.25f);
    EXPECT_FLOAT_EQ(values.back(), 0.25f);
    EXPECT_FALSE(tween.IsMoving());
    // Sorted when read backwards means that the values never rise on the way down from 0.75.
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));

    values.clear();
    tween.GoToEnd();
    loop.step(0.1f);
    tween.Break();
    const size_t seen = values.size();
    loop.step(0.1f);
    EXPECT_EQ(values.size(), seen) << "a broken tween reports nothing more";
    EXPECT_EQ(tween.GetTime(), -1.0f);

    Tween fresh([&](float v) { values.push_back(v); }, 1.0f);
    fresh.GoToEnd();  // its first move is taken at once, by the last frame's 0.1 s
    EXPECT_NEAR(fresh.GetTime(), 0.1f, 1e-5f) << "GoToEnd on a fresh tween runs up from 0";
    // A position past the end is clamped, and the callback hears 1 and not 2.
    fresh.SetTime(2.0f);
    EXPECT_EQ(values.back(), 1.0f);
}

// A tree found without handlers is not searched again until it changes: a handler that comes
// with a child made while the clip plays still hears every frame after it came.
TEST_F(PlayingFixture, AHandlerAddedWhileAClipPlaysOnATreeWithoutOneIsToldOfTheFrames) {
    auto& chip = scene.createGameObject("Chip");
    auto& animator = Animator(chip, "Wobble", 1.0f, WrapMode::Loop);
    animator.Play("Wobble");
    // Two frames pass before the handler exists, so the animator has already searched the tree and
    // found nobody to tell.
    loop.step(0.02f);
    loop.step(0.02f);
    auto& recorder = chip.createChild("Glow").addComponent<Recorder>();
    loop.step(0.02f);
    const int told = recorder.animated;
    EXPECT_GT(told, 0);
    // One more frame shows that the handler keeps being told and was not served just once.
    loop.step(0.02f);
    EXPECT_GT(recorder.animated, told);
}

// However a handler comes into a tree that was searched and held none, deep below the body or
// with a whole object brought in, on an object that takes no part or in a template outside any
// scene, the animator finds it at the next frame.
TEST_F(PlayingFixture, AHandlerThatComesIntoATreeFoundWithoutOneIsToldOfTheNextFrame) {
    struct Way {
        const char* what;
        // Puts a handler somewhere in the body's tree and returns the very one that should be
        // told. The second object lies outside that tree and serves as a source.
        std::function<Recorder&(platform::GameObject& body, platform::GameObject& elsewhere)> bring;
    };
    const Way ways[] = {
        {"on an object made below a child",
         [](platform::GameObject& body, platform::GameObject&) -> Recorder& {
             return body.child(0).createChild("Spark").addComponent<Recorder>();
         }},
        {"with an object moved under a child",
         [](platform::GameObject& body, platform::GameObject& elsewhere) -> Recorder& {
             auto& recorder = elsewhere.createChild("Glow").addComponent<Recorder>();
             // The recorder is complete before the move, so the only change the body's tree sees
             // is the new parent, not an added component.
             recorder.gameObject().setParent(&body.child(0));
             return recorder;
         }},
        {"with a copy made under the body",
         [this](platform::GameObject& body, platform::GameObject& elsewhere) -> Recorder& {
             elsewhere.addComponent<Recorder>();
             // Returns the recorder on the copy. The one on the source object stays outside the
             // animator's tree and is never the one checked.
             return *scene.instantiate(elsewhere, &body).getComponent<Recorder>();
         }},
        {"disabled, on an inactive child",
         [](platform::GameObject& body, platform::GameObject&) -> Recorder& {
             body.child(0).setActive(false);
             auto& recorder = body.child(0).addComponent<Recorder>();
             // Being disabled on an inactive object does not keep a handler from being told; the
             // animator looks at the whole tree, whatever its active state.
             recorder.setEnabled(false);
             return recorder;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        auto& body = scene.createGameObject("Chip");
        body.createChild("Icon");
        auto& elsewhere = scene.createGameObject("Elsewhere");
        auto& animator = Animator(body, "Wobble", 1.0f, WrapMode::Loop);
        animator.Play("Wobble");
        loop.step(0.02f);
        loop.step(0.02f);
        Recorder& recorder = way.bring(body, elsewhere);
        loop.step(0.02f);
        EXPECT_GT(recorder.animated, 0);
        body.destroy();
        elsewhere.destroy();
        // Lets the destroyed objects go before the next round builds its own.
        loop.step(0.02f);
    }

    // Outside any scene the animator is stepped by hand.
    auto body = platform::GameObject::createDetached("Template");
    auto& animator = Animator(*body, "Wobble", 1.0f, WrapMode::Loop);
    animator.Play("Wobble");
    animator.Step(0.02f);
    animator.Step(0.02f);
    auto& recorder = body->createChild("Glow").addComponent<Recorder>();
    animator.Step(0.02f);
    // Exactly one call, because one step was made after the handler came and no loop drives a
    // detached object.
    EXPECT_EQ(recorder.animated, 1) << "a template's tree is searched again after it changed";
}

}  // namespace
}  // namespace velmora_test
