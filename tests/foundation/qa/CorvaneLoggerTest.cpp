#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/qa/CorvaneLogger.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/base/Log.h"
#include "tests/support/Inventory.h"

using namespace ombrix;

namespace {

// Seconds since 1970. The saved and interface inventories put their unlimited end times at an
// offset from it, so these stay in step with the clock's noon.
constexpr int64_t May1st2027Noon = 1'809'172'800;  // 05/01/2027 12:00:00 UTC

class FixedClock final : public utilities::common::IDateTimeNowProvider {
public:
    int64_t utcNowTimestamp() const override { return May1st2027Noon; }
    platform::DateTime utcNow() const override {
        return platform::DateTime(2027, 5, 1, 12, 0, 0, platform::DateTimeKind::Utc);
    }
    // Two hours ahead of utcNow() and of Local kind, so the dump's two "Device time" lines differ
    // and a swap of the two calls would show.
    platform::DateTime now() const override {
        return platform::DateTime(2027, 5, 1, 14, 0, 0, platform::DateTimeKind::Local);
    }
    platform::DateTime today() const override { return now().date(); }
    bool isUsingNetworkTime() const override { return true; }
};

struct Concept final : qa::IConceptProgressReader {
    int CurrentConcept() const override { return 3; }
    bool RewardClaimed() const override { return false; }
    std::vector<int> CurrentCompletedQuests() const override { return quests; }
    // Printed as position and value, positions counted from one: 4, 7, 2 becomes "1-4, 2-7, 3-2, "
    // with the separator kept after the last pair. The list is public so that a test can empty it.
    std::vector<int> quests{4, 7, 2};
};

// The crown at stage 2 now, at stage 1 when the level started.
struct CrownStage final : ombrix::gameplay::match3::NoCrown {
    int32_t Stage() const override { return 2; }
    std::optional<int32_t> CachedCrownStage() const override { return 1; }
};

// Items left out of the list are still dumped: counts print as 0 and unlimited end times as
// "None".
std::shared_ptr<data::PlayerData> inventory(std::initializer_list<velmora_test::ItemAmount> items) {
    auto player = std::make_shared<data::PlayerData>();
    velmora_test::AddItems(*player->consumableData(), items);
    return player;
}

// Compared byte for byte, so order, spaces and line ends count. Coins read 250 in the saved part
// and 200 in the UI part. The saved MPPowerUpUnlimited2 ends 3600 s after noon, hence 13:00, while
// the UI copy lacks that item and prints "None".
const char* const Golden =
    "---------QA Log QA ---------\n"
    "AfterWin\n"
    "This method called from: TickQALog\n"
    "Is using network time: True\n"
    "Device time: 05/01/2027 12:00:00 (UTC)\n"
    "Device time: 05/01/2027 14:00:00 (Local)\n"
    "Current level: 12\n"
    "Coin count: 250\n"
    "Star count: 3\n"
    "GPBooster1 Count: 1\n"
    "GPBooster2 Count: 0\n"
    "GPBooster3 Count: 0\n"
    "GPBooster4 Count: 2\n"
    "MPPowerUp1 Count: 0\n"
    "MPPowerUp2 Count: 0\n"
    "MPPowerUp3 Count: 5\n"
    "MPPowerUpUnlimited1 End Time: None\n"
    "MPPowerUpUnlimited2 End Time: 05/01/2027 13:00:00 (UTC)\n"
    "MPPowerUpUnlimited3 End Time: None\n"
    "Life Count: 4\n"
    "Life (Unlimited) End Time: None\n"
    "Has remove ads: 0\n"
    "Is buyer: True\n"
    "Music: Off\n"
    "Sound: On\n"
    "Vibration: On\n"
    "Notification: Off\n"
    "UI Coin count: 200\n"
    "UI Star count: 3\n"
    "UI GPBooster1 Count: 1\n"
    "UI GPBooster2 Count: 0\n"
    "UI GPBooster3 Count: 0\n"
    "UI GPBooster4 Count: 2\n"
    "UI MPPowerUp1 Count: 0\n"
    "UI MPPowerUp2 Count: 0\n"
    "UI MPPowerUp3 Count: 5\n"
    "UI MPPowerUpUnlimited1 End Time: None\n"
    "UI MPPowerUpUnlimited2 End Time: None\n"
    "UI MPPowerUpUnlimited3 End Time: None\n"
    "UI Life Count: 4\n"
    "UI Life (Unlimited) End Time: 04/30/2027 12:00:00 (UTC)\n"
    "UI Has remove ads: 0\n"
    "Crown stage: 2\n"
    "Crown stage at Level Start: 1\n"
    "Current Decor Area: 3\n"
    "Completed Quests List: 1-4, 2-7, 3-2, \n"
    "Concept Reward Claimed: False\n";

class QALog : public ::testing::Test {
protected:
    // Sound and vibration are left at the model's defaults, which the golden text expects to be
    // "On".
    QALog() {
        core_->SetCurrentLevel(12);
        core_->SetIsBuyer(true);
        settings_->SetMusic(0);
        settings_->SetNotification(false);
    }

