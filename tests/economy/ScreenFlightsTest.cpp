// The claim screen, tap-to-claim, successive and chest flights over the shipped screens and
// chest, on the fake clock: their time lines (dimming, pop-ins, fade-out, flights at an
// interval or awaited, the close after the last item), the grid places and the mend for more
// kinds than places, the successive pours and their end actions, the chest's clip events and
// triggers, and the kills (what each style logs, runs and credits, and the count let go once).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/flights/InOutScreenAssets.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "tests/economy/FlightScene.h"
#include "tests/support/Inventory.h"
#include "tests/ui/EnglishTexts.h"

namespace velmora_test {
namespace {

using ombrix::economy::flights::ChestAnimationEventTriggering;
using ombrix::economy::flights::ConsumableItemInOut;
using ombrix::economy::flights::InOutBackgroundController;
using ombrix::economy::flights::InOutController;
using ombrix::economy::flights::InOutKind;
using ombrix::economy::flights::MultipleInOutController;
using ombrix::economy::flights::MultipleInOutScreenReferenceHolder;

class ScreenFlightsTest : public ::testing::Test {
protected:
    void Fly(InOutController& controller, const ombrix::data::ConsumableData& bundle,
             std::function<void()> caller = nullptr, platform::Vector3 from = {}) {
        ended = std::move(caller);
        start = scene.ui.Now();
        controller.StartInoutSequence(bundle, from, ended, scene.references);
    }
    bool Flying() const { return scene.references->HasAnyInOutActive(); }
    double Since() const { return scene.ui.Now() - start; }
    ConsumableItemInOut* ItemOf(InOutKind kind) const {
        for (auto* item : scene.Items())
            if (item->kind() == kind) return item;
        return nullptr;
    }
    // Steps until the condition holds, at most `seconds`; answers whether it held.
    template <class Condition>
    bool StepUntil(Condition condition, double seconds = 10.0) {
        const double from = scene.ui.Now();
        while (!condition()) {
            if (scene.ui.Now() - from > seconds) return false;
            scene.ui.Step();
        }
        return true;
    }
    platform::GameObject* Screen(const char* name) const {
        for (size_t i = 0; i < scene.holderObject.childCount(); ++i)
            if (scene.holderObject.child(i).name() == name && !scene.holderObject.child(i).isDestroying())
                return &scene.holderObject.child(i);
        return nullptr;
    }
    std::vector<bool> PlacesShown(const std::vector<platform::Ref<platform::GameObject>>& places) const {
        std::vector<bool> shown;
        for (const auto& place : places) shown.push_back(place && place->activeSelf());
        return shown;
    }

