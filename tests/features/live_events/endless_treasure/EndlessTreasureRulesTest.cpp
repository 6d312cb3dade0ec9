// The treasure's rules, its step buttons, its notification and its analytics.
#include <gtest/gtest.h>

#include "features/live_events/endless_treasure/EndlessTreasureButtons.h"
#include "features/live_events/endless_treasure/EndlessTreasureMapButton.h"
#include "features/live_events/endless_treasure/EndlessTreasureOutsideServices.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/notifications/NotificationCenterLocal.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "platform/canvas/Button.h"
#include "platform/services/LocalNotifications.h"
#include "tests/features/live_events/endless_treasure/EndlessTreasureFixture.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/TimeZoneScope.h"

namespace velmora_test::treasure {

namespace {

namespace sig = ombrix::signals;
using TextList = ombrix::systems::analytics::analyticsevent::EventListsData::TextList;

// Stands in for the ad service and answers inside the call itself, so a claim that hangs on the ad
// has finished by the time the tap returns. Set watched to false to play a player who leaves the
// ad early.
class ScriptedWatch final : public ombrix::gameplay::integration::RewardedButtonController {
public:
    void ShowRewarded(std::function<void()> success, std::function<void()> fail, const std::string& tag) override {
        tags.push_back(tag);
        if (watched)
            success();
        else
            fail();
    }
    bool watched = true;
    std::vector<std::string> tags;
};

// The bus's popup and earn signals, and the attribution events, in the order they came.
struct Heard {
    // The lambdas capture this, so a Heard must stay where it was made and must not outlive the
    // rig. Earn signals carry their source in the text, as in "earn:endless", while the watched
    // action adds its word without touching last.
    explicit Heard(TreasureRig& rig) {
        open = rig.bus->Subscribe<sig::IAnalyticPopupEvents::PopupOpen>(
            [this](const sig::IAnalyticPopupEvents::PopupOpen& s) { Note("open", s.EventListsData); });
        click = rig.bus->Subscribe<sig::IAnalyticPopupEvents::PopupClick>(
            [this](const sig::IAnalyticPopupEvents::PopupClick& s) { Note("click", s.EventListsData); });
        earn = rig.bus->Subscribe<sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency& s) {
                Note("earn:" + s.Source, s.EventListsData);
            });
        // The handler under test gets the recording attribution, which its member initializer has
        // already made before this body runs.
        handler = std::make_unique<live::EndlessTreasureEventHandler>(rig.sharedRules(), attribution, rig.bus);
        watched = rig.rules().OnEndlessTreasureRewardedWatchedAction.connect([this] { order.push_back("watched"); });
    }
    void Note(const std::string& what, const sig::EventListsDataPtr& lists) {
        order.push_back(what);
        // Only the newest lists are kept. After a free claim they belong to the earn signal, so a
        // test that needs the click's lists has to subscribe for itself.
        last = lists;
    }
    std::vector<std::string> order;
    sig::EventListsDataPtr last;
    std::shared_ptr<RecordingAnalyticsEvent> attribution = std::make_shared<RecordingAnalyticsEvent>();
    // Members go in reverse order, so the connections, the handler and the subscriptions are gone
    // before the order and last they write to.
    platform::SignalSubscription open, click, earn;
    std::unique_ptr<live::EndlessTreasureEventHandler> handler;
    platform::Connection watched;
};

// The connection checker is left unset, and a paid step then buys as if online. Pass a watch only
// for a rewarded step; a test that needs the player offline fills in the connection on the
// returned copy.
live::EndlessTreasureButtonServices Buttons(TreasureRig& rig, std::shared_ptr<ScriptedWatch> watch = nullptr) {
    live::EndlessTreasureButtonServices services;
    services.systemController = rig.sharedRules();
    services.playerData = rig.player;
    services.signalBus = rig.bus;
    services.store = rig.store;
    services.rewardedButton = std::move(watch);
    return services;
}

