// Designer-described animations: how entries are laid out on one time line (append, join,
// insert), how a component's built sequences restart and report their durations, and how one
// popup animation serves two popups at once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/Graphic.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/Popup.h"
#include "ui/tweens/TweenSequence.h"
#include "ui/tweens/UiTween.h"

namespace velmora_test {
namespace {

using namespace ombrix::ui::tweens;
using ombrix::ui::popups::Popup;
using ombrix::ui::popups::PopupAnimation;
using platform::Vector3;

// An entry that scales its object to `to` over `seconds`, placed as asked.
TweenData ScaleEntry(platform::Transform& target, float to, float seconds) {
    // Neither join nor insert is set, so an entry made here is appended unless the caller changes
    // it.
    TweenData entry;
    entry.objectToTween = target;
    entry.tweenType = TweenType::Scale;
    entry.targetVector = Vector3::one() * to;
    // With linear easing the scale is proportional to the elapsed time, which lets the tests work
    // out the expected value at any moment.
    entry.ease = platform::Ease::Linear;
    entry.duration = seconds;
    return entry;
}

class TweenDataTest : public ::testing::Test {
protected:
    platform::GameObject& Object(const std::string& name) {
        platform::GameObject& object = ui.Rect(name, nullptr, {100, 100}, false);
        // Starting from scale zero makes an entry's progress readable straight from the scale:
        // 0.25 means a quarter of the way to 1.
        object.transform().setLocalScale({});
        return object;
    }
    static float ScaleOf(const platform::GameObject& object) { return object.transform().localScale().x; }