    FlightScene scene;
    EnglishTexts texts{{{"Tap to Open", "Open me!"}}};
    ombrix::economy::flights::InOutScreenAssets screens{scene.assets};
    MultipleInOutController& claim = *screens.Claim();
    InOutController::EndAction ended;
    double start = 0.0;
};

// Three kinds, no waiting: the dimming fades in, the walk waits 0.5 s, the items pop in on
// places 0 to 2 a frame and 0.2 s apart, each growing over 0.4 s with its "+N"; after the
// fade-out they leave 0.5 s apart, and the end action runs once the third has removed itself.
TEST_F(ScreenFlightsTest, TheClaimScreenPopsInOnItsPlacesThenFliesAtItsInterval) {
    platform::LogCapture log;
    scene.references->SignalBus = std::make_shared<platform::SignalBus>();
    using Events = ombrix::signals::IButtonActivateEvents;
    scene.references->SignalBus->DeclareSignal<Events::LevelPlayButtonButtonActivate>();
    int activations = 0;
    auto heard = scene.references->SignalBus->Subscribe<Events::LevelPlayButtonButtonActivate>(
        [&](const Events::LevelPlayButtonButtonActivate&) { ++activations; });
    int calls = 0;
    bool lastGoneAtEnd = false;
    platform::Ref<ConsumableItemInOut> third;
    Fly(claim, *SharedInventory({{"VirtualCurrency", 40}, {"MetaCurrency", 3}, {"Energy", 2}}), [&]() {
        ++calls;
        lastGoneAtEnd = !third;
    });
    EXPECT_EQ(log.count(platform::LogLevel::Info, "MultipleInOut - InOutMapTarget : False"), 1u);
    EXPECT_EQ(activations, 1);
    const auto* screen = claim._multipleInOutScreenReferenceHolder.get();
    ASSERT_NE(screen, nullptr);
    const auto places = screen->gridInoutPlaces;
    platform::Image& dim = *screen->_inOutBackgroundController->backgroundImage;
    EXPECT_TRUE(dim.gameObject().activeSelf());

    std::vector<double> madeAt;
    std::vector<ConsumableItemInOut*> made;
    std::vector<double> leftAt(3, -1.0);
    ASSERT_TRUE(StepUntil([&] {
        for (auto* item : scene.Items())
            if (std::find(made.begin(), made.end(), item) == made.end()) {
                made.push_back(item);
                madeAt.push_back(Since());
            }
        for (size_t i = 0; i < made.size() && i < 3; ++i)
            if (leftAt[i] < 0 && std::count(made.begin(), made.end(), made[i]) && made[i]->IsMoving())
                leftAt[i] = Since();
        if (made.size() == 3 && leftAt[0] < 0) {
            // Before the flights: every item stands on its place with its text, fully grown.
            for (size_t i = 0; i < 3; ++i)
                if (Since() > madeAt[2] + 0.45) {
                    EXPECT_NEAR(made[i]->transform().position().x, places[i]->transform().position().x, 0.01f);
                    EXPECT_FLOAT_EQ(made[i]->transform().localScale().x, 1.0f);
                }
        }
        return leftAt[2] >= 0;
    }));
    EXPECT_EQ(PlacesShown(places), (std::vector<bool>{true, true, true, false, false, false}));
    ASSERT_EQ(madeAt.size(), 3u);
    EXPECT_NEAR(madeAt[0], 0.5, 2 * kFrame);
    EXPECT_NEAR(madeAt[1] - madeAt[0], 0.2 + kFrame, 2 * kFrame);
    EXPECT_NEAR(madeAt[2] - madeAt[1], 0.2 + kFrame, 2 * kFrame);
    EXPECT_FLOAT_EQ(dim.color().a, 0.0f);
    EXPECT_NEAR(leftAt[1] - leftAt[0], 0.5, 2 * kFrame);
    EXPECT_NEAR(leftAt[2] - leftAt[1], 0.5, 2 * kFrame);
    EXPECT_GE(leftAt[0], madeAt[2] + 0.2 + 1.0 - kFrame) << "the flights left before the fade-out ended";
    EXPECT_EQ(calls, 0);
    third = made[2];
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_TRUE(lastGoneAtEnd);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 140);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    EXPECT_EQ(scene.Ui("Energy"), 2);
    scene.ui.Step();
    EXPECT_EQ(Screen("MultipleClaimScreen(Clone)") == nullptr && Screen("MultipleClaimScreen") == nullptr, true);
}

TEST_F(ScreenFlightsTest, WithWaitingEachClaimFlightLeavesWhenTheOneBeforeHasFinished) {
    claim.willWait = true;
    Fly(claim, *SharedInventory({{"MetaCurrency", 3}, {"Energy", 2}}));
    double starLanded = -1.0;
    double lifeLeft = -1.0;
    ASSERT_TRUE(StepUntil([&] {
        if (starLanded < 0 && scene.Ui("MetaCurrency") == 15) starLanded = Since();
        auto* life = ItemOf(InOutKind::Lives);
        if (lifeLeft < 0 && life && life->IsMoving()) lifeLeft = Since();
        return !Flying();
    }));
    ASSERT_GT(starLanded, 0.0);
    EXPECT_GE(lifeLeft, starLanded);
    EXPECT_EQ(scene.Ui("Energy"), 2);
}

// Without the dimming the items pop in at once, but the fade-out's second still passes before
// they fly; one kind shows only the first place; an empty bundle closes after the fade-out.
TEST_F(ScreenFlightsTest, WithoutTheDimmingOneKindAndAnEmptyBundle) {
    claim.UseBackground = false;
    Fly(claim, *SharedInventory({{"Energy", 1}}));
    const auto* screen = claim._multipleInOutScreenReferenceHolder.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_inOutBackgroundController->gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return ItemOf(InOutKind::Lives) != nullptr; }, 1.0));
    EXPECT_LT(Since(), 3 * kFrame);
    EXPECT_EQ(PlacesShown(screen->gridInoutPlaces), (std::vector<bool>{true, false, false, false, false, false}));
    ASSERT_TRUE(StepUntil([&] { return ItemOf(InOutKind::Lives)->IsMoving(); }, 3.0));
    EXPECT_GE(Since(), 0.2 + 1.0 - kFrame);
    EXPECT_FALSE(screen->_inOutBackgroundController->gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !Flying(); }));

    int calls = 0;
    Fly(claim, ombrix::data::ConsumableData{}, [&]() { ++calls; });
    const auto* empty = claim._multipleInOutScreenReferenceHolder.get();
    ASSERT_NE(empty, nullptr);
    const platform::Ref<platform::GameObject> emptyScreen = &empty->gameObject();
    scene.ui.Step();
    EXPECT_EQ(PlacesShown(empty->gridInoutPlaces), std::vector<bool>(6, false));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    // The fade-out's second, and a few frames of hand-over between the routines.
    EXPECT_GE(Since(), 1.0);
    EXPECT_LT(Since(), 1.0 + 8 * kFrame);
    EXPECT_TRUE(scene.Items().empty());
    scene.ui.Step();
    EXPECT_FALSE(emptyScreen);
}