// A step button as the popup builds it: the handler on the object with its button.
template <class Listener>
struct StepButton {
    // The order is the zero-based place in the active chain, and current says whether that step
    // may be claimed now. The Listener has to suit the type of the step at that place; nothing
    // here checks it.
    StepButton(TreasureRig& rig, int32_t order, bool current, std::shared_ptr<ScriptedWatch> watch = nullptr)
        : object(platform::GameObject::createDetached("StepClaim")) {
        auto& button = object->addComponent<platform::Button>();
        auto& made = object->addComponent<Listener>();
        // Only the rewarded listener is given its button by hand. The branch is discarded at
        // compile time for the other listeners, so they need no claimButton member.
        if constexpr (std::is_same_v<Listener, live::RewardedTreasureButtonListener>) made.claimButton = &button;
        made.Construct(Buttons(rig, std::move(watch)));
        made.SetEndlessTreasureStepDataModel(rig.chain().GetStepViaStepsOrder(order));
        made.SetOnClickListener(current);
        // The padlock lets a test see the answer to a tap on a locked step: the trigger is
        // registered here and later read back from the animator's record.
        lock = &object->createChild("Padlock").addComponent<platform::Animator>();
        lock->addTrigger(live::EndlessTreasureTexts::LockShake);
        made.state.lockObjectAnimator = lock;
        listener = &made;
    }
    std::unique_ptr<platform::GameObject> object;
    // Both raw pointers lead into object and are valid only as long as this StepButton lives.
    Listener* listener = nullptr;
    platform::Animator* lock = nullptr;
};

}  // namespace

// The opening level is an inclusive bound: one level below is closed, the level itself is open.
// The level changes on rules already in use, so availability has to follow the current level and
// not one remembered from construction.
TEST(EndlessTreasureRules, OpenFromTheTutorialLevelOnAndShownByItselfOnce) {
    TreasureRig rig;
    rig.core->SetCurrentLevel(OpeningLevel - 1);
    EXPECT_FALSE(rig.rules().IsAnyEndlessTreasureAvailable());
    rig.core->SetCurrentLevel(OpeningLevel);
    EXPECT_TRUE(rig.rules().IsAnyEndlessTreasureAvailable());
    EXPECT_TRUE(rig.rules().CanTutorialPopupShown());
    rig.model->SetIsEndlessTreasureTutorialPopupShown(true);
    EXPECT_FALSE(rig.rules().CanTutorialPopupShown());
    EXPECT_EQ(rig.rules().GetCurrentEndlessPopupName(), "Screen_EndlessTreasure3x");
}

// The watched flag guards the wait. Asking for 3600 seconds while it is up stores now + 3600 and
// lowers it; asking again while it is down changes nothing, so reopening the popup cannot push the
// finish further away.
TEST(EndlessTreasureRules, ARewardedWaitStartsOnceAndOnlyWhenTheFlagAllows) {
    TreasureRig rig;
    auto& rules = rig.rules();
    const int64_t now = rig.clock->utcNowTimestamp();
    rules.ControlAndSetRewardedUnixTime(0);
    EXPECT_TRUE(rig.model->CurrentRewardedStepWatched()) << "no wait asked";
    rules.ControlAndSetRewardedUnixTime(3600);
    EXPECT_EQ(rig.model->CurrentRewardedStepFinishUtcUnixSeconds(), now + 3600);
    EXPECT_FALSE(rig.model->CurrentRewardedStepWatched());
    // At now + 4000 the wait is 400 seconds past its end. A second start would have moved the
    // finish to now + 7600, which the unchanged now + 3600 rules out.
    rig.clock->present = rig.clock->present.AddSeconds(4000);
    rules.ControlAndSetRewardedUnixTime(3600);
    EXPECT_EQ(rig.model->CurrentRewardedStepFinishUtcUnixSeconds(), now + 3600) << "the step was not watched yet";
    EXPECT_LT(rules.GetRewardedEndlessTreasureDuration(), 0) << "ran out meanwhile: the watch button shows";
    // A new treasure before the claim keeps the flag down.
    rig.model->SetNewDefaultData("Six", now + 7 * Day);
    EXPECT_FALSE(rig.model->CurrentRewardedStepWatched());
}

