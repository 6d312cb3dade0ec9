// The built game killed in the middle of a purchase, as a player's phone dies: each run is the
// real program in a child process on the test's data folder, with the recorded store approving
// every payment. A test-only setting stops the run at the named point of the purchase, where it
// prints a line and waits; the test kills it there by its pid and starts the game again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <signal.h>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/services/StoreLibrary.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::services::RecordedStore;

struct GameRun {
    std::vector<std::string> lines;
    bool killed = false;
};

// One run with the given store settings; it is killed as soon as it prints `stopAt`.
GameRun Play(const std::vector<std::pair<std::string, std::string>>& settings,
             const std::optional<std::string>& stopAt = std::nullopt) {
    std::vector<std::string> environment;
    for (const auto& [key, value] : settings) environment.push_back(key + "=" + value);
    // A hang guard only: a run that has not ended by then fails the test instead of stalling CI.
    const auto deadline = velmora_test::ChildProcess::Clock::now() + std::chrono::minutes(20);
    velmora_test::ChildProcess game({VELMORA_GAME_BINARY, "--headless", "--player", "moves", "--seed", "1"},
                                    environment, "VELMORA_STORE_");
    GameRun run;
    if (!game.started()) return run;
    run.killed = stopAt && game.lineEqualTo(*stopAt, deadline);
    if (run.killed)
        game.signal(SIGKILL);
    else
        game.readToEnd(deadline);
    game.waitExit(deadline);
    run.lines = game.lines();
    return run;
}

struct KilledPurchase : ::testing::Test {
    static constexpr const char* Pack = "com.velmora.pack_large";  // grants 3 of "GPBooster4"

    // The saved amount of one item, -1 when the inventory has none.
    int64_t Saved(const std::string& name) const {
        const auto json = velmora_test::ReadModelFileJson(folder.path() / "PD" / "pyr.json");
        if (!json.contains("_consumableData")) return -1;
        for (const auto& item : json["_consumableData"].value("ConsumableItems", platform::Json::array()))
            if (item.value("_name", "") == name) return item.value("_amount", int64_t{-1});
        return -1;
    }
    std::vector<std::string> Ledger() const {
        const auto json = velmora_test::ReadModelFileJson(folder.path() / "PD" / "pyr.json");
        return json.value("_storeTransactions", std::vector<std::string>{});
    }
    size_t Pending() const {
        std::ifstream file(folder.path() / RecordedStore::PendingFileName);
        const auto json = platform::Json::parse(file, nullptr, false);
        return json.is_object() ? json.value("pending", platform::Json::array()).size() : 0;
    }
    // The store's record lines of that call, over every run so far.
    size_t Recorded(const std::string& call) const {
        std::ifstream file(folder.path() / "store-record.jsonl");
        size_t count = 0;
        for (std::string line; std::getline(file, line);)
            count += platform::Json::parse(line, nullptr, false).value("call", "") == call;
        return count;
    }

    velmora_test::TempDataFolder folder;
    const std::pair<std::string, std::string> approve{"VELMORA_STORE_PURCHASES", "approve"};
};

TEST_F(KilledPurchase, KilledBetweenPaymentAndGrantTheNextStartGrantsOnceAndFinishes) {
    const auto killed =
        Play({approve, {"VELMORA_STORE_STARTUPPURCHASE", Pack}, {"VELMORA_STORE_KILLPOINT", "before-grant"}},
             "store kill point before-grant");
    ASSERT_TRUE(killed.killed) << "the run reached the grant";
    EXPECT_EQ(Pending(), 1u) << "the store keeps what was paid";
    EXPECT_TRUE(Ledger().empty());
    EXPECT_LE(Saved("GPBooster4"), 0);

    Play({approve});
    EXPECT_EQ(Saved("GPBooster4"), 3);
    EXPECT_EQ(Ledger().size(), 1u);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(Recorded("finish"), 1u);

    Play({approve});
    EXPECT_EQ(Saved("GPBooster4"), 3) << "granted once";
    EXPECT_EQ(Recorded("deliver"), 2u);
}

TEST_F(KilledPurchase, AnOffersPurchaseKilledBeforeItsGrantIsGrantedItsOwnPackage) {
    Play({approve,
          {"VELMORA_STORE_STARTUPPURCHASE", Pack},
          {"VELMORA_STORE_STARTUPPACKAGE", R"({"GPBooster4": 7})"},
          {"VELMORA_STORE_KILLPOINT", "before-grant"}},
         "store kill point before-grant");
    Play({approve});
    EXPECT_EQ(Saved("GPBooster4"), 7) << "the offer's package, not the catalog's 3";
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(KilledPurchase, KilledAfterTheGrantTheNextStartOnlyFinishes) {
    const auto killed =
        Play({approve, {"VELMORA_STORE_STARTUPPURCHASE", Pack}, {"VELMORA_STORE_KILLPOINT", "before-finish"}},
             "store kill point before-finish");
    ASSERT_TRUE(killed.killed);
    EXPECT_EQ(Saved("GPBooster4"), 3);
    EXPECT_EQ(Pending(), 1u);

    Play({approve});
    EXPECT_EQ(Saved("GPBooster4"), 3) << "no second grant";
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(Recorded("finish"), 1u);
}

TEST_F(KilledPurchase, AForgedDeliveryGrantsNothingAndIsFinished) {
    {
        platform::Json forged = {{"productId", Pack}, {"transactionId", "forged-1"}};
        forged["receipt"] = RecordedStore::SignedReceipt("a key of someone else", Pack, "forged-1");
        std::ofstream file(folder.path() / RecordedStore::PendingFileName);
        file << platform::Json{{"next", 1}, {"pending", platform::Json::array({forged})}}.dump();
    }
    Play({approve});
    EXPECT_LE(Saved("GPBooster4"), 0);
    EXPECT_TRUE(Ledger().empty());
    EXPECT_EQ(Pending(), 0u);
}

}  // namespace
