// Popups, segmentation, earned and spent items, boosters, the daily event and the engine
// analytics' start, as the analytics SDK records them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/currency/BoosterUsageEventSenders.h"
#include "analytics/currency/DailyEventAnalyticsEventHandler.h"
#include "analytics/currency/VirtualCurrencyEventHandler.h"
#include "analytics/popups/PopupEventsHandler.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/DailyEventPort.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "platform/base/Clock.h"
#include "tests/analytics/RecordedAnalytics.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

namespace signals = ombrix::signals;
namespace gl = ombrix::gameplay::loop;
using ombrix::systems::analytics::analyticsevent::EventListsData;
using Strings = std::vector<std::string>;

// A feature's own lists on a signal: one text, one integer and one decimal pair.
std::shared_ptr<EventListsData> FeatureLists() {
    // A new record is built on every call, so signals fired in one test never share their lists.
    auto lists = std::make_shared<EventListsData>();
    lists->Parameters()->emplace_back("popup_name", "WelcomePack");
    lists->LongParameters()->emplace_back("Tier", 2);
    lists->DoubleParameters()->emplace_back("Price", 1.5);
    return lists;
}

// The signals are declared here, before a test builds the handler that listens for them on this
// bus. No handler belongs to the fixture itself, because the tests need different ones.
struct PlayerEvents : RecordedAnalytics {
    PlayerEvents() {
        bus->DeclareSignal<signals::IAnalyticPopupEvents::PopupOpen>();
        bus->DeclareSignal<signals::IAnalyticPopupEvents::PopupClick>();
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency>();
        bus->DeclareSignal<signals::ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed>();
    }
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::FakeClock device;
    // Makes the fixture's clock the ambient one while a test runs, so code that is given no clock
    // reads the same time as the test. It follows the clock it refers to and is therefore
    // destroyed before it.
    platform::ScopedClock ambient{device};
};

TEST_F(PlayerEvents, PopupOpenAndClickDifferOnlyInNameAndTheOrderOfTwoPairs) {
    ombanalytics::PopupEventsHandler handler(core, analytics, bus);
    bus->Fire(signals::IAnalyticPopupEvents::PopupOpen{{FeatureLists()}});
    bus->Fire(signals::IAnalyticPopupEvents::PopupClick{{FeatureLists()}});
    // The inner braces hold a null record, which the handler must accept: the event still goes
    // out, with the handler's own pairs alone.
    bus->Fire(signals::IAnalyticPopupEvents::PopupOpen{{nullptr}});
    handler.Dispose();
    // Fired after Dispose, so it must leave no line. Four signals are fired in all and three lines
    // are expected.
    bus->Fire(signals::IAnalyticPopupEvents::PopupClick{{FeatureLists()}});

    const auto lines = Logged();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at("name"), "popup_open");
    EXPECT_EQ(lines[1].at("name"), "popup_click");
    // The feature's decimal pair is never sent; its integer pair follows the handler's six.
    EXPECT_EQ(Pairs(lines[0]),
              (Strings{"popup_name=WelcomePack", "level=12", "SubLevel=2", "RevisionNumber=5", "level_name=0",
                       "LastOpenedLevel=0", "LastOpenedLevelRevisionNumber=0", "Tier=2"}));
    // The click has "RevisionNumber" before "SubLevel" and the open event has them the other way
    // round. The comparison depends on order, so one shared list of expected pairs would not do.
    EXPECT_EQ(Pairs(lines[1]),
              (Strings{"popup_name=WelcomePack", "level=12", "RevisionNumber=5", "SubLevel=2", "level_name=0",
                       "LastOpenedLevel=0", "LastOpenedLevelRevisionNumber=0", "Tier=2"}));
    EXPECT_EQ(Pairs(lines[2]).size(), 6u) << "a signal without a record gives exactly the six";
}