TEST(EndlessTreasureRules, OnlyThePurchaseOfTheCurrentPaidStepAdvancesWhileOpen) {
    TreasureRig rig;
    // The result is not used; the call makes sure the rules exist to react before the store
    // reports a purchase.
    rig.rules();
    // Places 2 and 5 are both paid and their products end in the place number. With progress at 2,
    // et_5 is a real product of the chain but not the current one, so it must not advance
    // anything.
    rig.model->SetCurrentStepProgress(2);  // "Three": F R P
    rig.store->Succeed("com.velmora.et_5");
    EXPECT_EQ(rig.model->CurrentStepProgress(), 2);
    rig.store->Succeed("com.velmora.et_2");
    EXPECT_EQ(rig.model->CurrentStepProgress(), 3);
    // Now et_5 is the product of the current step, which leaves the level as the only thing that
    // can hold the progress back.
    rig.model->SetCurrentStepProgress(5);
    rig.core->SetCurrentLevel(OpeningLevel - 1);
    rig.store->Succeed("com.velmora.et_5");
    EXPECT_EQ(rig.model->CurrentStepProgress(), 5) << "not open to the player";
}

TEST(EndlessTreasureRules, TheEndOfATreasureBuildsTheNextOnceAndRefreshesTheButton) {
    TreasureRig rig;
    auto& rules = rig.rules();
    ASSERT_EQ(rig.chain().GetActiveTreasureKey(), "Three");
    int refreshes = 0;
    // The returned connection is kept in a variable for the whole test. The listener calls the
    // finish again from inside the refresh, which would recurse without end if the rules did not
    // guard against re-entry.
    auto heard = rules.UpdateEndlessTreasureMapButtonAction.connect([&] {
        ++refreshes;
        // A listener that finishes again within the refresh is not heard a second time.
        rules.OnEndlessTreasureWhileActiveDurationTimerFinished();
    });
    rig.clock->present = Utc(2027, 1, 11, 9);
    rules.OnEndlessTreasureWhileActiveDurationTimerFinished();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(rig.chain().GetActiveTreasureKey(), "Six");
    EXPECT_EQ(rig.model->CurrentStepProgress(), 0);
    // The clock stands at 09:00 on 11 January, so seven days less an hour puts the end at 08:00 on
    // 18 January. The new treasure keeps to the 08:00 boundary and does not get a full week from
    // the moment it was built.
    EXPECT_EQ(rules.GetActiveEndlessTreasureDuration(), 7 * Day - Hour);
}

// Two taps on the same button must pay once: one click, one earn, 10 coins, one step of progress
// and one shift. The second tap does not even send a click.
TEST(EndlessTreasureButtons, AFreeClaimSendsTheClickThenPaysAndShifts) {
    TreasureRig rig;
    Heard heard(rig);
    int shifts = 0;
    auto shifted = rig.rules().AfterEndlessTreasureStepClaimedAction.connect([&] { ++shifts; });
    StepButton<live::FreeTreasureButtonListener> free(rig, 0, true);
    const int64_t coins = rig.Coins();
    free.listener->OnClickListener();
    free.listener->OnClickListener();
    EXPECT_EQ(heard.order, (std::vector<std::string>{"click", "earn:endless"})) << "a second tap pays nothing";
    EXPECT_EQ(rig.Coins(), coins + 10);
    EXPECT_EQ(rig.model->CurrentStepProgress(), 1);
    EXPECT_EQ(shifts, 1);
    ASSERT_TRUE(heard.last);
    EXPECT_EQ(*heard.last->Parameters(), (TextList{{"RewardType", "Free"}, {"FeatureType", "Three"}}));
    // The earn signal counts steps from one, so the step at place 0 is reported as 1.
    EXPECT_EQ(heard.last->LongParameters()->front(), (std::pair<std::string, int64_t>{"RewardStep", 1}));
}

