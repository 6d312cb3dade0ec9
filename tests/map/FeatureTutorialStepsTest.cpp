// The match-3 signal steps with the scene's real listeners, the references bundle of a scene
// without the live features, the pointing hand, and the map's feature steps: the live-event
// starts, the store slide, the decoration moves and waits, the shop-rewards walk-through with its
// popups' handlers, and the gift popup's claim.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"
#include "map/tutorials/TutorialControllerInstaller.h"
#include "map/tutorials/steps/AllTutorialStepKinds.h"
#include "map/tutorials/steps/Match3TutorialSteps.h"
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "tests/map/TutorialStepBed.h"
#include "tests/support/InterstitialSwitch.h"
#include "tests/support/Inventory.h"
#include "tests/support/ScriptedSliderMenu.h"
#include "ui/settings/SettingsButtons.h"
#include "ui/statemodifiers/StateModifiers.h"

namespace velmora_test {
namespace {

namespace tut = ombrix::map::tutorials;
namespace signals = ombrix::signals;
namespace modifiers = ombrix::utilities::common::ui::statemodifiers;
using Lines = std::vector<std::string>;

// Joins the test base with the shared step bed. Controls are made switched off: a test first
// constructs the component with its bus or services and then activates the object, so that nothing
// starts up without them.
struct FeatureTutorialStepsTest : ::testing::Test, TutorialStepBed {
    // A control of the level scene: an image and a button, with the component under test.
    template <class T>
    T& Control(const std::string& name) {
        // The object is switched off before any component is added, and it is returned that way.
        // Switching it on is left to the caller, after Construct.
        platform::GameObject& object = stack.ui.Rect(name, nullptr, {50, 50}, false);
        object.setActive(false);
        object.addComponent<platform::Image>().setColor(platform::Color::white());
        object.addComponent<platform::Button>();
        return object.addComponent<T>();
    }
    // Expects a button on the component's own object, which holds for whatever Control made; the
    // result is not checked.
    static platform::Button& ButtonOf(const platform::Component& c) {
        return *c.gameObject().getComponent<platform::Button>();
    }
    static platform::Color ColourOf(const platform::Component& c) {
        return c.gameObject().getComponent<platform::Image>()->color();
    }
};

// The settings button reacts to two independent signals, one for whether it can be pressed and one
// for its colour. The focus steps act on other controls altogether.
TEST_F(FeatureTutorialStepsTest, TheSettingsStepsLockOrRecolourTheButtonAndTheFocusDimsOnceAndClearsAll) {
    auto& settings = Control<ombrix::ui::settings::SettingsGameButtonListener>("Settings");
    // The shared pointer has no owner behind it: it points at the runner but will not delete it,
    // as the scene owns that object.
    settings.Construct(stack.manager, bus, {std::shared_ptr<void>{}, &Runner()});
    // Sits on the same object as the settings listener, so it has to be constructed before the
    // single activation below switches both on.
    auto& darkening = settings.gameObject().addComponent<modifiers::OnSettingsButtonDarkenChangeImageColor>();
    darkening.Construct(bus);
    settings.gameObject().setActive(true);
    auto& lock = Control<modifiers::OnTutorialFocusChangeButtonState>("Lock");
    lock.Construct(bus);
    auto& dim = Control<modifiers::OnTutorialFocusChangeImageColor>("Dim");
    dim.Construct(bus);
    lock.gameObject().setActive(true);
    dim.gameObject().setActive(true);
    stack.ui.Step();

    // The step's enable flag is left at its default, which disables. The button stays visible and
    // only stops taking presses.
    tut::TutorialStepEnableSettingsButton disable;
    EXPECT_TRUE(Ended(Start(disable)));
    EXPECT_TRUE(settings.gameObject().activeSelf());
    EXPECT_FALSE(ButtonOf(settings).interactable);
    // Turned on again before the darkening, so that the check for a pressable button below says
    // something about darkening and not about the earlier step.
    tut::TutorialStepEnableSettingsButton enable;
    enable.enable = true;
    Start(enable);
    tut::TutorialStepDarkenSettingsButton darken;
    darken.darken = true;
    EXPECT_TRUE(Ended(Start(darken)));
    EXPECT_EQ(ColourOf(settings), darkening.disabledColor);
    EXPECT_TRUE(ButtonOf(settings).interactable) << "darkening only recolours";

    tut::TutorialStepFireFocusEvent focus;
    tut::TutorialStepFireClearFocusEvent clear;
    // The focus is fired twice and cleared once. Were the listeners to count, one clear would
    // leave the button locked; they hold a plain on or off state.
    Start(focus);
    Start(focus);
    EXPECT_FALSE(ButtonOf(lock).interactable);
    EXPECT_EQ(ColourOf(dim), dim.disabledColor);
    EXPECT_TRUE(Ended(Start(clear)));
    EXPECT_TRUE(ButtonOf(lock).interactable);
    EXPECT_EQ(ColourOf(dim), dim.normalColor);
}

TEST_F(FeatureTutorialStepsTest, TheBundleOfASceneWithoutLiveFeaturesHasThemEmptyAndTheUiCopyIn) {
    platform::DiContainer container;
    // The same type is bound twice and told apart by the id: the player's inventory without one,
    // and the copy that the interface shows under UIPlayerDataId.
    container.bindInstance(inventory);
    container.bindInstance(shown, ombrix::data::PlayerData::UIPlayerDataId);
    const auto made = tut::TutorialControllerInstaller::MakeReferences(container);
    // Gives the match-3 bundle if the references are of that kind. Features that the container
    // does not know come out as null members and do not make the call fail, so steps have to check
    // each one before use.
    tut::Match3TutorialReferences* bundle = made->AsMatch3();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->battlePassController, nullptr);
    EXPECT_EQ(bundle->PiggyBankController, nullptr);
    EXPECT_EQ(bundle->SliderMenuController, nullptr);
    EXPECT_EQ(bundle->playerData, inventory);
    EXPECT_EQ(bundle->UIPlayerData, shown);
}

TEST_F(FeatureTutorialStepsTest, TheHandFollowsItsTargetEachFrameAndStaysWhereItWasWhenTheTargetGoes) {
    auto& hand = stack.ui.scene.createGameObject("Hand").addComponent<tut::HandIconController>();
    auto& target = stack.ui.scene.createGameObject("Chip");
    target.transform().setPosition({3, 4, 0});
    // The hand is given the transform and not a fixed point, so moving the target later is enough
    // and the call need not be repeated.
    hand.SetTargetBallToFollow(&target.transform());
    stack.ui.Step();
    EXPECT_EQ(hand.transform().position(), (platform::Vector3{3, 4, 0}));
    target.transform().setPosition({5, -1, 0});
    stack.ui.Step();
    EXPECT_EQ(hand.transform().position(), (platform::Vector3{5, -1, 0}));
    // With its target destroyed the hand keeps the last place it copied, (5, -1, 0), and neither
    // jumps back to the origin nor reads the lost transform.
    target.destroy();
    stack.ui.Step(2);
    EXPECT_EQ(hand.transform().position(), (platform::Vector3{5, -1, 0}));
}

// Writes down the calls it gets. It reports the pass as active, and the start step is still
// expected to call StartBattlePass, so being active does not hold that step back.
class FeatureTestPass final : public ombrix::gameplay::loop::BattlePassController {
public:
    explicit FeatureTestPass(Lines& journal) : journal(journal) {}
    bool IsBattlePassActive() const override { return true; }
    bool IsBattlePassCompleted() const override { return false; }
    void StartBattlePass() override { journal.push_back("pass started"); }
    void StartEventSequence(const std::string& source) override { journal.push_back("sequence " + source); }
    void SendOpenEvent() override { journal.push_back("open event"); }
    Lines& journal;
};

class FeatureTestBank final : public ombrix::gameplay::loop::PiggyBankController {
public:
    explicit FeatureTestBank(Lines& journal) : journal(journal) {}
    bool IsPiggyBankActive() const override { return false; }
    bool IsPiggyBankCompleted() const override { return false; }
    bool IsCurrentStepCompleted() const override { return false; }
    int32_t GetProgressAsPossible(int32_t) override { return 0; }
    void StartPiggyBank() override { journal.push_back("bank started"); }
    Lines& journal;
};

// Notes the dialog flag as well, so a plain "new" or "default" in the journal proves that the step
// passed false.
class FeatureTestItems final : public tut::ConceptSlideListedItems {
public:
    explicit FeatureTestItems(Lines& journal) : journal(journal) {}
    void ToNewPosition(bool dialog) override { journal.push_back(dialog ? "new, dialog" : "new"); }
    void ToDefaultPosition(bool dialog) override { journal.push_back(dialog ? "default, dialog" : "default"); }
    Lines& journal;
};

TEST_F(FeatureTutorialStepsTest, FeatureStepsDriveTheBundlesServicesAndStartNothingWithoutThem) {
    Lines journal;
    tut::TutorialStepBattlePassStart passStart;
    tut::TutorialStepBattlePassStartEventSequence sequence;
    tut::TutorialStepPiggyBankStart bankStart;
    tut::TutorialStepSlideInAppStore store;
    tut::TutorialStepMoveMetaUINewPositions moveOut;
    tut::TutorialStepMoveMetaUIDefaultPositions moveBack;
    const std::vector<tut::TutorialStepAbstract*> steps{&passStart, &sequence, &bankStart, &store, &moveOut, &moveBack};
    // References of another kind, then the bundle with every member empty.
    auto plain = std::make_shared<tut::TutorialReferences>();
    // The same step objects run three times, so they must also start cleanly after an earlier run.
    // In the first two rounds each has to end at once; a step that waited for an absent service
    // would block the tutorial for good.
    for (auto* step : steps) EXPECT_TRUE(Ended(Start(*step, plain)));
    for (auto* step : steps) EXPECT_TRUE(Ended(Start(*step)));
    EXPECT_TRUE(journal.empty());

    auto menu = std::make_shared<ombrix::economy::store::ScriptedSliderMenu>();
    references->battlePassController = std::make_shared<FeatureTestPass>(journal);
    references->PiggyBankController = std::make_shared<FeatureTestBank>(journal);
    references->SliderMenuController = menu;
    references->ConceptSlideListedItems = std::make_shared<FeatureTestItems>(journal);
    for (auto* step : steps) EXPECT_TRUE(Ended(Start(*step)));
    // Six steps leave six entries, but not one each: the sequence step makes two calls, the
    // sequence and then the open event, and the store step makes none here. Its effect is read
    // from the menu's page below.
    EXPECT_EQ(journal, (Lines{"pass started", "sequence bp_tutorial", "open event", "bank started", "new", "default"}));
    EXPECT_EQ(menu->CurrentPage(), 0);
}

TEST_F(FeatureTutorialStepsTest, TheInspectionWaitEndsOnlyOnOneThatEndsAfterItAndTheStatusStepRecordsItsName) {
    using Completed = signals::IConceptEvents::QuestInspectCompleted;
    tut::TutorialStepWaitDecorationOnInspectFinished inspect;
    // Fired before the step starts, so it must not count. Listening begins with Start, and only
    // the second event ends the wait.
    bus->Fire(Completed{});
    const auto run = Start(inspect);
    stack.ui.Step(2);
    EXPECT_FALSE(Ended(run));
    bus->Fire(Completed{});
    stack.ui.Step();
    EXPECT_TRUE(Ended(run));

    tut::TutorialStepSetShowStatus status;
    status.tutorialName = "BattlePass";
    EXPECT_TRUE(Ended(Start(status)));
    EXPECT_TRUE(record->HasShownGivenTutorial("BattlePass"));
    // The status step is finished as soon as it starts. Asking it to close is treated as a
    // programming error and throws instead of being ignored.
    EXPECT_THROW(status.CloseTutorialStep(), std::logic_error);
}

// The order is a delay, the popup, the claim and then the slide back to the main tab. Each stage
// ignores the signal of a later one, which is why a slide is also sent too early.
TEST_F(FeatureTutorialStepsTest, TheShopRewardsWalkThroughOpensAfterTheDelayAndEndsOnlyBackOnTheMainTab) {
    using Events = signals::IShopRewardsTutorialEvent;
    stack.Add(tut::TutorialStepShowShopRewardsTutorial::StepTwoPopup);
    int freed = 0;
    auto activate = bus->Subscribe<signals::IButtonActivateEvents::MapButtonActivate>([&] { ++freed; });
    tut::TutorialStepShowShopRewardsTutorial walk;
    // The second round uses the same step object and shows that nothing is left over from the
    // first, such as a remembered claim or slide, or a second subscription that would raise freed
    // by two.
    for (int round = 0; round < 2; ++round) {
        // The claim records the tutorial as shown, and a player with that record gets no popup.
        // Without clearing it the second round would open nothing.
        record->ShownTutorialsClear();
        const auto run = Start(walk);
        // The two waits enclose the delay: no popup after 0.75 s, an open one after 0.85 s.
        stack.ui.Seconds(0.75f);
        EXPECT_FALSE(stack.InStack("Popup_ShopRewards_Tutorial_StepTwo"));
        stack.ui.Seconds(0.1f);
        EXPECT_TRUE(stack.InStack("Popup_ShopRewards_Tutorial_StepTwo"));
        // A slide before the claim neither closes the popup nor is remembered, so the step still
        // needs another one at the end.
        bus->Fire(Events::SlideToMainTab{});
        stack.ui.Seconds(1.0f);
        EXPECT_TRUE(stack.InStack("Popup_ShopRewards_Tutorial_StepTwo")) << "open until the reward is claimed";
        // Round 0 expects 0 and round 1 expects 1: the buttons freed in the round before are
        // counted, but none yet in this one.
        EXPECT_EQ(freed, round);
        bus->Fire(Events::TutorialRewardClaimed{});
        // Recorded as soon as the claim arrives, before another frame runs, so a player who quits
        // now is not taken through it again.
        EXPECT_TRUE(record->HasShownGivenTutorial("ShopRewards"));
        stack.ui.Step(5);
        EXPECT_FALSE(stack.InStack("Popup_ShopRewards_Tutorial_StepTwo"));
        EXPECT_EQ(freed, round + 1) << "the map buttons come back after the claim";
        stack.ui.Step(5);
        EXPECT_FALSE(Ended(run)) << "round " << round << " ends only after a slide back to the main page";
        bus->Fire(Events::SlideToMainTab{});
        stack.ui.Step();
        EXPECT_TRUE(Ended(run));
    }
}

// A player who has claimed the free step the walk-through teaches (recorded as shown) is not
// locked in front of a claimed card: the step opens no popup, turns the map's buttons back on and
// ends after its delay.
TEST_F(FeatureTutorialStepsTest, TheShopRewardsWalkThroughOpensNothingForAPlayerWhoClaimedItsStep) {
    stack.Add(tut::TutorialStepShowShopRewardsTutorial::StepTwoPopup);
    int freed = 0;
    auto activate = bus->Subscribe<signals::IButtonActivateEvents::MapButtonActivate>([&] { ++freed; });
    tut::TutorialStepShowShopRewardsTutorial walk;
    record->ShownTutorialsClear();
    record->ShownTutorialsAdd(tut::TutorialStepShowShopRewardsTutorial::ShownKey);
    const auto run = Start(walk);
    // One second is past the point between 0.75 s and 0.85 s at which the popup would have opened,
    // so its absence is no matter of timing.
    stack.ui.Seconds(1.0f);
    EXPECT_FALSE(stack.InStack("Popup_ShopRewards_Tutorial_StepTwo"));
    EXPECT_EQ(freed, 1);
    EXPECT_TRUE(Ended(run));
}

TEST_F(FeatureTutorialStepsTest, TheStepTwoContainerIsRaisedUnlessThePlayerSeesInterstitials) {
    struct Case {
        int64_t removeAds;
        bool interstitials;
        bool bound;
        float y;
    };
    // Any one reason is enough to raise the container: RemoveAds is owned, interstitials are off,
    // or no interstitial service is bound. The last case has none of the three, and only there
    // does y stay at the 10 it began with.
    for (const Case c : {Case{1, true, true, 170.0f}, Case{0, false, true, 170.0f}, Case{0, true, false, 170.0f},
                         Case{0, true, true, 10.0f}}) {
        auto player = std::make_shared<ombrix::data::PlayerData>();
        AddItems(*player->consumableData(), {{"RemoveAds", c.removeAds}});
        platform::GameObject& popup = stack.ui.Rect("StepTwo", nullptr, {100, 100}, false);
        // Kept off until the container is assigned and the player is passed in, because the
        // position is settled when the popup is switched on.
        popup.setActive(false);
        platform::GameObject& container = stack.ui.Rect("Container", &popup, {50, 50}, false);
        auto& rect = *container.getComponent<platform::RectTransform>();
        rect.anchoredPosition = {0, 10};
        auto& ui = popup.addComponent<tut::ShopRewardsTutorialStepTwoUI>();
        ui._tutorialContainerRectTransform = &rect;
        ui.Construct(player, c.bound ? std::make_shared<velmora_test::InterstitialSwitch>(c.interstitials) : nullptr);
        popup.setActive(true);
        stack.ui.Step();
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, c.y) << c.removeAds << c.interstitials << c.bound;
        // Removed, with a frame to carry it out, so that the next case starts without the old
        // popup.
        popup.destroy();
        stack.ui.Step();
    }
}

