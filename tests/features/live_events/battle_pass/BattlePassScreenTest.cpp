// The battle pass's main screen over a fixture pass, opened on a popup stack: the replay of the
// keys won since its last opening (none, within a step, across steps, past the last step), the
// finished header, the unlock after a purchase; the rows' claim buttons, ticks, popovers and
// padlocks; the bank row and its payout screen; the reminders' list and the unclaimed rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/battle_pass/BattlePassBonusBank.h"
#include "features/live_events/battle_pass/BattlePassInfoScreens.h"
#include "features/live_events/battle_pass/BattlePassScreenUI.h"
#include "features/live_events/battle_pass/BattlePassScreens.h"
#include "features/live_events/battle_pass/BattlePassTutorialAnimation.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/di/SignalBus.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/PopupStack.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;
namespace flights = ombrix::economy::flights;
using Names = live::BattlePassPopupNames;
using Parts = live::BattlePassScreenNames;
using Texts = live::BattlePassTexts;
using Tutorial = ombrix::signals::IBattlePassTutorialEvent;

// Expected texts go through the same lookup as the screen's, so the tests compare keys in effect
// and do not depend on the wording.
std::string Localized(const char* key) {
    return ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// A flight that only notes what it was asked: its start (the bundle's first amount) and its kills;
// its end runs when the test says.
class NotedFlight final : public flights::InOutController {
public:
    // Keeps the end action instead of running it, so a test can look at the state while the
    // rewards are still flying. An empty bundle is noted as 0.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3, EndAction& onEnded,
                            std::shared_ptr<flights::InOutControllerReferences>, const std::string&,
                            int layerOrder) override {
        starts.push_back(data.ConsumableItems.empty() ? 0 : data.ConsumableItems.front()->amount());
        layers.push_back(layerOrder);
        ended = onEnded;
    }
    void KillSequence(ombrix::utilities::common::CoroutineRunner*) override { ++kills; }
    // Takes the action out of the field before running it: a second landing does nothing, and an
    // action that starts a new flight does not have its own end wiped afterwards.
    void Land() {
        if (ended) std::exchange(ended, nullptr)();
    }

    std::vector<int64_t> starts;
    std::vector<int> layers;
    int kills = 0;
    EndAction ended;
};