// More kinds than places: logged, and the seventh shares the last place.
TEST_F(ScreenFlightsTest, KindsBeyondTheGridShareItsLastPlace) {
    platform::LogCapture log;
    claim.UseBackground = false;
    Fly(claim, *SharedInventory({{"VirtualCurrency", 1},
                                 {"MetaCurrency", 1},
                                 {"Energy", 1},
                                 {"GPBooster1", 1},
                                 {"GPBooster2", 1},
                                 {"GPBooster3", 1},
                                 {"GPBooster4", 1}}));
    const auto places = claim._multipleInOutScreenReferenceHolder->gridInoutPlaces;
    ASSERT_TRUE(StepUntil([&] { return scene.Items().size() == 7u; }, 3.0));
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "7 kinds for 6 places"), 1u);
    const auto& items = claim.ConsumableItemInOuts;
    ASSERT_EQ(items.size(), 7u);
    EXPECT_NEAR(items[6]->transform().position().x, places[5]->transform().position().x, 0.01f);
    EXPECT_NEAR(items[6]->transform().position().y, places[5]->transform().position().y, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return !Flying(); }, 20.0));
    EXPECT_EQ(scene.Ui("GPBooster4"), 1);
}

// A kill while the items fly ends the walk at the next item; one while the walk waits for the
// last item still runs the end action and reports the screen gone. Both credit each share
// once and let go of the count once.
TEST_F(ScreenFlightsTest, ClaimScreenKillsEndTheWalkAsTheyHappen) {
    {
        platform::LogCapture log;
        int calls = 0;
        Fly(claim, *SharedInventory({{"VirtualCurrency", 40}, {"MetaCurrency", 3}, {"Energy", 2}}), [&]() { ++calls; });
        ASSERT_TRUE(StepUntil([&] { return ItemOf(InOutKind::Coins) && ItemOf(InOutKind::Coins)->IsMoving(); }));
        claim.KillSequence();
        EXPECT_FALSE(Flying());
        EXPECT_EQ(scene.references->ActiveFlights(), 0);
        EXPECT_EQ(scene.Ui("VirtualCurrency"), 140);
        EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
        EXPECT_EQ(scene.Ui("Energy"), 2);
        scene.ui.Seconds(5.0f);
        EXPECT_EQ(log.count(platform::LogLevel::Info, "Probably inout sequence killed!"), 1u);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(scene.Ui("VirtualCurrency"), 140);
        EXPECT_TRUE(scene.Items().empty());
    }
    {
        platform::LogCapture log;
        int calls = 0;
        claim.willWait = true;
        Fly(claim, *SharedInventory({{"Energy", 1}}), [&]() { ++calls; });
        ASSERT_TRUE(StepUntil([&] { return scene.Ui("Energy") == 3; }));
        claim.KillSequence();
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 0.5));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(log.count(platform::LogLevel::Info,
                            "Probably inout sequence killed! MultipleInOutScreenReferenceHolder is null"),
                  1u);
        EXPECT_EQ(scene.references->ActiveFlights(), 0);
        EXPECT_EQ(scene.Ui("Energy"), 3);
    }
}

