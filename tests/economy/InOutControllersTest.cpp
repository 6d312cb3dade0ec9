// The default and float flight controllers over the shipped assets: kinds one after another
// with each share landing in the interface's copy, the end action before the running count is
// let go, overlapping flights, the layer order, an empty bundle, names without a visual and
// items of one visual, the kills (credited shares, no next kind, no end action), the float
// flight's places and early grant, and the claim screens' background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/flights/DefaultInOutController.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "tests/economy/FlightScene.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

using ombrix::economy::flights::ConsumableItemInOut;
using ombrix::economy::flights::InOutBackgroundController;
using ombrix::economy::flights::InOutController;
using ombrix::economy::flights::InOutKind;

// Drives the controllers from the scene's assets. The interface's copy starts with 100
// VirtualCurrency and 12 MetaCurrency, so a credited share shows up as a change from those
// numbers.
class InOutControllersTest : public ::testing::Test {
protected:
    // The controller takes the end action by reference and writes its combined action back into
    // it. That is why ended is a member: it outlives this call while the flight is still running.
    // A second Fly() overwrites it.
    void Fly(InOutController& controller, const ombrix::data::ConsumableData& bundle, platform::Vector3 from = {},
             std::function<void()> caller = nullptr) {
        ended = std::move(caller);
        start = scene.ui.Now();
        controller.StartInoutSequence(bundle, from, ended, scene.references);
    }
    // The running count lives on the references object, so this covers flights of every controller
    // that was given the same one.
    bool Flying() const { return scene.references->HasAnyInOutActive(); }
    // Gives the first item of the kind, or null when there is none. The pointer is raw, so a test
    // that steps the clock keeps it in a Ref.
    ConsumableItemInOut* ItemOf(InOutKind kind) const {
        for (auto* item : scene.Items())
            if (item->kind() == kind) return item;
        return nullptr;
    }

    FlightScene scene;
    // Both controllers are fetched from scene, so scene must stay declared above them to be built
    // first.
    ombrix::economy::flights::DefaultInOutController& flights = *scene.assets.Default();
    ombrix::economy::flights::FloatInOutController& floats = *scene.assets.Float();
    InOutController::EndAction ended;
    double start = 0.0;
};

// A share is credited at its kind's callback, but the next kind is made once the routine of the
// one before is done. Coins are thus credited at the first icon's landing, some time before the
// star appears.
TEST_F(InOutControllersTest, TheDefaultFlightLandsKindAfterKindThenRunsTheEndActionThenClearsTheFlag) {
    std::vector<std::string> order;
    bool flyingDuringEnd = false;
    Fly(flights, *SharedInventory({{"VirtualCurrency", 40}, {"MetaCurrency", 3}}), {}, [&]() {
        order.push_back("end");
        flyingDuringEnd = Flying();
    });
    EXPECT_TRUE(Flying());
    ASSERT_NE(ItemOf(InOutKind::Coins), nullptr);
    const platform::Ref<ConsumableItemInOut> coin = ItemOf(InOutKind::Coins);
    // The coins' routine ends when the first-listed icon lands, four intervals after the first.
    const double coinsFlown = 5 * 0.15 + coin->FlightTimeTo(scene.coinTarget->Target());
    double coinsLanded = -1.0;
    double starMade = -1.0;
    while (scene.ui.Now() - start < 5.0 && order.empty()) {
        scene.ui.Step();
        const double now = scene.ui.Now() - start;
        // 100 in the copy plus the 40 flown.
        if (coinsLanded < 0 && scene.Ui("VirtualCurrency") == 140) coinsLanded = now;
        if (starMade < 0 && ItemOf(InOutKind::Stars)) {
            starMade = now;
            // When the star appears its own share is still outstanding, so the copy reads 12. All
            // five coins have landed by then.
            EXPECT_EQ(scene.Ui("MetaCurrency"), 12);
            EXPECT_EQ(scene.Count("sound InOutSounds/coinSound"), 5);
        }
    }
    EXPECT_GT(coinsLanded, 0.0);
    EXPECT_GT(starMade, coinsLanded);
    EXPECT_GE(starMade, coinsFlown - kFrame);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    ASSERT_EQ(order, std::vector<std::string>{"end"});
    // The count is let go after the caller's action returns, so code in that action still sees a
    // flight as active.
    EXPECT_TRUE(flyingDuringEnd);
    EXPECT_FALSE(Flying());
}

