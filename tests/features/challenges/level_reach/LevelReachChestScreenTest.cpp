// The level-reach chest screen over a popup, on the fake clock: it hides the popup's content, the
// chest falls and only then takes the tap that opens it, the paid items come out together onto
// as many grid places over a second, and once the chest has left the game goes back to the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutScreenAssets.h"
#include "features/challenges/level_reach/LevelReachChestClaimController.h"
#include "features/challenges/level_reach/LevelReachChestScreen.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "tests/economy/FlightScene.h"
#include "tests/support/Inventory.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TitledPopup.h"

namespace velmora_test {
namespace {

namespace ch = ombrix::features::challenges;
namespace flights = ombrix::economy::flights;
namespace integration = ombrix::gameplay::integration;

// A popup open on the scene's stack, a level-reach step of range 5 from level 5 whose chest has
// just been paid, and the chest screen under the stack's layer.
struct ChestScreenRig {
    // The scene-load signal is declared before the subscription to it, and the popup is opened and
    // given a second of frames before the chest screen is made, so the screen meets a settled
    // popup whose content it can hide. The members declared below already exist when this body
    // runs, so layer, screens and popups can be handed over here.
    explicit ChestScreenRig(std::shared_ptr<ombrix::data::ConsumableData> chest) {
        bus->DeclareSignal<ombrix::signals::OmbSignalLoadScene>();
        loads = bus->Subscribe<ombrix::signals::OmbSignalLoadScene>(
            [this](const ombrix::signals::OmbSignalLoadScene& signal) { scenesAsked.push_back(signal.sceneName); });
        ombrix::ui::popups::TitledPopupSpec spec;
        spec.name = "Screen_GameWin";
        spec.contentName = "Content_Win";
        spec.title = "Level complete!";
        catalog->Add(ombrix::ui::popups::MakeTitledPopup(spec));
        popups->OpenPopup("Screen_GameWin", false);
        ui.Seconds(1.0f);

        auto data = std::make_shared<integration::LevelReachData>();
        data->Levels = {5};
        integration::LevelReachStepData step;
        step.Range = 5;
        step.Rewards = {std::move(chest)};
        data->LevelReachSteps = {step};
        // Level 5 plus the step's range of 5 makes 10 the level at which the chest falls due. It
        // is set before the controller is asked for its reward, and the screen made next works
        // with that same controller.
        core->SetCurrentLevel(10);
        levelReach = std::make_shared<integration::LevelReachController>(data, core);
        levelReach->GetCurrentReward();
        screen = &ch::MakeLevelReachChestScreen(layer, assets, screens, levelReach, bus, popups);
        controller = screen->getComponent<ch::LevelReachChestClaimController>();
    }
    flights::ChestScreenReferenceHolder& holder() const { return *controller->chestScreenReferenceHolder; }
    flights::InOutBackgroundController& background() const { return *holder()._inOutBackgroundController; }
    // Null until the controller has cloned its chest, so a test activates the screen and asserts
    // this pointer before it reads any triggers.
    platform::Animator* chestAnimator() const {
        return controller->chestClone() ? controller->chestClone()->getComponent<platform::Animator>() : nullptr;
    }
    // One flag for each grid place, in grid order. A place that is missing counts as not shown, so
    // the result keeps the grid's length and can be compared as a whole.
    std::vector<bool> placesShown() const {
        std::vector<bool> shown;
        for (const auto& place : holder().gridInoutPlaces) shown.push_back(place && place->activeSelf());
        return shown;
    }

    // Members are initialised from top to bottom and later ones lean on earlier ones: screens
    // takes assets, and popups takes layer, runner, container and catalog. Moving one above what
    // it reads would hand it an object that is not built yet.
    ShippedFlightResources resources;
    UiScene ui;
    // The flights' looks read the consumable catalogue before the texts replace the resources.
    flights::InOutAssets assets;
    std::shared_ptr<flights::InOutScreenAssets> screens = std::make_shared<flights::InOutScreenAssets>(assets);
    EnglishTexts texts{{{"Tap to Open", "Open me!"}}};
    platform::GameObject& layer = ui.Rect("Popups");
    ombrix::utilities::common::CoroutineRunner& runner =
        ui.Rect("Runner").addComponent<ombrix::utilities::common::CoroutineRunner>();
    platform::DiContainer container;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups =
        std::make_shared<ombrix::ui::popups::PopupManager>(layer.transform(), nullptr, runner, container, catalog);
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::SignalSubscription loads;
    std::vector<std::string> scenesAsked;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<integration::LevelReachController> levelReach;
    platform::GameObject* screen = nullptr;
    ch::LevelReachChestClaimController* controller = nullptr;
};

TEST(LevelReachChestScreenTest, TheChestOpensOnATapAfterItsFallAndTheItemsComeOutTogether) {
    ChestScreenRig rig(SharedInventory({{"VirtualCurrency", 40}, {"MetaCurrency", 3}, {"Energy", 2}}));
    // Null when no popup is active, in which case the assert below stops the test before child(0)
    // is touched.
    auto* window = rig.popups->ActivePopup() ? rig.popups->ActivePopup()->ObjectInScene.get() : nullptr;
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->child(0).activeSelf());
    rig.screen->setActive(true);
    EXPECT_FALSE(window->child(0).activeSelf()) << "the popup's content still shows under the chest";
    ASSERT_NE(rig.chestAnimator(), nullptr);