TEST(EndlessTreasureButtons, TheClickEventNamesTheStepBeforeTheClaim) {
    TreasureRig rig;
    Heard heard(rig);
    rig.rules().IsPopupSourceMap = true;
    StepButton<live::FreeTreasureButtonListener> free(rig, 0, true);
    sig::EventListsDataPtr click;
    // This subscription holds on to the click's lists, because the earn signal that follows in the
    // same tap replaces the ones in Heard.
    auto first = rig.bus->Subscribe<sig::IAnalyticPopupEvents::PopupClick>(
        [&](const sig::IAnalyticPopupEvents::PopupClick& s) { click = s.EventListsData; });
    free.listener->OnClickListener();
    ASSERT_TRUE(click);
    EXPECT_EQ(*click->Parameters(), (TextList{{"type", "free"},
                                              {"item_id", ""},
                                              {"rewarded_name", ""},
                                              {"popup_source", "et_map"},
                                              {"FeatureType", "Three"}}));
    // Place 0 is reported as step 1. The claim then moves the progress to 1, so a number worked
    // out after it would come out as 2.
    EXPECT_EQ(click->LongParameters()->front(), (std::pair<std::string, int64_t>{"step", 1}));
}

TEST(EndlessTreasureButtons, ARefusedTransactionGivesNothingAndALaterStepCannotBeTaken) {
    TreasureRig rig;
    Heard heard(rig);
    auto step = Step(EndlessTreasureStepType::Free, {"NoSuchItem"});
    StepButton<live::FreeTreasureButtonListener> refused(rig, 0, true);
    // The button was made for the real step at place 0; this swaps in a step whose item the
    // player's inventory does not know, so the transaction fails after the tap has been accepted.
    refused.listener->SetEndlessTreasureStepDataModel(step);
    refused.listener->OnClickListener();
    // The click goes out before the transaction is tried, so a refused claim still reports the tap
    // but has no earn to follow it.
    EXPECT_EQ(heard.order, (std::vector<std::string>{"click"}));
    EXPECT_EQ(rig.model->CurrentStepProgress(), 0);
    EXPECT_TRUE(refused.listener->AvailableToClaim()) << "the step may be tried again";

    heard.order.clear();
    // Place 3 is free again in the F R P pattern, so the listener fits, but the progress is 0. The
    // tap only shakes the padlock: no signal, no payment, no progress.
    StepButton<live::FreeTreasureButtonListener> later(rig, 3, false);
    later.listener->OnClickListener();
    EXPECT_TRUE(heard.order.empty());
    EXPECT_EQ(later.lock->triggerRecord(), (std::vector<std::string>{"LockShake"}));
    EXPECT_EQ(rig.model->CurrentStepProgress(), 0);
}

TEST(EndlessTreasureButtons, AWatchedAdSendsClickThenAttributionThenEarn) {
    TreasureRig rig;
    Heard heard(rig);
    rig.model->SetCurrentStepProgress(1);
    // The flag is lowered first so that finding it raised at the end proves the claim did it. That
    // is what lets the next rewarded step start its own wait.
    rig.model->SetCurrentRewardedStepWatched(false);
    auto watch = std::make_shared<ScriptedWatch>();
    StepButton<live::RewardedTreasureButtonListener> rewarded(rig, 1, true, watch);
    rewarded.listener->OnClick();
    EXPECT_EQ(heard.order, (std::vector<std::string>{"click", "watched", "earn:endless"}));
    EXPECT_EQ(watch->tags, (std::vector<std::string>{"EndlessTreasureRewarded"}));
    ASSERT_EQ(heard.attribution->sent().size(), 1u);
    EXPECT_EQ(heard.attribution->sent()[0].eventName, "RewardedShow_EndlessTreasure");
    EXPECT_EQ(*heard.attribution->sent()[0].parameters, (TextList{{"DefaultValue", "1"}}));
    EXPECT_TRUE(rig.model->CurrentRewardedStepWatched());
    EXPECT_EQ(rig.model->CurrentStepProgress(), 2);

    heard.order.clear();
    // The progress goes back to 1 so the rewarded step is current again, and only the outcome of
    // the ad differs from the first half. The click is missing too, which shows that a rewarded
    // step sends it after a watched ad and not at the tap.
    watch->watched = false;
    rig.model->SetCurrentStepProgress(1);
    StepButton<live::RewardedTreasureButtonListener> skipped(rig, 1, true, watch);
    skipped.listener->OnClick();
    EXPECT_TRUE(heard.order.empty()) << "a skipped ad claims nothing";
}

