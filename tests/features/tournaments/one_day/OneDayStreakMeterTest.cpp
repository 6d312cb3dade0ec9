// The one-day tournament's streak on its board: the meter opens on the step last seen, slides to
// the step now (which becomes the step seen as it starts), sparks only at the last step, and its
// labels highlight the current step; the darts fly one, two or three by the streak.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "features/tournaments/one_day/TE1DDarts.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DWinStreak.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/UIText.h"
#include "tests/ui/UiScene.h"
#include "ui/tweens/UiTween.h"

namespace velmora_test {
namespace {

namespace oneday = ombrix::features::tournaments::endless1d;

// Builds a strip holding the meter, its mask window, the glow and the sparks, then exposes the
// three numbers the tests compare: the mask's left and right padding and the glow's x.
struct MeterRig {
    explicit MeterRig(int seen, int now, bool sparksOn = false) {
        // Both steps go into the model before Construct, because the meter takes its opening
        // position from them there: the tests read glow and padding straight after the
        // constructor.
        model->SetMultiplierIndexUI(seen);
        model->SetMultiplierIndex(now);
        sparks.setActive(sparksOn);
        meter._imageRectTransform = glow.getComponent<platform::RectTransform>();
        meter._rectMask2D = &window.addComponent<platform::RectMask>();
        meter._uiParticleGo = &sparks;
        meter.Construct(model);
    }
    float X() const { return meter._rectMask2D->padding.x; }
    float Z() const { return meter._rectMask2D->padding.z; }
    float Glow() const { return meter._imageRectTransform->anchoredPosition.x; }

