// The one-day tournament's progress bar: it opens as the player last saw it and fills to the
// points won since, one fill-and-empty cycle per completed step, and the model's copies of what
// the bar shows catch up even when the screen closes in the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DProgressBar.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "tests/support/Inventory.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

namespace oneday = ombrix::features::tournaments::endless1d;

// Steps of 10, 20 and 30 points; the bar last showed 4 points of the first.
struct BarRig {
    // The members below are already built when this body runs, so it only fills the model and
    // wires the bar's fields to new scene objects.
    BarRig() {
        // Points won and points last shown start equal, which means there is nothing to animate
        // until Reach raises the first of them.
        model->SetCurrentCollectableCountUI(4);
        model->SetCurrentCollectableCount(4);
        model->SetProgressBarCurrentValue(4);

        auto& fill = ui.Rect("Fill", &object);
        slider = &object.addComponent<platform::Slider>();
        slider->fillRect = fill.getComponent<platform::RectTransform>();
        bar._progressSlider = slider;
        bar._progressText = &ui.Rect("Text", &object).addComponent<platform::UIText>();
        auto& group = ui.Rect("Reward", &object);
        bar._rewardGroup = group.getComponent<platform::RectTransform>();
        bar._chestImage = &ui.Rect("Chest", &group).addComponent<platform::Image>();
        bar._rewardImage = &ui.Rect("Item", &group).addComponent<platform::Image>();
        bar._rewardCountText = &ui.Rect("Amount", &group).addComponent<platform::UIText>();
    }
    // Construct draws the bar from the model's copies, so a test that wants another step, value or
    // slider range sets it before calling this.
    void Open() { bar.Construct(steps, model, nullptr); }
    // Wins points up to `total` and recounts the steps reached.
    void Reach(int total) {
        // The total goes in first because the recount works from it. For 37 points, steps of 10
        // and 20 are complete, which gives index 2 with 7 points left over.
        model->SetCurrentCollectableCount(total);
        steps->SetCurrentProgressBarIndex();
    }
    std::string Text() const { return bar._progressText->text; }

    // The order of these members matters, since an initializer may use only those above it: the
    // steps controller takes record and model, object comes from ui, and bar is a component of
    // object.
    UiScene ui;
    std::shared_ptr<oneday::TE1DDataModel> model = std::make_shared<oneday::TE1DDataModel>();
    std::shared_ptr<oneday::TE1DData> record = [] {
        auto made = std::make_shared<oneday::TE1DData>();
        made->Multipliers = {1, 2, 3, 4, 5};
        made->ProgressBarRewards.resize(3);
        // Each target is the size of its own step and not a running total: the third step begins
        // at 10 + 20 = 30 points and ends at 60.
        const int targets[] = {10, 20, 30};
        for (size_t i = 0; i < 3; ++i) made->ProgressBarRewards[i].Target = targets[i];
        AddItems(made->ProgressBarRewards[0].ConsumableData, {{"VirtualCurrency", 50}});
        // The only step with two different items, and so the only one whose reward appears as a
        // chest.
        AddItems(made->ProgressBarRewards[1].ConsumableData, {{"VirtualCurrency", 100}, {"GPBooster1", 1}});
        AddItems(made->ProgressBarRewards[2].ConsumableData, {{"GPBooster2", 2}});
        return made;
    }();
    std::shared_ptr<oneday::TE1DDataController> steps = std::make_shared<oneday::TE1DDataController>(record, model);
    platform::GameObject& object = ui.Rect("Bar");
    oneday::TE1DProgressBarAnimation& bar = object.addComponent<oneday::TE1DProgressBarAnimation>();
    platform::Slider* slider = nullptr;
};

TEST(OneDayProgressBarTest, FillsOnceForEachCompletedStepThenSettlesInTheStepReached) {
    BarRig rig;
    rig.Open();
    EXPECT_EQ(rig.Text(), "4/10") << "the opening text has no spaces";
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.4f);
    EXPECT_TRUE(rig.bar._rewardImage->gameObject().activeSelf()) << "one item shows its picture";
    rig.Reach(37);
    ASSERT_EQ(rig.model->CurrentProgressIndex(), 2);
    // One for each completed step, the 10 and the 20.
    ASSERT_EQ(rig.model->ClaimableRewardAmount(), 2);

    rig.bar.RewardSequence();
    std::vector<std::string> texts;
    bool chestShown = false;
    // One frame's wait, two cycles of 1.4 s and the last move of 1 s fit in five seconds.
    for (int frame = 0; frame < 300; ++frame) {
        rig.ui.Step(1);
        // Looks at each frame but stores a text only when it differs from the last, so short-lived
        // values such as a full bar are kept without hundreds of repeats.
        if (texts.empty() || texts.back() != rig.Text()) texts.push_back(rig.Text());
        chestShown = chestShown || rig.bar._chestImage->gameObject().activeSelf();
    }
    const auto saw = [&texts](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    // Texts written during the movement have spaces around the slash, which tells them from the
    // opening text.
    EXPECT_TRUE(saw("10 / 10"));
    EXPECT_TRUE(saw("0 / 20")) << "the next step starts empty";
    EXPECT_TRUE(saw("20 / 20"));
    EXPECT_TRUE(saw("0 / 30"));
    EXPECT_FALSE(saw("30 / 30")) << "the step reached does not fill";
    EXPECT_EQ(texts.back(), "7 / 30");
    EXPECT_TRUE(chestShown) << "the two-item step shows the chest on its way";
    // 37 - 10 - 20 leaves 7 of the third step's 30, about 0.233 of the slider.
    EXPECT_NEAR(rig.slider->value(), 7.0f / 30.0f, 1e-4);
    EXPECT_NEAR(rig.bar._rewardGroup->transform().localScale().x, 1.0, 1e-4);
    EXPECT_EQ(rig.model->ProgressBarCurrentValue(), 7);
    EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 37);
    EXPECT_EQ(rig.model->CurrentProgressIndexUI(), 2);
    // The count is used up by the cycles, while RewardIndex, which follows the claims, has not
    // moved.
    EXPECT_EQ(rig.model->ClaimableRewardAmount(), 0);
    EXPECT_EQ(rig.model->RewardIndex(), 0) << "the rewards still wait for their claim";
}

