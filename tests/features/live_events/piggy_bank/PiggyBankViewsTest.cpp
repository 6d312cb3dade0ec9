// The piggy bank's views and map step over the fixture bank: the map button's fly-in and badges,
// the countdown, the popup's fill, break and buttons, the map step's popup, and the notice on
// leaving the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "features/live_events/piggy_bank/PiggyBankCells.h"
#include "features/live_events/piggy_bank/PiggyBankMapButton.h"
#include "features/live_events/piggy_bank/PiggyBankNotification.h"
#include "features/live_events/piggy_bank/PiggyBankPopup.h"
#include "features/live_events/piggy_bank/PiggyBankSequenceController.h"
#include "features/live_events/piggy_bank/PiggyBankSequenceControllerNew.h"
#include "features/live_events/piggy_bank/PiggyBankVisuals.h"
#include "foundation/notifications/NotificationCenterLocal.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "map/sequence/SequenceElementBase.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Material.h"
#include "platform/services/LocalNotifications.h"
#include "tests/features/live_events/piggy_bank/PiggyBankFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TimeZoneScope.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"
#include "ui/layout/ScreenParts.h"
#include "ui/texts/FloatingText.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;
using Parts = live::PiggyBankPopupNamesOfParts;

std::shared_ptr<live::PiggyBankController> PiggyShared(PiggyBankRig& rig) { return rig.shared(); }

// Builds the map button by hand over the fixture bank. A test brings the bank and coinsWon into
// their state first and calls Make afterwards, because the button takes its first fill from them.
struct PiggyButton : ::testing::Test {
    live::PiggyBankMapButtonController& Make() {
        auto& object = ui.Rect("PiggyButton");
        auto& bar = ui.Rect("Bar", &object);
        badge = &ui.Rect("Badge", &object);
        // The badges start hidden, so a test that finds one active knows the controller turned it
        // on. The timer starts visible for the opposite check.
        badge->setActive(false);
        claim = &ui.Rect("Claim", &object);
        claim->setActive(false);
        finished = &ui.Rect("Finished", &object);
        finished->setActive(false);
        timer = &ui.Rect("Timer", &object);
        auto& button = object.addComponent<live::PiggyBankMapButtonController>();
        // The parts are wired before Construct, since the bar already shows its fill when Make
        // returns.
        button._progressBar = &bar.addComponent<platform::Image>();
        button._notifGroup = badge;
        button._notifText = &badge->addComponent<platform::UIText>();
        button._claimGroup = claim;
        button._finishedGroup = finished;
        button._timerText = timer;
        button.Construct(PiggyShared(rig), rig.model, coinsWon);
        return button;
    }
    float Fill(live::PiggyBankMapButtonController& button) const { return button._progressBar->fillAmount(); }

    UiScene ui;
    PiggyBankRig rig;
    // Carries the coins won in a level over to the map button. The win step writes the accepted
    // amount, and the button sets it back to 0 when it has started the fly-in.
    std::shared_ptr<ombrix::data::DataCarrier<int32_t>> coinsWon =
        std::make_shared<ombrix::data::DataCarrier<int32_t>>();
    platform::GameObject* badge = nullptr;
    platform::GameObject* claim = nullptr;
    platform::GameObject* finished = nullptr;
    platform::GameObject* timer = nullptr;
};

// The popup in a test stack, opened over the fixture bank.
struct PiggyPopup : ::testing::Test {
    // Registers the popup, opens it and returns its UI component. The popup shows the bank as it
    // stands at that moment, so rig.At and changes to the step record belong before this call.
    live::PiggyBankPopupUI& Open() {
        live::PiggyBankPopupServices services;
        services.controller = PiggyShared(rig);
        services.model = rig.model;
        services.store = store;
        services.popups = stack.manager;
        services.uiPlayerData = uiPlayer;
        services.audio = audio;
        live::AddPiggyBankPopup(*stack.catalog, stack.ui.Rect("Host"), services);
        // Registered next to the bank's own popup so that the buy button has something to open
        // when the store is not ready.
        stack.Add(live::PiggyBankPopupNames::NoConnection);
        stack.manager->OpenPopup(live::PiggyBankPopupNames::Popup);
        stack.ui.Step(2);
        auto* window = stack.catalog->LoadPopup(live::PiggyBankPopupNames::Popup)->ObjectInScene.get();
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
        // reference. A missing window is therefore only reported here, and the next line relies on
        // it being there.
        EXPECT_TRUE(window);
        return *window->getComponentInChildren<live::PiggyBankPopupUI>(true);
    }
    // A null part counts as not shown. The check uses activeInHierarchy, so a part that is active
    // under a hidden parent is not shown either.
    static bool Shown(const platform::Ref<platform::GameObject>& part) { return part && part->activeInHierarchy(); }

    PiggyBankRig rig;
    // The rig's own store, so a purchase made through the popup reaches the same bank that the
    // test inspects.
    std::shared_ptr<BattlePassTestStore> store = rig.store;
    // A separate record from the one behind rig.Coins(): it holds the balance that the interface
    // counts up, and starts with 1000 coins of its own.
    std::shared_ptr<ombrix::data::PlayerData> uiPlayer = PlayerWithItems({{"VirtualCurrency", 1000}});
    // Declared before audio, which writes into this list; members are built in order and destroyed
    // in reverse, so the list outlives the recorder.
    std::vector<std::string> sounds;
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(sounds);
    PopupStack stack;
};

}  // namespace