TEST_F(FeatureTutorialStepsTest, TheStepOneButtonSlidesTheMenuToItsPageThenClosesItsPopup) {
    stack.Add(tut::ShopRewardsTutorialButton::StepOnePopup);
    stack.manager->OpenPopup(tut::ShopRewardsTutorialButton::StepOnePopup);
    stack.ui.Step(3);
    auto menu = std::make_shared<ombrix::economy::store::ScriptedSliderMenu>();
    Lines journal;
    // Notes at the moment of the slide whether the popup is still in the stack. The entry "2 open"
    // thus proves the order, which the end state alone could not show.
    auto slid = menu->OnScreenSlided.connect([&](int, int to) {
        journal.push_back(std::to_string(to) + (stack.InStack("Popup_ShopRewards_Tutorial_StepOne") ? " open" : ""));
    });
    auto& button = Control<tut::ShopRewardsTutorialButton>("StepOneButton");
    button.screenIndex = 2;
    button.Construct(menu, stack.manager);
    // The handler is called directly, and the control is never switched on. The slide happens
    // first, and the popup closes in the frames that follow.
    button.OnClickListener();
    stack.ui.Step(5);
    EXPECT_EQ(journal, Lines{"2 open"});
    EXPECT_FALSE(stack.InStack("Popup_ShopRewards_Tutorial_StepOne"));
}