// Even with nothing to call, the controller puts its own action in the caller's variable, and that
// action lets the running count go.
TEST_F(InOutControllersTest, ANullEndActionOnlyClearsTheFlagAndTheCallersVariableHoldsTheCombinedAction) {
    Fly(flights, *SharedInventory({{"Energy", 1}}));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Flying());
    scene.ui.Seconds(3.0f);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(scene.Ui("Energy"), 1);
}

TEST_F(InOutControllersTest, ItemsTakeLayerOrder20UnlessToldAndAnAssetsFlagStaysAsACallerSetIt) {
    flights.UsingButtonActivator = false;
    Fly(flights, *SharedInventory({{"VirtualCurrency", 5}}));
    ASSERT_NE(ItemOf(InOutKind::Coins), nullptr);
    EXPECT_EQ(ItemOf(InOutKind::Coins)->gameObject().getComponent<platform::UICanvas>()->sortingOrder, 20);
    scene.ui.Seconds(3.0f);
    // The first Fly() left its combined action in ended. Passing that on would make it the second
    // flight's caller action.
    ended = nullptr;
    flights.StartInoutSequence(*SharedInventory({{"VirtualCurrency", 5}}), {}, ended, scene.references, "", 21);
    // The trailing argument 21 replaces the default order of 20 for this one flight.
    EXPECT_EQ(ItemOf(InOutKind::Coins)->gameObject().getComponent<platform::UICanvas>()->sortingOrder, 21);
    EXPECT_FALSE(flights.UsingButtonActivator);
    scene.ui.Seconds(3.0f);
    EXPECT_EQ(scene.references->ActiveFlights(), 0) << "the second flight lands too";
}

// No step is made: with nothing to fly, both controllers run the end action inside the start call
// and let the count go again. calls adds up over the two, hence 1 and then 2.
TEST_F(InOutControllersTest, AnEmptyBundleEndsAtOnce) {
    int calls = 0;
    Fly(flights, ombrix::data::ConsumableData{}, {}, [&]() { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Flying());
    Fly(floats, ombrix::data::ConsumableData{}, {}, [&]() { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Flying());
}

TEST_F(InOutControllersTest, OverlappingFlightsKeepTheFlagUntilTheLastHasEnded) {
    Fly(flights, *SharedInventory({{"Energy", 1}}));
    scene.ui.Step();
    // A separate controller has its own sequence, but it shares the visuals and, below, the
    // references that hold the running count.
    auto other = std::make_shared<ombrix::economy::flights::DefaultInOutController>();
    other->_consumableDataItemHelper = scene.assets.Visuals();
    InOutController::EndAction second;
    other->StartInoutSequence(*SharedInventory({{"VirtualCurrency", 10}, {"MetaCurrency", 1}}), {}, second,
                              scene.references);
    EXPECT_EQ(scene.references->ActiveFlights(), 2);
    while (scene.references->ActiveFlights() == 2 && scene.ui.Now() - start < 5.0) scene.ui.Step();
    // The loop stopped as soon as one flight had ended. The flag must hold for the other, which a
    // plain on/off value cleared by the first to finish would not do.
    EXPECT_TRUE(Flying());
    scene.ui.Seconds(4.0f);
    EXPECT_FALSE(Flying());
}

TEST_F(InOutControllersTest, NamesWithoutAVisualAreCreditedAtOnceAndItemsOfOneVisualFlyAsOne) {
    platform::LogCapture log;
    int calls = 0;
    // The copy holds the unknown name, so its share can land there; the lookup has no visual.
    AddItems(*scene.uiCopy->playerData->consumableData(), {{"GoldenTicket", 0}});
    Fly(flights, *SharedInventory({{"GoldenTicket", 2}, {"GPBooster1", 2}, {"GPBooster1", 3}}), {}, [&]() { ++calls; });
    // Read before any step: a name with no visual has nothing to wait for, so it is credited
    // during the start call, with one error logged.
    EXPECT_EQ(scene.Ui("GoldenTicket"), 2);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "GoldenTicket"), 1u);
    EXPECT_EQ(scene.Items().size(), 1u);
    // The two GPBooster1 entries, 2 and 3, are added up into one item of 5, and its single landing
    // credits the whole.
    EXPECT_EQ(ItemOf(InOutKind::Boosters)->amount, 5);
    scene.ui.Seconds(3.0f);
    EXPECT_EQ(scene.Ui("GPBooster1"), 5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Flying());
}