    // Members are built in declaration order and the constructor body runs last. The scene must
    // therefore stay first, the parents before their children, and the meter's strip before the
    // meter.
    UiScene ui;
    std::shared_ptr<oneday::TE1DDataModel> model = std::make_shared<oneday::TE1DDataModel>();
    platform::GameObject& strip = ui.Rect("Strip", nullptr, {1000, 100}, false);
    platform::GameObject& window = ui.Rect("Window", &strip);
    platform::GameObject& glow = ui.Rect("Glow", &window, {260, 100}, false);
    platform::GameObject& sparks = ui.Rect("Sparks", &strip);
    oneday::TE1DWinStreakAnimation& meter = strip.addComponent<oneday::TE1DWinStreakAnimation>();
};

// Runs each pair of steps through one whole slide and samples it at the opening, at 0.25 s and at
// 0.55 s.
TEST(OneDayStreakMeterTest, OpensOnTheStepSeenAndSlidesToTheStepNow) {
    struct Case {
        int seen, now;
        float fromX, fromPadLeft, fromPadRight, toX, toPadLeft, toPadRight;
        bool sparksBefore, sparksAfter;
    };
    // Left and right padding together place the visible gap. Steps 0, 1 and 3 share out 800
    // (0+800, 200+600, 600+200), while step 4 uses 780 and 0, so the last gap is 20 wider.
    const Case cases[] = {
        {1, 3, -192, 200, 600, 190, 600, 200, false, false},
        // The streak lost: the sparks keep the layout's state until the slide ends.
        {4, 0, 386, 780, 0, -386, 0, 800, true, false},
        {4, 4, 386, 780, 0, 386, 780, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seen << " -> " << c.now);
        // The sparks start switched on just for the lost streak. In the 4 to 4 case they start
        // off, so finding them active before the slide shows that Construct lit them itself.
        MeterRig rig(c.seen, c.now, c.seen == 4 && c.now == 0);
        EXPECT_FLOAT_EQ(rig.Glow(), c.fromX);
        EXPECT_FLOAT_EQ(rig.X(), c.fromPadLeft);
        EXPECT_FLOAT_EQ(rig.Z(), c.fromPadRight);
        EXPECT_EQ(rig.sparks.activeSelf(), c.sparksBefore);
        rig.meter.PlayAnimation();
        EXPECT_EQ(rig.model->MultiplierIndexUI(), c.now) << "seen as the slide starts";
        rig.ui.Seconds(0.25f);
        // With equal steps the start and end positions coincide, so a halfway check would fail.
        // For 1 to 3 the glow must be more than 1 away from both -192 and 190.
        if (c.seen != c.now) {
            EXPECT_GT(std::abs(rig.Glow() - c.fromX), 1.0f);
            EXPECT_GT(std::abs(rig.Glow() - c.toX), 1.0f) << "still on its way";
        }
        // Halfway through, the sparks still show their opening state, so a change of step reaches
        // them at the end of the slide and not at its start.
        EXPECT_EQ(rig.sparks.activeSelf(), c.sparksBefore);
        rig.ui.Seconds(0.3f);
        EXPECT_FLOAT_EQ(rig.Glow(), c.toX);
        EXPECT_FLOAT_EQ(rig.X(), c.toPadLeft);
        EXPECT_FLOAT_EQ(rig.Z(), c.toPadRight);
        EXPECT_EQ(rig.sparks.activeSelf(), c.sparksAfter);
    }
}

// Builds five label groups by hand and checks which half of each is shown once Construct has read
// the model's index of 2.
TEST(OneDayStreakMeterTest, OnlyTheLabelOfTheCurrentStepIsActive) {
    UiScene ui;
    auto model = std::make_shared<oneday::TE1DDataModel>();
    model->SetMultiplierIndex(2);
    auto& row = ui.Rect("Labels");
    auto& labels = row.addComponent<oneday::TE1DWinStreakUI>();
    const int multipliers[] = {1, 2, 3, 5, 8};
    for (int step = 0; step < 5; ++step) {
        oneday::MultiplierContainer container;
        container.GroupActive = &ui.Rect("On" + std::to_string(step), &row);
        container.GroupInactive = &ui.Rect("Off" + std::to_string(step), &row);
        container.ActiveStreakText = &container.GroupActive->addComponent<platform::UIText>();
        container.InactiveStreakText = &container.GroupInactive->addComponent<platform::UIText>();
        // Neighbouring ranges share a bound: step 1 covers 1 to 2 and step 2 covers 2 to 3. With
        // index 2 just the second may light, so the minimum counts as inside and the maximum as
        // outside.
        container.MinimumStreak = step;
        container.MaximumStreak = step + 1;
        container.StreakValue = multipliers[step];
        labels._multiplierContainers.push_back(container);
    }
    labels.Construct(model);
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        const auto& container = labels._multiplierContainers[static_cast<size_t>(step)];
        EXPECT_EQ(container.GroupActive->activeSelf(), step == 2);
        EXPECT_EQ(container.GroupInactive->activeSelf(), step != 2);
        // The text comes from StreakValue and not from the step, so step 3 reads "x5". It is
        // filled in for the hidden groups too.
        EXPECT_EQ(container.ActiveStreakText->text, "x" + std::to_string(multipliers[step]));
    }
}

// The streak index picks the number of darts: index 0 throws one, 1 and 2 throw two, 3 and 4 throw
// three. Each case gets a fresh scene, so no dart starts where an earlier case left it.
TEST(OneDayDartsTest, OneTwoOrThreeDartsLandOnTheirTargetsByTheStreak) {
    struct Case {
        int index, darts;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{4, 3}}) {
        SCOPED_TRACE(c.index);
        UiScene ui;
        auto model = std::make_shared<oneday::TE1DDataModel>();
        model->SetMultiplierIndex(c.index);
        auto& board = ui.Rect("Board", nullptr, {600, 200}, false);
        auto& manager = board.addComponent<oneday::TE1DDartAnimationManager>();
        for (size_t k = 0; k < 3; ++k) {
            const float y = 20.0f * static_cast<float>(k);
            manager.darts[k] =
                ui.Rect("Dart" + std::to_string(k), &board, {60, 20}, false).getComponent<platform::RectTransform>();
            // Dart and target share a height but start 300 apart in x, so x alone tells a dart
            // that flew from one that stayed at 400.
            manager.darts[k]->anchoredPosition = {400.0f, y};
            manager.markers[k] =
                ui.Rect("Target" + std::to_string(k), &board, {10, 10}, false).getComponent<platform::RectTransform>();
            manager.markers[k]->anchoredPosition = {100.0f, y};
        }
        manager.Construct(model);
        // The targets are checked after one frame and before the throw: 100 - 70 = 30, which is
        // the x the darts must land on.
        ui.Step(1);
        EXPECT_FLOAT_EQ(manager.markers[0]->anchoredPosition.x, 30.0f) << "targets sit 70 to the left";
        manager.PlayAnimation();
        ui.Seconds(3.0f);
        EXPECT_EQ(manager.flown(), c.darts);
        for (size_t k = 0; k < 3; ++k) {
            const bool flew = static_cast<int>(k) < c.darts;
            EXPECT_NEAR(manager.darts[k]->anchoredPosition.x, flew ? 30.0f : 400.0f, 1e-3) << k;
        }
        EXPECT_NEAR(ombrix::ui::tweens::EulerAngles(manager.darts[0]->transform().localRotation()).z, 15.0f, 1e-2)
            << "the first dart tilts as it lands";
        if (c.darts > 1) {
            const float rest = ombrix::ui::tweens::EulerAngles(manager.darts[1]->transform().localRotation()).z;
            // An Euler angle may come back just under a full turn. A rest of 359.995 becomes
            // min(359.995, 0.005) = 0.005 and passes, where a plain comparison with 0 would fail.
            EXPECT_NEAR(std::min(rest, 360.0f - rest), 0.0f, 1e-2) << "a later dart quivers back to rest";
        }
    }
}

}  // namespace
}  // namespace velmora_test
