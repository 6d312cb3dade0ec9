// The win list's reward and record steps: one star and a due level-reach chest reach the
// inventory by transaction, are told to analytics with the level record's numbers and join the
// level's bundle (a refused one does neither), the bundle reaches the application-wide carrier
// by reference, and the level, the fail counts, the results and the daily event are updated.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/ConsumableItem.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "platform/base/Log.h"

namespace velmora_test {
namespace {

namespace data = ombrix::data;
namespace signals = ombrix::signals;
namespace integration = ombrix::gameplay::integration;
namespace m3 = ombrix::gameplay::match3;
namespace gl = ombrix::gameplay::loop;
using Earned = signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;

bool WinRewardEndsAtOnce(gl::ITick& tick) {
    auto routine = tick.Tick();
    return !routine.MoveNext();
}

int64_t WinRewardAmount(const data::ConsumableData& list, const char* name) {
    const auto item = list[name];
    return item ? item->amount() : 0;
}

struct WinRewardSteps : ::testing::Test {
    WinRewardSteps() {
        for (const char* name : {"VirtualCurrency", "MetaCurrency"})
            player->consumableData()->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, 3));
        record->Data = std::make_shared<gl::LevelEndData>();
        record->Data->level = 14;
        record->Data->revisionNumber = 2;
        record->Data->subLevel = 1;
        bus->DeclareSignal<Earned>();
        told = bus->Subscribe<Earned>([this](const Earned& signal) { earned.push_back(signal); });
    }

    std::shared_ptr<data::PlayerData> player = std::make_shared<data::PlayerData>();
    std::shared_ptr<gl::GameWinRewards> rewards = std::make_shared<gl::GameWinRewards>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<m3::DataCarrier<gl::LevelEndData>> record = std::make_shared<m3::DataCarrier<gl::LevelEndData>>();
    std::vector<Earned> earned;
    platform::SignalSubscription told;
};

TEST_F(WinRewardSteps, OneStarIsPaidToldWithTheLevelsNumbersAndBundledAndARefusedOneDoesNothing) {
    platform::LogCapture log;
    gl::TickGiveMetaCurrency star;
    star.Construct(player, rewards, bus, record);
    EXPECT_TRUE(WinRewardEndsAtOnce(star));
    EXPECT_EQ(WinRewardAmount(*player->consumableData(), "MetaCurrency"), 4);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].Source, "level_win");
    EXPECT_EQ(WinRewardAmount(*earned[0].ConsumableData, "MetaCurrency"), 1);
    EXPECT_EQ(
        std::vector<int>({earned[0].CurrentLevel, earned[0].RevisionNumber, earned[0].SubLevel, earned[0].LevelName}),
        std::vector<int>({14, 2, 1, 0}));
    EXPECT_EQ(WinRewardAmount(*rewards->bundle, "MetaCurrency"), 1);

    // An inventory without the star item refuses it: the transaction's own line only.
    player->consumableData()->ConsumableItems.pop_back();
    log.clear();
    gl::TickGiveMetaCurrency refused;
    refused.Construct(player, rewards, bus, record);
    EXPECT_TRUE(WinRewardEndsAtOnce(refused));
    EXPECT_EQ(earned.size(), 1u);
    EXPECT_EQ(WinRewardAmount(*rewards->bundle, "MetaCurrency"), 1);
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.countAny("Transaction refused: the inventory holds no item named MetaCurrency"), 1u);
}

TEST_F(WinRewardSteps, TheLevelReachChestIsPaidOnlyWhenDueAndARefusedOneIsLogged) {
    const auto table = std::make_shared<integration::LevelReachData>();
    table->Levels = {10};
    integration::LevelReachStepData step;
    step.Range = 5;
    step.Rewards.push_back(std::make_shared<data::ConsumableData>());
    step.Rewards[0]->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>("VirtualCurrency", 50));
    table->LevelReachSteps.push_back(step);
    const auto core = std::make_shared<data::CoreDataModel>();
    const auto reach = std::make_shared<integration::LevelReachController>(table, core);
    const auto run = [&] {
        gl::TickLevelReachReward tick;
        tick.Construct(reach, player, rewards, bus, record);
        return WinRewardEndsAtOnce(tick);
    };

    platform::LogCapture log;
    core->SetCurrentLevel(14);
    EXPECT_TRUE(run());
    EXPECT_EQ(WinRewardAmount(*player->consumableData(), "VirtualCurrency"), 3);
    EXPECT_TRUE(earned.empty());
    EXPECT_TRUE(log.entries().empty()) << "nothing due, nothing said";

    core->SetCurrentLevel(15);
    EXPECT_TRUE(run());
    EXPECT_EQ(WinRewardAmount(*player->consumableData(), "VirtualCurrency"), 53);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].Source, "LevelReach");
    EXPECT_EQ(earned[0].CurrentLevel, 14);
    EXPECT_EQ(WinRewardAmount(*rewards->bundle, "VirtualCurrency"), 50);
    EXPECT_EQ(reach->GetLastRewardForUI(), step.Rewards[0]);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "LevelReach Reward Tick | Transaction succesfull"), 1u);

    // A chest that would take the coins below zero is refused.
    step.Rewards[0]->ConsumableItems[0]->SetAmount(-100);
    table->LevelReachSteps[0] = step;
    EXPECT_TRUE(run());
    EXPECT_EQ(WinRewardAmount(*player->consumableData(), "VirtualCurrency"), 53);
    EXPECT_EQ(earned.size(), 1u);
    EXPECT_EQ(WinRewardAmount(*rewards->bundle, "VirtualCurrency"), 50);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "LevelReach Reward Tick | Transaction failed"), 1u);
}