TEST(EndlessTreasureButtons, APaidStepBuysOnlineAndOfflineShowsNoConnection) {
    // A checker that reports no connection throughout; its change event exists only to satisfy the
    // interface and is not raised.
    struct Offline final : ombrix::utilities::connectivity::INetworkConnectionChecker {
        platform::Event<bool>& CanConnectChanged() override { return changed; }
        bool CanConnect() override { return false; }
        ombrix::utilities::connectivity::ConnectionStatus connectionStatus() const override { return {}; }
        platform::Event<bool> changed;
    };
    TreasureRig rig;
    Heard heard(rig);
    rig.model->SetCurrentStepProgress(2);
    StepButton<live::IAPTreasureButtonListener> paid(rig, 2, true);
    paid.listener->OnClickListener();
    EXPECT_EQ(rig.store->clicked, (std::vector<std::string>{"com.velmora.et_2"}));
    EXPECT_EQ(heard.order, (std::vector<std::string>{"click"}));
    // The tap only hands the product to the store. Progress moves when the store reports the
    // purchase, which this test does not let happen.
    EXPECT_EQ(rig.model->CurrentStepProgress(), 2) << "the store pays, not the tap";

    heard.order.clear();
    auto services = Buttons(rig);
    services.connection = std::make_shared<Offline>();
    // Constructing the same listener again swaps its services and leaves its step in place, so the
    // second tap differs from the first only in the connection. It sends no click, and the store's
    // list stays at the one earlier purchase.
    paid.listener->Construct(services);
    paid.listener->OnClickListener();
    EXPECT_TRUE(heard.order.empty());
    EXPECT_EQ(rig.store->clicked.size(), 1u);
}

