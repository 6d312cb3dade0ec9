/*
 * Tests that a transaction on the inventory is applied whole or not at all, and what it then
 * raises, stamps and saves. The fixture sets up a clock that stands still, a small catalogue and a
 * player with a saved file, and counts the inventory's change events. The cases add, remove or set
 * amounts and compare the result, the event count and sometimes the file with the state before.
 * They cover amounts below zero, caps, unknown names, unlimited periods and the top of the 64-bit
 * range.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/Transaction.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "tests/foundation/data/DataTestSupport.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"

namespace fs = std::filesystem;
using namespace ombrix::data;

namespace {

// In seconds, the unit in which the inventory stores its times.
constexpr int64_t TransactionNow = 1'800'000'000;

// A player with a saved inventory built from a small catalogue (lives 5 of 5, coins 100).
class Transactions : public ::testing::Test {
protected:
    // The list is set to itself only to cause a save. The counter is connected afterwards, so that
    // this save does not count and events_ starts each test at 0.
    Transactions() {
        player().SetConsumableData(player().consumableData());  // writes the first file
        inventoryEvents_ =
            player().ListChanged().connect([this](ConsumableData&, const ConsumableData&) { ++events_; });
    }

    ConsumableData& inventory() const { return *provider_.Model->consumableData(); }
    PlayerData& player() const { return *provider_.Model; }
    // The name must be in the inventory, because the item found is used without a check for null.
    int64_t amountOf(const char* name) const { return inventory()[name]->amount(); }
    // The text as it lies on the disk, still enciphered; enough to tell whether the file changed.
    std::string file() const { return velmora_test::data::fileText(data_.path() / "PD" / "pyr.json"); }

    // Members are built in this order and destroyed in reverse. The folder, the clock and the
    // catalogue must stand before provider_, which loads or builds the inventory as it is
    // constructed.
    velmora_test::TempDataFolder data_;
    // The clock counts in microseconds, hence the factor of a million.
    platform::FakeClock clock_{TransactionNow * 1'000'000};
    platform::ScopedClock scoped_{clock_};
    velmora_test::data::CatalogueFixture catalogue_{velmora_test::data::catalogueText(0)};
    PlayerDataProvider provider_{"pyr"};
    // Declared after provider_, so the connection goes before the model it listens to.
    platform::Connection inventoryEvents_;
    int events_ = 0;
};

}  // namespace

TEST_F(Transactions, ARemovalBelowZeroIsRefusedWholeAndLeavesTheFileAlone) {
    const auto before = file();
    platform::LogCapture log;
    // 100 - 150 would be -50, so nothing is taken; the stock is not emptied to 0 instead.
    EXPECT_FALSE(
        Transaction<ConsumableData>(inventory()).RemoveThenCommit(velmora_test::Inventory({{"VirtualCurrency", 150}})));
    EXPECT_EQ(log.countAny("Transaction not valid data couldnt staging "), 1u);
    EXPECT_EQ(amountOf("VirtualCurrency"), 100);
    EXPECT_EQ(events_, 0);
    EXPECT_EQ(file(), before);
    EXPECT_EQ(transactionFailedLine("DailyRewardController", "GiveReward"),
              "DailyRewardController (GiveReward) | Transaction failed.");
}

TEST_F(Transactions, OneItemBelowZeroSinksTheOthersOfTheSameChange) {
    Transaction<ConsumableData>(inventory()).SetThenCommit(velmora_test::Inventory({{"Energy", 0}}));
    // Setting the lives to 0 raised an event of its own, which must not count below.
    events_ = 0;
    // The 50 coins could be paid, but 0 - 1 lives could not, and one refusal cancels both.
    EXPECT_FALSE(Transaction<ConsumableData>(inventory())
                     .RemoveThenCommit(velmora_test::Inventory({{"VirtualCurrency", 50}, {"Energy", 1}})));
    EXPECT_EQ(amountOf("VirtualCurrency"), 100);
    EXPECT_EQ(amountOf("Energy"), 0);
    EXPECT_EQ(events_, 0);
}

TEST_F(Transactions, AnAmountAlreadyBelowZeroBlocksOnlyChangesOfThatItem) {
    inventory()["Energy"]->SetAmount(-2);  // a damaged stock from an older build
    // The coins do not touch the lives, so the -2 there does not stand in the way.
    EXPECT_TRUE(
        Transaction<ConsumableData>(inventory()).AddThenCommit(velmora_test::Inventory({{"VirtualCurrency", 5}})));
    EXPECT_EQ(amountOf("VirtualCurrency"), 105);
    EXPECT_FALSE(Transaction<ConsumableData>(inventory()).RemoveThenCommit(velmora_test::Inventory({{"Energy", 1}})));
    // Only the result counts: -2 + 3 = 1 is allowed, although the amount before was negative,
    // while -2 - 1 = -3 was refused.
    EXPECT_TRUE(Transaction<ConsumableData>(inventory()).AddThenCommit(velmora_test::Inventory({{"Energy", 3}})));
    EXPECT_EQ(amountOf("Energy"), 1);
}

TEST_F(Transactions, AddingALifeToAFullStockSucceedsWithExactlyOneEventAndAnUnchangedFile) {
    // Compares the deciphered text, so the check is about content and holds even if the file is
    // written again.
    const auto before = velmora_test::data::decipheredFile(data_.path() / "PD" / "pyr.json");
    EXPECT_TRUE(Transaction<ConsumableData>(inventory()).AddThenCommit(velmora_test::Inventory({{"Energy", 1}})));
    // The sum of 6 is cut to the cap of 5, and the transaction still counts as a success.
    EXPECT_EQ(amountOf("Energy"), 5);
    EXPECT_EQ(events_, 1);
    EXPECT_EQ(velmora_test::data::decipheredFile(data_.path() / "PD" / "pyr.json"), before);
}

TEST_F(Transactions, TheCallbackRunsOnceBeforeTheChangeAndOnlyOnSuccess) {
    int calls = 0;
    int64_t coinsSeenByCallback = -1;
    Transaction<ConsumableData> spend(inventory(), [&] {
        ++calls;
        // Read inside the callback, this shows the stock before the commit: 100, although 70
        // remain afterwards.
        coinsSeenByCallback = amountOf("VirtualCurrency");
    });
    EXPECT_TRUE(spend.RemoveThenCommit(velmora_test::Inventory({{"VirtualCurrency", 30}})));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coinsSeenByCallback, 100);
    EXPECT_EQ(amountOf("VirtualCurrency"), 70);

    int refusedCalls = 0;
    // After the first payment 70 coins are left, so 71 is the smallest price that must be refused.
    EXPECT_FALSE(Transaction<ConsumableData>(inventory(), [&] {
                     ++refusedCalls;
                 }).RemoveThenCommit(velmora_test::Inventory({{"VirtualCurrency", 71}})));
    EXPECT_EQ(refusedCalls, 0);
}

TEST_F(Transactions, AGrantOrPriceOfAnUnknownNameIsAFailureNotASuccess) {
    platform::LogCapture log;
    int calls = 0;
    // The known item in the same change is not granted either, so the coins stay at 100.
    EXPECT_FALSE(Transaction<ConsumableData>(inventory(), [&] {
                     ++calls;
                 }).AddThenCommit(velmora_test::Inventory({{"VirtualCurrency", 10}, {"Gems", 5}})));
    EXPECT_FALSE(Transaction<ConsumableData>(inventory()).RemoveThenCommit(velmora_test::Inventory({{"Gems", 5}})));
    // One line for each of the two refused transactions, whether the unknown name was granted or
    // charged.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "no item named Gems"), 2u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(amountOf("VirtualCurrency"), 100);
    EXPECT_EQ(events_, 0);
}

TEST_F(Transactions, UnlimitedTimeAndTheRefillStampTravelWithTheCommit) {
    EXPECT_TRUE(
        Transaction<ConsumableData>(inventory()).AddThenCommit(velmora_test::Inventory({{"UnlimitedEnergy", 3600}})));
    // For an unlimited item the amount is the time at which it ends. From 0, an hour is counted
    // from now: 1800000000 + 3600 = 1800003600.
    EXPECT_EQ(amountOf("UnlimitedEnergy"), TransactionNow + 3600);
    clock_.advanceSeconds(10);
    EXPECT_TRUE(Transaction<ConsumableData>(inventory()).RemoveThenCommit(velmora_test::Inventory({{"Energy", 1}})));
    // The commit stamps the time of the clock at that moment, ten seconds after the start.
    EXPECT_EQ(inventory()["Energy"]->lastConsumeTime(), TransactionNow + 10);
}

TEST_F(Transactions, SettingAnEqualAmountWithAnotherClockChangesNothingButStillRaises) {
    auto set = velmora_test::Inventory({{"Energy", 5}});
    // The stamp of 123 belongs to the requested state. As the amount of 5 equals the stock, the
    // item is left alone and its stamp stays 0, yet the event is raised.
    set["Energy"]->SetLastConsumeTime(123);
    EXPECT_TRUE(Transaction<ConsumableData>(inventory()).SetThenCommit(set));
    EXPECT_EQ(inventory()["Energy"]->lastConsumeTime(), 0);
    EXPECT_EQ(events_, 1);
}

TEST_F(Transactions, AGrantPastTheRangeOfACountIsRefusedNeverWrapped) {
    constexpr int64_t Top = std::numeric_limits<int64_t>::max();
    inventory()["VirtualCurrency"]->SetAmount(Top - 10);
    // Top - 10 + 11 is one past the largest value, whereas the grant of 10 further down lands
    // exactly on it and is accepted.
    const auto coins = velmora_test::Inventory({{"VirtualCurrency", 11}, {"Energy", 1}});
    EXPECT_FALSE(Transaction<ConsumableData>(inventory()).AddThenCommit(coins));
    EXPECT_EQ(amountOf("VirtualCurrency"), Top - 10) << "refused whole, the other item of the change included";
    EXPECT_TRUE(
        Transaction<ConsumableData>(inventory()).AddThenCommit(velmora_test::Inventory({{"VirtualCurrency", 10}})));
    EXPECT_EQ(amountOf("VirtualCurrency"), Top);
    EXPECT_FALSE(
        Transaction<ConsumableData>(inventory()).AddThenCommit(velmora_test::Inventory({{"VirtualCurrency", Top}})));
    EXPECT_EQ(amountOf("VirtualCurrency"), Top);

    // An unlimited period whose end would pass the range.
    inventory()["UnlimitedEnergy"]->SetIsUnlimited(true);
    // The end lies 100 seconds below the top, so 3600 more would pass it by 3500.
    inventory()["UnlimitedEnergy"]->SetAmount(Top - 100);
    EXPECT_FALSE(
        Transaction<ConsumableData>(inventory()).AddThenCommit(velmora_test::Inventory({{"UnlimitedEnergy", 3600}})));
    EXPECT_EQ(amountOf("UnlimitedEnergy"), Top - 100);
}

TEST_F(Transactions, ACapBelowMinusOneFromADamagedFileCapsNothing) {
    // In the catalogue -1 marks an item without a cap. With -2 the amounts still move freely: 100
    // + 50 = 150, then 150 - 20 = 130.
    inventory()["VirtualCurrency"]->SetMaxCount(-2);
    EXPECT_TRUE(
        Transaction<ConsumableData>(inventory()).AddThenCommit(velmora_test::Inventory({{"VirtualCurrency", 50}})));
    EXPECT_EQ(amountOf("VirtualCurrency"), 150);
    EXPECT_TRUE(
        Transaction<ConsumableData>(inventory()).RemoveThenCommit(velmora_test::Inventory({{"VirtualCurrency", 20}})));
    EXPECT_EQ(amountOf("VirtualCurrency"), 130);
}