TEST_F(PiggyButton, AVisitWithoutCoinsWonShowsTheShownProgress) {
    rig.At(1, 380, 450);
    auto& button = Make();
    EXPECT_FALSE(button.CheckInOut([] {}));
    // 380 of 500 is 0.76. The 450 booked coins would give 0.9, so this shows that the bar follows
    // the progress the player has seen.
    EXPECT_FLOAT_EQ(Fill(button), 0.76f);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(PiggyButton, AWinThatFillsTheStepFliesInAndFillsTheBar) {
    // The win step booked the coins in the game scene, before the map and its button were made.
    auto& bank = rig.At(1, 380, 380);
    // Exactly the 120 coins that still fit are accepted: 380 + 120 = 500. The shown progress stays
    // at 380, which is where the bar must begin.
    coinsWon->SetData(bank.GetProgressAsPossible(120));
    ASSERT_EQ(coinsWon->Data, 120);
    auto& button = Make();
    EXPECT_FLOAT_EQ(Fill(button), 0.76f) << "the coins the player saw before the level";
    bool filled = false;
    // True means that the button is animating and will call back later. A caller that waits for
    // the map step has to wait for the callback, not for this return.
    ASSERT_TRUE(button.CheckInOut([&] { filled = true; }));
    EXPECT_TRUE(claim->activeSelf()) << "the claim badge at the start of the fill";
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_EQ(coinsWon->Data, 0) << "one fly-in per won level";
    // Checked in the middle and after the end: at 0.5 seconds the bar has left 0.76 and not
    // reached 1, and at 1.1 seconds the fill is over and the callback has come.
    ui.Seconds(0.5f);
    EXPECT_GT(Fill(button), 0.76f);
    EXPECT_LT(Fill(button), 1.0f);
    EXPECT_FALSE(filled);
    ui.Seconds(0.6f);
    EXPECT_TRUE(filled);
    EXPECT_FLOAT_EQ(Fill(button), 1.0f);
    EXPECT_TRUE(badge->activeSelf()) << "\"!\" while the step is full";
    EXPECT_EQ(button._notifText->text, "!");
}

TEST_F(PiggyButton, ACompletedWeekShowsTheFinishedState) {
    auto& bank = rig.At(16, 0, 1600);
    Make();
    // The button is made before the reward and nothing is called on it afterwards, so it has to
    // change to the finished state by listening to the bank.
    ASSERT_TRUE(bank.GiveReward());
    EXPECT_TRUE(finished->activeSelf());
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_FALSE(badge->activeSelf());
}

TEST(PiggyTimerText, DaysShowHoursBelowADayTheClock) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // 90061 seconds are 86400 + 3600 + 61, so the day form shows 1 day and 1 hour and drops the
    // last minute and second. Exactly 86400 already takes the day form, and 86399 is the longest
    // time written as a clock.
    for (const Case& c :
         {Case{90061, "1d 01h"}, Case{3599, "00:59:59"}, Case{86399, "23:59:59"}, Case{86400, "1d 00h"}})
        EXPECT_EQ(live::PiggyBankTimer::GetFormattedTimerString(c.seconds), c.text) << c.seconds;
}

