// The one-day tournament's progress bar: it opens as the player last saw it and fills to the
// points won since, one fill-and-empty cycle per completed step, and the model's copies of what
// the bar shows catch up even when the screen closes in the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/tournaments/one_day/TE1DButtons.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DMapRow.h"
#include "features/tournaments/one_day/TE1DPlayerList.h"
#include "features/tournaments/one_day/TE1DProgressBar.h"
#include "features/tournaments/one_day/TE1DProgressBarMapButton.h"
#include "features/tournaments/one_day/TE1DScreenRow.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "tests/support/Inventory.h"
#include "tests/support/NamedObject.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

namespace oneday = ombrix::features::tournaments::endless1d;

// Steps of 10, 20 and 30 points; the bar last showed 4 points of the first.
struct BarRig {
    // The shown count and the real count both start at 4, so no points are waiting to be played
    // until a test calls Reach.
    BarRig() {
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
        // The chest and the item picture share the reward group. A step with two items shows the
        // chest, a step with one shows that item's picture.
        bar._chestImage = &ui.Rect("Chest", &group).addComponent<platform::Image>();
        bar._rewardImage = &ui.Rect("Item", &group).addComponent<platform::Image>();
        bar._rewardCountText = &ui.Rect("Amount", &group).addComponent<platform::UIText>();
    }
    // The opening state is taken from the model and the bar's fields as they stand, so a test has
    // to set its own values, such as the slider's minimum, before this call.
    void Open() { bar.Construct(steps, model, nullptr); }
    // Wins points up to `total` and recounts the steps reached.
    void Reach(int total) {
        // The total goes in first because the recount works from it. A total of 37 completes the
        // steps of 10 and 20 and leaves 7 in the third: index 2, with two rewards to claim.
        model->SetCurrentCollectableCount(total);
        steps->SetCurrentProgressBarIndex();
    }
    std::string Text() const { return bar._progressText->text; }

    // Members are built in the order they are declared, and this order matters: the record and the
    // model must exist before the controller that takes them, and the scene before the object and
    // the bar made in it.
    UiScene ui;
    std::shared_ptr<oneday::TE1DDataModel> model = std::make_shared<oneday::TE1DDataModel>();
    std::shared_ptr<oneday::TE1DData> record = [] {
        auto made = std::make_shared<oneday::TE1DData>();
        made->Multipliers = {1, 2, 3, 4, 5};
        made->ProgressBarRewards.resize(3);
        // Each target counts from the start of its own step, not from zero points, so the three
        // steps together take 60 points.
        const int targets[] = {10, 20, 30};
        for (size_t i = 0; i < 3; ++i) made->ProgressBarRewards[i].Target = targets[i];
        AddItems(made->ProgressBarRewards[0].ConsumableData, {{"VirtualCurrency", 50}});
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
    // 4 of 10 points is 0.4 of the slider.
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.4f);
    EXPECT_TRUE(rig.bar._rewardImage->gameObject().activeSelf()) << "one item shows its picture";
    rig.Reach(37);
    ASSERT_EQ(rig.model->CurrentProgressIndex(), 2);
    ASSERT_EQ(rig.model->ClaimableRewardAmount(), 2);

    rig.bar.RewardSequence();
    // Keeps every change of the text in order. The texts in the middle of a cycle are gone by the
    // end, so they have to be caught frame by frame.
    std::vector<std::string> texts;
    bool chestShown = false;
    // One frame's wait, two cycles of 1.4 s and the last move of 1 s fit in five seconds.
    for (int frame = 0; frame < 300; ++frame) {
        // The whole run takes about 3.8 seconds, so the 300 frames also show that the bar stays at
        // rest afterwards.
        rig.ui.Step(1);
        if (texts.empty() || texts.back() != rig.Text()) texts.push_back(rig.Text());
        // Remembered over the frames, because the sequence ends on the third step, whose single
        // item shows its picture instead of the chest.
        chestShown = chestShown || rig.bar._chestImage->gameObject().activeSelf();
    }
    const auto saw = [&texts](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(saw("10 / 10"));
    EXPECT_TRUE(saw("0 / 20")) << "the next step starts empty";
    EXPECT_TRUE(saw("20 / 20"));
    EXPECT_TRUE(saw("0 / 30"));
    EXPECT_FALSE(saw("30 / 30")) << "the step reached does not fill";
    // The moving text has spaces around the slash and the opening text has none, which tells the
    // two apart in these tests.
    EXPECT_EQ(texts.back(), "7 / 30");
    EXPECT_TRUE(chestShown) << "the two-item step shows the chest on its way";
    EXPECT_NEAR(rig.slider->value(), 7.0f / 30.0f, 1e-4);
    // The reward group must end at its normal size, whatever the cycles did to its scale.
    EXPECT_NEAR(rig.bar._rewardGroup->transform().localScale().x, 1.0, 1e-4);
    EXPECT_EQ(rig.model->ProgressBarCurrentValue(), 7);
    EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 37);
    EXPECT_EQ(rig.model->CurrentProgressIndexUI(), 2);
    // The two completed steps counted before the run are used up by their cycles, while
    // RewardIndex stays where it was.
    EXPECT_EQ(rig.model->ClaimableRewardAmount(), 0);
    EXPECT_EQ(rig.model->RewardIndex(), 0) << "the rewards still wait for their claim";
}

