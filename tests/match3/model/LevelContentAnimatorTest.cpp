/*
 * Drives the layer queue of a content's animator frame by frame and checks which clip the body
 * shows. Make puts a content with a clip player and a sound player on the board, a test then
 * queues layers, and RunUntil advances frames while logging clip changes in shown. The layer a
 * play call returns is its handle: Stop takes it, and isComplete can be asked after it has left
 * the queue. Make must come first, as clips and sounds are null until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentBoard.h"
#include "match3/model/contents/LevelContentAnimator.h"
#include "match3/runtime/anim/ContentSound.h"
#include "platform/anim/AnimationClip.h"

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using platform::WrapMode;

namespace {

// A content on the board whose body has a clip player with the clips it is given, and a log of
// the clip shown each frame.
struct AnimatorTest : ::testing::Test, ContentBoard {
    std::shared_ptr<TestContent> content = std::make_shared<TestContent>();
    ContentAnimator* clips = nullptr;
    ContentSound* sounds = nullptr;
    // Neighbouring repeats are merged, so a clip that runs twice in a row appears once. Only
    // RunUntil writes here; frames run through Frames leave no entry.
    std::vector<std::string> shown;

    void Make(const std::vector<std::pair<std::string, float>>& named) {
        SpaceObject& body = Body(*content);
        clips = &body.gameObject().addComponent<ContentAnimator>();
        sounds = &body.gameObject().addComponent<ContentSound>();
        for (const auto& [name, length] : named) {
            clips->clips.push_back(
                {name, false, std::make_shared<platform::AnimationClip>(name, length, WrapMode::Once)});
            sounds->clips.push_back({name, "event:/" + name});
        }
        animators.push_back(clips);
        field->AddContent(content);
    }
    LevelContentAnimator& animator() { return *content->lcAnimator; }

    // Frames until the condition holds (at most `limit`), logging each clip change.
    bool RunUntil(const std::function<bool()>& done, int limit = 400) {
        // The condition is tested before each frame and once more after the last: if it holds
        // already, no frame runs and nothing is logged.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
            // Without a state the name is empty and is skipped, so a pause between two runs of one
            // clip adds no second entry.
            const std::string now = clips->state ? clips->state->clip.name : "";
            if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
        }
        return done();
    }
};

const std::vector<std::pair<std::string, float>> selectionAndFlashing = {
    {"OnSelect", 0.1f}, {"Selected", 0.3f}, {"OnUnselect", 0.1f}, {"Flashing", 0.3f}};

}  // namespace

TEST_F(AnimatorTest, SelectionGoesBeforeFlashingAndFlashingStartsAgainAfterIt) {
    Make(selectionAndFlashing);
    // The last argument orders the layers, lower numbers first: the selection queued later with 1
    // goes ahead of this one with 2. The empty names leave out the opening and closing clips.
    const auto flashing = animator().PlayOpenLoopClose("", "Flashing", "", 2);
    ASSERT_TRUE(flashing);
    ASSERT_TRUE(RunUntil([&] { return clips->IsPlaying("Flashing"); }));

    const auto selection = animator().PlayOpenLoopClose("OnSelect", "Selected", "OnUnselect", 1);
    ASSERT_TRUE(selection);
    ASSERT_EQ(animator().layers.size(), 2u);
    EXPECT_EQ(animator().layers.front(), selection);
    ASSERT_TRUE(RunUntil([&] { return clips->IsPlaying("Selected"); }));
    // Interrupted, not stopped: the flashing layer waits in the queue.
    EXPECT_FALSE(flashing->isComplete());
    EXPECT_EQ(animator().layers.back(), flashing);

    Frames(30);
    EXPECT_TRUE(clips->IsPlaying("Selected"));
    // Stopping the running layer still plays its closing clip, which is why OnUnselect stands
    // between Selected and the second Flashing in the log.
    animator().Stop(selection);
    ASSERT_TRUE(RunUntil([&] { return selection->isComplete() && clips->IsPlaying("Flashing"); }));
    EXPECT_EQ(shown, (std::vector<std::string>{"Flashing", "OnSelect", "Selected", "OnUnselect", "Flashing"}));
    EXPECT_EQ(animator().currentlayer, flashing);
    EXPECT_TRUE(animator().IsPlaying());

    animator().Stop(flashing);
    EXPECT_FALSE(animator().IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return flashing->isComplete() && !clips->IsPlaying(); }));
}

TEST_F(AnimatorTest, FlashingQueuedWhileSelectedWaitsUntilTheSelectionIsStopped) {
    Make(selectionAndFlashing);
    const auto selection = animator().PlayOpenLoopClose("OnSelect", "Selected", "OnUnselect", 1);
    ASSERT_TRUE(RunUntil([&] { return clips->IsPlaying("Selected"); }));
    // The running selection has the lower number, so this layer goes behind it and is still
    // waiting 40 frames later.
    const auto flashing = animator().PlayOpenLoopClose("", "Flashing", "", 2);
    Frames(40);
    EXPECT_TRUE(clips->IsPlaying("Selected"));
    animator().Stop(selection);
    ASSERT_TRUE(RunUntil([&] { return clips->IsPlaying("Flashing"); }));
    EXPECT_EQ(shown, (std::vector<std::string>{"OnSelect", "Selected", "OnUnselect", "Flashing"}));
}

TEST_F(AnimatorTest, WithoutAnOpeningClipTheLoopStartsAtOnce) {
    Make({{"Selected", 0.3f}});
    const auto selection = animator().PlayOpenLoopClose("OnSelect", "Selected", "OnUnselect", 1);
    // No frame has run yet: with OnSelect missing from the body's clips, the call itself starts
    // the loop. The missing OnUnselect does not keep the layer from completing either.
    EXPECT_TRUE(clips->IsPlaying("Selected"));
    animator().Stop(selection);
    ASSERT_TRUE(RunUntil([&] { return selection->isComplete(); }));
    EXPECT_FALSE(animator().IsPlaying());
}

TEST_F(AnimatorTest, NoAnimationsUnderFastForwardButClipSoundsStillPlay) {
    Make(selectionAndFlashing);
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    EXPECT_EQ(animator().PlayOpenLoopClose("OnSelect", "Selected", "OnUnselect", 1), nullptr);
    EXPECT_FALSE(animator().IsPlaying());

    // Sounds are governed by their own permission.
    class SoundsOnly final : public PuzzleSimulation {
    public:
        bool AllowSounds() const override { return true; }
        bool AllowAnimations() const override { return false; }
        bool AllowEffects() const override { return false; }
        bool AllowToWait() const override { return false; }
        bool AllowBodies() const override { return false; }
    };
    field->SetSimulation(std::make_shared<SoundsOnly>());
    // A path of its own: the sound limiter is shared by the whole process.
    sounds->clips[0].clip = "event:/soundsOnly/OnSelect";
    Frames(3);
    // Null says only that there is no layer to follow; the clip's sound has been played all the
    // same.
    EXPECT_EQ(animator().PlayClip("OnSelect"), nullptr);
    EXPECT_EQ(sounds->lastPlayed(), "event:/soundsOnly/OnSelect");
    EXPECT_FALSE(clips->IsPlaying());
}

TEST_F(AnimatorTest, AOneShotClipPlaysToItsEndAndTheSameClipIsNotQueuedTwice) {
    Make(selectionAndFlashing);
    const auto once = animator().PlayClip("OnUnselect");
    ASSERT_TRUE(once);
    // Asking again while the clip is still queued hands back the existing layer, so both callers
    // wait on the same one.
    EXPECT_EQ(animator().PlayClip("OnUnselect"), once);
    ASSERT_TRUE(RunUntil([&] { return once->isComplete(); }));
    EXPECT_FALSE(animator().IsPlaying());
    EXPECT_EQ(shown, (std::vector<std::string>{"OnUnselect"}));
}

TEST_F(AnimatorTest, AClipOnABodyThatWasHiddenMidwayNoLongerHoldsTheQueue) {
    Make(selectionAndFlashing);
    const auto once = animator().PlayClip("Flashing");
    ASSERT_TRUE(once);
    Frames(2);
    ASSERT_TRUE(clips->IsPlaying("Flashing"));
    // The hidden player samples no more frames, so its clip would never reach its end.
    clips->gameObject().setActive(false);
    // With the list empty the fixture no longer advances the player, so completion cannot come
    // from the clip reaching its end.
    animators.clear();
    ASSERT_TRUE(RunUntil([&] { return once->isComplete(); }, 20));
    EXPECT_FALSE(animator().IsPlaying());
}

TEST_F(AnimatorTest, StoppingALayerThatIsNotCurrentReturnsAtOnce) {
    Make(selectionAndFlashing);
    const auto selection = animator().PlayOpenLoopClose("OnSelect", "Selected", "OnUnselect", 1);
    const auto flashing = animator().PlayOpenLoopClose("", "Flashing", "", 2);
    auto stop = animator().StopAndWait(flashing);
    // The first step already reports the end: a layer still waiting its turn is marked and leaves
    // the queue without a frame.
    EXPECT_FALSE(stop.MoveNext());
    EXPECT_EQ(animator().layers.size(), 1u);
    EXPECT_TRUE(flashing->toComplete);
    EXPECT_EQ(animator().layers.front(), selection);
}

TEST_F(AnimatorTest, StopAllImmediateEmptiesTheQueueAndHaltsTheClip) {
    Make(selectionAndFlashing);
    animator().PlayOpenLoopClose("OnSelect", "Selected", "OnUnselect", 1);
    animator().PlayOpenLoopClose("", "Flashing", "", 2);
    ASSERT_TRUE(RunUntil([&] { return clips->IsPlaying("Selected"); }));
    // Unlike Stop, this plays no closing clip and needs no frame: queue, logic and clip are gone
    // when it returns.
    animator().StopAllImmediate();
    EXPECT_FALSE(animator().IsPlaying());
    EXPECT_EQ(animator().logic, nullptr);
    EXPECT_FALSE(clips->IsPlaying("Selected"));
    // A new layer starts a new queue.
    ASSERT_TRUE(animator().PlayClip("OnSelect"));
    EXPECT_NE(animator().logic, nullptr);
}
