// The win screen's step list on a fake-timed scene: steps run in order each with its own delay
// (a step that ends at once adds none), the rewarded offer follows the record's type, and
// enabling the controller again starts from the first step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/integration/screens/WinScreenSteps.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;

// Only the rewarded type can be changed by a test; the list of multiplies is empty, so nothing
// here depends on a multiplier.
class OfferRecord final : public integration::RewardedAdsRemoteConfigManager {
public:
    int32_t GameWinRewardedType() const override { return type; }
    std::vector<float> RewardedMultiplies() const override { return {}; }
    platform::Task<> InitializeTask() const override { return {}; }
    platform::Task<> LoadData(const std::string&) override { return platform::completedTask(); }
    int32_t type = 0;
};

class WinScreenSteps : public ::testing::Test {
protected:
    // Steps run in the order of the AddStep calls, as each call appends to the controller's list.
    // The step sits on the screen object rather than on the controller's, so switching the
    // controller off and on leaves the steps' own object active. The returned reference lets a
    // test set the rest of the step before the list runs.
    template <class Step>
    Step& AddStep(float delay) {
        auto& step = screen.addComponent<Step>();
        step.delay = delay;
        controller.tickList.emplace_back(&step);
        return step;
    }
    // Tests pass the state opposite to the expected one where they want to prove that a step
    // changed it.
    platform::GameObject& Part(const std::string& name, bool active) {
        auto& part = ui.Rect(name, &screen);
        part.setActive(active);
        return part;
    }
    // Seconds from the controller's enabling until its list has ended.
    float RunList() {
        // Enabling the object is what starts the list, so it must be inactive before this call,
        // and the steps must already be in the list.
        controllerObject.setActive(true);
        const double start = ui.Now();
        // The cap of 600 frames keeps a list that never ends from hanging the test.
        for (int frame = 0; frame < 600 && controller.runningCoroutines() > 0; ++frame) ui.Step();
        return static_cast<float>(ui.Now() - start);
    }

    UiScene ui;
    platform::GameObject& screen = ui.Rect("Screen_GameWin");
    // The object is switched off before the controller is added to it, so a test can fill the list
    // before anything runs. The members depend on their order here: screen needs ui, this needs
    // screen, and the controller needs this object.
    platform::GameObject& controllerObject = [this]() -> platform::GameObject& {
        auto& object = ui.Rect("Steps", &screen);
        object.setActive(false);
        return object;
    }();
    integration::BasicTickControllerGameWin& controller =
        controllerObject.addComponent<integration::BasicTickControllerGameWin>();
    std::shared_ptr<OfferRecord> offer = std::make_shared<OfferRecord>();
};

TEST_F(WinScreenSteps, TheListTakesTheSumOfItsWaitsAndALevelReachThatDoesNotApplyAddsNone) {
    AddStep<integration::BasicTickOpenTitleAndPlayAnimation>(0.5f);
    AddStep<integration::BasicTickOpenCoinAndRewarded>(0.3f).Construct(offer);
    auto& reach = AddStep<integration::BasicTickCheckAndOpenLevelReach>(0.4f);
    auto& bar = Part("LevelReachBar", false);
    reach.levelReachBarObject = platform::Ref<platform::GameObject>(&bar);
    // With default-built data the level reach does not apply, so the step should leave its bar
    // hidden and its 0.4 s unused.
    reach.Construct(std::make_shared<integration::LevelReachController>(
        std::make_shared<integration::LevelReachData>(), std::make_shared<ombrix::data::CoreDataModel>()));
    auto& buttons = Part("Buttons", false);
    AddStep<integration::BasicTickOpenObjectWithScale>(0.2f).object = platform::Ref<platform::GameObject>(&buttons);
    // 0.5 + 0.3 + 0.2 = 1.0 s; with the level reach's 0.4 s counted it would be 1.4 s, far outside
    // the tolerance of 0.05 s.
    EXPECT_NEAR(RunList(), 1.0f, 3.0f / 60.0f);
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_TRUE(buttons.activeSelf());
    EXPECT_EQ(controller.currentTick(), nullptr);
}

TEST_F(WinScreenSteps, AHidingStepAndAScaleStepWithoutObjectEndAtOnceWhateverTheirDelay) {
    auto& shown = Part("Shown", true);
    // With enable off the step hides its object instead of showing it, and its delay is not waited
    // for.
    auto& hide = AddStep<integration::BasicTickOpenObject>(5.0f);
    hide.enable = false;
    hide.Object = platform::Ref<platform::GameObject>(&shown);
    AddStep<integration::BasicTickOpenObjectWithScale>(5.0f);
    EXPECT_LT(RunList(), 3.0f / 60.0f);
    EXPECT_FALSE(shown.activeSelf());
}

TEST_F(WinScreenSteps, TheRewardedOfferFollowsTheRecordsType) {
    // Type 1 shows the standard offer with the coins, type 2 the bar alone, and the other values
    // tried, 0 and 7, the coins alone.
    struct Case {
        int32_t type;
        bool standard, coins, bar;
    };
    // Coins start hidden: type 2 leaves them so.
    for (const Case c : {Case{1, true, true, false}, Case{2, false, false, true}, Case{0, false, true, false},
                         Case{7, false, true, false}}) {
        SCOPED_TRACE(c.type);
        // Steps of the case before would otherwise run again and act on their own parts.
        controller.tickList.clear();
        // RunList starts the list by enabling the object, so the object left active by the last
        // case has to be switched off first.
        controllerObject.setActive(false);
        offer->type = c.type;
        auto& step = AddStep<integration::BasicTickOpenCoinAndRewarded>(0.0f);
        step.Construct(offer);
        // For type 7 the standard offer and the bar start visible, so finding them hidden
        // afterwards proves that the step hides them and does not merely leave them alone.
        auto& standard = Part("Standard", c.type == 7);
        auto& coins = Part("Coins", false);
        auto& bar = Part("Bar", c.type == 7);
        step.standartRewarded = platform::Ref<platform::GameObject>(&standard);
        step.coinParent = platform::Ref<platform::GameObject>(&coins);
        step.barRewarded = platform::Ref<platform::GameObject>(&bar);
        RunList();
        EXPECT_EQ(standard.activeSelf(), c.standard);
        EXPECT_EQ(coins.activeSelf(), c.coins);
        EXPECT_EQ(bar.activeSelf(), c.bar);
    }
}

TEST_F(WinScreenSteps, EnablingTheControllerAgainStartsFromTheFirstStep) {
    auto& first = Part("First", false);
    auto& second = Part("Second", false);
    AddStep<integration::BasicTickOpenObjectWithScale>(1.0f).object = platform::Ref<platform::GameObject>(&first);
    AddStep<integration::BasicTickOpenObjectWithScale>(1.0f).object = platform::Ref<platform::GameObject>(&second);
    controllerObject.setActive(true);
    // The second step begins at 1.0 s and would last until 2.0 s, so the controller is switched
    // off halfway through it.
    ui.Seconds(1.5f);
    EXPECT_TRUE(second.activeSelf());
    controllerObject.setActive(false);
    // Both parts are hidden by hand, so whatever is visible later was shown by the new run.
    first.setActive(false);
    second.setActive(false);
    controllerObject.setActive(true);
    // One frame is enough to tell the cases apart: a list that resumed where it stopped would not
    // show the first part again.
    ui.Step();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    ui.Seconds(1.1f);
    EXPECT_TRUE(second.activeSelf());
}

}  // namespace

}  // namespace velmora_test
