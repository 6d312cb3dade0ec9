// The level-reach and meta-reward tables: which step a level falls in and how far into it, which
// chest is drawn (a seed replays it), and the quest rewards of a room, looked up, listed and paid
// by transaction. Tables that cannot work (a range below 1, no chests, a quest part that is no
// number) are refused with a log line, never a division by zero or a wrong chest.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "gameplay/integration/rewards/LevelReachController.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

namespace data = ombrix::data;
using ombrix::gameplay::integration::LevelReachController;
using ombrix::gameplay::integration::LevelReachData;
using ombrix::gameplay::integration::LevelReachStepData;
using ombrix::gameplay::integration::MetaRewardController;
using ombrix::gameplay::integration::MetaRewardData;

// Checks the two reward tables against small hand-made records. Each chest of a step holds 10
// coins more than the one before, starting at 10, so a drawn amount tells which chest it was. The
// controllers share their record with the fixture, so a test edits a step in place and calls the
// controller again without rebuilding it. Draws go through the global random generator, which the
// tests seed first to make each run repeat. The quest part follows a reward from its text key
// through the transaction to the event listeners.
LevelReachStepData RewardTableStep(int32_t range, int rewards) {
    LevelReachStepData step;
    step.Range = range;
    for (int i = 0; i < rewards; ++i) step.Rewards.push_back(SharedInventory({{"VirtualCurrency", 10 * (i + 1)}}));
    return step;
}

// Start levels and steps pair up by index: after level 10 the range is 5 with one chest, after
// level 50 it is 10 with four. The record is filled after the controller has been built, so the
// controller must read it at each call.
struct LevelReachTable : ::testing::Test {
    LevelReachTable() {
        record->Levels = {10, 50};
        record->LevelReachSteps = {RewardTableStep(5, 1), RewardTableStep(10, 4)};
    }
    std::shared_ptr<LevelReachData> record = std::make_shared<LevelReachData>();
    std::shared_ptr<data::CoreDataModel> core = std::make_shared<data::CoreDataModel>();
    LevelReachController controller{record, core};
};

TEST_F(LevelReachTable, TheProgressRunsOneToTheRangeFromEachStartLevelOn) {
    // level, progress, range, due
    const std::vector<std::tuple<int, int, int, bool>> cases{
        {1, 0, 0, false},  {10, 0, 0, false}, {11, 1, 5, false},  {12, 2, 5, false},  {15, 5, 5, true},
        {16, 1, 5, false}, {50, 5, 5, true},  {51, 1, 10, false}, {60, 10, 10, true}, {61, 1, 10, false}};
    for (const auto& [level, progress, range, due] : cases) {
        SCOPED_TRACE(level);
        core->SetCurrentLevel(level);
        EXPECT_EQ(controller.GetProgress(), std::make_pair(progress, range));
        EXPECT_EQ(controller.IsSystemAvailable(), range != 0);
        EXPECT_EQ(controller.IsRewardAvailable(), due);
    }
    core->SetCurrentLevel(10);
    EXPECT_EQ(controller.GetCurrentStepData().step, nullptr);
    EXPECT_EQ(controller.GetCurrentReward(), nullptr) << "no step, no chest";
    // One level past the start, so the second step is in force and reports its own start level.
    core->SetCurrentLevel(52);
    EXPECT_EQ(controller.GetCurrentStepData().startLevel, 50);
}

TEST_F(LevelReachTable, AOneChestStepAlwaysPaysItAndALongerOneDrawsOnlyAmongItsFirstThree) {
    platform::Random::InitState(7);
    core->SetCurrentLevel(15);
    // Compares the pointers and not the amounts: the controller hands out the record's own chest.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(controller.GetCurrentReward(), record->LevelReachSteps[0].Rewards[0]);

    core->SetCurrentLevel(60);
    std::set<int64_t> drawn;
    for (int i = 0; i < 300; ++i) {
        const auto reward = controller.GetCurrentReward();
        ASSERT_TRUE(reward);
        // Each GetCurrentReward call draws anew, so a screen has to take the last chest from
        // GetLastRewardForUI; a second draw could show another one than was given.
        EXPECT_EQ(controller.GetLastRewardForUI(), reward);
        drawn.insert((*reward)["VirtualCurrency"]->amount());
    }
    EXPECT_EQ(drawn, (std::set<int64_t>{10, 20, 30})) << "the fourth is never drawn";

    // A seed replays the same chests.
    std::vector<int64_t> first, second;
    for (auto* draws : {&first, &second}) {
        // Seeding again before each run puts the generator back to the same start; without it the
        // second run would go on from where the first stopped.
        platform::Random::InitState(11);
        for (int i = 0; i < 12; ++i) draws->push_back((*controller.GetCurrentReward())["VirtualCurrency"]->amount());
    }
    EXPECT_EQ(first, second);
}

