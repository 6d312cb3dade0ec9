// The battle pass's and the piggy bank's bridges: the pass bought and ended set the lives' limit,
// lives added and rewards become earned-currency signals, each popup event one analytics signal,
// and the bank's progress the event "PiggyBank" with the day of the week counted Monday 1 to
// Sunday 7 and the levels since the step started.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/live_events/middlemen/LiveEventMiddleMen.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/DateTime.h"
#include "platform/json/Json.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {
namespace {

namespace loop = ombrix::gameplay::loop;
namespace sig = ombrix::signals;
namespace live = ombrix::features::liveevents;
using ListsPtr = sig::EventListsDataPtr;

// Records each limit together with its update flag, in call order. Adding a life does nothing
// here, because the test raises OnLifeAdded itself.
class LiveEventTestLives final : public ombrix::gameplay::integration::LifeController {
public:
    bool TrySpendLife(bool) override { return true; }
    void AddLife(int32_t, bool, const std::string&, bool) override {}
    void SetMaxLife(int32_t maxLife, bool updateUI) override { limits.emplace_back(maxLife, updateUI); }
    std::vector<std::pair<int32_t, bool>> limits;
};

// The answers are fixed and the start methods do nothing. The tests raise the inherited events
// directly, so what is checked is the bridge's reaction and not the pass's own rules.
class LiveEventTestPass final : public loop::BattlePassController {
public:
    bool IsBattlePassActive() const override { return true; }
    bool IsBattlePassCompleted() const override { return false; }
    void StartBattlePass() override {}
    void StartEventSequence(const std::string&) override {}
    void SendOpenEvent() override {}
};

// Like the pass fake, this one leaves all progress to the tests, which raise the bank's inherited
// events with the status text they want reported.
class LiveEventTestBank final : public loop::PiggyBankController {
public:
    bool IsPiggyBankActive() const override { return true; }
    bool IsPiggyBankCompleted() const override { return false; }
    bool IsCurrentStepCompleted() const override { return false; }
    int32_t GetProgressAsPossible(int32_t count) override { return count; }
    void StartPiggyBank() override {}
};

// What reached the bus: the signal's kind, its source and its parameter lists.
struct LiveEventTestHeard {
    std::string kind;
    std::string source;
    ListsPtr lists;
    // The lists are compared as pointers, not by content. Two separately made empty lists are
    // unequal, so a match proves that the bridge passed on the very object it was given.
    bool operator==(const LiveEventTestHeard&) const = default;
};

// Puts four kinds of signal into one vector, so a test can check which signals arrived, in what
// order, and that no extra one of these kinds came with them.
struct LiveEventBridges : ::testing::Test {
    LiveEventBridges() {
        bus->DeclareSignal<sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        bus->DeclareSignal<sig::IAnalyticPopupEvents::PopupOpen>();
        bus->DeclareSignal<sig::IAnalyticPopupEvents::PopupClick>();
        bus->DeclareSignal<sig::IAnalyticPurchaseEvent::Purchase>();
        heard.push_back(bus->Subscribe<sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency& s) {
                signals.push_back({"earn", s.Source, s.EventListsData});
                // Items are kept for earn signals alone, so an index here counts earn signals and
                // need not match the index in the other vector. Clearing that vector leaves this
                // one as it is.
                earnedItems.push_back(s.ConsumableData);
            }));
        heard.push_back(
            bus->Subscribe<sig::IAnalyticPopupEvents::PopupOpen>([this](const sig::IAnalyticPopupEvents::PopupOpen& s) {
                signals.push_back({"open", "", s.EventListsData});
            }));
        heard.push_back(bus->Subscribe<sig::IAnalyticPopupEvents::PopupClick>(
            [this](const sig::IAnalyticPopupEvents::PopupClick& s) {
                signals.push_back({"click", "", s.EventListsData});
            }));
        heard.push_back(bus->Subscribe<sig::IAnalyticPurchaseEvent::Purchase>(
            [this](const sig::IAnalyticPurchaseEvent::Purchase& s) {
                signals.push_back({"buy", "", s.EventListsData});
            }));
    }
    // Opens, clicks and buys in one popup provider, each with its own lists.
    std::vector<LiveEventTestHeard> PlayPopups(loop::LiveEventPopupEventProvider& provider) {
        // All three lists are empty, yet they are separate objects. If a bridge sent the click's
        // lists with the open signal, the pointer comparison would fail.
        const auto open = std::make_shared<ombrix::systems::analytics::analyticsevent::EventListsData>();
        const auto click = std::make_shared<ombrix::systems::analytics::analyticsevent::EventListsData>();
        const auto buy = std::make_shared<ombrix::systems::analytics::analyticsevent::EventListsData>();
        provider.OnPopupOpen.raise(open);
        provider.OnPopupClick.raise(click);
        provider.OnPurchase.raise(buy);
        // The expected signals stand in the order the events were raised above; the caller
        // compares them with what the bus delivered.
        return {{"open", "", open}, {"click", "", click}, {"buy", "", buy}};
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::vector<platform::SignalSubscription> heard;
    std::vector<LiveEventTestHeard> signals;
    std::vector<std::shared_ptr<ombrix::data::ConsumableData>> earnedItems;
};