// A flight that records how it was started and ends when the test says.
class FeatureTestFlight final : public ombrix::economy::flights::InOutController {
public:
    // Copies the end action instead of calling it, so the flight stays in the air until the test
    // calls end. The parameter source hides the member of the same name, hence this->.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3 startPosition,
                            EndAction& onEnded, std::shared_ptr<ombrix::economy::flights::InOutControllerReferences>,
                            const std::string& source, int layerOrder) override {
        flown = data.ToString();
        from = startPosition;
        this->source = source;
        layer = layerOrder;
        end = onEnded;
    }
    // Begins with values that the claim is not expected to pass, "unset" and layer 0, so a flight
    // that was never started cannot pass for a correct one.
    std::string flown, source = "unset";
    platform::Vector3 from{};
    int layer = 0;
    EndAction end;
};

// The closing must be over before the flight starts, and by then the popup can no longer be asked
// where it stood. The claim therefore remembers the place earlier, and the lock lasts from
// take-off to landing.
TEST_F(FeatureTutorialStepsTest, TheGiftClaimClosesThePopupThenFliesTheGiftWithTheButtonsLockedUntilItLands) {
    const auto popup = stack.Add("Popup_GiftBoosters");
    stack.manager->OpenPopup(popup);
    stack.ui.Step(3);
    // Set before the claim control is switched on, since that is when the position is read. The
    // flight is later expected to start from (7, 8, 0).
    popup->ObjectInScene->transform().setPosition({7, 8, 0});
    auto gift = std::make_shared<tut::TutorialStepGiftConsumables>();
    auto bundle = SharedInventory({{"Coin", 40}});
    gift->SetToGift(bundle);
    auto flight = std::make_shared<FeatureTestFlight>();
    Lines buttons;
    auto& claim = Control<tut::GiftBoostersPopupClaimButton>("Claim");
    claim.tutorialStepGiftConsumables = gift;
    claim.giftBoostersPopup = popup;
    claim.inOutController = flight;
    // The runner is again passed without ownership. The two callbacks take the place of locking
    // and freeing the map's buttons, and their order in the list is what is checked.
    claim.Construct(stack.manager, nullptr, {std::shared_ptr<void>{}, &Runner()},
                    {[&] { buttons.push_back("locked"); }, [&] { buttons.push_back("free"); }});
    claim.gameObject().setActive(true);
    stack.ui.Step();
    popup->ObjectInScene->transform().setPosition({0, 0, 0});  // later moves are not seen
    claim.OnClickListener();
    EXPECT_TRUE(buttons.empty()) << "the popup closes first";
    // The closing needs a few frames. Only then are the buttons locked and the flight started, in
    // that order of effect for the player.
    stack.ui.Step(5);
    EXPECT_FALSE(stack.InStack("Popup_GiftBoosters"));
    EXPECT_EQ(buttons, Lines{"locked"});
    EXPECT_EQ(flight->flown, "ConsumableDataCoin: 40\n");
    EXPECT_EQ(flight->from, (platform::Vector3{7, 8, 0}));
    EXPECT_EQ(flight->source, "");
    EXPECT_EQ(flight->layer, -1);
    // Makes sure the claim handed over an end action before it is called. Calling it plays the
    // landing, and only that frees the buttons.
    ASSERT_TRUE(flight->end);
    flight->end();
    EXPECT_EQ(buttons, (Lines{"locked", "free"}));
}