// First descendant of that name, inactive ones included, or null. Claim buttons, ticks and
// padlocks have the same names in every row, so narrow the search to a row and cell before asking
// for them.
platform::GameObject* ScreenChild(platform::GameObject& root, const std::string& name) {
    for (auto* rect : root.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

struct BattlePassScreen : ::testing::Test {
    // Signals are declared and the services filled before the screens are made from them. Popups
    // whose content does not matter here are simple ones that can be opened, covered and closed.
    BattlePassScreen() {
        bus->DeclareSignal<Tutorial::BattlePassTutorialOnClaim>();
        bus->DeclareSignal<Tutorial::BattlePassTutorialScrollAnimationStart>();
        bus->DeclareSignal<Tutorial::BattlePassTutorialScrollAnimationFinished>();
        bus->DeclareSignal<Tutorial::BattlePassScreenOpenedForTutorial>();
        for (const char* name : {Names::PurchasePopup, Names::InfoPopup, Names::Purchase}) stack.Add(name);
        rig.controller().StartBattlePass();
        services.battlePassController = controller;
        services.battlePassDataModel = rig.model;
        services.battlePassConfig = rig.config;
        services.audioController = std::make_shared<RecordingGameAudio>(sounds);
        services.popupManager = stack.manager;
        services.popoverProvider = popovers;
        // Claims and the bank payout get separate flights, so a test can tell which of the two was
        // started.
        services.floatInOutController = flight;
        services.bankInOutController = bankFlight;
        services.signalBus = bus;
        services.uiHelper = visuals;
        stack.catalog->Add(live::MakeBattlePassScreen(services));
        stack.catalog->Add(live::MakeBattlePassBonusBankScreen(services));
    }

    // Keys as a won level leaves them: the temporary count moves, the shown one stays.
    void Keys(int32_t shown, int32_t won) {
        // The gap between the two counts is what the screen replays. Keys(12, 5) gives 12 shown
        // and 17 won; with a second argument of 0 the counts agree and there is nothing to replay.
        rig.model->SetKeyCount(shown);
        rig.model->SetTempKeyCount(shown + won);
    }
    // Steps just two frames: the window exists and its replay has begun, but tweens are still near
    // their start. Tests rely on this to see the state before and after. Take the new reference
    // after a reopening.
    live::BattlePassScreenUI& Open() {
        stack.manager->OpenPopup(std::string(Names::Screen), true);
        stack.ui.Step(2);
        auto* window = stack.catalog->LoadPopup(Names::Screen)->ObjectInScene.get();
        EXPECT_NE(window, nullptr);
        return *window->getComponentInChildren<live::BattlePassScreenUI>(true);
    }
    // Gives the close 60 frames, so that what happens on closing has run before the next check or
    // opening.
    void Close(const char* name) {
        stack.manager->ClosePopup(std::string(name));
        stack.ui.Step(60);
    }
    // Rows count from 0 to 30, and row N can be claimed once step N is complete, that is from (N +
    // 1) * 10 keys.
    platform::GameObject& Row(live::BattlePassScreenUI& screen, int row) {
        return *ScreenChild(screen.gameObject(), Parts::Row + std::to_string(row));
    }
    platform::GameObject& Cell(live::BattlePassScreenUI& screen, int row, const char* cell) {
        return *ScreenChild(Row(screen, row), cell);
    }
    // Raises the click event directly, so a blocker over the screen does not stop it. The object
    // itself must carry the Button.
    void Tap(platform::GameObject& object) { object.getComponent<platform::Button>()->onClick.Invoke(); }
    // Looks at the button's own active flag, not at whether its parents are visible, so a row
    // scrolled out of view can be checked too.
    bool ClaimShown(live::BattlePassScreenUI& screen, int row, const char* cell) {
        return ScreenChild(Cell(screen, row, cell), Parts::Claim)->activeSelf();
    }
    std::string Header(live::BattlePassScreenUI& screen) { return screen._progressText->text; }
    size_t Count(const std::string& sound) const { return std::count(sounds.begin(), sounds.end(), sound); }
    // Gives "(none)" both without a popover and for one without a text field. Tables of cases use
    // that word for taps that should explain nothing.
    std::string PopoverText() const {
        auto* shown = popovers->current();
        return shown && shown->_popoverText ? shown->_popoverText->text : std::string("(none)");
    }

    PopupStack stack;
    BattlePassRig rig;
    // Points at the rig's controller without owning it. After a restart of the rig it has to be
    // taken again.
    std::shared_ptr<live::BattlePassController> controller{std::shared_ptr<void>{}, &rig.controller()};
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ombrix::ui::popovers::PopoverProvider> popovers =
        std::make_shared<ombrix::ui::popovers::PopoverProvider>(stack.container);
    std::shared_ptr<NotedFlight> flight = std::make_shared<NotedFlight>();
    std::shared_ptr<NotedFlight> bankFlight = std::make_shared<NotedFlight>();
    std::vector<std::string> sounds;
    // Names and looks are parallel lists: the entry at one index belongs to the same index in the
    // other, so both must grow together. The sprite names double as what the reward tests read
    // back.
    std::shared_ptr<flights::ConsumableItemUIHelper> visuals = [] {
        auto helper = std::make_shared<flights::ConsumableItemUIHelper>();
        const auto coin = std::make_shared<flights::ConsumableItemObjectReference>();
        coin->sprite = platform::Sprite{"FlightCoin"};
        const auto booster = std::make_shared<flights::ConsumableItemObjectReference>();
        booster->sprite = platform::Sprite{"FlightBooster"};
        std::vector<std::string> names{"VirtualCurrency", "GPBooster1"};
        std::vector<flights::VisualRef> looks{coin, booster};
        // The time-limited kinds are asked about for every amount's text.
        for (const char* name :
             {"UnlimitedEnergy", "MPPowerUpUnlimited1", "MPPowerUpUnlimited2", "MPPowerUpUnlimited3"}) {
            auto look = std::make_shared<flights::ConsumableItemObjectReference>();
            look->sprite.name = name;
            names.emplace_back(name);
            looks.push_back(look);
        }
        helper->Load(names, looks);
        return helper;
    }();
    live::BattlePassScreenServices services;
    // Played once for each step or bank step that the replay completes, so counting it counts the
    // fills.
    const std::string stepSound = std::string("sound ") + Texts::SoundBank + "/StepDonusum";
    const std::string claimSound = std::string("sound ") + Texts::SoundBank + "/" + Texts::ClaimSound;
};

}  // namespace

// --- the replay ----------------------------------------------------------------------------------

TEST_F(BattlePassScreen, NoNewKeysRedrawsTheHeaderAndReplaysNothing) {
    // 14 keys are one full step of 10 and 4 keys of the next, hence "4/10", a fill of 0.4 and the
    // badge 1.
    Keys(14, 0);
    auto& screen = Open();
    EXPECT_EQ(Header(screen), "4/10");
    EXPECT_FLOAT_EQ(screen._progressFill->value(), 0.4f);
    EXPECT_EQ(screen._stepText->text, "1");
    stack.ui.Step(3);
    EXPECT_FALSE(screen.ContentInteractionBlocker()->activeSelf()) << "hidden without waiting for a tween";
    EXPECT_EQ(Count(stepSound), 0u);
    // The view runs from 1 at the top to 0 at the bank, with 31 rows between: step 1 stands at 1 -
    // 1/31.
    EXPECT_NEAR(screen.ScrollRect()->normalizedPosition().y, 30.0f / 31.0f, 1e-4f);
}

TEST_F(BattlePassScreen, KeysWithinTheStepJumpTheTextAndTweenTheSlider) {
    // From 2 of 10 to 7 of 10, both inside step 1.
    Keys(12, 5);
    auto& screen = Open();
    EXPECT_EQ(Header(screen), "7/10") << "the text jumps to the new keys";
    EXPECT_LT(screen._progressFill->value(), 0.7f) << "the slider is on its way";
    stack.ui.Seconds(0.5f);
    EXPECT_FLOAT_EQ(screen._progressFill->value(), 0.7f);
    // Silent, because no step was completed; row 1 stays shut for the same reason, as it needs 20
    // keys and there are 17.
    EXPECT_EQ(Count(stepSound), 0u);
    EXPECT_FALSE(ClaimShown(screen, 1, Parts::FreeCell));
    EXPECT_EQ(rig.model->KeyCount(), 17);
}

TEST_F(BattlePassScreen, KeysAcrossThreeStepsFillThreeTimesAndOpenThePassedRows) {
    Keys(5, 32);  // step 0 with 5 keys, to step 3 with 7
    auto& screen = Open();
    // The model is settled when the screen opens, not when the replay ends, so closing early
    // cannot make the same keys play again.
    EXPECT_EQ(rig.model->KeyCount(), 37) << "the key count follows at once";
    EXPECT_TRUE(screen.ContentInteractionBlocker()->activeSelf());
    std::vector<std::string> badges;
    // Goes frame by frame and notes the badge when its text changes. A single long step could jump
    // over the numbers in between.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        stack.ui.Step();
        if (badges.empty() || badges.back() != screen._stepText->text) badges.push_back(screen._stepText->text);
    }
    // Each step is passed in turn; a replay that went straight to the end would give just "0" and
    // "3".
    EXPECT_EQ(badges, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(Count(stepSound), 3u);
    EXPECT_EQ(screen._particleProgressBarStepBadge->playCount(), 3);
    EXPECT_EQ(Header(screen), "7/10");
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(ClaimShown(screen, row, Parts::FreeCell)) << row;
        EXPECT_FALSE(ClaimShown(screen, row, Parts::PaidCell)) << "not owned: " << row;
        EXPECT_TRUE(ScreenChild(Cell(screen, row, Parts::Segment), "Complete")->activeSelf()) << row;
    }
    EXPECT_FALSE(ClaimShown(screen, 3, Parts::FreeCell));
    EXPECT_FALSE(screen.ContentInteractionBlocker()->activeSelf());
    // Step 3 of 31 rows: 1 - 3/31.
    EXPECT_NEAR(screen.ScrollRect()->normalizedPosition().y, 28.0f / 31.0f, 1e-3f) << "the view follows the rows";

    Close(Names::Screen);
    // Cleared after the close, so the count below belongs to the second opening alone.
    sounds.clear();
    auto& again = Open();
    stack.ui.Seconds(3.0f);
    EXPECT_EQ(Count(stepSound), 0u) << "a reopening replays nothing";
    EXPECT_EQ(again._stepText->text, "3");
    EXPECT_TRUE(ClaimShown(again, 2, Parts::FreeCell)) << "drawn from the key count";
}