TEST(PiggyTimerText, FinishedStopsAndAResumeReadsTheTrueTime) {
    UiScene ui;
    PiggyBankRig rig;
    // Two seconds before the week's end.
    rig.clock->present = platform::DateTime(2026, 3, 9, 7, 59, 58, platform::DateTimeKind::Utc);
    rig.controller().StartPiggyBank();
    auto bus = std::make_shared<platform::SignalBus>();
    // The signal is declared on the bus before the timer is constructed with it and before the
    // test fires it.
    bus->DeclareSignal<ombrix::utility::SignalApplicationPause>();
    auto& object = ui.Rect("Timer");
    auto& text = object.addComponent<platform::UIText>();
    auto& timer = object.addComponent<live::PiggyBankTimer>();
    timer._timerText = &text;
    timer.Construct(PiggyShared(rig), bus);
    ui.Step(1);
    std::vector<std::string> seen;
    // The rig's clock stands still during this loop, so the text moves by the timer's own ticks.
    // The third reading shows that it stays on "Finished" and does not count below the end.
    for (int second = 0; second < 3; ++second) {
        ui.Seconds(1.0f);
        seen.push_back(text.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00:00:02", "Finished", "Finished"}));
    // A stopped timer holds -1, which keeps it apart from one that has just counted down to 0.
    EXPECT_EQ(timer.remainingTime(), -1);
    // A new week started while the game was away; the resume reads it.
    rig.clock->present = platform::DateTime(2026, 3, 10, 8, 0, 0, platform::DateTimeKind::Utc);
    rig.controller().StartPiggyBank();
    rig.clock->present = rig.clock->present.AddSeconds(600);
    // False means the game came back from a pause. The new week runs from Tuesday 08:00 to Monday
    // 08:00, six days, and 600 seconds of it have passed. The timer had stopped, so it must read
    // the bank again and not continue from its own count.
    bus->Fire(ombrix::utility::SignalApplicationPause{false});
    EXPECT_EQ(timer.remainingTime(), 6 * 86400 - 600);
}

TEST_F(PiggyPopup, NewCoinsFillTheBarThenTheFreeClaimShows) {
    rig.At(1, 300, 800);
    // The fixture's step 1 is full at 500. Raising its checkpoint to 800 makes the booked 800
    // exactly full, so the bar ends at 1. It must be changed before Open, which reads the step.
    rig.record->PiggyBankSteps[0].CheckPoints = {800};
    auto& popup = Open();
    // The model jumps to 800 at once while the text still counts up from 300, so the model must
    // not be used to tell how far the animation is.
    EXPECT_EQ(rig.model->CurrentStepProgress(), 800) << "brought up when the fill starts";
    EXPECT_FALSE(Shown(popup._freeClaimButton)) << "the claim waits for the fill";
    EXPECT_FALSE(popup._closeButton->interactable);
    stack.ui.Seconds(0.4f);
    // The number is read from the label itself, and just its bounds are checked in mid-count,
    // which leaves the curve of the count free. At 0.9 seconds the count is over.
    const auto counted = std::stoi(popup._progressText->text);
    EXPECT_GT(counted, 300);
    EXPECT_LT(counted, 800);
    stack.ui.Seconds(0.5f);
    EXPECT_EQ(popup._progressText->text, "800");
    EXPECT_FLOAT_EQ(popup._progressBar->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown(popup._progressBarFullParticle));
    EXPECT_TRUE(Shown(popup._freeClaimButton));
    EXPECT_TRUE(popup._closeButton->interactable);
}

TEST_F(PiggyPopup, APaidStepsMinimumTurnsIntoTheTickDuringTheCount) {
    // 350 lies between the minimum of 300 and the capacity of 1000, so the count from 0 passes the
    // minimum and stops short of full.
    rig.At(2, 0, 350);
    auto& popup = Open();
    EXPECT_TRUE(Shown(popup._midReward));
    EXPECT_EQ(popup._midRewardText->text, "300");
    // The bank already has 350 booked, yet the button is still grey: it follows the count on
    // screen and becomes the buy button when the shown number has passed 300.
    EXPECT_TRUE(Shown(popup._paidGreyButton));
    EXPECT_EQ(popup._priceTexts.front()->text, "4.99 USD") << "the store's price text";
    stack.ui.Seconds(0.4f);
    EXPECT_FALSE(Shown(popup._midRewardGameObject)) << "the count is below 300";
    stack.ui.Seconds(0.5f);
    EXPECT_TRUE(Shown(popup._midRewardGameObject));
    EXPECT_FALSE(popup._midRewardText->gameObject().activeSelf());
    EXPECT_TRUE(Shown(popup._paidClaimButton));
    EXPECT_FALSE(Shown(popup._paidGreyButton));
}

TEST_F(PiggyPopup, BreakingTheLastStepLeavesTheBrokenPiggy) {
    // Shown and booked coins are equal, so there is no fill to wait for and the claim button is
    // there as soon as the popup is open.
    rig.At(16, 1600, 1600);
    auto& popup = Open();
    ASSERT_TRUE(Shown(popup._freeClaimButton));
    const auto before = rig.Coins();
    popup._freeClaimButton->getComponent<platform::Button>()->OnPointerClick({});
    // The payment and the step change happen within the click. Everything after this is animation,
    // so a popup closed early has still paid.
    EXPECT_EQ(rig.Coins(), before + 1600);
    EXPECT_TRUE(rig.controller().IsPiggyBankCompleted());
    EXPECT_TRUE(Shown(popup._mainCrackedPiggyImage->gameObject()));
    EXPECT_EQ(popup._mainCrackedPiggyImage->sprite.name, "PiggyBank_Cracked_Big");
    stack.ui.Seconds(0.75f);
    // 0.75 seconds after the click the number is on its way down from 1600, and the later reading
    // finds it at 0.
    const auto draining = std::stoi(popup._progressText->text);
    EXPECT_GT(draining, 0);
    EXPECT_LT(draining, 1600);
    stack.ui.Seconds(3.0f);
    EXPECT_EQ(popup._progressText->text, "0");
    EXPECT_EQ(rig.model->CurrentStepProgress(), 0);
    EXPECT_TRUE(Shown(popup._mainCrackedPiggyImage->gameObject())) << "no slide-in after the last step";
    EXPECT_FALSE(Shown(popup._piggy->gameObject()));
    // The interface's own record ends with the same 1600 added. It is checked apart from
    // rig.Coins(), since the two are updated by different paths.
    EXPECT_EQ((*uiPlayer->consumableData())["VirtualCurrency"]->amount(), 1000 + 1600) << "the counter's coins";
    EXPECT_TRUE(popup._closeButton->interactable);
}

TEST_F(PiggyPopup, ABreakSlidesTheNextPiggyIn) {
    rig.At(1, 500, 500);
    auto& popup = Open();
    ASSERT_TRUE(popup._piggyBankAnimationController && popup._piggyBankPopover);
    const auto popoverScale = [&] { return popup._piggyBankPopover->transform().localScale().x; };
    popup._freeClaimButton->getComponent<platform::Button>()->OnPointerClick({});
    EXPECT_EQ(rig.model->CurrentStep(), 2);
    // The times add up from the click: at 1.6 seconds the bubble has just begun to shrink, at 2.0
    // it is gone, and at 3.8 the next piggy stands in the middle. A changed duration in the popup
    // shifts these checkpoints together.
    stack.ui.Seconds(1.6f);
    EXPECT_TRUE(Shown(popup._mainCrackedPiggyImage->gameObject())) << "the cracked piggy leaves next";
    // The bubble shrinks in 0.4 s, slowly at first, while the broken piggy leaves.
    EXPECT_GT(popoverScale(), 0.9f);
    EXPECT_LT(popoverScale(), 1.0f);
    stack.ui.Seconds(0.4f);
    EXPECT_FLOAT_EQ(popoverScale(), 0.0f);
    stack.ui.Seconds(1.8f);
    EXPECT_FALSE(Shown(popup._mainCrackedPiggyImage->gameObject()));
    EXPECT_TRUE(Shown(popup._piggy->gameObject()));
    EXPECT_FLOAT_EQ(popup._piggy->transform().localPosition().x, 0.0f);
    EXPECT_EQ(popup._finalRewardText->text, "1000") << "step 2's capacity";
    EXPECT_TRUE(Shown(popup._paidGreyButton));
    // Once the new piggy is in, the bubble grows back in 0.5 s, past its size before it settles.
    float most = 0.0f;
    // 40 frames are about 0.67 seconds, longer than the 0.5 the bubble needs. It is sampled frame
    // by frame because the peak above 1 is gone again when it settles.
    for (int frame = 0; frame < 40; ++frame) {
        stack.ui.Seconds(1.0f / 60.0f);
        most = std::max(most, popoverScale());
    }
    EXPECT_GT(most, 1.0f);
    EXPECT_FLOAT_EQ(popoverScale(), 1.0f);
}

// The popup's "?" opens the info screen over the popup, which stays shown beneath, and the screen
// plays "Info" each time it shows; the other info button opens it over the shared background,
// hiding the popup.
TEST_F(PiggyPopup, TheQuestionMarkOpensTheInfoOverThePopupWithItsSoundEachTime) {
    rig.At(1, 100, 100);
    auto& popup = Open();
    stack.ui.Step(1);
    auto* info = popup._piggyBankInfoButton.get();
    // Makes sure that the "?" carries its own listener, because the second info button below uses
    // a different one that opens the same screen in another way.
    ASSERT_TRUE(info && info->gameObject().getComponent<live::PiggyBankScreenInfoButtonListener>());
    const auto infoSounds = [&] { return std::count(sounds.begin(), sounds.end(), "sound PiggyBankSounds/Info"); };
    // The second round shows that the sound belongs to each showing of the screen: with a sound
    // tied to its creation, the count would stay at 1.
    for (int time = 1; time <= 2; ++time) {
        info->OnPointerClick({});
        // Thirty frames let the opening finish before the stack is read, and the same number is
        // given to the closing below.
        stack.ui.Step(30);
        EXPECT_EQ(stack.Names(), "Popup_PiggyBank Screen_PiggyBank_Info");
        EXPECT_TRUE(Shown(&popup.gameObject())) << "opened additively";
        EXPECT_EQ(infoSounds(), time);
        stack.manager->ClosePopup(live::PiggyBankPopupNames::Info);
        stack.ui.Step(30);
    }

    auto& other = stack.ui.Rect("OtherInfo").addComponent<live::PiggyBankPopupInfoButtonListener>();
    other.Construct(stack.manager);
    // The listener is called directly, since this object has no button of its own. Names() reads
    // the same as before, so the difference lies in whether the popup beneath is still shown.
    other.OnClickListener();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), "Popup_PiggyBank Screen_PiggyBank_Info");
    EXPECT_FALSE(Shown(&popup.gameObject())) << "the popup beneath is hidden";
    EXPECT_EQ(infoSounds(), 3);
}

