// The battle pass's record: the shipped one runs the pass (31 steps, the bank, the product), a
// remote record of another length is refused and the one in use stays, and a newer record of
// 31 steps replaces the steps and rewards the rules read, not the key maximum they began with.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "features/live_events/battle_pass/BattlePassData.h"
#include "platform/base/Log.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/content/TextAsset.h"
#include "platform/json/Json.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;

// Starts from the fixture's record and cuts it to the wanted length, or fills it up with copies of
// the first step. It returns the JSON text, so a record passes through the same reading as a
// shipped or remote one.
std::string BattlePassRecordText(size_t steps, int version, int keyCount) {
    auto record = BattlePassTestRecord(keyCount);
    record->Steps.resize(steps, record->Steps.front());
    record->_version = version;
    return platform::toJsonText(*record);
}

struct BattlePassRecordLoad : ::testing::Test {
    // The shipped record is the fixture's, version 1.
    std::map<std::string, std::string> shipped{{"BattlePass", BattlePassRecordText(31, 1, 10)}};
    TempDataFolder folder;
    // Serves text assets from the map above and null for other paths. It captures this and looks
    // the path up at the time of the call, so the map must be declared first.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        const auto found = shipped.find(path);
        return found == shipped.end() ? nullptr : std::make_shared<platform::TextAsset>(found->second);
    }}};
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<live::BattlePassInitializer> initializer = std::make_shared<live::BattlePassInitializer>(
        timers, ombrix::config::MakePathData(live::BattlePassInitializer::Row), remote);
};

}  // namespace

TEST_F(BattlePassRecordLoad, ARemoteRecordOfAnotherLengthIsRefused) {
    auto started = initializer->InitializeAsync();
    // The shipped record is in use before the remote config has finished, so the pass does not
    // wait for the network.
    ASSERT_TRUE(initializer->CurrentData());
    // Version 5 is newer than the shipped 1, so only the length of 30 can be the reason for the
    // refusal.
    remote->strings["BattlePass"] = BattlePassRecordText(30, 5, 10);
    // Captures from here on, so the count below holds what the arrival of the remote record logs.
    platform::LogCapture log;
    remote->finish(true);
    EXPECT_EQ(initializer->CurrentData()->Steps.size(), 31u);
    EXPECT_EQ(initializer->CurrentData()->_version, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "cannot run the pass of 31 steps"), 1u);
}

TEST_F(BattlePassRecordLoad, ANewerRecordReplacesTheStepsButNotTheKeyMaximum) {
    auto started = initializer->InitializeAsync();
    live::BattlePassServices services;
    BattlePassRig rig;
    services.playerData = rig.player;
    services.clock = rig.clock;
    services.battlePassDataModel = rig.model;
    services.battlePassInitializer = initializer;
    // A controller of its own over the rig's player, clock and model, because it has to read its
    // steps from this fixture's initializer.
    live::BattlePassController pass(std::move(services));
    // 31 steps of 10 keys make 310, and the bank takes another 500: fifty bank steps of 10 keys.
    EXPECT_EQ(pass.MaxKeyCount(), 810);
    remote->strings["BattlePass"] = BattlePassRecordText(31, 2, 20);
    remote->finish(true);
    // The same controller returns the new step without being rebuilt, so steps are read from the
    // initializer's current record when asked for.
    EXPECT_EQ(pass.GetStepData(0)->KeyCount, 20) << "the steps of the newer record";
    // At 20 keys a step the steps alone would need 620, so a maximum computed again would differ
    // from this one.
    EXPECT_EQ(pass.MaxKeyCount(), 810) << "until the next run";
}

TEST(BattlePassShippedRecord, ThePassShipsItsThirtyOneStepsBankAndProduct) {
    // Reads the asset from the source tree, not the fixture's record, so an edit to the shipped
    // JSON is checked here.
    std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/assets/resources/BattlePass.json");
    std::stringstream text;
    text << file.rdbuf();
    live::BattlePassData record;
    platform::JsonReadIssues issues;
    live::BattlePassData::jsonFields().read(platform::Json::parse(text.str()), record, &issues);
    // The reader collects problems instead of stopping, so an unexpected or mistyped entry shows
    // up here even when the record is usable.
    EXPECT_TRUE(issues.empty());
    EXPECT_TRUE(record.IsUsable());
    EXPECT_EQ(record.BonusBank, 5000);
    EXPECT_EQ(record.BattlePassProductID.GetProductID(), "com.velmora.battle_pass");
    // A step needs something in both columns, and a positive key count to have a length the player
    // can fill.
    for (const auto& step : record.Steps) {
        EXPECT_FALSE(step.FreeReward->ConsumableItems.empty());
        EXPECT_FALSE(step.PaidReward->ConsumableItems.empty());
        EXPECT_GT(step.KeyCount, 0);
    }
}

}  // namespace velmora_test