TEST_F(BattlePassScreen, PastTheLastStepTheBankOpensAndFillsABankStepAtATime) {
    rig.model->SetIsOwned(true);
    // 305 + 25 is 330, which is 20 more than the 310 keys of all steps.
    Keys(305, 25);  // five keys into step 30, then 20 keys into the bank
    auto& screen = Open();
    stack.ui.Seconds(12.0f);
    EXPECT_FALSE(screen._stepBadge->activeSelf());
    EXPECT_TRUE(screen._rewardGroup->activeSelf());
    // Past the last step the header shows what one bank step is worth instead of a step number.
    EXPECT_EQ(screen._rewardCountText->text, "100") << "5000 coins in fifty bank steps";
    auto& bank = *screen.BonusBank();
    EXPECT_TRUE(bank._progressBarGroup->activeSelf());
    // 20 keys are two bank steps of 10, and at 100 coins each they make 200.
    EXPECT_EQ(bank._progressBarText->text, "200/5000");
    EXPECT_EQ(bank.uiProgress(), 200);
    EXPECT_EQ(Count(stepSound), 3u) << "the last step and two bank steps";
    // 330 keys end exactly on a bank step, so the next one starts empty.
    EXPECT_EQ(Header(screen), "0/10");
    EXPECT_NEAR(screen.ScrollRect()->normalizedPosition().y, 0.0f, 1e-3f) << "at the bank";
    EXPECT_TRUE(ClaimShown(screen, 30, Parts::PaidCell));
}