TEST_F(PiggyPopup, WithoutAReadyStoreTheBuyButtonOpensNoConnection) {
    // A store that is not initialised but still knows a default price. Both purchase overloads
    // raise the same counter, so the test notices a purchase by either route.
    struct NotReadyStore final : ombrix::store::IAPStore {
        bool IsInitialized() const override { return false; }
        std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override { return "4.99 USD"; }
        bool GetProductDefaultPrice(const std::string&, float& price) const override {
            price = 4.99f;
            return true;
        }
        void OnPurchaseClicked(const ProductPtr&) override { ++bought; }
        void OnPurchaseClicked(const std::string&, PackagePtr) override { ++bought; }
        bool DeliveryGranted() const override { return true; }
        int bought = 0;
    };
    auto notReady = std::make_shared<NotReadyStore>();
    store = nullptr;
    // 300 is the paid step's minimum, so the buy button is the active one and not the grey one.
    rig.At(2, 300, 300);
    // Sets the popup source to "piggy_map", which the click analytics are expected to carry at the
    // end of the test.
    rig.controller().StartEventSequence("piggy_map");
    int clicks = 0;
    auto heard = rig.controller().PopupEventProvider.OnPopupClick.connect([&](const auto&) { ++clicks; });
    // Open() takes the fixture's store type, so the services are filled by hand for this store.
    // The interface's player record and the audio are left out, and the popup has to work without
    // them.
    live::PiggyBankPopupServices services;
    services.controller = PiggyShared(rig);
    services.model = rig.model;
    services.store = notReady;
    services.popups = stack.manager;
    live::AddPiggyBankPopup(*stack.catalog, stack.ui.Rect("Host"), services);
    stack.Add(live::PiggyBankPopupNames::NoConnection);
    stack.manager->OpenPopup(live::PiggyBankPopupNames::Popup);
    stack.ui.Step(2);
    auto& popup = *stack.catalog->LoadPopup(live::PiggyBankPopupNames::Popup)
                       ->ObjectInScene->getComponentInChildren<live::PiggyBankPopupUI>(true);
    // The two price calls answer in different forms, "4.99 USD" and a plain number, so "$4.99"
    // proves that the text was made from the default price.
    EXPECT_EQ(popup.PriceText(), "$4.99") << "the default price until the store is ready";
    ASSERT_TRUE(Shown(popup._paidClaimButton));
    popup._paidClaimButton->getComponent<platform::Button>()->OnPointerClick({});
    stack.ui.Step(30);
    EXPECT_EQ(notReady->bought, 0);
    EXPECT_EQ(clicks, 1) << "the click analytics are still sent";
    EXPECT_EQ(stack.Names(), "Popup_PiggyBank Popup_NoConnection");
    // The staged parameters are reached through a static function and not through the popup or the
    // rig. They are what the click left for a following event, with the source and the step.
    const auto& staged = ombanalytics::EventAnalyticAdditionalParameters::Staged();
    EXPECT_EQ(*staged.Parameters(),
              (ombrix::systems::analytics::analyticsevent::EventListsData::TextList{{"popup_source", "piggy_map"}}));
    EXPECT_EQ(*staged.LongParameters(),
              (ombrix::systems::analytics::analyticsevent::EventListsData::LongList{{"step", 2}}));
}