TEST(EndlessTreasureNotification, TheDefaultEndSixHoursLateAndAWeekLaterOnly) {
    struct Switch final : ombrix::notifications::INotificationSwitch {
        bool Notification() const override { return on; }
        bool on = true;
    };
    // Pins the local time zone so that the expected hours hold on whatever machine runs the test.
    const TimeZoneScope utc("UTC");
    TreasureRig rig(Utc(2027, 1, 6, 12));
    rig.model->SetNewDefaultData("Three", Unix(Utc(2027, 1, 11, 8)));
    rig.rules();
    // The signal is declared before the notice is constructed on this bus and before the first
    // pause is fired.
    rig.bus->DeclareSignal<ombrix::utility::SignalApplicationPause>();
    auto content = std::make_shared<ombrix::notifications::LocalNotificationContentBaseSo>();
    content->NotificationID = 1901;
    content->NotificationBases = {{"Notification_EndlessTreasure_Title_1", "Notification_EndlessTreasure_Message_1"}};
    Switch settings;
    platform::services::RecordingLocalNotifications device;
    ombrix::notifications::NotificationCenterLocal centre{"Velmora", device};
    live::LocalNotificationEndlessTreasure notice(content, settings, rig.rules());
    notice.Construct(centre, *rig.bus);
    notice.SetClock(rig.clock.get());
    const auto fireAt = [&](int32_t id) { return Unix(device.scheduled.at(id).fireTime); };

    rig.bus->Fire(ombrix::utility::SignalApplicationPause{true});
    ASSERT_EQ(device.scheduled.size(), 2u);
    // The default finish is 08:00 on 11 January; the first notice is due at 17:00 that day under
    // the content's own id, and the second exactly seven days later under the next id.
    EXPECT_EQ(fireAt(1901), Unix(Utc(2027, 1, 11, 17)));
    EXPECT_EQ(fireAt(1902), Unix(Utc(2027, 1, 18, 17)));
    // Coming back to the game withdraws both notices, so each pause schedules from an empty list.
    rig.bus->Fire(ombrix::utility::SignalApplicationPause{false});
    EXPECT_TRUE(device.scheduled.empty());

    const struct {
        const char* why;
        bool on;
        int32_t level;
        int64_t defaultFinish;
    } silent[] = {{"switched off", false, OpeningLevel, Unix(Utc(2027, 1, 11, 8))},
                  {"below the tutorial level", true, OpeningLevel - 1, Unix(Utc(2027, 1, 11, 8))},
                  {"a dated treasure keeps no default finish", true, OpeningLevel, 0}};
    // Each case sets all three conditions and spoils just one, so nothing carries over from the
    // case before. The resume at the end clears the device for the next case.
    for (const auto& c : silent) {
        settings.on = c.on;
        rig.core->SetCurrentLevel(c.level);
        rig.model->SetCurrentDefaultFinishUtcUnixSeconds(c.defaultFinish);
        rig.bus->Fire(ombrix::utility::SignalApplicationPause{true});
        EXPECT_TRUE(device.scheduled.empty()) << c.why;
        rig.bus->Fire(ombrix::utility::SignalApplicationPause{false});
    }
}

// The cases sit on the edges where the format changes: hours appear at 3600 and days at 86400,
// where minutes and seconds drop out. 93600 is one day and 7200 seconds, hence "01d 02h". Two
// digits are a minimum width, as 100 days shows.
TEST(EndlessTreasureTimers, TheTimeTextFromSecondsToDays) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00"},        {59, "00:59"},      {3599, "59:59"},    {3600, "01:00:00"},   {3661, "01:01:01"},
                 {86399, "23:59:59"}, {86400, "01d 00h"}, {93600, "01d 02h"}, {8640000, "100d 00h"}};
    for (const auto& c : cases)
        EXPECT_EQ(live::EndlessTreasureExtensions::GetFormattedTimerStringWithDays(c.seconds), c.text) << c.seconds;
}

TEST(EndlessTreasureTimers, ACountThatReachesZeroShowsItAndFinishesOnThatTick) {
    // Records what the base class asks for. GetValues does nothing, so RemainingTime is what the
    // test sets by hand.
    struct Counting final : live::EndlessTreasureAbstractTimerBase {
        std::unique_ptr<platform::Component> clone() const override { return nullptr; }
        void GetValues() override {}
        void UpdateText(int64_t value) override { shown.push_back(value); }
        void OnTimerFinishActions() override {
            ++finishes;
            if (restart) RemainingTime = 5;
        }
        std::vector<int64_t> shown;
        int finishes = 0;
        bool restart = false;
    };
    Counting timer;
    timer.RemainingTime = 1;
    // From 1, the first tick shows 1 and leaves 0; the second shows 0, finishes and leaves -1. The
    // last two ticks find a negative count and do nothing, so the finish cannot repeat.
    for (int tick = 0; tick < 4; ++tick) timer.Tick();
    EXPECT_EQ(timer.shown, (std::vector<int64_t>{1, 0}));
    EXPECT_EQ(timer.finishes, 1);
    EXPECT_EQ(timer.RemainingTime, -1);
    timer.restart = true;
    timer.RemainingTime = 0;
    timer.Tick();
    // The tick takes its second off after the finish actions have run, so the 5 set there is
    // already 4 when the tick returns.
    EXPECT_EQ(timer.RemainingTime, 4) << "a restarted count begins one second short";
}

}  // namespace velmora_test::treasure