TEST_F(BattlePassScreen, ACompletedPassReadsFinishedWithAFullSlider) {
    // At the maximum the remainder is 0, as at the end of a bank step. The finished state
    // therefore needs its own case, or the header would read "0/10" over an empty slider.
    Keys(controller->MaxKeyCount(), 0);
    auto& screen = Open();
    EXPECT_EQ(Header(screen), Localized(live::BattlePassScreenUI::FinishedKey));
    EXPECT_FLOAT_EQ(screen._progressFill->value(), 1.0f);
    EXPECT_TRUE(screen._rewardGroup->activeSelf());
}

TEST_F(BattlePassScreen, APurchaseUnlocksEveryPadlockOnceTheClipHasPlayed) {
    Keys(14, 0);
    rig.model->SetIsOwned(true);
    // Ownership alone draws the padlocks open. This session flag is what asks the next opening to
    // play the unlock.
    controller->SetBattlePassPurchasedSession(true);
    auto& screen = Open();
    const std::string unlock = std::string("sound ") + Texts::SoundBank + "/" + Texts::UnlockSound;
    EXPECT_EQ(Count(unlock), 32u) << "31 paid cells and the bank";
    EXPECT_TRUE(ScreenChild(Cell(screen, 5, Parts::PaidCell), Parts::Padlock)->activeSelf())
        << "until the unlock played";
    // Waits by the screen's own clip length plus a margin, so a change of that length does not
    // break the test.
    stack.ui.Seconds(screen._unlockAnimationSeconds + 0.1f);
    // The screen clears the flag itself once the clip is over; left set, the second opening below
    // would unlock everything again.
    EXPECT_FALSE(controller->BattlePassPurchasedSession());
    Close(Names::Screen);
    sounds.clear();
    auto& again = Open();
    EXPECT_EQ(Count(unlock), 0u);
    EXPECT_FALSE(ScreenChild(Cell(again, 5, Parts::PaidCell), Parts::Padlock)->activeSelf());
}

// --- the rows ------------------------------------------------------------------------------------

TEST_F(BattlePassScreen, AFreeRewardIsClaimedOnceAndThenExplainsItself) {
    // 25 keys are step 2, so rows 0 and 1 are open for claiming.
    Keys(25, 0);
    auto& screen = Open();
    ASSERT_TRUE(ClaimShown(screen, 1, Parts::FreeCell));
    Tap(*ScreenChild(Cell(screen, 1, Parts::FreeCell), Parts::Claim));
    // The grant is booked on the player at the tap, before the flight lands. The counters on
    // screen read a second inventory, which this noting flight leaves alone.
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 10);
    EXPECT_EQ(rig.Amount(*rig.uiPlayer, "VirtualCurrency"), 0) << "the flight brings it to the counters";
    EXPECT_EQ(flight->starts, (std::vector<int64_t>{10}));
    EXPECT_EQ(flight->layers, (std::vector<int>{20}));
    EXPECT_EQ(Count(claimSound), 1u);
    EXPECT_FALSE(ClaimShown(screen, 1, Parts::FreeCell));
    // Time for the tick to grow to its full size.
    stack.ui.Seconds(0.6f);
    auto* tick = ScreenChild(Cell(screen, 1, Parts::FreeCell), Parts::Tick);
    EXPECT_TRUE(tick->activeSelf());
    EXPECT_FLOAT_EQ(tick->transform().localScale().x, 1.0f);
    // With its button gone, the cell takes the tap: it explains the claimed state and must not
    // grant a second time, as the unchanged 10 coins show.
    Tap(Cell(screen, 1, Parts::FreeCell));
    EXPECT_EQ(PopoverText(), Localized(Texts::Claimed));
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 10);
}

TEST_F(BattlePassScreen, ARowReachedByTheLastLevelClaimsByATapWithoutAPopover) {
    Keys(15, 10);  // shown: step 1; now step 2
    // The model already stands at 25 keys while the row is still drawn for 15. Claiming follows
    // the model and the button follows the replay, so a quick tap is not turned away.
    auto& screen = Open();
    EXPECT_FALSE(ClaimShown(screen, 1, Parts::FreeCell)) << "its button comes with the replay";
    Tap(Cell(screen, 1, Parts::FreeCell));
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 10);
    EXPECT_EQ(popovers->current(), nullptr);
    // The contrast: row 5 needs 60 keys, so the same tap explains instead of granting.
    Tap(Cell(screen, 5, Parts::FreeCell));
    EXPECT_EQ(PopoverText(), Localized(Texts::NotYet));
}