// The kill comes while the coins are flying and before the stars and Energy have their turn. All
// three shares must be in the copy as soon as it returns, so nothing in the bundle is lost.
TEST_F(InOutControllersTest, ADefaultKillBurstsMovingItemsCreditsWhatHadNotLandedAndEndsTheFlight) {
    int calls = 0;
    Fly(flights, *SharedInventory({{"VirtualCurrency", 40}, {"MetaCurrency", 3}, {"Energy", 2}}), {},
        [&]() { ++calls; });
    // At 0.2 s the first icon has left, at 0.15 s, but none can have landed: the shortest flight
    // is 0.4 s, so 0.55 s is the earliest.
    scene.ui.Seconds(0.2f);
    const platform::Ref<ConsumableItemInOut> coin = ItemOf(InOutKind::Coins);
    ASSERT_TRUE(coin);
    ASSERT_TRUE(coin->IsMoving());
    const size_t before = scene.holderObject.childCount();
    flights.KillSequence(nullptr);
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 140);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    EXPECT_EQ(scene.Ui("Energy"), 2);
    EXPECT_FALSE(Flying());
    ASSERT_GT(scene.holderObject.childCount(), before);
    // The burst is added to the holder, not to the item, so it can outlive the item. As the newest
    // child it is the last one.
    auto* burst = scene.holderObject.child(scene.holderObject.childCount() - 1).getComponent<platform::UIParticle>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isPlaying());
    // Some coin icons still land after a kill. This wait gives them time to do so, and the amounts
    // below must not rise a second time.
    scene.ui.Seconds(4.0f);
    EXPECT_FALSE(coin);
    EXPECT_EQ(ItemOf(InOutKind::Stars), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 140);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
}

// The share is credited by the kill although the booster object itself stays. Left to run, a
// booster lands within 1.5 s, so the 2 s wait is long enough to show that this one doesn't.
TEST_F(InOutControllersTest, AKillLeavesABoosterAloneAndCreditsItsShareOnce) {
    Fly(flights, *SharedInventory({{"GPBooster2", 3}}));
    scene.ui.Seconds(0.1f);
    const platform::Ref<ConsumableItemInOut> booster = ItemOf(InOutKind::Boosters);
    ASSERT_TRUE(booster);
    flights.KillSequence(nullptr);
    EXPECT_EQ(scene.Ui("GPBooster2"), 3);
    scene.ui.Seconds(2.0f);
    // Not moving, so not burst; its flight's routine was the one stopped, so it never lands.
    EXPECT_TRUE(booster);
    EXPECT_EQ(scene.Count("sound InOutSounds/boosterSound"), 0);
    EXPECT_EQ(scene.Ui("GPBooster2"), 3);
}

// The amounts are in the copy before the first step, so a float flight is pure show and its
// landings credit nothing.
TEST_F(InOutControllersTest, TheFloatFlightGrantsAtOnceAndAlternatesItsPlaces) {
    const platform::Vector3 from{-100, 0, 0};
    int calls = 0;
    Fly(floats, *SharedInventory({{"VirtualCurrency", 10}, {"MetaCurrency", 2}, {"Energy", 1}}), from,
        [&]() { ++calls; });
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 110);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 14);
    EXPECT_EQ(scene.Ui("Energy"), 1);
    std::vector<float> placesX;
    std::vector<ConsumableItemInOut*> seen;
    while (scene.ui.Now() - start < 4.0 && calls == 0) {
        for (auto* item : scene.Items()) {
            // seen is compared by address and not followed, so entries of items already removed do
            // no harm. Each item's place is noted the first time it turns up.
            if (std::find(seen.begin(), seen.end(), item) != seen.end()) continue;
            seen.push_back(item);
            placesX.push_back(item->transform().position().x);
        }
        scene.ui.Step();
    }
    ASSERT_EQ(placesX.size(), 3u);
    EXPECT_FLOAT_EQ(placesX[0], -100.0f);
    // Every second item is set 50 to the right of the start, so -100 becomes -50 and the third is
    // back at -100.
    EXPECT_FLOAT_EQ(placesX[1], -50.0f);
    EXPECT_FLOAT_EQ(placesX[2], -100.0f);
    EXPECT_EQ(calls, 1);
}