    UiScene ui;
};

// The entries land at A 0 to 1 s, B 0 to 0.5 s, C 0.5 to 2 s and D 2 to 3 s. D follows C, the one
// that ends last, and not simply the end of the first appended entry.
TEST_F(TweenDataTest, JoinStartsWithThePreviousInsertAtItsPointAndAppendAfterTheLongest) {
    platform::GameObject& a = Object("A");
    platform::GameObject& b = Object("B");
    platform::GameObject& c = Object("C");
    platform::GameObject& d = Object("D");
    TweenDataList list;
    list.TweenDatas.push_back(ScaleEntry(a.transform(), 1.0f, 1.0f));
    TweenData joined = ScaleEntry(b.transform(), 1.0f, 0.5f);
    joined.join = true;
    list.TweenDatas.push_back(joined);
    TweenData inserted = ScaleEntry(c.transform(), 1.0f, 1.5f);  // ends at 2 s, the longest
    inserted.insert = true;
    inserted.insertPoint = 0.5f;
    list.TweenDatas.push_back(inserted);
    list.TweenDatas.push_back(ScaleEntry(d.transform(), 1.0f, 1.0f));

    auto sequence = list.BuildSequence();
    EXPECT_FALSE(sequence->isPlaying());  // built paused
    // D's start at 2 s plus its own second. Adding up all four durations would give 4 s instead.
    EXPECT_FLOAT_EQ(sequence->fullDuration(), 3.0f);
    sequence->restart();
    ui.Seconds(0.25f);
    EXPECT_NEAR(ScaleOf(a), 0.25f, 0.02f);
    EXPECT_NEAR(ScaleOf(b), 0.5f, 0.04f);  // together with A
    EXPECT_FLOAT_EQ(ScaleOf(c), 0.0f);     // not before 0.5 s
    ui.Seconds(0.75f);                     // 1 s
    // C has run for 0.5 s of its 1.5 s.
    EXPECT_NEAR(ScaleOf(c), 1.0f / 3.0f, 0.02f);
    ui.Seconds(0.9f);  // 1.9 s: C still running, so D has not begun
    EXPECT_FLOAT_EQ(ScaleOf(d), 0.0f);
    ui.Seconds(0.6f);  // 2.5 s
    EXPECT_NEAR(ScaleOf(d), 0.5f, 0.03f);
    // This goes to 3.5 s, past the end, so the final scale is exact and needs no tolerance.
    ui.Seconds(1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(d), 1.0f);
    EXPECT_TRUE(sequence->isComplete());
    EXPECT_FALSE(sequence->isKilled());  // kept for a later restart
}

TEST_F(TweenDataTest, MovesTakeTheirEndsWhenBuiltAndColourEntriesPickTheirGraphic) {
    platform::GameObject& panel = Object("Panel");
    auto& image = panel.addComponent<platform::Image>();
    panel.getComponent<platform::RectTransform>()->anchoredPosition = {10, 20};
    // The tween type is left at its default, which moves the object; the offset is added to the
    // panel's position at build time, {10, 20} + {5, -5} = {15, 15}.
    TweenData offset;
    offset.objectToTween = panel.transform();
    offset.moveType = MoveType::Offset;
    offset.targetVector = {5, -5, 0};
    offset.duration = 0.5f;
    TweenData fade;
    fade.objectToTween = panel.transform();
    fade.tweenType = TweenType::Fade;
    fade.targetVisual = VisualType::Image;
    fade.alpha = 0.25f;
    fade.duration = 0.5f;
    // Joined to the move, so both run in the same half second and the 0.6 s below covers them.
    fade.join = true;
    TweenDataList list{"slide", {offset, fade}};
    auto sequence = list.BuildSequence();
    // Moving the panel after the build does not change where the sequence takes it.
    panel.getComponent<platform::RectTransform>()->anchoredPosition = {100, 100};
    sequence->restart();
    ui.Seconds(0.6f);
    // Had the end been worked out at the restart, from the later position {100, 100}, x would come
    // to 105.
    EXPECT_FLOAT_EQ(panel.getComponent<platform::RectTransform>()->anchoredPosition.x, 15.0f);
    EXPECT_FLOAT_EQ(panel.getComponent<platform::RectTransform>()->anchoredPosition.y, 15.0f);
    EXPECT_FLOAT_EQ(image.color().a, 0.25f);

    // A colour entry on an object without the chosen graphic is left out, with a log line.
    platform::LogCapture log;
    // The panel carries an Image but no sprite graphic, so this copy of the fade has nothing to
    // colour. The result is null, not an exception, and a caller has to allow for that.
    TweenData sprite = fade;
    sprite.targetVisual = VisualType::Sprite;
    EXPECT_EQ(sprite.GetTween(), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "TweenData | "), 1u);
}

TEST_F(TweenDataTest, ARotationBeyondAFullTurnIsTakenLiterally) {
    platform::GameObject& wheel = Object("Wheel");
    TweenData spin;
    spin.objectToTween = wheel.transform();
    spin.tweenType = TweenType::Rotate;
    spin.targetVector = {0, 0, 720};
    spin.ease = platform::Ease::Linear;
    spin.duration = 1.0f;
    auto tween = spin.GetTween();
    // GetTween only makes the tween. No sequence carries this one, so it is given to the manager
    // by hand to be advanced with the scene.
    platform::TweenManager::main().add(tween);
    ui.Seconds(0.375f);  // 270 degrees: a target of 720 read as 0 would not have moved
    EXPECT_NEAR(EulerAngles(wheel.transform().localRotation()).z, 270.0f, 10.0f);
}

class TweenSequenceComponentTest : public TweenDataTest {
protected:
    TweenSequence& Sequences(int onEnable = -1) {
        platform::GameObject& holder = ui.scene.createGameObject("Holder");
        // Kept inactive while it is filled: the component builds its sequences and reads
        // sequenceOnEnable when the holder is activated, so both must be set before that.
        holder.setActive(false);
        auto& sequences = holder.addComponent<TweenSequence>();
        sequences.sequenceOnEnable = onEnable;
        TweenDataList twoSeconds;
        // The second entry is appended to the first on the same object, taking it from 0 to 1 and
        // then from 1 to 2. The scale therefore equals the seconds played, up to 2.
        twoSeconds.TweenDatas = {ScaleEntry(target.transform(), 1.0f, 1.0f),
                                 ScaleEntry(target.transform(), 2.0f, 1.0f)};
        sequences.sequences = {twoSeconds};
        holder.setActive(true);
        return sequences;
    }