TEST(OneDayProgressBarTest, ClosedDuringACycleTheNextOpeningShowsTheFinalState) {
    BarRig rig;
    rig.Open();
    rig.Reach(37);
    rig.bar.RewardSequence();
    // 0.3 seconds lies inside the first of two 1.4 second cycles, so most of the sequence is still
    // to come.
    rig.ui.Seconds(0.3f);
    ASSERT_TRUE(rig.bar.isAnimating());
    // Switching the object off ends the sequence and brings the model to its final values at once.
    // No frame is stepped between this and the checks.
    rig.object.setActive(false);
    EXPECT_EQ(rig.model->ProgressBarCurrentValue(), 7);
    EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 37);
    EXPECT_EQ(rig.model->CurrentProgressIndexUI(), 2);
    // Opening again draws from the model, so the text comes back in the opening form without
    // spaces.
    rig.object.setActive(true);
    EXPECT_EQ(rig.Text(), "7/30");
    EXPECT_NEAR(rig.slider->value(), 7.0f / 30.0f, 1e-4);
    EXPECT_FALSE(rig.bar.isAnimating());
    // Long enough for a replayed cycle to change the text if one had been left running.
    rig.ui.Seconds(3.0f);
    EXPECT_EQ(rig.Text(), "7/30") << "the cycles are not replayed";
}

TEST(OneDayProgressBarTest, MovesOnceWithinAStepAndNotAtAllWithoutNewPointsOrAtTheLastStep) {
    {
        SCOPED_TRACE("no new points");
        BarRig rig;
        rig.Open();
        // The real count equals the shown count of 4, so there is nothing to move.
        rig.bar.RewardSequence();
        rig.ui.Seconds(2.0f);
        EXPECT_EQ(rig.Text(), "4/10");
        EXPECT_FALSE(rig.bar.isAnimating());
    }
    {
        SCOPED_TRACE("points within the step, on a slider of its own range");
        BarRig rig;
        // The progress is spread over what is left of the range above the minimum: 4 of 10 gives
        // 0.2 + 0.8 * 0.4 = 0.52, and 8 of 10 gives 0.84.
        rig.bar._sliderMin = 0.2f;
        rig.Open();
        EXPECT_NEAR(rig.slider->value(), 0.2f + 0.8f * 0.4f, 1e-5);
        rig.Reach(8);
        rig.bar.RewardSequence();
        // The call itself leaves the model's copies alone. They change when the next frame starts
        // the move, before the slider has arrived.
        EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 4) << "read one frame later";
        rig.ui.Step(1);
        EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 8) << "the copies catch up as the move starts";
        EXPECT_EQ(rig.model->ProgressBarCurrentValue(), 8);
        // Halfway through a move of one second, so the slider must still be short of 0.84. The 0.6
        // seconds below take it past the end.
        rig.ui.Seconds(0.5f);
        EXPECT_LT(rig.slider->value(), 0.2f + 0.8f * 0.8f);
        rig.ui.Seconds(0.6f);
        EXPECT_NEAR(rig.slider->value(), 0.2f + 0.8f * 0.8f, 1e-5);
        EXPECT_EQ(rig.Text(), "8 / 10");
    }
    {
        SCOPED_TRACE("the last step");
        BarRig rig;
        // The bar was last seen on the third and last step at 5 points. 200 points is far beyond
        // the 60 of the whole bar, yet no sequence starts, and the shown count keeps its 4.
        rig.model->SetCurrentProgressIndexUI(2);
        rig.model->SetProgressBarCurrentValue(5);
        rig.Open();
        rig.Reach(200);
        rig.bar.RewardSequence();
        EXPECT_FALSE(rig.bar.isAnimating());
        rig.ui.Seconds(2.0f);
        EXPECT_EQ(rig.Text(), "5/30");
        EXPECT_EQ(rig.model->CurrentCollectableCountUI(), 4);
    }
}

