// The level-record service: a raised current level loads its record in the background when it
// is unlocked, other progress changes and locked levels load nothing, and overlapping changes
// leave the carrier on the current level's record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/NetworkTimeManager.h"
#include "foundation/time/NtpClient.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "gameplay/loop/OnCurrentLevelChangedLoadScriptableLevel.h"
#include "gameplay/loop/ports/BundlesReadyPort.h"
#include "gameplay/loop/ports/LevelLoadPort.h"
#include "match3/model/level/Match3Initializer.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace m3 = ombrix::gameplay::match3;
using ombrix::gameplay::loop::OnCurrentLevelChangedLoadScriptableLevel;
using LevelCarrier = m3::DataCarrier<m3::ScriptableLevel>;

// Each load takes `frames` frames, then puts the level's record into the carrier.
class RecordTestLoader final : public ombrix::gameplay::loop::LevelLoader {
public:
    RecordTestLoader(platform::FrameTasks& tasks, std::shared_ptr<LevelCarrier> carrier)
        : tasks_(tasks), carrier_(std::move(carrier)) {}
    // Sets how long a load stays open. Raising it gives a test room to change the level while a
    // load is still running.
    int frames = 2;
    std::vector<int32_t> started;

    platform::Task<bool> LoadAsync(int32_t levelNumber) override {
        // Noted before the first wait, so the list shows every load that was begun, in order,
        // whether or not it has finished.
        started.push_back(levelNumber);
        for (int i = 0; i < frames; ++i) co_await tasks_.nextFrame();
        auto record = std::make_shared<m3::ScriptableLevel>();
        record->LevelNumber = levelNumber;
        // The carrier is written only once all frames have passed. Until then it still holds the
        // earlier record, or none at all.
        carrier_->Data = record;
        co_return true;
    }

private:
    platform::FrameTasks& tasks_;
    std::shared_ptr<LevelCarrier> carrier_;
};

class RecordTestBundles final : public ombrix::gameplay::loop::BundleDownloaderCollection {
public:
    bool ready = true;
    bool IsInitialized() const override { return ready; }
};

// The order of declaration is part of the setup: the resources and the frame loop come first
// because later members and the constructor work through them, and they are destroyed last for the
// same reason.
struct LevelRecordFixture : ::testing::Test {
    TempDataFolder folder;
    platform::ScopedResources resources{platform::ResourcesInfo{[](const std::string& path) {
        // Only the unlock config is found; any other path gives null. The config turns new unlocks
        // off, and the tests move the limit through SetUnlockedLevel on the progress.
        return path == "levelUnlockConfig"
                   ? std::make_shared<platform::TextAsset>(
                         R"({"version":1,"initialDateTime":"2026-01-01 00:00:00","initialLevelCount":1,)"
                         R"("levelsPerWeek":0,"maximumLevelCount":500,"disableNewLevelUnlock":true})")
                   : nullptr;
    }}};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks tasks{loop};
    platform::RoutineScheduler routines{loop};
    ombrix::utilities::common::NtpClient client{loop, routines, [] { return 3ull; }};
    ombrix::utilities::common::NetworkTimeManager clock{client};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<ombrix::data::CoreDataModel> progress = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<LevelCarrier> carrier = std::make_shared<LevelCarrier>();
    std::shared_ptr<RecordTestLoader> loader = std::make_shared<RecordTestLoader>(tasks, carrier);
    std::shared_ptr<RecordTestBundles> bundles = std::make_shared<RecordTestBundles>();
    std::shared_ptr<m3::Match3Initializer> engine =
        std::make_shared<m3::Match3Initializer>(std::make_shared<platform::Instantiator>());
    std::shared_ptr<ombrix::gameplay::integration::LevelUnlockManager> unlock;
    // Keeps the config initialiser's task for as long as the fixture lives, instead of dropping it
    // at the end of the constructor while it may still be waiting for frames.
    std::vector<platform::Task<>> started;