// A kill while the items pop in ends the walk there: nothing more pops in or flies, and no end
// action runs.
TEST_F(ScreenFlightsTest, AClaimKillWhileTheItemsPopInEndsTheWalk) {
    platform::LogCapture log;
    int calls = 0;
    Fly(claim, *SharedInventory({{"VirtualCurrency", 40}, {"MetaCurrency", 3}, {"Energy", 2}}), [&]() { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return scene.Items().size() == 1u; }, 1.0));
    claim.KillSequence();
    scene.ui.Seconds(4.0f);
    EXPECT_TRUE(scene.Items().empty());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Probably inout sequence killed!"), 1u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene.references->ActiveFlights(), 0);
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 140);
    EXPECT_EQ(scene.Ui("Energy"), 2);
}

// Nothing flies before the claim button's tap; the tap hides the invitation, a second tap does
// nothing, then the items fly one after the other, each awaited.
TEST_F(ScreenFlightsTest, TapToClaimWaitsForTheFirstTapThenFliesOneAfterAnother) {
    auto& taps = *screens.TapToClaim();
    int calls = 0;
    Fly(taps, *SharedInventory({{"MetaCurrency", 3}, {"Energy", 2}}), [&]() { ++calls; });
    const auto* screen = taps._tapToClaimInOutScreenReferenceHolder.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->inOutBackgroundController->gameObject().activeSelf());
    scene.ui.Seconds(4.0f);
    ASSERT_EQ(scene.Items().size(), 2u);
    for (auto* item : scene.Items()) EXPECT_FALSE(item->IsMoving());
    EXPECT_EQ(scene.Ui("MetaCurrency"), 12);
    EXPECT_TRUE(screen->tapToClaimText->activeSelf());
    platform::Button& button = *screen->tapToClaimButton;
    button.onClick.Invoke();
    EXPECT_TRUE(taps._tappedToClaim);
    taps._tappedToClaim = false;
    button.onClick.Invoke();
    EXPECT_FALSE(taps._tappedToClaim) << "a second tap counted";
    taps._tappedToClaim = true;
    scene.ui.Step();
    EXPECT_FALSE(screen->tapToClaimText->activeSelf());
    double starLanded = -1.0;
    double lifeLeft = -1.0;
    ASSERT_TRUE(StepUntil([&] {
        if (starLanded < 0 && scene.Ui("MetaCurrency") == 15) starLanded = Since();
        auto* life = ItemOf(InOutKind::Lives);
        if (lifeLeft < 0 && life && life->IsMoving()) lifeLeft = Since();
        return calls > 0;
    }));
    EXPECT_GE(lifeLeft, starLanded);
    EXPECT_EQ(scene.Ui("Energy"), 2);
    EXPECT_FALSE(Flying());
}