// The price texts ask the store a price only on a paid step: a free step has no product, and
// asking for the empty id is the store's error.
TEST(PiggyPopupPrice, OnlyAPaidStepAsksTheStoreForItsPrice) {
    struct AskedStore final : ombrix::store::IAPStore {
        bool IsInitialized() const override { return true; }
        std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override { return "4.99 USD"; }
        // Writes down each id it is asked for, in a mutable list because the method is const. It
        // returns false for an empty id, as for an unknown product.
        bool GetProductDefaultPrice(const std::string& id, float& price) const override {
            asked.push_back(id);
            price = 4.99f;
            return !id.empty();
        }
        void OnPurchaseClicked(const ProductPtr&) override {}
        void OnPurchaseClicked(const std::string&, PackagePtr) override {}
        bool DeliveryGranted() const override { return true; }
        mutable std::vector<std::string> asked;
    };
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "a paid step" : "a free step");
        PiggyBankRig rig;
        PopupStack stack;
        auto asking = std::make_shared<AskedStore>();
        rig.At(paid ? 2 : 1, 300, 300);
        // Guards the choice of steps: if the fixture's ladder changed so that step 1 were paid or
        // step 2 free, the expectations below would check the wrong case.
        ASSERT_EQ(rig.controller().GetCurrentStepData().PaidStep, paid);
        rig.controller().StartEventSequence("piggy_map");
        live::PiggyBankPopupServices services;
        services.controller = PiggyShared(rig);
        services.model = rig.model;
        services.store = asking;
        services.popups = stack.manager;
        live::AddPiggyBankPopup(*stack.catalog, stack.ui.Rect("Host"), services);
        stack.manager->OpenPopup(live::PiggyBankPopupNames::Popup);
        stack.ui.Step(2);
        auto& popup = *stack.catalog->LoadPopup(live::PiggyBankPopupNames::Popup)
                           ->ObjectInScene->getComponentInChildren<live::PiggyBankPopupUI>(true);
        ASSERT_FALSE(popup._priceTexts.empty());
        const std::string id = rig.controller().GetCurrentStepData().PiggyBankStepProductID.GetProductID();
        if (paid) {
            EXPECT_FALSE(id.empty());
            EXPECT_FALSE(asking->asked.empty());
            // One wrong id is enough to fail, so a price text that asks for another step's product
            // is found even when the label shows the right price.
            for (const auto& asked : asking->asked) EXPECT_EQ(asked, id);
            EXPECT_EQ(popup._priceTexts.front()->text, "4.99 USD");
        } else {
            // The message calls front() on the list, which needs an entry. It is evaluated just
            // when the expectation fails, and then the list is not empty.
            EXPECT_TRUE(asking->asked.empty()) << "asked for \"" << asking->asked.front() << "\"";
        }
    }
}