TEST_F(BattlePassScreen, SegmentsExplainOnlyTheRowsNotReached) {
    Keys(25, 0);
    auto& screen = Open();
    // Row 1 is passed at 25 keys and has nothing to explain; row 4 is still ahead.
    Tap(Cell(screen, 1, Parts::Segment));
    EXPECT_EQ(popovers->current(), nullptr);
    Tap(Cell(screen, 4, Parts::Segment));
    EXPECT_EQ(PopoverText(), Localized(Texts::Unreached));
}

TEST_F(BattlePassScreen, LockedPaidCellsShakeWobbleAndSayWhy) {
    // Two kinds in one reward turn the cell into a chest. The record is changed before the screen
    // opens, since rows are drawn from it.
    rig.record->Steps[6].PaidReward = SharedInventory({{"VirtualCurrency", 50}, {"GPBooster1", 2}});
    Keys(25, 0);
    auto& screen = Open();
    const std::string wobble = std::string("sound ") + Texts::SoundBank + "/" + Texts::WobbleSound;
    struct Case {
        int row;
        std::string popover;
        size_t wobbles;
    };
    // The wobble counts add up over the loop: rows 1 and 4 add one each, and the chest in row 6
    // adds none. "(contents)" is a marker for a popover without plain text, not a text to compare.
    for (const Case& c : {Case{1, Localized(Texts::LockedReached), 1}, Case{4, Localized(Texts::LockedUnreached), 2},
                          Case{6, "(contents)", 2}}) {
        auto& cell = Cell(screen, c.row, Parts::PaidCell);
        auto* lock = ScreenChild(cell, Parts::Padlock)->getComponent<platform::Animator>();
        // Empties the record, so that exactly one shake is expected from the tap that follows.
        lock->clearTriggerRecord();
        Tap(cell);
        EXPECT_EQ(lock->triggerRecord(), (std::vector<std::string>{Texts::ShakeTrigger})) << c.row;
        EXPECT_EQ(Count(wobble), c.wobbles) << c.row;
        ASSERT_NE(popovers->current(), nullptr) << c.row;
        if (c.popover == "(contents)")
            EXPECT_FALSE(popovers->current()->isTextPopover()) << "a chest shows what it holds";
        else
            EXPECT_EQ(PopoverText(), c.popover) << c.row;
    }
    // Row 1 was reached and still granted nothing: without the pass, a tap on a paid cell does not
    // claim.
    EXPECT_EQ(rig.Amount(*rig.player, "GPBooster1"), 0);
}

TEST_F(BattlePassScreen, PaidRowZeroSellsThePassUntilItIsOwned) {
    Keys(25, 0);
    auto& screen = Open();
    // Paid row 0 differs from the other locked cells: its tap opens the purchase popup instead of
    // a popover, and the screen stays beneath it.
    Tap(Cell(screen, 0, Parts::PaidCell));
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), std::string(Names::Screen) + " " + Names::PurchasePopup) << "on top of the screen";
    Close(Names::PurchasePopup);
    Close(Names::Screen);

    // Set while the screen is closed, so the second opening draws the owned state.
    rig.model->SetIsOwned(true);
    auto& owned = Open();
    Tap(Cell(owned, 0, Parts::PaidCell));
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), Names::Screen);
    EXPECT_EQ(popovers->current(), nullptr);
}

TEST_F(BattlePassScreen, ClosingTheScreenStopsTheClaimsFlightButAnotherPopupDoesNot) {
    Keys(25, 0);
    auto& screen = Open();
    Tap(*ScreenChild(Cell(screen, 0, Parts::FreeCell), Parts::Claim));
    // Opened additively, so the screen stays in place under it. Its closing is announced like any
    // other, and the screen must react to its own name alone.
    stack.manager->OpenPopupAdditively(std::string(Names::InfoPopup), true);
    stack.ui.Step(30);
    Close(Names::InfoPopup);
    EXPECT_EQ(flight->kills, 0);
    Close(Names::Screen);
    // The flight's end would act on a closed screen, so the closing stops it. The coins were
    // granted at the tap and do not depend on it.
    EXPECT_EQ(flight->kills, 1);
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 10) << "the grant stays";
}

TEST_F(BattlePassScreen, ARowEnabledAgainGrantsOnce) {
    Keys(25, 0);
    auto& screen = Open();
    // Opened without stacking, so the screen is disabled and comes back enabled when this popup
    // closes.
    stack.manager->OpenPopup(std::string(Names::Purchase), true);  // hides the screen
    stack.ui.Step(30);
    Close(Names::Purchase);
    ASSERT_TRUE(screen.gameObject().activeInHierarchy());
    Tap(Cell(screen, 1, Parts::FreeCell));  // reached for claiming: a tap claims
    // If enabling added the row's listeners a second time, a single tap would claim and start a
    // flight twice. The second tap covers the other way to a double grant, a claim that is not
    // remembered.
    Tap(Cell(screen, 1, Parts::FreeCell));
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 10);
    EXPECT_EQ(flight->starts.size(), 1u);
}