TEST_F(LiveEventBridges, ThePassSetsTheLifeLimitAndLivesAddedBecomeOneEarnSignal) {
    auto pass = std::make_shared<LiveEventTestPass>();
    auto lives = std::make_shared<LiveEventTestLives>();
    // This bridge works in two directions: pass events become calls on the lives, and the lives'
    // own event becomes a signal on the bus.
    ombrix::features::liveevents::BattlePassLifeSystemMiddleMan bridge(pass, bus, lives);
    pass->OnBattlePassPurchased.raise();
    pass->OnBattlePassFinish.raise();
    // Buying the pass raises the limit to 8 and its end brings it back to 5, both with the update
    // flag set. The order of the pairs follows the order of the two raises.
    EXPECT_EQ(lives->limits, (std::vector<std::pair<int32_t, bool>>{{8, true}, {5, true}}));
    lives->OnLifeAdded.raise("LifeShop", Inventory({{"Energy", 2}}));
    // The source text is passed through as raised, and the signal carries no parameter lists.
    ASSERT_EQ(signals, (std::vector<LiveEventTestHeard>{{"earn", "LifeShop", nullptr}}));
    EXPECT_EQ((*earnedItems.at(0))["Energy"]->amount(), 2);
    // Both directions are tried again after Dispose. The counts of 2 limits and 1 signal must stay
    // as they were.
    bridge.Dispose();
    pass->OnBattlePassPurchased.raise();
    lives->OnLifeAdded.raise("LifeShop", Inventory({{"Energy", 1}}));
    EXPECT_EQ(lives->limits.size(), 2u);
    EXPECT_EQ(signals.size(), 1u);
}

TEST_F(LiveEventBridges, EachRewardAndPopupEventOfThePassAndTheBankBecomesOneSignal) {
    auto pass = std::make_shared<LiveEventTestPass>();
    // The pass's and the bank's bridges live side by side on one bus, so an event of one that the
    // other also answered would show up as an extra signal.
    ombrix::features::liveevents::BattlePassEventHandler passBridge(pass, bus);
    auto bank = std::make_shared<LiveEventTestBank>();
    auto analytics = std::make_shared<RecordingAnalyticsEvent>();
    ombrix::features::liveevents::PiggyBankMiddleMan bankBridge(
        bank, std::make_shared<live::PiggyBankDataModel>(), std::make_shared<ombrix::data::CoreDataModel>(), analytics,
        bus, std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 1)));
    // The pass and the bank expose the same kind of popup provider, so one loop runs the same
    // three steps through both bridges.
    for (loop::LiveEventPopupEventProvider* provider : {&pass->PopupEventProvider, &bank->PopupEventProvider}) {
        // Without this the bank's turn would find the pass's three signals still in the vector and
        // compare six with three.
        signals.clear();
        const auto expected = PlayPopups(*provider);
        EXPECT_EQ(signals, expected);
    }
    signals.clear();
    const auto passLists = std::make_shared<ombrix::systems::analytics::analyticsevent::EventListsData>();
    pass->OnBattlePassGiveReward.raise("battle_pass", Inventory({{"VirtualCurrency", 50}}), passLists);
    // The bank's reward is raised with null lists and the pass's with real ones. Both must arrive
    // as given: the bridge neither fills in a missing list nor drops a present one.
    bank->OnPiggyBankGiveReward.raise("piggy_bank", Inventory({{"VirtualCurrency", 900}}), nullptr);
    EXPECT_EQ(signals,
              (std::vector<LiveEventTestHeard>{{"earn", "battle_pass", passLists}, {"earn", "piggy_bank", nullptr}}));
    // Popups and rewards leave through the bus alone; the bank's bridge sends no analytics event
    // of its own for them.
    EXPECT_TRUE(analytics->sent().empty());
}