TEST(PiggyMapStep, WithoutCoinsWonThePopupOpensDirectlyAndTheStepEndsWhenItCloses) {
    PopupStack stack;
    stack.Add(live::PiggyBankPopupNames::Popup);
    PiggyBankRig rig;
    // The free step went from 100 shown to 500 booked, so it is full and unseen, which makes a
    // popup due.
    rig.At(1, 100, 500);
    auto& object = stack.ui.Rect("PiggyButton");
    auto& button = object.addComponent<live::PiggyBankMapButtonController>();
    auto holder = std::make_shared<ombrix::data::DataCarrier<int32_t>>();
    // The carrier holds no coins, so the button has no fly-in to play and the step goes straight
    // to the popup. That is also why the button's parts can stay unwired here.
    button.Construct(PiggyShared(rig), rig.model, holder);
    live::PiggyBankSequenceControllerNew step(PiggyShared(rig), stack.manager, &button);
    ASSERT_TRUE(step.HasAction());
    auto task = step.StartTaskAsync({});
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), "Popup_PiggyBank");
    // The popup is open and the task is still pending: the map sequence is held until the player
    // closes the popup.
    EXPECT_FALSE(task.isCompleted());
    stack.manager->ClosePopup(live::PiggyBankPopupNames::Popup);
    stack.ui.Step(30);
    EXPECT_TRUE(task.isCompleted());

    PiggyBankRig quiet;
    quiet.At(1, 100, 300);
    live::PiggyBankSequenceControllerNew nothing(PiggyShared(quiet), stack.manager, &button);
    EXPECT_FALSE(nothing.HasAction());
    // Even with no action the task completes, so a sequence that starts it anyway is not left
    // waiting.
    auto done = nothing.StartTaskAsync({});
    stack.ui.Step(1);
    EXPECT_TRUE(done.isCompleted());
}

TEST(PiggyNotice, FourHoursAfterTheWeekPlusTheNightCorrection) {
    // Fixes the local time zone for the test, so the hour of the notice comes out the same on
    // every machine.
    TimeZoneScope zone{"UTC0"};
    PiggyBankRig rig;
    rig.clock->present = platform::DateTime(2026, 3, 11, 12, 0, 0, platform::DateTimeKind::Utc);
    rig.controller().StartPiggyBank();
    // The switch is changed further down after the notice was built with it, and the change has to
    // take effect at the next pause.
    struct Switch final : ombrix::notifications::INotificationSwitch {
        bool Notification() const override { return on; }
        bool on = true;
    } settings;
    auto content = std::make_shared<ombrix::notifications::LocalNotificationContentBaseSo>();
    content->NotificationID = 1701;
    content->NotificationBases = {{"Notification_PiggyBank_Title_1", "Notification_PiggyBank_Message_1"}};
    platform::services::RecordingLocalNotifications device;
    ombrix::notifications::NotificationCenterLocal centre{"Velmora", device};
    platform::SignalBus bus;
    bus.DeclareSignal<ombrix::utility::SignalApplicationPause>();
    live::LocalNotificationPiggyBank notice(content, rig.controller(), settings, *rig.tutorials);
    notice.Construct(centre, bus);
    // The notice takes its present time from here, so it must share the rig's clock to agree with
    // the bank on when the week ends.
    notice.SetClock(rig.clock.get());
    bus.Fire(ombrix::utility::SignalApplicationPause{true});
    ASSERT_EQ(device.scheduled.count(1701), 1u);
    // The week ends on Monday 16 March at 08:00, and four hours later is 12:00. The night
    // correction adds the other three hours, which gives 15:00.
    EXPECT_EQ(device.scheduled.at(1701).fireTime,
              platform::DateTime(2026, 3, 16, 15, 0, 0, platform::DateTimeKind::Utc));
    bus.Fire(ombrix::utility::SignalApplicationPause{false});
    EXPECT_TRUE(device.scheduled.empty()) << "a resume cancels";
    EXPECT_EQ(device.cancelled.back(), 1701);

    // The two conditions are tried one at a time. The switch is turned on again before the
    // tutorial is cleared, so the second empty result can come from the tutorial alone.
    settings.on = false;
    bus.Fire(ombrix::utility::SignalApplicationPause{true});
    EXPECT_TRUE(device.scheduled.empty());
    settings.on = true;
    rig.tutorials->shown.clear();
    bus.Fire(ombrix::utility::SignalApplicationPause{true});
    EXPECT_TRUE(device.scheduled.empty());
}

}  // namespace velmora_test