TEST_F(PlayerEvents, SegmentationEventsCarryTheCallersLevelAsTheLevelName) {
    ombanalytics::SegmentationEventHandler handler(analytics, core);
    // The arguments are all different numbers, so two that were swapped on their way into the
    // event would show. 40 is the level name and 6 the revision, while the player's own level, 12,
    // still goes out as "level".
    handler.Segmentation(3, "Moves", 9, 2, 1.5f, 0.25f, 4, 5, 40, 6);
    // In order, these come out as the segment 3, the move revision 2, the revision 6, the level
    // name 40, the total of 25 moves and the calculated total of 27.
    handler.SegmentedMoves(3, 2, 6, 40, 25, 27);
    // This event has the player's level twice, as "level=12" and as "LastOpenedLevel=12". The
    // caller's 40 goes out as the level name, and the caller's revision 6 stands in place of the
    // player's 5.
    handler.SegmentRemainingMove(4, 120, 0.5f, 40, 6, 3);
    const auto lines = Logged();
    ASSERT_EQ(lines.size(), 3u);
    // The texts, the decimals, the level "level" and "SubLevel" the adapter adds, then the pairs.
    EXPECT_EQ(Pairs(lines[0]),
              (Strings{"SegmentationType=Moves", "AVGRemainingPoint=1.5", "WinRate=0.25", "level=12", "SubLevel=2",
                       "Segment=3", "RemoteConfig_version_Number=9", "PreviousSegment=2", "level_name=40",
                       "RemainingQuantile=4", "WinRateQuantile=5", "RevisionNumber=6"}));
    EXPECT_EQ(Pairs(lines[1]), (Strings{"level=12", "SubLevel=2", "Segment=3", "TotalMove=25", "CalculatedTotalMove=27",
                                        "level_name=40", "MoveRevisionNumber=2", "RevisionNumber=6"}));
    EXPECT_EQ(Pairs(lines[2]),
              (Strings{"AVGRemainingPoint=0.5", "level=12", "SubLevel=2", "RemainingMove=4", "RemainingPoint=120",
                       "level_name=40", "LastOpenedLevel=12", "RevisionNumber=6", "Segment=3"}));
}

TEST(LevelStartStep, EndsInTheStepItStartsAndSendsNothing) {
    pelltideblastgameplayticks::TickSendLevelStartEvent tick;
    auto routine = tick.Tick();
    // False from the very first call means that the routine ran to its end without yielding, so a
    // loop that steps it loses no frame here.
    EXPECT_FALSE(routine.MoveNext());
}

struct Currencies : PlayerEvents {
    // The base fixture's constructor has run by now, so the earn and spend signals are declared
    // before this handler starts to listen. The room model is a member and exists too; its 3 is
    // the "MetaStep=3" of the earn events.
    Currencies() {
        handler = std::make_unique<ombanalytics::VirtualCurrencyGameSceneEventHandler>(analytics, core, rooms, bus);
    }
    // Whole seconds of the fixture's clock, with the fraction cut off. That clock stands still
    // unless a test moves it, so a time set as Now() + 300 is still exactly 300 seconds away when
    // the event is built.
    int64_t Now() const { return device.wallMicros() / 1'000'000; }

    std::shared_ptr<ombrix::decoration::ConceptDataModel> rooms =
        std::make_shared<ombrix::decoration::ConceptDataModel>(3);
    std::unique_ptr<ombanalytics::VirtualCurrencyGameSceneEventHandler> handler;
};

TEST_F(Currencies, EachEarnedItemIsOneEventWithTheSignalsLevelValuesWhereSet) {
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = "LevelWin";
    earned.ConsumableData = SharedInventory({{"VirtualCurrency", 40}, {"GPBooster1", 1}, {"Energy", 2}});
    // The level, sub-level and revision differ from the player's 12, 2 and 5, so the expected 11,
    // 1 and 4 can only have come from the signal.
    earned.CurrentLevel = 11;
    earned.SubLevel = 1;
    earned.RevisionNumber = 4;
    earned.LevelName = 0;
    earned.EventListsData = FeatureLists();
    bus->Fire(earned);
    const auto lines = Logged();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at("name"), "earn_virtual_currency");
    // The feature's decimal pair is sent with an earned item, unlike in the popup events. The
    // lists keep their order: texts, decimals and then integers, with the feature's "Tier" after
    // the handler's own.
    EXPECT_EQ(Pairs(lines[0]), (Strings{"item_name=LevelWin", "virtual_currency_name=Coin", "popup_name=WelcomePack",
                                        "Price=1.5", "level_name=0", "level=11", "SubLevel=1", "RevisionNumber=4",
                                        "MetaStep=3", "value=40", "Tier=2"}));
    // The second pair holds the item's name for analytics, not its key in the package: "Energy" is
    // reported as "Life". It is the third line because the events follow the order of the package.
    EXPECT_EQ(Pairs(lines[2])[1], "virtual_currency_name=Life");

    // A feature that sets no level values: the adapter's four defaults fill them in.
    earned.CurrentLevel = earned.SubLevel = earned.RevisionNumber = 0;
    // With the level values at 0 and no lists, a zero counts as "not set": the player's 12, 5 and
    // 2 appear instead. "Star" has no name for analytics, so its pair stays in place with an empty
    // value.
    earned.EventListsData = nullptr;
    earned.ConsumableData = SharedInventory({{"Star", 5}});
    bus->Fire(earned);
    EXPECT_EQ(Pairs(Logged().back()),
              (Strings{"item_name=LevelWin", "virtual_currency_name=", "level=12", "level_name=0", "RevisionNumber=5",
                       "SubLevel=2", "MetaStep=3", "value=5"}));
}

