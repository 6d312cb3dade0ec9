// The daily reward's chest flight over the shipped chest screen: the chest of the reward's place
// starts at its widget a fifth of its size, jumps onto the screen's chest parent while it grows,
// and only then waits for the tap; a kill during the jump ends it without the landing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/flights/InOutScreenAssets.h"
#include "features/live_events/daily_reward/DailyRewardBigRewardViews.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "tests/economy/FlightScene.h"
#include "tests/support/Inventory.h"
#include "tests/ui/EnglishTexts.h"

namespace velmora_test {
namespace {

namespace dr = ombrix::features::liveevents::dailyreward;
using ombrix::economy::flights::ChestAnimationEventTriggering;

struct DailyRewardChestFlight : ::testing::Test {
    DailyRewardChestFlight() {
        // One second, linear, 150 high: with these the place and size at any moment can be worked
        // out by hand, which the halfway checks rely on.
        chests->chestJumpDuration = 1.0f;
        chests->chestJumpPower = 150.0f;
        chests->_chestAnimationCurve = platform::Ease::Linear;
    }
    // Null until a flight has made its clone of the chest.
    ChestAnimationEventTriggering* Chest() const {
        return chests->_chestClone ? chests->_chestClone->getComponent<ChestAnimationEventTriggering>() : nullptr;
    }
    void Fly() {
        widget.transform().setPosition({-300.0f, -200.0f, 0.0f});
        // The widget is handed over before the sequence starts, because the start position passed
        // below is empty and the chest must begin where the widget is. The end action is empty
        // too, so only the scene shows that a flight is over.
        chests->SetChestData(&widget.transform(), nullptr, nullptr, 1);
        ombrix::economy::flights::InOutController::EndAction none;
        chests->StartInoutSequence(*SharedInventory({{"VirtualCurrency", 40}, {"Energy", 2}}), {}, none,
                                   scene.references, "", dr::DailyRewardBigRewardClaimController::ChestLayerOrder);
    }

    FlightScene scene;
    EnglishTexts texts{{{"Tap to Open", "Open me!"}}};
    ombrix::economy::flights::InOutScreenAssets screens{scene.assets};
    // Built from the screens and the scene's assets, so it has to stay declared after both.
    std::shared_ptr<dr::DailyRewardChestInOutController> chests =
        dr::DailyRewardChestInOutController::FromScreens(screens, scene.assets.Visuals(), 4);
    platform::GameObject& widget = scene.ui.Rect("BigReward2");
};

TEST_F(DailyRewardChestFlight, TheChestJumpsFromItsWidgetGrowingAndWaitsForTheTapOnlyOnceLanded) {
    platform::LogCapture log;
    Fly();
    ChestAnimationEventTriggering* chest = Chest();
    ASSERT_NE(chest, nullptr);
    auto& object = chest->gameObject();
    // Finding the prefix at position 0 means "starts with", so a suffix on the clone's name does
    // no harm.
    EXPECT_EQ(object.name().rfind("LandedChest", 0), 0u) << "the place's template";
    const auto from = widget.transform().position();
    EXPECT_NEAR(object.transform().position().x, from.x, 1e-3f);
    EXPECT_NEAR(object.transform().position().y, from.y, 1e-3f);
    EXPECT_NEAR(object.transform().localScale().x, dr::DailyRewardChestInOutController::ArrivalStartScale, 1e-3f);
    const auto end = chests->_chestScreenReferenceHolder->chestParent->position();
    auto& background = *chests->_chestScreenReferenceHolder->_inOutBackgroundController;

    scene.ui.Seconds(0.5f);
    const auto half = object.transform().position();
    // Without a real distance the halfway check below would also pass for a chest that never
    // moved.
    ASSERT_GT(std::abs(end.x - from.x), 100.0f) << "a flight across the screen";
    EXPECT_NEAR(half.x, (from.x + end.x) / 2.0f, 2.0f);
    // The jump's height peaks at half time and adds to the straight line. Were the parent at the
    // origin, the chest would be at x = -150 and y = -100 + 150 = 50.
    EXPECT_NEAR(half.y, (from.y + end.y) / 2.0f + 150.0f, 2.0f) << "it jumps";
    // Growing evenly from 0.2 to 1, the chest is at 0.2 + 0.8 / 2 = 0.6 after half the time.
    EXPECT_NEAR(object.transform().localScale().x, 0.6f, 0.03f);
    EXPECT_EQ(background.backgroundButton->onClick.ListenerCount(), 0u) << "no tap before the landing";

    // This makes 1.1 s in all, just past the one-second jump.
    scene.ui.Seconds(0.6f);
    EXPECT_NEAR(object.transform().position().x, end.x, 1e-2f);
    EXPECT_NEAR(object.transform().position().y, end.y, 1e-2f);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f);
    ASSERT_EQ(background.backgroundButton->onClick.ListenerCount(), 1u);
    background.backgroundButton->onClick.Invoke();
    EXPECT_EQ(chest->chestAnimator->triggerRecord(), std::vector<std::string>{"TapToOpen"});
}

TEST_F(DailyRewardChestFlight, AKillDuringTheJumpEndsItWithoutALanding) {
    Fly();
    ASSERT_NE(Chest(), nullptr);
    auto& background = *chests->_chestScreenReferenceHolder->_inOutBackgroundController;
    // Held as a Ref because the kill may take the button away with its screen; it is tested before
    // its listeners are counted.
    const platform::Ref<platform::Button> button = background.backgroundButton;
    scene.ui.Seconds(0.3f);
    chests->KillSequence(scene.runner);
    // With the 0.3 s before the kill this reaches 1.8 s, well past the landing at 1 s, so a
    // sequence that had survived would have added its tap listener by now.
    scene.ui.Seconds(1.5f);
    EXPECT_FALSE(scene.references->HasAnyInOutActive());
    if (button) {
        EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    }
}

}  // namespace
}  // namespace velmora_test
