// What the piggy bank stores and reads: the progress file "PD/pgbk.json" of a new player (none
// until the first change, then rewritten once per change), the cloud save's Set, the record's
// ladder, and records the bank cannot run refused wherever they come from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "features/live_events/piggy_bank/PiggyBankData.h"
#include "platform/base/Log.h"
#include "platform/content/ContentResources.h"
#include "platform/content/TextAsset.h"
#include "platform/files/DataFolder.h"
#include "platform/json/Json.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "tests/features/live_events/piggy_bank/PiggyBankFixture.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;

// The StepCount and the real number of steps are set apart, so a record can contradict itself:
// (16, 10, 7) claims 16 steps, holds 10 and has version 7. A larger steps value pads with copies
// of the last step. The stepCount must be at least 1, as back() needs an element.
std::string PiggyRecordText(int32_t stepCount, size_t steps, int version) {
    auto record = PiggyBankTestRecord(stepCount);
    record->PiggyBankSteps.resize(steps, record->PiggyBankSteps.back());
    record->_version = version;
    return platform::toJsonText(*record);
}

// Members are built in the order written: the shipped texts come before the resources that look
// them up, and the initializer comes last because it takes the timers and the remote. A path not
// in shipped gives null, as for an asset that does not exist.
struct PiggyBankRecordLoad : ::testing::Test {
    std::map<std::string, std::string> shipped{{"PiggyBank", PiggyRecordText(16, 16, 1)}};
    TempDataFolder folder;
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        const auto found = shipped.find(path);
        return found == shipped.end() ? nullptr : std::make_shared<platform::TextAsset>(found->second);
    }}};
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<live::PiggyBankInitializer> initializer = std::make_shared<live::PiggyBankInitializer>(
        timers, ombrix::config::MakePathData(live::PiggyBankInitializer::Row), remote);
};

}  // namespace

TEST(PiggyBankModel, ANewPlayerHasNoFileUntilTheFirstChange) {
    TempDataFolder folder;
    const auto file = platform::files::persistentDataPath() / "PD" / "pgbk.json";
    // Capture begins before the provider exists, so the write counts below cover its whole life.
    platform::LogCapture log;
    live::PiggyBankDataProvider provider;
    const auto model = provider.Model;
    EXPECT_EQ(model->CurrentStep(), 1);
    EXPECT_EQ(model->PlayerStartingDate(), 0);
    EXPECT_EQ(model->CurrentStepProgress(), 0);
    EXPECT_EQ(model->CurrentStepTempProgress(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));

    // Starts at a value the model does not hold, so the 0 expected below can only come from the
    // handler having run.
    int32_t before = -1;
    auto watch = model->OnChanged().connect([&](live::PiggyBankDataModel&, const live::PiggyBankDataModel& old) {
        before = old.CurrentStepTempProgress();
    });
    model->SetCurrentStepTempProgress(120);
    EXPECT_EQ(before, 0) << "the change passes the model as it was";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(log.countAny("PiggyBankDataHandler | Write successful."), 1u);
    model->SetCurrentStep(2);
    EXPECT_EQ(log.countAny("PiggyBankDataHandler | Write successful."), 2u);

    // A second provider stands for the next run: it has its own model, so 120 and step 2 can reach
    // it only through the file.
    live::PiggyBankDataProvider nextRun;
    EXPECT_EQ(nextRun.Model->CurrentStepTempProgress(), 120);
    EXPECT_EQ(nextRun.Model->CurrentStep(), 2);
}