TEST_F(LiveEventBridges, TheBanksCheckpointOnASundayReportsItsDayAndTheLevelsSinceItsStepStarted) {
    auto piggy = std::make_shared<live::PiggyBankDataModel>();
    // The model's own JSON is taken as the base and two fields are overwritten before it is read
    // back. The document therefore stays complete, and the other fields keep their serialized
    // values.
    auto json = platform::Json::parse(platform::toJsonText(*piggy));
    json["_currentStep"] = 3;
    json["_stepStartLevel"] = 35;
    platform::JsonReadIssues issues;
    live::PiggyBankDataModel::jsonFields().read(json, *piggy, &issues);
    // The numbers expected below rest on this read, so any issue it reports ends the test before a
    // misleading mismatch can appear.
    ASSERT_TRUE(issues.empty());
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    // Level 40 against a step started at level 35 gives the 5 levels expected below.
    core->SetCurrentLevel(40);
    core->SetCurrentLevelRevision(6);
    core->SetCurrentLevelSubLevels(2);
    auto bank = std::make_shared<LiveEventTestBank>();
    auto analytics = std::make_shared<RecordingAnalyticsEvent>();
    // 2026-03-01 is a Sunday, 2026-03-02 a Monday.
    auto clock = std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 1, 22, 0, 0));
    // The bridge shares the clock object with the test, so changing its present time later affects
    // the reports that follow.
    ombrix::features::liveevents::PiggyBankMiddleMan bridge(bank, piggy, core, analytics, bus, clock);
    bank->OnPiggyBankStepCheckPointComplete.raise("minimum");
    // The date is moved after the bridge was built, which shows that the day is worked out when an
    // event is reported and not once at construction.
    clock->present = platform::DateTime(2026, 3, 2);
    bank->OnPiggyBankStart.raise("start");
    ASSERT_EQ(analytics->sent().size(), 2u);
    const auto& sunday = analytics->sent()[0];
    EXPECT_EQ(sunday.eventName, "PiggyBank");
    EXPECT_EQ(sunday.parameters, (RecordingAnalyticsEvent::EventListsData::TextList{{"PiggyBankStatus", "minimum"}}));
    // Sunday must come out as 7; a count that starts the week with Sunday as 0 would fail here.
    // The step 3 is the one written into the model above, and 40 - 35 = 5 closes the list.
    EXPECT_EQ(sunday.longParameters,
              (RecordingAnalyticsEvent::EventListsData::LongList{{"level", 40},
                                                                 {"level_name", 0},
                                                                 {"RevisionNumber", 6},
                                                                 {"SubLevel", 2},
                                                                 {"PiggyBankDays", 7},
                                                                 {"PiggyBankStep", 3},
                                                                 {"PiggyBankEndLevelAmount", 5}}));
    EXPECT_FALSE(sunday.doubleParameters);
    // Index 4 is the fifth entry of the list compared above. After the move to Monday it holds 1.
    EXPECT_EQ(analytics->sent()[1].longParameters->at(4), (std::pair<std::string, int64_t>{"PiggyBankDays", 1}));
    EXPECT_EQ(analytics->sent()[1].parameters->at(0).second, "start");
    // The step event raised next would add a third report if the bridge were still listening, so
    // the count has to stay at 2.
    bridge.Dispose();
    bank->OnPiggyBankStepComplete.raise("full");
    EXPECT_EQ(analytics->sent().size(), 2u);
}

}  // namespace
}  // namespace velmora_test