TEST_F(LevelReachTable, AStepOfTwoChestsDrawsBothAndBrokenStepsAreRefusedWithALogLine) {
    platform::Random::InitState(3);
    // With two chests the usual choice among the first three has to shrink to the length of the
    // list, or the third index would read past its end.
    record->LevelReachSteps[1] = RewardTableStep(10, 2);
    core->SetCurrentLevel(60);
    std::set<int64_t> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert((*controller.GetCurrentReward())["VirtualCurrency"]->amount());
    EXPECT_EQ(drawn, (std::set<int64_t>{10, 20})) << "never an index past the list";

    platform::LogCapture log;
    record->LevelReachSteps[1] = RewardTableStep(10, 0);
    // Whether a reward is due depends on the level and the range alone, so it stays true for a
    // step without chests. A caller must therefore still check the reward itself for null.
    EXPECT_TRUE(controller.IsRewardAvailable());
    EXPECT_EQ(controller.GetCurrentReward(), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "LevelReachController | The step from level 50 has no rewards."),
              1u);

    record->LevelReachSteps[1] = RewardTableStep(0, 1);
    EXPECT_EQ(controller.GetProgress(), std::make_pair(0, 0)) << "a range below 1 is no step";
    EXPECT_FALSE(controller.IsSystemAvailable());
    // Two lines for two questions: GetProgress and IsSystemAvailable each look up the step and log
    // the bad range.
    EXPECT_EQ(log.countAny("The step from level 50 has the range 0: no level-reach step."), 2u);
}

// The keys read room, dot, quest. 1.x has no quest number, 12.2 begins with the same digit as room
// 1, and 2.1 pays a currency the player's inventory does not hold; each sets up one refusal or
// mix-up for the tests.
struct MetaRewardTable : ::testing::Test {
    MetaRewardTable() {
        AddItems(*player->consumableData(), {{"VirtualCurrency", 100}});
        record->RewardDict = {{"1.3", SharedInventory({{"VirtualCurrency", 30}})},
                              {"1.7", SharedInventory({{"VirtualCurrency", 70}})},
                              {"12.2", SharedInventory({{"VirtualCurrency", 5}})},
                              {"1.x", SharedInventory({{"VirtualCurrency", 1}})},
                              {"2.1", SharedInventory({{"MetaCurrency", 1}})}};
        heard = controller.OnGiveReward.connect(
            [this](const std::string& source, const data::ConsumableData& reward, const auto&) {
                // A reward without coins is noted as -1, so it could not pass for an amount that
                // was paid.
                given.emplace_back(source, reward["VirtualCurrency"] ? reward["VirtualCurrency"]->amount() : -1);
            });
    }
    int64_t Coins() const { return (*player->consumableData())["VirtualCurrency"]->amount(); }

    std::shared_ptr<data::PlayerData> player = std::make_shared<data::PlayerData>();
    std::shared_ptr<MetaRewardData> record = std::make_shared<MetaRewardData>();
    MetaRewardController controller{player, record};
    std::vector<std::pair<std::string, int64_t>> given;
    // Declared after the list its callback fills, so it is destroyed before that list.
    platform::Connection heard;
};

TEST_F(MetaRewardTable, ARoomCountsOnlyItsOwnKeysAndListsItsQuestNumbers) {
    platform::LogCapture log;
    // Three keys and not four: 12.2 must not count for room 1, so the match has to include the
    // dot. The count and the index list may differ, because 1.x is counted here but skipped below.
    EXPECT_EQ(controller.GetRewardCountForConcept(1), 3) << "1.x is a key of room 1";
    EXPECT_EQ(controller.GetRewardIndexListForConcept(1), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(log.count(platform::LogLevel::Error,
                        "MetaRewardController | The reward key 1.x names no quest number: "
                        "skipped."),
              1u);
    EXPECT_EQ(controller.GetRewardCountForConcept(12), 1);
    EXPECT_EQ(controller.GetRewardIndexListForConcept(12), (std::vector<int32_t>{2}));
    EXPECT_EQ(controller.GetRewardCountForConcept(4), 0);
    EXPECT_TRUE(controller.IsRewardExist(1, 7));
    // The room comes first and the quest second; swapped arguments ask for 7.1, which is not in
    // the table.
    EXPECT_FALSE(controller.IsRewardExist(7, 1));
    const auto [found, reward] = controller.GetRewardIfExist("12.2");
    EXPECT_TRUE(found);
    // The dictionary keeps its entries in order as pairs, so index 2 is the third one, 12.2, and
    // the controller returns that same chest.
    EXPECT_EQ(reward, record->RewardDict[2].second);
}

TEST_F(MetaRewardTable, AQuestRewardIsPaidByTransactionAndAMissingOrRefusedOneChangesNothing) {
    platform::LogCapture log;
    // A quest without a reward is an ordinary case: it answers false with no event and no log
    // line, unlike a refused transaction, which logs an error.
    EXPECT_FALSE(controller.GiveReward(3, 4));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(given.empty());
    EXPECT_TRUE(log.entries().empty());

    EXPECT_TRUE(controller.GiveReward(1, 7));
    // 100 held plus the 70 of key 1.7.
    EXPECT_EQ(Coins(), 170);
    EXPECT_EQ(given, (std::vector<std::pair<std::string, int64_t>>{{"meta_reward", 70}}));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "MetaRewardController (GiveReward) | Transaction successful."), 1u);

    // The inventory holds no stars: the transaction refuses the reward.
    EXPECT_FALSE(controller.GiveReward("2.1"));
    // Still one event: the listeners hear only of rewards that were really paid.
    EXPECT_EQ(given.size(), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "MetaRewardController (GiveReward) | Transaction failed."), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "MetaRewardController (GiveReward) | Transaction successful."), 1u);
}

}  // namespace
}  // namespace velmora_test