    platform::Button& tap = *rig.background().backgroundButton;
    // No frame has run since the screen was activated, so the chest has not fallen yet and this
    // tap must leave the trigger record empty.
    tap.onClick.Invoke();
    EXPECT_TRUE(rig.chestAnimator()->triggerRecord().empty()) << "a tap before the fall opened the chest";
    rig.ui.Seconds(flights::InOutScreenAssets::kChestFallSeconds + 0.4f);
    // EnglishTexts maps "Tap to Open" to "Open me!", so this value shows that the label went
    // through the translation and is not the bare key.
    EXPECT_EQ(rig.background().actionText->text, "Open me!");
    EXPECT_TRUE(rig.background().actionText->gameObject().activeSelf());

    tap.onClick.Invoke();
    EXPECT_EQ(rig.chestAnimator()->triggerRecord(), std::vector<std::string>{"TapToOpen"});
    rig.ui.Seconds(flights::InOutScreenAssets::kChestOpenSeconds + 0.05f);
    EXPECT_FALSE(rig.background().actionText->gameObject().activeSelf());
    EXPECT_EQ(rig.controller->rewards().size(), 3u);
    // The grid has six places and three items were paid: the first three places are on and the
    // rest stay off.
    EXPECT_EQ(rig.placesShown(), (std::vector<bool>{true, true, true, false, false, false}));
    const auto items = rig.holder().chestParent->gameObject().getComponentsInChildren<flights::ConsumableItemInOut>();
    ASSERT_EQ(items.size(), 3u);
    // With the 0.05 s already run past the opening this is about 0.55 s into the one-second
    // flight, so the bounds 0.3 and 0.9 below catch both an item that has not started growing and
    // one that has already finished.
    rig.ui.Seconds(0.5f);
    for (auto* item : items) {
        EXPECT_GT(item->transform().localScale().x, 0.3f);
        EXPECT_LT(item->transform().localScale().x, 0.9f);
        EXPECT_FLOAT_EQ(item->transform().localScale().x, items[0]->transform().localScale().x) << "one sequence";
    }
    EXPECT_EQ(rig.chestAnimator()->triggerRecord().size(), 1u);
    // Now 0.05 + 0.5 + 0.55 = 1.1 s after the opening, just past the flight's second, and the
    // chest's close trigger follows the landing.
    rig.ui.Seconds(0.55f);
    EXPECT_EQ(rig.chestAnimator()->triggerRecord().back(), "CloseChest");
    const auto& places = rig.holder().gridInoutPlaces;
    // Item i has to end on place i, so the order of the items and the order of the grid must
    // agree.
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_NEAR(items[i]->transform().position().x, places[i]->transform().position().x, 0.01f);
    // The close has been triggered but has not played out, and the map must not be asked for until
    // it has.
    EXPECT_TRUE(rig.scenesAsked.empty());
    rig.ui.Seconds(flights::InOutScreenAssets::kChestCloseSeconds + 0.1f);
    EXPECT_EQ(rig.scenesAsked, std::vector<std::string>{""}) << "the map is asked for by an empty name";
}

TEST(LevelReachChestScreenTest, ARewardBeyondTheGridShowsOnlyItsPlaces) {
    // Seven items against a grid of six: the controller's list ends at the grid's size and the
    // seventh item gets no place.
    ChestScreenRig rig(SharedInventory({{"VirtualCurrency", 40},
                                        {"MetaCurrency", 3},
                                        {"Energy", 2},
                                        {"MPPowerUp1", 1},
                                        {"MPPowerUp2", 1},
                                        {"MPPowerUp3", 1},
                                        {"GPBooster1", 1}}));
    rig.screen->setActive(true);
    rig.ui.Seconds(flights::InOutScreenAssets::kChestFallSeconds + 0.1f);
    rig.background().backgroundButton->onClick.Invoke();
    rig.ui.Seconds(flights::InOutScreenAssets::kChestOpenSeconds + 0.1f);
    EXPECT_EQ(rig.controller->rewards().size(), rig.holder().gridInoutPlaces.size());
    // Long enough for the flight and the chest's leaving, with time to spare; a count of exactly
    // one also shows that the load is not asked for a second time.
    rig.ui.Seconds(3.0f);
    EXPECT_EQ(rig.scenesAsked.size(), 1u);
}

}  // namespace
}  // namespace velmora_test