TEST_F(ScreenFlightsTest, ATapToClaimKillWhileWaitingForTheTapEndsItWithoutTheEndAction) {
    auto& taps = *screens.TapToClaim();
    int calls = 0;
    Fly(taps, *SharedInventory({{"MetaCurrency", 3}}), [&]() { ++calls; });
    const platform::Ref<platform::GameObject> screen = &taps._tapToClaimInOutScreenReferenceHolder->gameObject();
    scene.ui.Seconds(2.0f);
    taps.KillSequence(nullptr);
    taps.KillSequence(nullptr);
    scene.ui.Step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(scene.references->ActiveFlights(), 0);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    scene.ui.Seconds(4.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
}

// One kind of 300 coins poured into the coin counter: one item, the copy +300 at the first
// landing, one end action and one line. Two kinds: both per landing, the count held until the
// second has landed, and the second kind goes to where the target was moved.
TEST_F(ScreenFlightsTest, SuccessivePoursLandPerKindIntoTheTarget) {
    auto& pours = *screens.Successive();
    pours.target = &scene.coinTarget->transform();
    {
        platform::LogCapture log;
        int calls = 0;
        Fly(pours, *SharedInventory({{"VirtualCurrency", 300}}), [&]() { ++calls; }, {0, -200, 0});
        EXPECT_EQ(scene.Items().size(), 1u);
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
        EXPECT_EQ(scene.Ui("VirtualCurrency"), 400);
        EXPECT_FALSE(Flying());
        scene.ui.Seconds(3.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(log.count(platform::LogLevel::Info, "All inout finish"), 1u);
    }
    {
        platform::LogCapture log;
        int calls = 0;
        Fly(pours, *SharedInventory({{"MetaCurrency", 2}, {"Energy", 2}}), [&]() { ++calls; }, {0, -200, 0});
        ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
        EXPECT_TRUE(Flying()) << "the count went with the first landing";
        const platform::Vector3 moved{-250, -100, 0};
        scene.coinTarget->transform().setPosition(moved);
        std::vector<ConsumableItemInOut*> lives;
        ASSERT_TRUE(StepUntil([&] { return ItemOf(InOutKind::Lives) != nullptr; }));
        ConsumableItemInOut* life = ItemOf(InOutKind::Lives);
        bool reached = false;
        ASSERT_TRUE(StepUntil([&] {
            for (size_t i = 0; life && ItemOf(InOutKind::Lives) && i < life->gameObject().childCount(); ++i)
                reached = reached ||
                          platform::Vector3::Distance(life->gameObject().child(i).transform().position(), moved) < 1.0f;
            return calls == 2;
        }));
        EXPECT_TRUE(reached) << "the second kind did not go to the moved target";
        EXPECT_EQ(log.count(platform::LogLevel::Info, "All inout finish"), 2u);
        EXPECT_FALSE(Flying());
        EXPECT_EQ(scene.Ui("Energy"), 2);
    }
}

TEST_F(ScreenFlightsTest, TheReverseStyleRefusesToGoBelowZeroAndAnEmptyBundleEndsAtOnce) {
    auto& reverse = *screens.ReverseSuccessive();
    reverse.target = &scene.coinTarget->transform();
    scene.Set("VirtualCurrency", 50);
    platform::LogCapture log;
    int calls = 0;
    Fly(reverse, *SharedInventory({{"VirtualCurrency", 80}}), [&]() { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 50);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "ReverseSuccessiveInoutController"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "All inout finish"), 1u);
    Fly(reverse, *SharedInventory({{"VirtualCurrency", 30}}), [&]() { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls > 1; }));
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 20);

    Fly(reverse, ombrix::data::ConsumableData{}, [&]() { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(Flying());
}

TEST_F(ScreenFlightsTest, ASuccessiveKillCreditsWhatHadNotLandedOnceAndFliesNoFurther) {
    auto& pours = *screens.Successive();
    pours.target = &scene.coinTarget->transform();
    int calls = 0;
    Fly(pours, *SharedInventory({{"MetaCurrency", 3}, {"Energy", 2}}), [&]() { ++calls; });
    scene.ui.Step(3);
    pours.KillSequence(nullptr);
    EXPECT_EQ(scene.references->ActiveFlights(), 0);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    EXPECT_EQ(scene.Ui("Energy"), 2);
    scene.ui.Seconds(6.0f);
    EXPECT_EQ(ItemOf(InOutKind::Lives), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
}

class ChestFlightTest : public ScreenFlightsTest {
protected:
    ombrix::economy::flights::ChestInOutController& chests = *screens.ChestFlight();
    ChestAnimationEventTriggering* Chest() const {
        return chests._chestClone ? chests._chestClone->getComponent<ChestAnimationEventTriggering>() : nullptr;
    }
    InOutBackgroundController& Background() const {
        return *chests._chestScreenReferenceHolder->_inOutBackgroundController;
    }
};

// The chest lands ("Chest fall invoke"), "Tap to Open" in the player's language scales in, a
// tap opens it, the items come out together over a second onto places 0 to 2, the chest closes
// and leaves, the dimming fades, the items leave 0.5 s after the fade and 0.5 s apart, and the
// end action comes once the last has gone. The open sound comes from the clip alone.
TEST_F(ChestFlightTest, TheChestFallsOpensOnATapLetsTheItemsOutAndLeaves) {
    platform::LogCapture log;
    int calls = 0;
    Fly(chests, *SharedInventory({{"VirtualCurrency", 40}, {"MetaCurrency", 3}, {"Energy", 2}}), [&]() { ++calls; });
    ChestAnimationEventTriggering* chest = Chest();
    ASSERT_NE(chest, nullptr);
    platform::Animator& animator = *chest->chestAnimator;
    platform::Button& button = *Background().backgroundButton;
    button.onClick.Invoke();
    EXPECT_TRUE(animator.triggerRecord().empty()) << "a tap before the landing opened it";
    ASSERT_TRUE(StepUntil([&] { return log.count(platform::LogLevel::Info, "Chest fall invoke") == 1; }, 2.0));
    EXPECT_NEAR(Since(), ombrix::economy::flights::InOutScreenAssets::kChestFallSeconds, 2 * kFrame);
    platform::UIText& text = *Background().actionText;
    scene.ui.Seconds(0.35f);
    EXPECT_EQ(text.text, "Open me!");
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(text.transform().localScale().x, 1.0f);
    scene.ui.Seconds(2.0f);
    EXPECT_TRUE(scene.Items().empty());
    EXPECT_EQ(scene.Count("sound InOutSounds/chestOpenSound"), 0);

    button.onClick.Invoke();
    button.onClick.Invoke();
    EXPECT_EQ(animator.triggerRecord(), std::vector<std::string>{"TapToOpen"});
    EXPECT_FALSE(text.gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return scene.Items().size() == 3u; }, 2.0));
    const double out = Since();
    EXPECT_EQ(scene.Count("sound InOutSounds/chestOpenSound"), 1);
    const auto places = chests._chestScreenReferenceHolder->gridInoutPlaces;
    EXPECT_EQ(PlacesShown(places), (std::vector<bool>{true, true, true, false, false, false}));
    const auto items = chests.ConsumableItemInOuts;
    ASSERT_EQ(items.size(), 3u);
    scene.ui.Seconds(0.5f);
    // Halfway out, all three have grown alike and are still growing.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GT(items[i]->transform().localScale().x, 0.3f);
        EXPECT_LT(items[i]->transform().localScale().x, 0.9f);
        EXPECT_FLOAT_EQ(items[i]->transform().localScale().x, items[0]->transform().localScale().x);
    }
    ASSERT_TRUE(StepUntil([&] { return animator.triggerRecord().size() == 2u; }, 1.0));
    EXPECT_NEAR(Since() - out, 1.0, 3 * kFrame);
    EXPECT_EQ(animator.triggerRecord().back(), "CloseChest");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(items[i]->transform().position().x, places[i]->transform().position().x, 0.01f);
        EXPECT_NEAR(items[i]->transform().position().y, places[i]->transform().position().y, 0.01f);
        EXPECT_FALSE(items[i]->IsMoving());
    }
    const double closing = Since();
    platform::Image& dim = *Background().backgroundImage;
    double faded = -1.0;
    std::vector<double> leftAt(3, -1.0);
    ASSERT_TRUE(StepUntil([&] {
        if (faded < 0 && dim.color().a == 0.0f) faded = Since();
        for (size_t i = 0; i < 3; ++i)
            if (leftAt[i] < 0 && items[i] && items[i]->IsMoving()) leftAt[i] = Since();
        return leftAt[2] >= 0;
    }));
    const double leaveClip = ombrix::economy::flights::InOutScreenAssets::kChestCloseSeconds;
    EXPECT_NEAR(faded - closing, leaveClip + 1.0, 3 * kFrame);
    EXPECT_NEAR(leftAt[0] - faded, 0.5, 4 * kFrame);
    EXPECT_NEAR(leftAt[1] - leftAt[0], 0.5, 2 * kFrame);
    EXPECT_NEAR(leftAt[2] - leftAt[1], 0.5, 2 * kFrame);
    const platform::Ref<platform::GameObject> screen = &chests._chestScreenReferenceHolder->gameObject();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_TRUE(scene.Items().empty());
    EXPECT_FALSE(Flying());
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 140);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    EXPECT_EQ(scene.Ui("Energy"), 2);
    scene.ui.Step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(scene.Count("sound InOutSounds/chestOpenSound"), 1);
}