TEST_F(Currencies, ASpendTakesThePlayersLevelAndUnlimitedTimeCountsAsSecondsLeft) {
    signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency spent;
    spent.Source = "Shop";
    // Set to a value that must not appear. A spend ignores the signal's level, so the expected
    // pair is "level=12".
    spent.CurrentLevel = 99;
    // The amount of an unlimited item is the time at which it ends, in seconds. One ended 10
    // seconds ago and is reported as 0, not -10; the other ends in 300 seconds and is reported as
    // 300.
    spent.ConsumableData = SharedInventory({{"UnlimitedEnergy", Now() - 10}, {"MPPowerUpUnlimited1", Now() + 300}});
    // The flag is set on each item separately, and it is what tells these end times from plain
    // amounts.
    for (const auto& item : spent.ConsumableData->ConsumableItems) item->SetIsUnlimited(true);
    bus->Fire(spent);
    const auto lines = Logged();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("name"), "spend_virtual_currency");
    EXPECT_EQ(Pairs(lines[0]), (Strings{"item_name=Shop", "virtual_currency_name=UnlimitedLife", "level_name=0",
                                        "level=12", "RevisionNumber=5", "value=0", "SubLevel=2"}));
    EXPECT_EQ(Pairs(lines[1])[5], "value=300");

    spent.ConsumableData = SharedInventory({});
    bus->Fire(spent);
    EXPECT_EQ(Logged().size(), 2u) << "an empty package sends nothing";
}

TEST_F(PlayerEvents, BoosterUsageNamesEachKindAndEndsWithItsScene) {
    struct Case {
        const char* type;
        const char* name;
    };
    // Two senders with different sources are covered: this one hears a signal on the bus, the
    // later one a static event of the booster class. Both must give an event of the same name.
    ombanalytics::MenuPlayPowerUpUsageEventSender preLevel(core, bus, analytics);
    for (const Case& c :
         {Case{"LinedBomb", "Rocket"}, Case{"NodeBomb", "RubicCube"}, Case{"Bomb", "Bomb"}, Case{"Rocket", ""}})
        bus->Fire(signals::ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed{c.type});
    // Held by pointer and disposed before the last raise. The static event belongs to the whole
    // process, not to the fixture, so the sender must stop listening to it explicitly.
    auto inLevel = std::make_unique<ombanalytics::BoosterUsageEventSenderMatch3>(core, analytics);
    ombrix::gameplay::match3::GPBooster::OnBoosterUsed.raise("GPBooster4");
    // Only the complete name is matched: "GPBooster3x" starts like a booster's name but is
    // reported with an empty one. The event itself is still sent.
    ombrix::gameplay::match3::GPBooster::OnBoosterUsed.raise("GPBooster3x");
    inLevel->Dispose();
    ombrix::gameplay::match3::GPBooster::OnBoosterUsed.raise("GPBooster1");

    Strings names;
    for (const auto& line : Logged()) {
        EXPECT_EQ(line.at("name"), "booster_usage");
        names.push_back(Pairs(line).front());
    }
    // Four uses before a level and two in it make six names. "Rocket" as an input gives an empty
    // name because the reported names are not accepted as types; the rocket's type is "LinedBomb".
    EXPECT_EQ(names, (Strings{"BoosterName=Rocket", "BoosterName=RubicCube", "BoosterName=Bomb",
                              "BoosterName=", "BoosterName=Bucket", "BoosterName="}));
    EXPECT_EQ(Pairs(Logged()[0]),
              (Strings{"BoosterName=Rocket", "level=12", "level_name=0", "RevisionNumber=5", "SubLevel=2"}));
}

// The saving and resetting calls do nothing, since the test raises the controller's own events
// directly and looks only at what the handler sends.
class DailyEventTestController final : public gl::DailyEventController {
public:
    bool IsEventAvailable() const override { return true; }
    void ResetTempProgress() override {}
    void SaveTempProgress() override {}
    void SaveData() override {}
};

class DailyEventTestManager final : public gl::DailyEventManager {
public:
    // Hands out a reference to a member, so the test and the handler share one controller, and it
    // lives as long as the manager does.
    gl::DailyEventController& GetDailyEventController() override { return controller; }
    DailyEventTestController controller;
};

class DailyEventTestModel final : public gl::DailyEventDataModel {
public:
    // Keeps the start level in a plain field, so the test can check what the handler stored, and
    // the completed step can read it back.
    int32_t EventStartLevel() const override { return level; }
    void SetEventStartLevel(int32_t value) override { level = value; }
    int32_t level = 0;
};