namespace velmora_test {

namespace {

// Builds a provider whose label is a detached object, held by the settings and not placed in the
// scene. It carries a text and a FloatingTextUI, and the texts are shown under the stack's layer.
std::shared_ptr<ombrix::ui::texts::FloatingTextProvider> PiggyTexts(PopupStack& stack) {
    auto settings = std::make_shared<ombrix::ui::texts::FloatingTextSettings>();
    std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("PiggyFlyText");
    ombrix::ui::PlaceScreenPart(*label, {0.0f, 0.0f}, {300.0f, 40.0f});
    ombrix::ui::ScreenLabel(*label, "", 20.0f, platform::Color::white());
    label->addComponent<ombrix::ui::texts::FloatingTextUI>();
    settings->text = label;
    return std::make_shared<ombrix::ui::texts::FloatingTextProvider>(settings, stack.layer.transform(),
                                                                     stack.container);
}

}  // namespace

// A piggy's look by its step against the current one: the current piggy glows in its kind's
// normal look with its further images plain, a future one is dark without its glow, a past one
// keeps what it had.
TEST(PiggyVisual, TheCurrentPiggyGlowsAFutureOneIsDarkAPastOneIsLeft) {
    PiggyBankRig rig;
    rig.At(3, 0, 0);
    UiScene ui;
    auto& piggy = ui.Rect("Piggy");
    auto& visual = piggy.addComponent<live::PiggyBankVisualController>();
    visual._piggyMainImage = &piggy.addComponent<platform::Image>();
    visual._piggyImages = {&ui.Rect("Ear", &piggy).addComponent<platform::Image>()};
    visual._glowGO = &ui.Rect("Glow");
    visual._piggyBankNormalMaterials = live::PiggyLooks("Normal", platform::Color::white());
    visual._piggyBankDarkMaterials = live::PiggyLooks("Dark", platform::Color{0.3f, 0.3f, 0.3f, 1.0f});
    // A marker material that belongs to neither set of looks. Finding it after the call proves
    // that the image was left alone.
    const auto before = std::make_shared<platform::Material>("UI/Piggy", "Before");
    struct Case {
        int32_t row;
        bool glow;
        const char* main;
        const char* ear;
    };
    // Takes the kind from the controller's own index, 0 for Free, 1 for Paid and 2 for Big, so the
    // expected material names follow the ladder.
    const auto kindOf = [&](int32_t step) {
        static const char* kinds[] = {"Free", "Paid", "Big"};
        return std::string(kinds[rig.controller().GetCurrentPiggyObjectListIndex(step)]);
    };
    // The current step is 3 in each case and the row is what changes. Row 3 gets the normal look
    // and a cleared ear, rows 4 and 16 turn dark, and row 2 keeps both marker materials. A null
    // ear stands for no material.
    for (const Case& c : {Case{3, true, "Normal", nullptr}, Case{4, false, "Dark", "Dark"},
                          Case{16, false, "Dark", "Dark"}, Case{2, true, "Before", "Before"}}) {
        visual._piggyMainImage->material = before;
        visual._piggyImages[0]->material = before;
        // The glow is switched on before each case, so for a past piggy the expected true means
        // untouched.
        visual._glowGO->setActive(true);
        visual.SetPiggyMaterial(3, c.row, rig.controller());
        const auto name = [&](const char* look) {
            // For row 16 and "Dark" this gives "PiggyBank_Dark_Big"; the marker's name is passed
            // through without prefix or kind.
            return std::string(look) == "Before" ? std::string("Before")
                                                 : "PiggyBank_" + std::string(look) + "_" + kindOf(c.row);
        };
        EXPECT_EQ(visual._glowGO->activeSelf(), c.glow) << c.row;
        ASSERT_TRUE(visual._piggyMainImage->material) << c.row;
        EXPECT_EQ(visual._piggyMainImage->material->name, name(c.main)) << c.row;
        if (c.ear) {
            ASSERT_TRUE(visual._piggyImages[0]->material) << c.row;
            EXPECT_EQ(visual._piggyImages[0]->material->name, name(c.ear)) << c.row;
        } else {
            EXPECT_FALSE(visual._piggyImages[0]->material) << c.row << ": cleared";
        }
    }
    // Confirms that row 16 really covered the big look, which the names above would not reveal if
    // the index changed.
    EXPECT_EQ(kindOf(16), "Big");
}

// The older, report-driven step: nothing due reports no action; a due popup opens with the shared
// background and the step reports completed when it closes, not when another popup does.
TEST(PiggyMapStep, TheOlderStepReportsNoActionOrCompletesWhenItsPopupCloses) {
    PopupStack stack;
    stack.Add(live::PiggyBankPopupNames::Popup);
    stack.Add("Popup_Other");
    std::vector<std::string> reports;
    // Puts the step and its connector on the same object and records what the connector reports.
    // The name is captured by copy because the callbacks run long after this call has returned.
    const auto make = [&](PiggyBankRig& rig, const std::string& name) -> live::PiggyBankSequenceController& {
        auto& object = stack.ui.scene.createGameObject(name);
        auto& step = object.addComponent<live::PiggyBankSequenceController>();
        auto& connector = object.addComponent<ombrix::map::sequence::SequenceElementBase>();
        connector.OnElementComplete.push_back([&reports, name] { reports.push_back(name + " completed"); });
        connector.OnElementNoAction.push_back([&reports, name] { reports.push_back(name + " no action"); });
        step.Construct(rig.shared(), stack.manager);
        return step;
    };
    PiggyBankRig full;
    full.At(1, 100, 500);
    make(full, "Full").StartElementSequence();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), live::PiggyBankPopupNames::Popup);
    EXPECT_TRUE(stack.background.activeSelf());
    // The other popup is opened on top and closed again while the bank's popup stays open. A step
    // that took any closing popup for its own would report completed here.
    stack.manager->OpenPopup("Popup_Other", true);
    stack.ui.Step(30);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(30);
    EXPECT_TRUE(reports.empty());
    stack.manager->ClosePopup(live::PiggyBankPopupNames::Popup);
    stack.ui.Step(30);
    EXPECT_EQ(reports, std::vector<std::string>{"Full completed"});

    PiggyBankRig quiet;
    quiet.At(1, 100, 300);
    make(quiet, "Quiet").StartElementSequence();
    // No frame is stepped in between, so the report has to come from within StartElementSequence
    // itself.
    EXPECT_EQ(reports.back(), "Quiet no action");
}