TEST_F(ChestFlightTest, WithWaitingEachChestFlightLeavesWhenTheOneBeforeHasFinished) {
    chests.willWait = true;
    Fly(chests, *SharedInventory({{"MetaCurrency", 3}, {"Energy", 2}}));
    ASSERT_TRUE(StepUntil([&] { return Chest() && Background().backgroundButton->onClick.ListenerCount() > 0; }, 2.0));
    Background().backgroundButton->onClick.Invoke();
    double starLanded = -1.0;
    double lifeLeft = -1.0;
    ASSERT_TRUE(StepUntil([&] {
        if (starLanded < 0 && scene.Ui("MetaCurrency") == 15) starLanded = Since();
        auto* life = ItemOf(InOutKind::Lives);
        if (lifeLeft < 0 && life && life->IsMoving()) lifeLeft = Since();
        return !Flying();
    }));
    ASSERT_GT(starLanded, 0.0);
    EXPECT_GE(lifeLeft, starLanded);
}

// A kill takes the chest and its screen away, credits the grant, lets go of the count and
// runs no end action; the button it leaves behind is gone with the screen.
TEST_F(ChestFlightTest, AChestKillClosesTheScreenAndEndsTheFlight) {
    int calls = 0;
    Fly(chests, *SharedInventory({{"MetaCurrency", 3}, {"Energy", 2}}), [&]() { ++calls; });
    const platform::Ref<platform::GameObject> screen = &chests._chestScreenReferenceHolder->gameObject();
    const platform::Ref<platform::GameObject> chest = chests._chestClone;
    scene.ui.Seconds(1.0f);
    chests.KillSequence(nullptr);
    scene.ui.Step();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(chest);
    EXPECT_EQ(scene.references->ActiveFlights(), 0);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    EXPECT_EQ(scene.Ui("Energy"), 2);
    scene.ui.Seconds(5.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(scene.Items().empty());
}

}  // namespace
}  // namespace velmora_test