TEST(OneDayProgressBarTest, ClosedDuringACycleTheNextOpeningShowsTheFinalState) {
    BarRig rig;
    rig.Open();
    rig.Reach(37);
    rig.bar.RewardSequence();
    // Well inside the first cycle of 1.4 s, so neither completed step has finished its show.
    rig.ui.Seconds(0.3f);
    ASSERT_TRUE(rig.bar.isAnimating());
    rig.object.setActive(false);
    // Once the object is inactive the copies must hold the end state, since the next opening is
    // drawn from them.
    EXPECT_EQ(rig.model->ProgressBarCurrentValue(), 7);
    EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 37);
    EXPECT_EQ(rig.model->CurrentProgressIndexUI(), 2);
    rig.object.setActive(true);
    // The form without spaces shows that the bar was drawn afresh and did not carry on with the
    // movement.
    EXPECT_EQ(rig.Text(), "7/30");
    EXPECT_NEAR(rig.slider->value(), 7.0f / 30.0f, 1e-4);
    EXPECT_FALSE(rig.bar.isAnimating());
    rig.ui.Seconds(3.0f);
    EXPECT_EQ(rig.Text(), "7/30") << "the cycles are not replayed";
}

TEST(OneDayProgressBarTest, MovesOnceWithinAStepAndNotAtAllWithoutNewPointsOrAtTheLastStep) {
    {
        SCOPED_TRACE("no new points");
        BarRig rig;
        rig.Open();
        // Shown and won points are both 4, so the call has no distance to cover.
        rig.bar.RewardSequence();
        rig.ui.Seconds(2.0f);
        EXPECT_EQ(rig.Text(), "4/10");
        EXPECT_FALSE(rig.bar.isAnimating());
    }
    {
        SCOPED_TRACE("points within the step, on a slider of its own range");
        BarRig rig;
        // Set before Open, which already places the slider. With a minimum of 0.2 the fill uses
        // the remaining 0.8, so 4 of 10 points stand at 0.2 + 0.8 * 0.4 = 0.52.
        rig.bar._sliderMin = 0.2f;
        rig.Open();
        EXPECT_NEAR(rig.slider->value(), 0.2f + 0.8f * 0.4f, 1e-5);
        rig.Reach(8);
        rig.bar.RewardSequence();
        EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 4) << "read one frame later";
        rig.ui.Step(1);
        EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 8) << "the copies catch up as the move starts";
        EXPECT_EQ(rig.model->ProgressBarCurrentValue(), 8);
        // Half of the one-second move: the slider must still be short of 0.84, its place for 8 of
        // 10 points.
        rig.ui.Seconds(0.5f);
        EXPECT_LT(rig.slider->value(), 0.2f + 0.8f * 0.8f);
        // Brings the time to about 1.1 s, just past the end of the move.
        rig.ui.Seconds(0.6f);
        EXPECT_NEAR(rig.slider->value(), 0.2f + 0.8f * 0.8f, 1e-5);
        EXPECT_EQ(rig.Text(), "8 / 10");
    }
    {
        SCOPED_TRACE("the last step");
        BarRig rig;
        // Puts the bar on the third and last step with 5 points shown, and has to precede Open to
        // appear as 5/30.
        rig.model->SetCurrentProgressIndexUI(2);
        rig.model->SetProgressBarCurrentValue(5);
        rig.Open();
        rig.Reach(200);
        rig.bar.RewardSequence();
        EXPECT_FALSE(rig.bar.isAnimating());
        rig.ui.Seconds(2.0f);
        EXPECT_EQ(rig.Text(), "5/30");
        // The 200 points lie far beyond the 60 of the three steps. As no move starts, the copy of
        // the total keeps its old value too.
        EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 4);
    }
}

}  // namespace
}  // namespace velmora_test