TEST_F(WinRewardSteps, TheCarrierHoldsTheBundleItselfSoLaterPaymentsShowInIt) {
    const auto carrier = std::make_shared<gl::GameWinRewardsCarrier>();
    gl::TickSetGameWinRewards hand;
    hand.Construct(carrier, rewards);
    EXPECT_TRUE(WinRewardEndsAtOnce(hand));
    ASSERT_EQ(carrier->Data, rewards->bundle);
    gl::TickGiveMetaCurrency star;
    star.Construct(player, rewards, bus, record);
    WinRewardEndsAtOnce(star);
    EXPECT_EQ(WinRewardAmount(*carrier->Data, "MetaCurrency"), 1);
}

TEST(WinRecords, TheLevelRisesTheFailCountsClearAndTheWinAndTheDailyProgressAreKept) {
    const auto core = std::make_shared<data::CoreDataModel>();
    core->SetCurrentLevel(7);
    core->SetLevelFailCount(4);
    struct Results final : gl::LevelResultDataModel {
        void AddLevelResult(gl::LevelResult result, int32_t level) override { added.emplace_back(result, level); }
        std::vector<std::pair<gl::LevelResult, int32_t>> added;
    };
    const auto results = std::make_shared<Results>();
    gl::TickOnGameWinLevelResultSet result;
    result.Construct(results, core);
    EXPECT_TRUE(WinRewardEndsAtOnce(result));
    EXPECT_EQ(results->added, (std::vector<std::pair<gl::LevelResult, int32_t>>{{gl::LevelResult::Win, 7}}));

    gl::TickIncreaseReachedLevel next;
    next.Construct(core);
    EXPECT_TRUE(WinRewardEndsAtOnce(next));
    EXPECT_EQ(core->currentLevel(), 8);
    gl::TickResetLevelFailCount levelFails;
    levelFails.Construct(core);
    EXPECT_TRUE(WinRewardEndsAtOnce(levelFails));
    EXPECT_EQ(core->levelFailCount(), 0);

    // The play-on fail count clears only once the free play-on was used.
    const auto counts = std::make_shared<integration::PlayOnCommonDataModel>();
    counts->SetGameFailCount(3);
    const auto moves = std::make_shared<integration::Match3PlayOnExtraMoveController>();
    moves->Construct(counts, nullptr);
    gl::TickResetFailCount playOnFails;
    playOnFails.Construct(moves);
    EXPECT_TRUE(WinRewardEndsAtOnce(playOnFails));
    EXPECT_EQ(counts->GameFailCount(), 3);
    counts->SetHasPlayerGetFreePlayOn(true);
    EXPECT_TRUE(WinRewardEndsAtOnce(playOnFails));
    EXPECT_EQ(counts->GameFailCount(), 0);

    struct Event final : gl::DailyEventManager, gl::DailyEventController {
        DailyEventController& GetDailyEventController() override { return *this; }
        bool IsEventAvailable() const override { return true; }
        void ResetTempProgress() override { calls.push_back("reset"); }
        void SaveTempProgress() override { calls.push_back("keep"); }
        void SaveData() override { calls.push_back("save"); }
        std::vector<std::string> calls;
    };
    const auto event = std::make_shared<Event>();
    gl::TickDailyEventSaveData daily;
    daily.Construct(event);
    EXPECT_TRUE(WinRewardEndsAtOnce(daily));
    EXPECT_EQ(event->calls, (std::vector<std::string>{"keep", "save"}));
}

}  // namespace
}  // namespace velmora_test