TEST_F(BattlePassScreen, ARefusedGrantShowsNothingThePlayerDidNotGet) {
    // A negative amount makes the transaction fail, which stands for a refused grant.
    rig.record->Steps[1].FreeReward = SharedInventory({{"VirtualCurrency", -10}});
    Keys(25, 0);
    auto& screen = Open();
    platform::LogCapture log;
    Tap(*ScreenChild(Cell(screen, 1, Parts::FreeCell), Parts::Claim));
    // The result of the grant is checked before the screen reacts, so flight, sound and the hiding
    // of the button all depend on it.
    EXPECT_EQ(log.countAny("BattlePassController (GiveReward) | Transaction failed."), 1u);
    EXPECT_TRUE(flight->starts.empty());
    EXPECT_EQ(Count(claimSound), 0u);
    EXPECT_TRUE(ClaimShown(screen, 1, Parts::FreeCell)) << "the button stays as it was";
}

// --- the bank ------------------------------------------------------------------------------------

TEST_F(BattlePassScreen, TheBankRowByOwnershipAndReach) {
    struct Case {
        bool owned;
        int32_t keys;
        bool bar;
        const char* description;
        std::string popover;
    };
    // 31 steps of 10 keys. The 30 keys added in two of the cases are three bank steps, or 300 of
    // the 5000 coins.
    const int32_t allSteps = 310;
    // Ownership decides the description and the padlock, reach decides the bar, and the popover
    // needs both. The owned and reached case stands first, before a popover has been shown, so
    // "(none)" cannot be hidden by an earlier one.
    for (const Case& c :
         {Case{true, allSteps + 30, true, live::BattlePassRowBonusBank::ActiveDescription, "(none)"},
          Case{false, allSteps + 30, true, live::BattlePassRowBonusBank::Description, Localized(Texts::LockedReached)},
          Case{false, 40, false, live::BattlePassRowBonusBank::Description, Localized(Texts::LockedUnreached)},
          Case{true, 40, false, live::BattlePassRowBonusBank::ActiveDescription, Localized(Texts::NotYet)}}) {
        rig.model->SetIsOwned(c.owned);
        Keys(c.keys, 0);
        auto& screen = Open();
        auto& bank = *screen.BonusBank();
        EXPECT_EQ(bank._progressBarGroup->activeSelf(), c.bar) << c.keys << c.owned;
        if (c.bar) {
            EXPECT_EQ(bank._progressBarText->text, "300/5000");
        }
        EXPECT_EQ(bank._descriptionText->text, Localized(c.description));
        EXPECT_EQ(ScreenChild(bank.gameObject(), Parts::Padlock)->activeSelf(), !c.owned);
        Tap(bank._popoverButton->gameObject());
        EXPECT_EQ(PopoverText(), c.popover) << c.keys << c.owned;
        Close(Names::Screen);
    }
}

TEST_F(BattlePassScreen, TheBankScreenPaysFliesAndClosesThenPaysNothingMore) {
    rig.model->SetIsOwned(true);
    Keys(controller->MaxKeyCount(), 0);
    stack.manager->OpenPopup(std::string(Names::BonusBank), false);
    stack.ui.Step(30);
    // Paid on opening, without a tap and before the coins land.
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 5000);
    EXPECT_EQ(bankFlight->starts, (std::vector<int64_t>{5000}));
    EXPECT_TRUE(stack.InStack(Names::BonusBank)) << "open while the coins fly";
    // Runs the end action that the screen handed to the flight; that action closes the screen.
    bankFlight->Land();
    stack.ui.Step(60);
    EXPECT_FALSE(stack.InStack(Names::BonusBank));

    platform::LogCapture log;
    // The bank was paid above, so this opening is refused: one log line and no coins. As no flight
    // will land to close the screen, it has to close itself.
    stack.manager->OpenPopup(std::string(Names::BonusBank), false);
    stack.ui.Step(60);
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 5000);
    EXPECT_EQ(bankFlight->starts.size(), 1u) << "no flight of a bank not paid";
    EXPECT_EQ(log.countAny("BattlePassBonusBankClaimController |"), 1u);
    EXPECT_FALSE(stack.InStack(Names::BonusBank)) << "closed at once";
}

// --- the reminder and the unclaimed rewards ------------------------------------------------------