// The map button's bar variant as the map builds it, over a popup stack with the claim screen.
struct BarButtonRig {
    // The claim screen is registered with the stack and the manager bound to the scene before a
    // button is built, so the button can open that screen by name.
    BarButtonRig() {
        stack.Add(oneday::TE1DClaimRewardsScreen);
        scene.bindInstance(stack.manager);
    }
    // Builds the button on a host that is switched off, because enabling is what reads the rewards
    // and the progress. They have to be set before the host comes on, or the button would set
    // itself up from other values.
    oneday::TE1DProgressBarMapButton& Build(int rewards, int progress = 4) {
        auto& host = stack.ui.Rect("Host");
        host.setActive(false);
        auto& made = oneday::BuildTE1DProgressBarMapButton(host, project, scene);
        made._totalEarnedRewards = rewards;
        made._currentProgress = progress;
        // What the next enable sets up shows on a cleared streak text.
        made._winStreakText->text = "";
        host.setActive(true);
        return made;
    }
    PopupStack stack;
    platform::DiContainer project;
    platform::DiContainer scene;
};

TEST(OneDayBarMapButtonTest, FillsOncePerRewardThenSettlesAndSlidesBackOpeningTheClaimsForTwoOrMore) {
    // What one count of rewards must lead to: pops and floats are the button's own counters,
    // claimScreen tells whether the claim popup opens, and slidesBack whether the bar returns and
    // hides.
    struct Case {
        int rewards;
        int pops;
        int floats;
        bool claimScreen;
        bool slidesBack;
    };
    // Two rewards pop twice and open the claim screen with nothing floating. One reward pops once
    // and floats its item without the screen. With none the bar goes straight to its progress and
    // stays out.
    for (const Case c : {Case{2, 2, 0, true, true}, Case{1, 1, 1, false, true}, Case{0, 0, 0, false, false}}) {
        SCOPED_TRACE(c.rewards);
        BarButtonRig rig;
        auto& bar = rig.Build(c.rewards);
        auto& group = *bar._progressBarGroup;
        // Place and size are copied before the animation changes them, so the return can be
        // compared with where the bar began.
        const auto place = group.anchoredPosition;
        const auto size = group.sizeDelta;
        // The default progress of 4 gives 0.4, so the maximum is 10. With a reward due, enabling
        // has already set the slider, the streak text and the item.
        if (c.rewards > 0) {
            EXPECT_NEAR(bar._progressSlider->value(), 0.4f, 1e-5);
            EXPECT_EQ(bar._winStreakText->text, "X3");
            ASSERT_EQ(bar.currentConsumableData().ConsumableItems.size(), 1u);
            EXPECT_EQ(bar.currentConsumableData().ConsumableItems[0]->name(), "GPBooster4");
            EXPECT_EQ(bar.currentConsumableData().ConsumableItems[0]->amount(), 3);
        } else {
            EXPECT_EQ(bar._winStreakText->text, "") << "nothing set up without a reward";
        }
        EXPECT_FALSE(group.gameObject().activeSelf());
        bar.StartProgressBarAnimation();
        EXPECT_TRUE(group.gameObject().activeSelf());
        EXPECT_TRUE(bar._winStreakTransform->gameObject().activeSelf());
        // The slide out must be over within 0.42 seconds. It moves the bar sideways and widens it,
        // and leaves the height as it was.
        rig.stack.ui.Seconds(0.42f);
        EXPECT_NEAR(group.anchoredPosition.x, oneday::TE1DProgressBarMapButton::SlideX, 1e-3);
        EXPECT_NEAR(group.sizeDelta.x, oneday::TE1DProgressBarMapButton::SlideWidth, 1e-3);
        EXPECT_NEAR(group.sizeDelta.y, size.y, 1e-3);
        if (c.rewards > 0) {
            // The second wait stops where the first fill stands full and has popped once, before
            // the bar empties or settles.
            rig.stack.ui.Seconds(0.42f);
            EXPECT_NEAR(bar._progressSlider->value(), 1.0f, 1e-3) << "full at the first reward";
            EXPECT_EQ(bar.pops(), 1);
        }
        // Enough for whatever fills remain, the settling and the slide back, so the checks below
        // see the bar at rest.
        rig.stack.ui.Seconds(5.0f);
        EXPECT_EQ(bar.pops(), c.pops);
        EXPECT_EQ(bar.floats(), c.floats);
        // Holds for no rewards too, where enabling set nothing up: the animation itself brings the
        // slider to the progress.
        EXPECT_NEAR(bar._progressSlider->value(), 0.4f, 1e-3) << "settled at the progress";
        EXPECT_FALSE(bar.animating());
        EXPECT_EQ(group.gameObject().activeSelf(), !c.slidesBack);
        if (c.slidesBack) {
            EXPECT_NEAR(group.anchoredPosition.x, place.x, 1e-3);
            EXPECT_NEAR(group.sizeDelta.x, size.x, 1e-3);
        }
        // An empty list of names means that no popup is open.
        EXPECT_EQ(rig.stack.Names(), c.claimScreen ? oneday::TE1DClaimRewardsScreen : "");
        EXPECT_NEAR(bar._winStreakText->transform().localScale().x, 1.0f, 1e-3);
    }
}