// The list is emptied and the flag cleared at once, but the killed objects stay for a moment. The
// 1.1 s wait gives them time to go.
TEST_F(InOutControllersTest, AFloatKillKillsEveryItemLeftAndEmptiesTheList) {
    Fly(floats, *SharedInventory({{"VirtualCurrency", 10}, {"MetaCurrency", 2}}));
    scene.ui.Seconds(0.7f);
    ASSERT_FALSE(floats.ConsumableItemInOuts.empty());
    const platform::Ref<ConsumableItemInOut> floating = floats.ConsumableItemInOuts.front();
    floats.KillSequence(nullptr);
    EXPECT_TRUE(floats.ConsumableItemInOuts.empty());
    EXPECT_FALSE(Flying());
    scene.ui.Seconds(1.1f);
    EXPECT_FALSE(floating);
    EXPECT_TRUE(scene.Items().empty());
    // The share was granted at the start, so the kill must not add it again as a default kill
    // would.
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 110);
}

TEST_F(InOutControllersTest, TheButtonSignalsGoOnTheReferencesBus) {
    // Replaces the scene's bus with a fresh one, on which both signals are declared before
    // anything subscribes or fires.
    scene.references->SignalBus = std::make_shared<platform::SignalBus>();
    using Events = ombrix::signals::IButtonActivateEvents;
    scene.references->SignalBus->DeclareSignal<Events::MapButtonActivate>();
    scene.references->SignalBus->DeclareSignal<Events::MapButtonDeactivate>();
    std::vector<std::string> heard;
    auto on = scene.references->SignalBus->Subscribe<Events::MapButtonActivate>(
        [&](const Events::MapButtonActivate&) { heard.emplace_back("activate"); });
    auto off = scene.references->SignalBus->Subscribe<Events::MapButtonDeactivate>(
        [&](const Events::MapButtonDeactivate&) { heard.emplace_back("deactivate"); });
    // The two button calls below take no references, so this empty flight hands them over first.
    // It sends no signal itself, as heard ends up with just the two.
    Fly(flights, ombrix::data::ConsumableData{});
    flights.DeactivateButtons();
    flights.ActivateButtons();
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(InOutControllersTest, TheBackgroundFadesInFromTransparentAndKeepsOnlyTheLastListener) {
    platform::GameObject& screen = scene.ui.Rect("ClaimBackground");
    // Kept inactive while the components are added and wired, so the controller finds its image,
    // button and text when the screen is switched on.
    screen.setActive(false);
    auto& background = screen.addComponent<InOutBackgroundController>();
    auto& image = screen.addComponent<platform::Image>();
    // Starts opaque, so the zero alpha after activation shows that the controller resets it and
    // doesn't rely on the image's own colour.
    image.setColor({0, 0, 0, 1.0f});
    auto& button = screen.addComponent<platform::Button>();
    background.backgroundImage = &image;
    background.backgroundButton = &button;
    background.actionText = &scene.ui.Rect("ActionText", &screen).addComponent<platform::UIText>();
    const double from = scene.ui.Now();
    screen.setActive(true);
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    EXPECT_FALSE(background.actionText->gameObject().activeSelf());
    scene.Until(from, 0.5);
    EXPECT_GT(image.color().a, 0.05f);
    EXPECT_LT(image.color().a, 0.7f);
    // The fade ends at 0.7 alpha and not at full black. At half a second it must be somewhere in
    // between, which rules out a jump.
    scene.Until(from, 1.1);
    EXPECT_FLOAT_EQ(image.color().a, 0.7f);

    std::vector<int> clicks;
    background.BackgroundButtonAddListener([&]() { clicks.push_back(1); });
    // Adding a listener replaces the one before it, so a screen that is set up twice doesn't run
    // its action twice on one click.
    background.BackgroundButtonAddListener([&]() { clicks.push_back(2); });
    button.onClick.Invoke();
    EXPECT_EQ(clicks, std::vector<int>{2});
}

}  // namespace
}  // namespace velmora_test