// The ladder on its recycling list, 420 units wide over cells of 90: at step 3 it starts at its
// left edge (step 3's cell less 300 is before the start) with cells 1-5 made and no more; step
// 8 opens with its cell 300 units in; past, current and locked cells; a locked cell's tap answers
// with its text; after breaking step 8 the new cell unlocks and the list slides to it in 0.8 s;
// a completed week rests on the last cell.
TEST(PiggyLadder, TheRecycledCellsShowTheirStepsAndTheListSlidesToTheNewStep) {
    PopupStack stack;
    PiggyBankRig rig;
    rig.At(3, 0, 0);
    auto texts = PiggyTexts(stack);
    auto& scroller =
        live::AddPiggyBankLadder(stack.ui.Rect("Panel", nullptr, {440, 200}, false), {0.0f, 0.0f}, {420.0f, 80.0f});
    // One frame passes before the list is filled, so the panel and the list are in the scene with
    // their sizes when SetUI places the cells.
    stack.ui.Step();
    scroller.SetUI(rig.shared(), rig.model, texts, nullptr);
    auto& list = *scroller._scroller;
    ASSERT_EQ(scroller.GetNumberOfCells(), 16);
    // Step 3 is cell index 2, so its place would be 2 * 90 - 300 = -120, which is held at 0.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0f);
    ASSERT_EQ(list.ActiveCellViews().size(), 5u) << "420 units show parts of five cells";
    // Cell returns null for a row that has no view at the moment, so the tests check the pointer
    // before they use it.
    EXPECT_EQ(scroller.Cell(5), nullptr) << "only the cells in view exist";
    auto* past = scroller.Cell(0);
    auto* current = scroller.Cell(2);
    auto* locked = scroller.Cell(4);
    ASSERT_TRUE(past && current && locked);
    EXPECT_TRUE(past->_tickObject->activeSelf());
    EXPECT_TRUE(past->_mainCrackedPiggyImage->gameObject().activeSelf());
    EXPECT_FALSE(current->_lock->activeSelf());
    EXPECT_TRUE(locked->_lock->activeSelf());
    // The cells count from 0 and the steps from 1, so cell 4 shows "5".
    EXPECT_EQ(locked->_piggyStepText->text, "5");
    current->_cellButton->onClick.Invoke();
    EXPECT_EQ(texts->CurrentText(), nullptr) << "the current cell says nothing";
    locked->_cellButton->onClick.Invoke();
    ASSERT_NE(texts->CurrentText(), nullptr);
    EXPECT_EQ(rig.model->CurrentStep(), 3) << "a tap changes nothing";

    rig.model->SetCurrentStep(8);
    scroller.SetUI(rig.shared(), rig.model, texts, nullptr);
    // Cell 7 begins at 630, and 300 less gives 330. The view then covers 330 to 750.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 7 * 90.0f - 300.0f);
    // Breaking step 8 unlocks step 9's cell, in view, and the list slides to it.
    rig.model->SetCurrentStep(9);
    scroller.RefreshCellViewsForLockAnimation();
    ASSERT_NE(scroller.Cell(8), nullptr);
    EXPECT_EQ(scroller.Cell(8)->lockTrigger(), "Unlock");
    EXPECT_FALSE(scroller.Cell(8)->_lock->activeSelf());
    scroller.JumpScrollerAnimation();
    stack.ui.Seconds(0.4f);
    // The slide goes from 330 to 720, so the middle is 525. The tolerance of 3 allows for the
    // frame on which the animation is read.
    EXPECT_NEAR(list.ScrollOffset(), (330.0f + 8 * 90.0f) / 2.0f, 3.0f) << "halfway, linearly";
    stack.ui.Seconds(0.5f);
    // The slide puts the new cell at the left edge, 8 * 90 = 720, without the 300 units that SetUI
    // leaves before it.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 8 * 90.0f);
    ASSERT_NE(scroller.Cell(8), nullptr);
    EXPECT_EQ(scroller.Cell(8)->_piggyStepText->text, "9");

    // Step 17 would ask for cell 16, which does not exist. Its place of 1440 is held at the
    // greatest offset, 1440 - 420 = 1020, and no cell may be unlocked for it.
    rig.model->SetCurrentStep(17);
    scroller.RefreshCellViewsForLockAnimation();
    scroller.JumpScrollerAnimation();
    stack.ui.Seconds(1.0f);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 16 * 90.0f - 420.0f) << "the list's end, the last cell in view";
    ASSERT_NE(scroller.Cell(15), nullptr);
    EXPECT_EQ(scroller.Cell(15)->lockTrigger(), "") << "breaking the last step unlocks nothing";
    EXPECT_FALSE(scroller.Cell(15)->_arrowImages->activeSelf()) << "the last cell has no connector";
}

}  // namespace velmora_test