TEST(OneDayBarMapButtonTest, ProgressAtOrPastTheMaximumFillsTheBar) {
    // 12 of 10 points must stop at a full bar, not run to 1.2. With no rewards there is no fill
    // cycle to wait for.
    BarButtonRig rig;
    auto& bar = rig.Build(0, 12);
    bar.StartProgressBarAnimation();
    rig.stack.ui.Seconds(1.0f);
    EXPECT_NEAR(bar._progressSlider->value(), 1.0f, 1e-5);
}

TEST(OneDaySampleListTest, HoldsThirtySixPlayersOfWhomOnlyP18IsThePlayerWhoseRowSticksWhileOutOfView) {
    const auto entries = oneday::TE1DPlayerListUI::SampleData();
    ASSERT_EQ(entries.size(), 36u);
    struct Row {
        size_t index;
        int score;
    };
    // The rows are picked from both ends and around the player. Rank and name count from one and
    // the index from zero, so index 17 is P18 at rank 18.
    for (const Row r : {Row{0, 1000}, Row{13, 987}, Row{14, 976}, Row{15, 966}, Row{16, 830}, Row{17, 820},
                        Row{18, 810}, Row{35, 640}}) {
        EXPECT_EQ(entries[r.index].PlayerScore, r.score) << r.index;
        EXPECT_EQ(entries[r.index].PlayerRank, static_cast<int>(r.index) + 1);
        EXPECT_EQ(entries[r.index].PlayerName, "P" + std::to_string(r.index + 1));
    }
    // The count shows that no second row is marked, and the line after it shows which one is.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.IsPlayer; }), 1);
    EXPECT_TRUE(entries[17].IsPlayer);

    // The popup as the map's catalogue holds it: the rows come and the player's copy sticks below.
    PopupStack stack;
    platform::DiContainer project;
    platform::DiContainer scene;
    // The manager and the catalogue are bound before the screens are added, so the screens are
    // registered with the same stack that opens the popup below.
    scene.bindInstance(stack.manager);
    scene.bindInstance(stack.catalog);
    auto& host = stack.ui.Rect("Host");
    oneday::AddTE1DScreens(host, project, scene);
    stack.manager->OpenPopup(oneday::TE1DPlayerListPopup, true);
    stack.ui.Seconds(0.5f);
    const auto active = stack.manager->ActivePopup();
    ASSERT_TRUE(active && active->ObjectInScene);
    auto* list = FindNamedObject(*active->ObjectInScene, "TE1DSampleList");
    ASSERT_NE(list, nullptr);
    auto* sample = list->getComponent<oneday::TE1DPlayerListUI>();
    ASSERT_NE(sample, nullptr);
    auto* scroller = list->getComponent<platform::RecyclingScroller>();
    // The scroller counts all 36 players but holds views just for the rows near the visible part,
    // so a row's presence among the views says where the list stands.
    EXPECT_EQ(scroller->NumberOfCells(), 36);
    ASSERT_FALSE(scroller->ActiveCellViews().empty());
    // The list opens at the top, which puts the player's row at index 17 below the view and makes
    // the copy stick on the lower side.
    EXPECT_EQ(scroller->ActiveCellViews().front()->dataIndex, 0);
    auto* sticky = sample->te1DPlayerRankSticky.get();
    ASSERT_NE(sticky, nullptr);
    EXPECT_TRUE(sticky->activeSelf()) << "P18 is out of view below";
    EXPECT_TRUE(sample->isPlayerDown());
    // Its tap brings the player's row into view, and the copy goes.
    sample->_playerButton->onClick.Invoke();
    // A quarter of a second into the scroll the copy must still be there. The next wait brings the
    // time to 0.6 seconds, when the scroll has ended.
    stack.ui.Seconds(0.25f);
    EXPECT_TRUE(sticky->activeSelf()) << "still easing there";
    stack.ui.Seconds(0.35f);
    bool shown = false;
    // Looks through the active rows for index 17 instead of expecting it at a fixed place, and
    // passes over empty entries.
    for (const auto& row : scroller->ActiveCellViews()) shown = shown || (row && row->dataIndex == 17);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(sticky->activeSelf());
}

}  // namespace
}  // namespace velmora_test