TEST(PiggyBankModel, TheCloudSaveTakesEverythingButTheStepsStartLevel) {
    live::PiggyBankDataModel server;
    server.SetPlayerStartingDate(1'773'000'000);
    server.SetCurrentStep(5);
    server.SetCurrentStepProgress(40);
    server.SetCurrentStepTempProgress(90);
    server.SetStepStartLevel(70);
    live::PiggyBankDataModel device;
    // Set before the handler is connected, so it does not count as a change. The device's 12 must
    // survive, and the server's 70 must not arrive.
    device.SetStepStartLevel(12);
    int changes = 0;
    auto watch = device.OnChanged().connect([&](live::PiggyBankDataModel&, const live::PiggyBankDataModel& old) {
        ++changes;
        EXPECT_EQ(old.CurrentStep(), 1);
        EXPECT_EQ(old.StepStartLevel(), 0) << "a copy leaves the start level out";
    });
    device.Set(server);
    // Four fields change but one signal is raised, so a listener does not see a half-copied save.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(device.PlayerStartingDate(), 1'773'000'000);
    EXPECT_EQ(device.CurrentStep(), 5);
    EXPECT_EQ(device.CurrentStepProgress(), 40);
    EXPECT_EQ(device.CurrentStepTempProgress(), 90);
    EXPECT_EQ(device.StepStartLevel(), 12);
}

TEST(PiggyBankModel, SixteenStepsAreCompleteAtStepSeventeen) {
    PiggyBankRig rig;
    // Step 16 has the single checkpoint 100 * 16 = 1600, so 1600 collected coins just fill it and
    // the reward may be given.
    auto& bank = rig.At(16, 0, 1600);
    EXPECT_EQ(bank.StepCount(), 16);
    EXPECT_FALSE(bank.IsPiggyBankCompleted());
    ASSERT_TRUE(bank.GiveReward());
    // Completion is the step number passing the StepCount, 17 against 16; no separate flag has to
    // be saved.
    EXPECT_EQ(rig.model->CurrentStep(), 17);
    EXPECT_TRUE(bank.IsPiggyBankCompleted());
    // Drops the controller but keeps the model, so the next one starts from the saved step 17 as a
    // new run would.
    rig.Restart();
    EXPECT_FALSE(rig.controller().IsPiggyBankActive()) << "a completed week is passive";
}

TEST_F(PiggyBankRecordLoad, ACachedRecordTheBankCannotRunGivesWayToTheShippedOne) {
    const auto cache = ombrix::config::MakePathData(live::PiggyBankInitializer::Row).PersistentFilePath();
    std::filesystem::create_directories(cache.parent_path());
    // Version 7 is above the shipped 1, so only the missing steps can be the reason for refusal.
    // The temporary stream closes at the end of this statement, which puts the text on disk before
    // the load begins.
    std::ofstream(cache) << PiggyRecordText(16, 10, 7);
    platform::LogCapture log;
    auto started = initializer->InitializeAsync();
    ASSERT_TRUE(initializer->CurrentData());
    EXPECT_EQ(initializer->CurrentData()->_version, 1) << "the shipped record";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "10 steps for a StepCount of 16"), 1u);
}

TEST_F(PiggyBankRecordLoad, ARemoteRecordTheBankCannotRunIsRefused) {
    auto started = initializer->InitializeAsync();
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    auto noCheckpoints = PiggyBankTestRecord();
    noCheckpoints->_version = 5;
    // Index 3 is step 4, since the record counts its steps from one; the expected message names it
    // that way.
    noCheckpoints->PiggyBankSteps[3].CheckPoints.clear();
    const Case cases[] = {
        {"too few steps", PiggyRecordText(16, 15, 5), "15 steps for a StepCount of 16"},
        {"a step without checkpoints", platform::toJsonText(*noCheckpoints), "step 4 has no checkpoints"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text has to be in place before finish, which delivers the fetch. Both records carry
        // version 5, newer than the shipped 1, so their age cannot be why they are turned down.
        remote->strings["PiggyBank"] = c.text;
        platform::LogCapture log;
        remote->finish(true);
        EXPECT_EQ(initializer->CurrentData()->_version, 1);
        EXPECT_EQ(log.count(platform::LogLevel::Error, c.why), 1u);
        // Each round uses up its fetch, so the next gets a new remote and then a new initializer
        // that holds it. The pair made after the last case serves the good record below.
        remote = std::make_shared<FakeRemoteConfig>();
        initializer = std::make_shared<live::PiggyBankInitializer>(
            timers, ombrix::config::MakePathData(live::PiggyBankInitializer::Row), remote);
        started = initializer->InitializeAsync();
    }
    // The counterpart to the refusals: complete and one version newer, it replaces the shipped
    // record.
    remote->strings["PiggyBank"] = PiggyRecordText(16, 16, 2);
    remote->finish(true);
    EXPECT_EQ(initializer->CurrentData()->_version, 2) << "a newer record the bank can run is taken";
}

// Reads the asset straight from the source tree, so a bad edit to the shipped ladder fails here
// and not in a player's game.
TEST(PiggyBankShippedRecord, TheWeekShipsSixteenStepsWithTheirProducts) {
    std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/assets/resources/PiggyBank.json");
    std::stringstream text;
    text << file.rdbuf();
    live::PiggyBankData record;
    platform::JsonReadIssues issues;
    live::PiggyBankData::jsonFields().read(platform::Json::parse(text.str()), record, &issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(record.WhyUnusable(), "");
    EXPECT_EQ(record.StepCount, 16);
    for (const auto& step : record.PiggyBankSteps) {
        // Paid steps and two checkpoints go together in both directions, and so do paid steps and
        // a product id. A free step with a product fails just as a paid step without one does.
        EXPECT_EQ(step.PaidStep, step.CheckPoints.size() == 2);
        EXPECT_EQ(step.PaidStep, !step.PiggyBankStepProductID.GetProductID().empty());
    }
}

}  // namespace velmora_test