    // Made through the base fixture's scene, which is already built when this member is
    // initialised.
    platform::GameObject& target = Object("Target");
};

TEST_F(TweenSequenceComponentTest, StartSequenceReturnsTheFullDurationAndReplaysFromTheStart) {
    TweenSequence& sequences = Sequences();
    // One list went in, so index 0 is the only valid one, and the call with index 1 at the end has
    // to throw.
    ASSERT_EQ(sequences.sequenceList.size(), 1u);  // built when created
    EXPECT_FALSE(sequences.IsSequenceActive(0));
    EXPECT_FLOAT_EQ(sequences.StartSequence(), 2.0f);
    ui.Seconds(1.5f);
    EXPECT_NEAR(ScaleOf(target), 1.5f, 0.03f);
    EXPECT_FLOAT_EQ(sequences.StartSequence(), 2.0f);  // from the start again, at once
    ui.Step();
    // One frame after the restart the scale is near zero again. A sequence that had merely gone on
    // would be above 1.5.
    EXPECT_LT(ScaleOf(target), 0.1f);
    EXPECT_FLOAT_EQ(sequences.GetSequenceDuration(), 2.0f);
    EXPECT_THROW(sequences.StartSequence(1), std::out_of_range);
}

TEST_F(TweenSequenceComponentTest, StartSequenceIfInactiveLeavesAPlayingSequenceAlone) {
    TweenSequence& sequences = Sequences();
    sequences.StartSequence();
    ui.Seconds(1.0f);
    // About 1.0 after one second. The next frame must go beyond it, which tells a sequence left
    // alone from one that was restarted.
    const float reached = ScaleOf(target);
    sequences.StartSequenceIfInactive();
    EXPECT_TRUE(sequences.IsSequenceActive(0));
    ui.Step();
    EXPECT_GT(ScaleOf(target), reached);  // not sent back to the start
    // Together with the second already played this passes the 2 s length, so the sequence ends and
    // the same call now starts it again.
    ui.Seconds(1.5f);
    EXPECT_FALSE(sequences.IsSequenceActive(0));
    sequences.StartSequenceIfInactive();
    EXPECT_TRUE(sequences.IsSequenceActive(0));
    // A paused sequence counts as inactive, just like one that has finished.
    sequences.PauseAllSequences();
    EXPECT_FALSE(sequences.IsSequenceActive(0));
}

TEST_F(TweenSequenceComponentTest, EnablingStartsTheChosenSequenceAndMinusOneStartsNothing) {
    TweenSequence& idle = Sequences(-1);
    EXPECT_FALSE(idle.IsSequenceActive(0));
    TweenSequence& autoStart = Sequences(0);
    EXPECT_TRUE(autoStart.IsSequenceActive(0));
    autoStart.gameObject().setActive(false);
    // Paused by hand so that activity seen after the next enabling can only come from that
    // enabling, and not from the earlier run.
    autoStart.PauseAllSequences();
    autoStart.gameObject().setActive(true);
    EXPECT_TRUE(autoStart.IsSequenceActive(0));
}

// A popup's content is a copy of its template: the copy's animations move the copy's parts and
// leave the template as it was.
TEST_F(TweenSequenceComponentTest, ACopiedHolderAnimatesItsOwnParts) {
    platform::GameObject& original = ui.scene.createGameObject("Template");
    // An inactive template does not start its own sequence, although index 0 is chosen for
    // enabling. The part would otherwise be scaled by the template itself.
    original.setActive(false);
    platform::GameObject& part = ui.scene.createGameObject("Part", &original);
    part.transform().setLocalScale({});
    auto& sequences = original.addComponent<TweenSequence>();
    sequences.sequenceOnEnable = 0;
    TweenDataList grow;
    // The entry names the template's part. Copying has to redirect that reference to the matching
    // child of the copy; if it did not, the template's part would grow and the copy's would stay
    // at zero.
    grow.TweenDatas = {ScaleEntry(part.transform(), 1.0f, 1.0f)};
    sequences.sequences = {grow};
    platform::GameObject& copy = ui.scene.instantiate(original);
    copy.setActive(true);
    ui.Seconds(1.0f);
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_NEAR(ScaleOf(copy.child(0)), 1.0f, 1e-4f);
    EXPECT_EQ(ScaleOf(part), 0.0f) << "the copy animated the template";
}

using PopupAnimationTest = TweenDataTest;

TEST_F(PopupAnimationTest, OneAnimationPlaysOnTwoPopupsWithoutDisturbingTheFirst) {
    PopupAnimation grow;
    // The duration is known only once an animation has been built, and playing one is what builds
    // it.
    EXPECT_THROW(grow.GetDuration(), std::logic_error);
    // EXPECT_THROW checks the type but gives no access to the exception, so the call is repeated
    // here to compare its text.
    try {
        grow.GetDuration();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Build animation first!");
    }
    platform::GameObject& first = Object("First");
    platform::GameObject& second = Object("Second");
    // The entry names the first popup, yet the animation must act on whichever transform is passed
    // to PlayAnimation.
    grow.tweenAnimation.TweenDatas = {ScaleEntry(first.transform(), 1.0f, 1.0f)};
    EXPECT_FLOAT_EQ(grow.PlayAnimation(first.transform()), 1.0f);
    ui.Seconds(0.5f);
    // Started while the first popup is halfway. If both shared one sequence, the first would stop
    // near 0.5 or begin again; instead it reaches 1.0 just as the second gets to 0.5.
    EXPECT_FLOAT_EQ(grow.PlayAnimation(second.transform()), 1.0f);
    ui.Seconds(0.5f);
    EXPECT_NEAR(ScaleOf(first), 1.0f, 1e-4f);  // played out on its own sequence
    EXPECT_NEAR(ScaleOf(second), 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(grow.GetDuration(), 1.0f);

    // Without any animation a popup reports a duration of zero and does not throw, so it adds no
    // waiting time.
    Popup empty("Popup_Empty");
    EXPECT_FLOAT_EQ(empty.PlayPopInAnimation(first.transform()), 0.0f);
    EXPECT_FLOAT_EQ(empty.PlayPopOutAnimation(first.transform()), 0.0f);
}

}  // namespace
}  // namespace velmora_test