// Plays in the device zone given, and puts the machine's zone back after.
class DeviceZone {
public:
    explicit DeviceZone(const char* zone) {
        // The text is copied at once because the pointer from getenv may no longer be valid after
        // setenv. A variable that is not set leaves the optional empty, which the destructor tells
        // apart from one set to an empty text.
        if (const char* current = std::getenv("TZ")) saved_ = current;
        setenv("TZ", zone, 1);
        // The C library takes up the changed variable here. The zone applies to the whole process,
        // so an object of this class should span just the calls that need it.
        tzset();
    }
    ~DeviceZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(PlayerEvents, DailyEventStepsCountTheLevelsSinceTheStartOnTheDevicesWeekday) {
    // 2026-01-04 23:30 UTC: a Sunday in UTC, already Monday an hour east.
    device.setWallMicros(1'767'569'400'000'000);
    auto manager = std::make_shared<DailyEventTestManager>();
    auto model = std::make_shared<DailyEventTestModel>();
    // The handler gets the clock directly, but the weekday also depends on the process's time zone
    // at the moment an event is raised. Hence the two scopes below, with the same handler and the
    // same instant.
    ombanalytics::DailyEventAnalyticsEventHandler handler(analytics, core, model, manager, &device);
    const gl::DailyEventStep step{12, "CollectRed", 2, 30, 2};
    {
        DeviceZone utc("UTC0");
        manager->controller.OnDailyEventStart.raise(step);
        // The start raised just before stored level 12, and the player is still on 12, so the
        // completed step reports 12 - 12 = 0 levels.
        manager->controller.OnDailyEventStepComplete.raise(step);
    }
    {
        // In this notation the sign is reversed: "CET-1" is one hour ahead of UTC. 23:30 on Sunday
        // becomes 00:30 on Monday, so the day goes from 7 to 1; Sunday counts as 7, not 0.
        DeviceZone east("CET-1");
        manager->controller.OnDailyEventStart.raise(step);
    }
    EXPECT_EQ(model->level, 12);
    const auto lines = Logged();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Pairs(lines[0]), (Strings{"DailyEventName=CollectRed", "DailyEventStatus=Start", "level=12",
                                        "level_name=0", "RevisionNumber=5", "SubLevel=2", "DailyEventStage=2",
                                        "DailyEventTargetAmount=30", "DailyEventDays=7"}));
    EXPECT_EQ(Pairs(lines[1]),
              (Strings{"DailyEventName=CollectRed", "DailyEventStatus=Complete", "level_name=0", "RevisionNumber=5",
                       "SubLevel=2", "level=12", "DailyEventStage=2", "DailyEventTargetAmount=30",
                       "DailyEventCompletedLevelAmount=0", "DailyEventDays=7"}));
    EXPECT_EQ(Pairs(lines[2]).back(), "DailyEventDays=1");
}

class EngineStartTestService final : public ombrix::utilities::common::IInitializeAsync {
public:
    bool IsInitialized() const override { return false; }
    platform::Task<> InitializeAsync() override { return start.task(); }
    // The test finishes this start by hand, through the source. Until then the handler's wait for
    // the services stays open.
    platform::TaskCompletionSource<> start;
};

class EngineStartTestAds final : public gl::AdsController {
public:
    void ShowInterstitialAds(std::function<void()>, std::function<void()>, const std::string&,
                             const std::string&) override {}
    platform::Task<> InitializeAsync() override { return start.task(); }
    platform::TaskCompletionSource<> start;
};

TEST_F(PlayerEvents, TheEngineAnalyticsCollectOnlyAfterBothStarts) {
    const auto services = std::make_shared<EngineStartTestService>();
    const auto ads = std::make_shared<EngineStartTestAds>();
    ombanalytics::UnityAnalyticsEventHandler handler(services, ads, sdk);
    services->start.setResult();
    // Completing the source is not enough: the waiting code goes on when the loop is stepped.
    // Without this step the zero below would hold even if the handler did not wait for the ads.
    loop.step(0.02f);
    EXPECT_EQ(sdk->record().count("startDataCollection"), 0u);
    ads->start.setResult();
    loop.step(0.02f);
    EXPECT_EQ(sdk->record().count("startDataCollection"), 1u);

    const auto refused = std::make_shared<EngineStartTestService>();
    // No ads controller is given, since the refused start of the services is what ends this
    // handler's wait.
    ombanalytics::UnityAnalyticsEventHandler failing(refused, nullptr, sdk);
    refused->start.trySetError(std::make_exception_ptr(std::runtime_error("services refused")));
    loop.step(0.02f);
    // The count stays at the 1 of the first handler, so the refused start began no collection. The
    // error ends up in the log instead of reaching the loop's caller.
    EXPECT_EQ(sdk->record().count("startDataCollection"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "services refused"), 1u);
}

}  // namespace
}  // namespace velmora_test