TEST_F(BattlePassScreen, TheReminderListsThePaidRewardsReachedAfterTheFirstInOrder) {
    // Row 3 becomes a chest by holding two kinds, and row 2 gets a single amount unlike the
    // others, so a wrong order would show.
    rig.record->Steps[3].PaidReward = SharedInventory({{"VirtualCurrency", 50}, {"GPBooster1", 2}});
    rig.record->Steps[2].PaidReward = SharedInventory({{"VirtualCurrency", 70}});
    rig.Restart();
    // The fixture's pointer does not own the controller, so after the restart it is taken again,
    // the pass is started and the services are updated before the popup is made.
    controller = {std::shared_ptr<void>{}, &rig.controller()};
    rig.controller().StartBattlePass();
    services.battlePassController = controller;
    stack.catalog->Add(live::MakeBattlePassReminderPopup(services, false));
    struct Case {
        int32_t keys;
        std::vector<std::string> shown;
    };
    for (const Case& c :
         {Case{10, {}}, Case{50, {"FlightBooster 1", "FlightCoin 70", "chest Chest_Big", "FlightBooster 1"}}}) {
        // Only the won count is set, so the reminder does not wait for the main screen to have
        // shown the keys.
        rig.model->SetTempKeyCount(c.keys);
        stack.manager->OpenPopup(std::string(Names::Reminder), true);
        stack.ui.Step(2);
        auto& window = *stack.catalog->LoadPopup(Names::Reminder)->ObjectInScene.get();
        auto& content = *ScreenChild(window, Parts::Content);
        std::vector<std::string> shown;
        for (size_t i = 0; i < content.childCount(); ++i) {
            auto& cell = content.child(i);
            auto* reward = cell.getComponent<live::BattlePassReminderPopupReward>();
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(cell.name(), "Reward_" + std::to_string(i + 1)) << "in step order from step 1";
            // A cell shows either its chest or its reward image with a count, so the active one
            // tells which form was drawn.
            if (reward->_chestImage->gameObject().activeSelf())
                shown.push_back("chest " + reward->_chestImage->sprite.name);
            else
                shown.push_back(reward->_rewardImage->sprite.name + " " + reward->_rewardCount->text);
        }
        EXPECT_EQ(shown, c.shown) << c.keys;
        EXPECT_EQ(controller->PopupSource(), "bp_reminder");
        // Outlasts the scroll to the top.
        stack.ui.Seconds(1.1f);
        EXPECT_FLOAT_EQ(
            window.getComponentInChildren<live::BattlePassReminderPopupUI>(true)->_scrollRect->normalizedPosition().y,
            1.0f)
            << "scrolled to the top";
        Close(Names::Reminder);
    }
}

TEST_F(BattlePassScreen, TheUnclaimedRewardsMergeTheBankWithTheStepsAndSwapOnlyAfterTheFlight) {
    stack.Add(Names::Finished);
    stack.catalog->Add(live::MakeBattlePassUnclaimedRewardsScreen(services));
    // Owned and complete with nothing claimed, so both columns of all 31 rows and the whole bank
    // are due.
    rig.model->SetIsOwned(true);
    Keys(controller->MaxKeyCount(), 0);
    stack.manager->OpenPopup(std::string(Names::UnclaimedRewards), true);
    stack.ui.Step(2);
    auto& window = *stack.catalog->LoadPopup(Names::UnclaimedRewards)->ObjectInScene.get();
    auto& content = *ScreenChild(window, Parts::Content);
    std::vector<std::string> shown;
    for (size_t i = 0; i < content.childCount(); ++i) {
        auto* reward = content.child(i).getComponent<live::BattlePassUnclaimedScreenReward>();
        ASSERT_NE(reward, nullptr);
        shown.push_back(reward->_rewardImage->sprite.name + " " + reward->_rewardCount->text);
    }
    // 31 free rewards of 10 coins make 310, and the bank adds 5000; the paid column gives 31
    // boosters.
    EXPECT_EQ(shown, (std::vector<std::string>{"FlightCoin 5310", "FlightBooster 31"})) << "one entry per kind";

    auto& claim = *ScreenChild(window, Parts::Claim);
    Tap(claim);
    EXPECT_FALSE(claim.activeSelf()) << "hidden first: no second press";
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 5310);
    EXPECT_EQ(rig.Amount(*rig.player, "GPBooster1"), 31);
    EXPECT_EQ(flight->starts, (std::vector<int64_t>{5310}));
    EXPECT_EQ(flight->layers, (std::vector<int>{Texts::FlightLayerOrder}));
    stack.ui.Step(30);
    // The swap hangs on the flight's end action. Had it come with the claim, the rewards would be
    // flying over the next popup.
    EXPECT_EQ(stack.Names(), Names::UnclaimedRewards) << "open while the rewards fly";
    flight->Land();
    stack.ui.Step(60);
    EXPECT_EQ(stack.Names(), Names::Finished);
}