// The game's records name every step kind; a member of the wrong kind is refused by name.
TEST_F(FeatureTutorialStepsTest, StepRecordsReadTheirMembersAndNameAWrongOne) {
    const auto kinds = tut::AllTutorialStepKinds();
    platform::JsonReadIssues issues;
    // The $type member selects the class, and the remaining members are read into it, including
    // the nested list of gifts.
    const auto gift =
        kinds->Create(platform::Json::parse(R"({"$type": "TutorialStepGiftConsumables", "uniqueStepKey": "Welcome",
            "ToGift": {"ConsumableItems": [{"_name": "Coin", "_amount": 30}]}})"),
                      &issues);
    ASSERT_NE(gift, nullptr);
    // The static cast relies on the kind named in the record; with another $type it would read the
    // wrong object.
    auto* consumables = static_cast<tut::TutorialStepGiftConsumables*>(gift.get());
    EXPECT_EQ(consumables->uniqueStepKey, "Welcome");
    EXPECT_EQ(consumables->ToGift()->ToString(), "ConsumableDataCoin: 30\n");
    // A word where a number belongs does not refuse the whole step. The step is made,
    // waitForSeconds stays at 0, and the problem goes into issues under the member's name.
    const auto delay =
        kinds->Create(platform::Json::parse(R"({"$type": "TutorialStepDelay", "waitForSeconds": "soon"})"), &issues);
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(static_cast<tut::TutorialStepDelay*>(delay.get())->waitForSeconds, 0.0f);
    // Guards the next line, since back() needs at least one entry.
    ASSERT_FALSE(issues.empty());
    EXPECT_NE(issues.lines().back().find("waitForSeconds"), std::string::npos);
    // A sample of kinds from different groups, to show that the one registry knows them together
    // and that their names match those used in records.
    for (const char* kind : {"TutorialStepShowShopRewardsTutorial", "TutorialStepFireFocusEvent",
                             "TutorialStepSwipeChips", "TutorialStepWaitForTapAnywhere"})
        EXPECT_TRUE(kinds->Has(kind)) << kind;
}

}  // namespace
}  // namespace velmora_test