    // The models are handed over as shared pointers, so a test may change them through the fixture
    // before it asks for the dump. Only the interface inventory varies per call.
    qa::CorvaneLogger logger(std::shared_ptr<const data::PlayerData> ui) const {
        return qa::CorvaneLogger(std::make_shared<FixedClock>(), persistent_, core_, settings_, std::move(ui), concept_,
                                 std::make_shared<CrownStage>(), std::make_shared<CrownStage>());
    }

    // An end time of 0, as for UnlimitedEnergy, prints as "None", not as a date in 1970.
    std::shared_ptr<data::PlayerData> persistent_ = inventory({{"VirtualCurrency", 250},
                                                               {"MetaCurrency", 3},
                                                               {"GPBooster1", 1},
                                                               {"GPBooster4", 2},
                                                               {"MPPowerUp3", 5},
                                                               {"MPPowerUpUnlimited2", May1st2027Noon + 3600},
                                                               {"Energy", 4},
                                                               {"UnlimitedEnergy", 0},
                                                               {"RemoveAds", 0}});
    std::shared_ptr<data::CoreDataModel> core_ = std::make_shared<data::CoreDataModel>();
    std::shared_ptr<data::SettingsDataModel> settings_ = std::make_shared<data::SettingsDataModel>();
    std::shared_ptr<Concept> concept_ = std::make_shared<Concept>();
};

}  // namespace

TEST_F(QALog, TheDumpShowsBothInventoriesTheCrownsAndTheRoomInItsGoldenForm) {
    // The reward in flight: the interface copy still lacks 50 coins; its unlimited life ran out
    // a day ago and still prints its end.
    const auto ui = inventory({{"VirtualCurrency", 200},
                               {"MetaCurrency", 3},
                               {"GPBooster1", 1},
                               {"GPBooster4", 2},
                               {"MPPowerUp3", 5},
                               {"Energy", 4},
                               {"UnlimitedEnergy", May1st2027Noon - 86400},
                               {"RemoveAds", 0}});
    platform::LogCapture log;
    logger(ui).CreateQALog("TickQALog", "AfterWin");
    // The whole dump has to arrive as one log entry, not one per line; the assertion also guards
    // the index below.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].text, Golden);
}

TEST_F(QALog, NoCompletedQuestsGiveTheBarePrefixAndNoClockNoClockLines) {
    concept_->quests.clear();
    // The saved inventory serves as the interface copy too, since this test looks only at the
    // quest line.
    const auto dump = logger(persistent_).GetPlayerDataLog("");
    EXPECT_NE(dump.find("\nCompleted Quests List: \n"), std::string::npos);
    const qa::QALogger base(nullptr, persistent_, core_, settings_);
    const auto plain = base.GetPlayerDataLog("lead\n");
    // A search from the back limited to position 0 matches only at the start, so the lead text
    // must be followed directly by the level line, with no clock lines between.
    EXPECT_EQ(plain.rfind("lead\nCurrent level: 12\n", 0), 0u);
    EXPECT_EQ(plain.find("Device time"), std::string::npos);
    // The base logger's text stops at the last setting with no newline after it, and no UI, crown
    // or quest lines follow.
    EXPECT_TRUE(plain.ends_with("Notification: Off"));
}
