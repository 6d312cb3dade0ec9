// The win coins reach the inventory once, only in the state Win, and only a grant the inventory
// took is recorded, told and listed among the level's rewards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/PlayerData.h"
#include "gameplay/loop/OnGameWinGiveCoins.h"
#include "platform/base/Log.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

namespace data = ombrix::data;
namespace m3 = ombrix::gameplay::match3;
using ombrix::gameplay::loop::LevelEndData;
using ombrix::gameplay::loop::OnGameWinGiveCoins;

// Answers with a fixed amount and counts the questions, so a test can see whether an early return
// of TryGiveCoins came before the calculation or after it.
class FixedCoins final : public ombrix::gameplay::integration::ICalculateCoinsToGiveOnWin {
public:
    int32_t GetCoinsToGive() override {
        ++asked;
        return coins;
    }
    int32_t coins = 27;
    int asked = 0;
};

struct WinCoinsGrant : ::testing::Test {
    WinCoinsGrant() {
        // A start of 100 tells the outcomes apart: 127 after one grant of 27, 154 if it were paid
        // twice, and 100 if nothing was paid.
        AddItems(*player->consumableData(), {{"VirtualCurrency", 100}});
        endData->Data = std::make_shared<LevelEndData>();
        state->state = m3::GameState::Win;
        grant.Construct(state, coins, endData);
        grant.SetGameWinRewards(rewards);
        grant.SetPlayerData(player);
        // The handler runs inside TryGiveCoins, so its expectations check a moment the test bodies
        // cannot see: the record already holds the coins while the rewards list is still empty. A
        // listener may therefore read the record but not yet the list.
        told = grant.OnGiveCoins.connect([this](const data::ConsumableData& given) {
            toldAmounts.push_back(given["VirtualCurrency"]->amount());
            EXPECT_EQ(endData->Data->coinFromGameWin, coins->coins) << "the record is written before the event";
            EXPECT_TRUE(rewards->ConsumableItems.empty()) << "the event comes before the rewards list";
        });
    }
    int64_t Held() const { return (*player->consumableData())["VirtualCurrency"]->amount(); }
    // A list without the coin item reads as 0, so a grant that was not listed needs no null check
    // in the tests.
    int64_t Listed() const {
        const auto item = (*rewards)["VirtualCurrency"];
        return item ? item->amount() : 0;
    }

    std::shared_ptr<data::PlayerData> player = std::make_shared<data::PlayerData>();
    std::shared_ptr<data::ConsumableData> rewards = std::make_shared<data::ConsumableData>();
    std::shared_ptr<m3::DataCarrier<LevelEndData>> endData = std::make_shared<m3::DataCarrier<LevelEndData>>();
    std::shared_ptr<m3::PlainGameState> state = std::make_shared<m3::PlainGameState>();
    std::shared_ptr<FixedCoins> coins = std::make_shared<FixedCoins>();
    OnGameWinGiveCoins grant;
    std::vector<int64_t> toldAmounts;
    platform::Connection told;
};

TEST_F(WinCoinsGrant, AWinPaysTheTotalOnceRecordsItTellsItAndListsIt) {
    platform::LogCapture log;
    grant.TryGiveCoins();
    EXPECT_EQ(Held(), 127);
    EXPECT_EQ(endData->Data->coinFromGameWin, 27);
    EXPECT_EQ(toldAmounts, std::vector<int64_t>{27});
    EXPECT_EQ(Listed(), 27);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "OnGameWinGiveCoins : Gave 27 coins for game win."), 1u);

    // The second call has to stop at the already-gave mark before it asks for an amount: asked
    // stays at 1 and the balance at 127.
    grant.TryGiveCoins();
    EXPECT_EQ(Held(), 127);
    EXPECT_EQ(Listed(), 27);
    EXPECT_EQ(toldAmounts.size(), 1u);
    EXPECT_EQ(coins->asked, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Warning,
                        "OnGameWinGiveCoins : Attempting to give coins but already gave coins for this level! "
                        "Returning..."),
              1u);
}

TEST_F(WinCoinsGrant, OutsideTheStateWinNothingIsPaidAndALaterWinStillPays) {
    auto lost = std::make_shared<m3::PlainGameState>();
    lost->state = m3::GameState::Lose;
    // Constructing again swaps in the lost state; the player set by the fixture stays, which is
    // why the later win still raises the same inventory.
    grant.Construct(lost, coins, endData);
    platform::LogCapture log;
    grant.TryGiveCoins();
    EXPECT_EQ(Held(), 100);
    EXPECT_EQ(endData->Data->coinFromGameWin, 0);
    EXPECT_TRUE(toldAmounts.empty());
    EXPECT_EQ(coins->asked, 0);
    EXPECT_EQ(log.count(platform::LogLevel::Warning,
                        "OnGameWinGiveCoins : Attempting to give coins but game state is not win! Returning..."),
              1u);
    EXPECT_EQ(log.countAny("Gave"), 0u);

    // The same state object turns to Win. The call before must not have left the already-gave mark
    // behind, or this one would pay nothing.
    lost->state = m3::GameState::Win;
    grant.TryGiveCoins();
    EXPECT_EQ(Held(), 127);
}

TEST_F(WinCoinsGrant, ARefusedGrantIsNeitherRecordedNorToldNorListedAndNotTriedAgain) {
    // An inventory without the coin item refuses the change.
    player->consumableData()->ConsumableItems.clear();
    platform::LogCapture log;
    grant.TryGiveCoins();
    EXPECT_EQ(endData->Data->coinFromGameWin, 0) << "unpaid coins must not reach the piggy bank's booking";
    EXPECT_TRUE(toldAmounts.empty());
    EXPECT_EQ(Listed(), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "OnGameWinGiveCoins (TryGiveCoins) | Transaction failed."), 1u);
    EXPECT_EQ(log.countAny("Gave"), 0u);
    // The mark is set by the attempt and not by its success, so the next call ends in the
    // already-gave warning and starts no second transaction.
    EXPECT_TRUE(grant.AlreadyGaveCoins());
    grant.TryGiveCoins();
    EXPECT_EQ(log.countAny("already gave coins"), 1u);
}

}  // namespace
}  // namespace velmora_test