    LevelRecordFixture() {
        // The player stands on 12 with 13 unlocked, so moving to 13 is an allowed step and moving
        // to 14 a locked one.
        progress->SetCurrentLevel(12);
        progress->SetUnlockedLevel(13);
        auto initializer = std::make_shared<ombrix::gameplay::integration::LevelUnlockConfigInitializer>(
            tasks, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::LevelUnlockConfig), remote);
        started.push_back(initializer->InitializeAsync());
        unlock = std::make_shared<ombrix::gameplay::integration::LevelUnlockManager>(initializer, progress, &clock);
    }
    // Each test makes the service itself, because the service may load the current level as soon
    // as it is built. The bundles, the carrier and the load time therefore have to be set before
    // this call.
    std::unique_ptr<OnCurrentLevelChangedLoadScriptableLevel> Service() {
        return std::make_unique<OnCurrentLevelChangedLoadScriptableLevel>(progress, carrier, engine, loader, unlock,
                                                                          bundles, tasks);
    }
    int32_t Held() const { return carrier->Data ? carrier->Data->LevelNumber : -1; }
    void Settle() {
        // The condition never holds, so the loop always runs up to its limit of 10. That leaves
        // time for the longest case, two loads of four frames one after the other.
        loop.runUntil([] { return false; }, 10);
    }
};

using LevelRecordOnChange = LevelRecordFixture;

TEST_F(LevelRecordOnChange, AWinToAnUnlockedLevelLoadsItsRecordOnce) {
    const auto service = Service();
    Settle();
    EXPECT_EQ(Held(), 12) << "the current level is loaded at start";
    // Capturing begins after the start load has settled, so the single line counted below belongs
    // to the change to level 13.
    platform::LogCapture log;
    progress->SetCurrentLevel(13);
    Settle();
    EXPECT_EQ(Held(), 13);
    EXPECT_EQ(
        log.countAny("OnCurrentLevelChangedLoadScriptableLevel: CurrentLevel changed! Loading ScriptableLevel13..."),
        1u);
    EXPECT_EQ(loader->started, (std::vector<int32_t>{12, 13}));
}

TEST_F(LevelRecordOnChange, ALockedLevelOrAnotherChangeOfTheProgressLoadsNothing) {
    const auto service = Service();
    Settle();
    // Changes the progress but not the current level, while the next line changes the level to one
    // past the unlocked 13. Neither may add to the loads, so the list keeps only the 12 from the
    // start.
    progress->SetLevelFailCount(3);
    progress->SetCurrentLevel(14);
    Settle();
    EXPECT_EQ(Held(), 12);
    EXPECT_EQ(loader->started, std::vector<int32_t>{12});
    EXPECT_TRUE(service->IsInitialized());
}

TEST_F(LevelRecordOnChange, AtStartNothingLoadsWhenTheBundlesAreNotReadyOrTheRecordIsAlreadyThere) {
    bundles->ready = false;
    const auto notReady = Service();
    EXPECT_TRUE(notReady->IsInitialized());
    Settle();
    EXPECT_TRUE(loader->started.empty());

    bundles->ready = true;
    auto held = std::make_shared<m3::ScriptableLevel>();
    held->LevelNumber = 12;
    // The carrier now holds the record of the current level 12, so the second service has nothing
    // to fetch even though the bundles are ready.
    carrier->Data = held;
    const auto alreadyThere = Service();
    // A service that waits for a load that never comes would hold its caller for ever.
    EXPECT_TRUE(alreadyThere->IsInitialized());
    auto waited = alreadyThere->InitializeAsync();
    EXPECT_TRUE(waited.isCompleted());
    Settle();
    EXPECT_TRUE(loader->started.empty());
}

TEST_F(LevelRecordOnChange, ChangesDuringALoadEndOnTheCurrentLevelsRecord) {
    // With the limit at 20 both 13 and 14 are unlocked, so it can't be the lock that keeps 13 from
    // being loaded.
    progress->SetUnlockedLevel(20);
    loader->frames = 4;
    const auto service = Service();
    // One step into the four-frame load of level 12 the level becomes 13, and a step later 14.
    // Both changes fall inside that load, so when it ends the service goes straight to 14 and
    // never starts 13.
    loop.step(1.0f / 60.0f);
    progress->SetCurrentLevel(13);
    loop.step(1.0f / 60.0f);
    progress->SetCurrentLevel(14);
    Settle();
    EXPECT_EQ(Held(), 14);
    EXPECT_EQ(loader->started, (std::vector<int32_t>{12, 14})) << "one load at a time, then the latest level";
}

}  // namespace

}  // namespace velmora_test