TEST_F(BattlePassScreen, ARefusedUnclaimedGrantSwapsAtOnceWithoutAFlight) {
    stack.Add(Names::Finished);
    stack.catalog->Add(live::MakeBattlePassUnclaimedRewardsScreen(services));
    // The amounts are merged by kind: the 10 coins of row 0 and -100 come to -90, so the whole
    // bundle is refused.
    rig.record->Steps[1].FreeReward = SharedInventory({{"VirtualCurrency", -100}});
    Keys(25, 0);
    stack.manager->OpenPopup(std::string(Names::UnclaimedRewards), true);
    stack.ui.Step(2);
    auto& window = *stack.catalog->LoadPopup(Names::UnclaimedRewards)->ObjectInScene.get();
    Tap(*ScreenChild(window, Parts::Claim));
    stack.ui.Step(60);
    // No flight starts, so there is no landing to wait for; the swap must come from the refusal
    // itself or the player would be stuck here.
    EXPECT_TRUE(flight->starts.empty());
    EXPECT_EQ(stack.Names(), Names::Finished);
}

// --- the tutorial --------------------------------------------------------------------------------

TEST_F(BattlePassScreen, TheTutorialShowsTheWholePassBottomToTopWithInputBlocked) {
    Keys(45, 0);
    auto& screen = Open();
    auto& scroll = *screen.ScrollRect();
    // Step 4 leaves the view below the top; without this the check after the signal could pass
    // with nothing having moved.
    ASSERT_LT(scroll.normalizedPosition().y, 1.0f);
    bus->Fire(Tutorial::BattlePassScreenOpenedForTutorial{});
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1.0f) << "opened for the tutorial: at the top";

    int finished = 0;
    // Subscribed before the start signal and held to the end of the test, so an early finish would
    // be counted as well.
    auto heard = bus->Subscribe<Tutorial::BattlePassTutorialScrollAnimationFinished>([&] { ++finished; });
    bus->Fire(Tutorial::BattlePassTutorialScrollAnimationStart{});
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.0f) << "at once at the bank";
    EXPECT_TRUE(screen.InteractionBlocker()->activeSelf());
    stack.ui.Seconds(2.5f);
    // About halfway through a scroll of five seconds. The wide range leaves the easing free and
    // asks just that the view is on its way.
    EXPECT_GT(scroll.normalizedPosition().y, 0.2f);
    EXPECT_LT(scroll.normalizedPosition().y, 0.8f);
    EXPECT_EQ(finished, 0) << "the tutorial waits";
    EXPECT_TRUE(screen.InteractionBlocker()->activeSelf());
    // Together with the wait above this makes 5.1 seconds, slightly more than the scroll takes.
    stack.ui.Seconds(2.6f);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(screen.InteractionBlocker()->activeSelf());
}

TEST(BattlePassTutorialButton, TheCopyLandsOnTheRealButtonAtAnyScreenSize) {
    for (const platform::ScreenInfo size : {platform::ScreenInfo{800, 600}, platform::ScreenInfo{1080, 1920}}) {
        UiScene ui;
        platform::ScopedScreen screen{size};
        // The real button where this screen's layout puts it: a tenth in, a fifth down.
        auto& real = ui.Rect("MapButton", nullptr, {120, 80}, false);
        // Gives (80, 480) on the small screen and (108, 1536) on the tall one, so a fixed position
        // could not satisfy both.
        real.transform().setPosition(
            {0.1f * static_cast<float>(size.width), 0.8f * static_cast<float>(size.height), 0.0f});
        auto& provider = real.addComponent<live::BattlePassMapButtonTargetProvider>();
        // The tutorial's copy under an overlay of its own, moved off.
        auto& overlay = ui.Rect("TutorialOverlay");
        // The shifted parent makes local and world positions differ: copying the local position
        // would land beside the real button.
        overlay.transform().setLocalPosition({37.0f, -21.0f, 0.0f});
        auto& copy = ui.Rect("ButtonCopy", &overlay, {120, 80}, false);
        auto& holder = ui.Rect("Holder", &overlay);
        // Inactive until the button and the provider are set, because the component does its work
        // once it is enabled.
        holder.setActive(false);
        auto& show = holder.addComponent<live::BattlePassTutorialShowMapButtonUI>();
        show.mapButton = &copy.transform();
        // Non-owning, since the scene object holds the provider component.
        show.Construct(std::shared_ptr<live::BattlePassMapButtonTargetProvider>(std::shared_ptr<void>{}, &provider));
        // Makes sure the match below comes from the component and not from the starting layout.
        ASSERT_GT(std::abs(copy.transform().position().x - real.transform().position().x), 1.0f) << "apart at first";
        holder.setActive(true);
        ui.Step(2);
        EXPECT_NEAR(copy.transform().position().x, real.transform().position().x, 1e-3f) << size.width;
        EXPECT_NEAR(copy.transform().position().y, real.transform().position().y, 1e-3f) << size.width;
    }
}

}  // namespace velmora_test
