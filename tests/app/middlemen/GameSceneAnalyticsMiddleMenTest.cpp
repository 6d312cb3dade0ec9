// The game scene's analytics bridges: a failed shuffle's "ShuffleFail" with its nine parameters in
// order (play time cut toward zero), a won level's coins as one "level_win" earn signal, a paid
// win multiplier reported once however many scenes came before, and the rewarded play-on steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/middlemen/GameSceneAnalyticsMiddleMen.h"
#include "foundation/signals/GameSignals.h"
#include "match3/pieces/boosters/ShuffleBooster.h"
#include "platform/base/Clock.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAnalyticsEvent.h"

namespace velmora_test {
namespace {

namespace sig = ombrix::signals;
using Earned = sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;
using Lists = RecordingAnalyticsEvent::EventListsData;

// Total and remaining moves get different fixed values, 18 and 4, so a bridge that swapped them
// would fail the list comparison in the shuffle test.
class AnalyticsTestMoves final : public ombrix::gameplay::integration::Match3GameplayDataController {
public:
    int32_t GetTotalMoveCount() const override { return 18; }
    int32_t GetRemainingMoveCount() const override { return 4; }
};

// The play-on test drives this fake through the SendPlayOnRewardedAdjustEvent it inherits, so no
// rewarded video has to be available.
class AnalyticsTestPlayOn final : public ombrix::store::PlayOnRewardedManager {
public:
    void FirePlayOnSuccessEvent(int32_t moves) override { continued.push_back(moves); }
    bool CanShowRewarded() const override { return false; }
    std::vector<int32_t> continued;
};

struct GameSceneAnalytics : ::testing::Test {
    GameSceneAnalytics() {
        // The signal is declared here, ahead of the subscription below and of the bridges that the
        // tests later build on the same bus.
        bus->DeclareSignal<Earned>();
        // The callback writes into this fixture, so its handle is a member declared after the
        // vector. Members are destroyed in reverse order, so the handle goes before the vector it
        // fills.
        earned = bus->Subscribe<Earned>([this](const Earned& signal) { earnings.push_back(signal); });
    }
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<RecordingAnalyticsEvent> analytics = std::make_shared<RecordingAnalyticsEvent>();
    std::vector<Earned> earnings;
    platform::SignalSubscription earned;
};

TEST_F(GameSceneAnalytics, AFailedShuffleSendsItsLevelPlayTimeAndMovesInOrder) {
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    // Level 120, sublevel 2 and revision 3 all differ, so a value sent under the wrong name would
    // show.
    core->SetCurrentLevel(120);
    core->SetCurrentLevelSubLevels(2);
    core->SetCurrentLevelRevision(3);
    platform::FakeClock clock;
    platform::Event<const std::string&> loaded;
    platform::Event<const std::string&> unloaded;
    // The counter is handed the clock's address and both scene events. They are locals declared
    // earlier, so they are destroyed after the counter and the bridge that uses it.
    auto timeSpent = std::make_shared<ombrix::utilities::common::GamePlaySessionTimeSpentCounter>(
        nullptr, "Game", loaded, unloaded, &clock);
    // The name raised matches the "Game" the counter was built with. The time that passes after
    // this load is what the bridge later reports.
    loaded.raise("Game");
    // The fraction separates cutting from rounding: 12.7 seconds is reported as 12, where rounding
    // would give 13.
    clock.advanceSeconds(12.7);
    velmora::app::ShuffleFailedEventMiddleMan bridge(core, bus, analytics, timeSpent,
                                                     std::make_shared<AnalyticsTestMoves>());
    // The event is a static member of the booster, so no booster has to be built. It also outlives
    // this test, which is why a bridge must let go of it when disposed.
    ombrix::gameplay::match3::ShuffleBooster::OnShuffleFailed.raise("Booster", "NoPossibleShuffle");
    // A fatal check, because the next line takes element 0 and would read past the end of an empty
    // list.
    ASSERT_EQ(analytics->sent().size(), 1u);
    const auto& sent = analytics->sent()[0];
    EXPECT_EQ(sent.eventName, "ShuffleFail");
    EXPECT_EQ(sent.parameters, (Lists::TextList{{"Source", "Booster"}, {"Reason", "NoPossibleShuffle"}}));
    // The comparison covers order as well as values. "level_name" is expected as 0 although the
    // test sets no name for the level.
    EXPECT_EQ(sent.longParameters, (Lists::LongList{{"level_name", 0},
                                                    {"level", 120},
                                                    {"SubLevel", 2},
                                                    {"RevisionNumber", 3},
                                                    {"LevelPlayTime", 12},
                                                    {"TotalMoves", 18},
                                                    {"RemainingMoves", 4}}));
    EXPECT_FALSE(sent.doubleParameters);
    // The bridge object is still in scope when the event is raised again, so the silence checked
    // below comes from Dispose and not from its destructor.
    bridge.Dispose();
    ombrix::gameplay::match3::ShuffleBooster::OnShuffleFailed.raise("Booster", "NoPossibleShuffle");
    EXPECT_EQ(analytics->sent().size(), 1u) << "a disposed bridge is no longer heard";
}

TEST_F(GameSceneAnalytics, AWonLevelsCoinsBecomeOneLevelWinEarnSignalWithTheLevelEndRecord) {
    auto giveCoins = std::make_shared<ombrix::gameplay::loop::OnGameWinGiveCoins>();
    // The level's numbers reach the bridge through this carrier, not through the coin event, which
    // brings just the inventory.
    auto levelEnd = std::make_shared<velmora::app::GameWinCoinsEventHandlerMiddleMan::LevelEndCarrier>();
    levelEnd->Data = std::make_shared<ombrix::gameplay::loop::LevelEndData>();
    levelEnd->Data->level = 45;
    levelEnd->Data->revisionNumber = 4;
    levelEnd->Data->subLevel = 1;
    velmora::app::GameWinCoinsEventHandlerMiddleMan bridge(bus, giveCoins, levelEnd);
    auto coins = Inventory({{"VirtualCurrency", 37}});
    giveCoins->OnGiveCoins.raise(coins);
    ASSERT_EQ(earnings.size(), 1u);
    const Earned& signal = earnings[0];
    EXPECT_EQ(signal.Source, "level_win");
    // The inventory given to the event arrives with the signal under the same item name, its
    // amount of 37 unchanged.
    EXPECT_EQ((*signal.ConsumableData)["VirtualCurrency"]->amount(), 37);
    EXPECT_EQ(signal.CurrentLevel, 45);
    EXPECT_EQ(signal.RevisionNumber, 4);
    EXPECT_EQ(signal.SubLevel, 1);
    EXPECT_EQ(signal.LevelName, 0);
    // A won level's coins carry no parameter lists, unlike the paid multiplier's signal in the
    // next test.
    EXPECT_FALSE(signal.EventListsData);
}

TEST_F(GameSceneAnalytics, APaidWinMultiplierIsReportedOnceByTheSceneOnShow) {
    // One manager serves all four handlers of this test, as it would when it outlives the game
    // scenes that use it.
    auto manager = std::make_shared<ombrix::gameplay::integration::GameWinRewardedManager>(nullptr);
    // Three earlier game scenes made their handler and ended.
    for (int scene = 0; scene < 3; ++scene)
        velmora::app::GameWinRewardedEventHandler(bus, manager, analytics).Dispose();
    // The fourth handler on the same manager is the one left listening. If the three disposed ones
    // had stayed subscribed, the single raise below would produce four reports instead of one.
    velmora::app::GameWinRewardedEventHandler current(bus, manager, analytics);
    auto coins = Inventory({{"VirtualCurrency", 74}});
    ombrix::gameplay::integration::RewardedEventParameters parameters;
    parameters.texts = {{"placement", "win_multiplier"}};
    // The multiplier goes in as a float and is compared as a double further down. 2.0 is exact in
    // both types, so plain equality holds; a value such as 1.1f would not equal 1.1 after
    // widening.
    parameters.decimals = {{"multiplier", 2.0f}};
    manager->OnGameWinRewardedSuccess.raise("rewarded_win", coins, parameters);
    ASSERT_EQ(analytics->sent().size(), 1u);
    EXPECT_EQ(analytics->sent()[0].eventName, "RewardedShow_LevelWin");
    // The placement and multiplier do not appear on this analytics event. They travel with the
    // earn signal checked below.
    EXPECT_EQ(analytics->sent()[0].parameters, (Lists::TextList{{"DefaultValue", "1"}}));
    EXPECT_FALSE(analytics->sent()[0].longParameters);
    ASSERT_EQ(earnings.size(), 1u);
    EXPECT_EQ(earnings[0].Source, "rewarded_win");
    // The lists are dereferenced on the next lines, so their absence has to end the test here.
    ASSERT_TRUE(earnings[0].EventListsData);
    EXPECT_EQ(*earnings[0].EventListsData->Parameters(), (Lists::TextList{{"placement", "win_multiplier"}}));
    EXPECT_EQ(*earnings[0].EventListsData->DoubleParameters(), (Lists::DoubleList{{"multiplier", 2.0}}));
}

TEST_F(GameSceneAnalytics, TheRewardedPlayOnStepsAreReported) {
    auto playOn = std::make_shared<AnalyticsTestPlayOn>();
    velmora::app::PlayOnRewardedEventHandler bridge(playOn, analytics);
    // The number raised becomes the end of the event's name: 1 gives "RewardedShow_PlayOnStep1"
    // and 2 gives "RewardedShow_PlayOnStep2".
    playOn->SendPlayOnRewardedAdjustEvent.raise(1);
    playOn->SendPlayOnRewardedAdjustEvent.raise(2);
    ASSERT_EQ(analytics->sent().size(), 2u);
    EXPECT_EQ(analytics->sent()[0].eventName, "RewardedShow_PlayOnStep1");
    EXPECT_EQ(analytics->sent()[1].eventName, "RewardedShow_PlayOnStep2");
    for (const auto& sent : analytics->sent()) EXPECT_EQ(sent.parameters, (Lists::TextList{{"DefaultValue", "1"}}));
}

}  // namespace
}  // namespace velmora_test
