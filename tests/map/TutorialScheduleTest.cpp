// The tutorial schedule: its three names, the shipped record replaced by a newer remote one, its
// lookups taking the first entry in stored order, and the plain level query of the level scene.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/tutorials/TutorialAbstract.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using ombrix::map::tutorials::TutorialsContainerRemote;
using ombrix::map::tutorials::TutorialsContainerRemoteInitializer;
using ombrix::map::tutorials::TutorialsContainerRemoteInitializerInstaller;

// Built for the lookups below: DailyReward stands under levels 3 and 7, and level 5 has two
// entries. The levels never go down, which the validation of remote data also demands.
constexpr const char* ShippedSchedule = R"({"version": 2, "tutorialsRemoteData": [
    {"level": 3, "tutorials": ["Decoration", "DailyReward"]},
    {"level": 5, "tutorials": ["Booster"]},
    {"level": 5, "tutorials": ["Late"]},
    {"level": 7, "tutorials": ["LevelPlay", "DailyReward"]}]})";

struct TutorialSchedule : ::testing::Test {
    TempDataFolder folder;
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    // Answers a single path and gives null for others, so a wrong resource path leaves the record
    // without shipped data.
    platform::ScopedResources resources{platform::ResourcesInfo{[](const std::string& path) {
        return path == "TutorialsContainerRemote" ? std::make_shared<platform::TextAsset>(ShippedSchedule) : nullptr;
    }}};
    // Start binds whichever object is held here at that time, so a test must set up or replace the
    // remote before calling it.
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    // Declared last and so destroyed first, while the timers, loop and remote that its objects
    // were given still exist.
    std::unique_ptr<platform::DiContainer> container;

    // A new run's container, the record made at its start.
    std::shared_ptr<TutorialsContainerRemoteInitializer> Start() {
        // Assigning drops the container of the run before, but the data folder stays, which is how
        // a later run finds the saved schedule.
        container = std::make_unique<platform::DiContainer>();
        container->bindInstance<ombrix::config::IRemoteConfig>(remote);
        TutorialsContainerRemoteInitializerInstaller installer(timers);
        container->install(installer);
        container->start();
        return container->resolve<TutorialsContainerRemoteInitializer>();
    }
};

TEST_F(TutorialSchedule, TheInstallerNamesTheRecordAndStartsItsLoadFromTheShippedResource) {
    const auto schedule = Start();
    // The file name begins with a small letter, unlike the remote key and the resource path; the
    // three are separate settings.
    EXPECT_EQ(schedule->pathData().PersistentFileName, "tutorialsContainerRemote");
    EXPECT_EQ(schedule->pathData().RemoteConfigKey, "TutorialsContainerRemote");
    EXPECT_EQ(schedule->pathData().ResourcesFilePath, "TutorialsContainerRemote");
    // The shipped schedule can be read before the fetch has ended, although IsInitialized() is
    // still false.
    ASSERT_TRUE(schedule->CurrentData());
    EXPECT_EQ(schedule->CurrentData()->Version(), 2);
    EXPECT_FALSE(schedule->IsInitialized()) << "the record waits for the remote fetch";
    // A fetch that ends with false still completes the initialization, on the shipped data and
    // without an error in the log.
    remote->finish(false);
    EXPECT_TRUE(schedule->IsInitialized());
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
}

TEST_F(TutorialSchedule, LookupsTakeTheFirstEntryInStoredOrder) {
    const auto schedule = Start();
    remote->finish(false);
    const auto& record = *schedule->CurrentData();
    EXPECT_EQ(record.GetTutorialLevel("DailyReward"), 3) << "listed under two levels";
    EXPECT_EQ(record.GetTutorialLevel("Absent"), 0);
    EXPECT_EQ(record.GetTutorialLevel("dailyreward"), 0) << "names match exactly";
    // Starts with a leftover entry to show that the output is replaced on a hit and emptied on a
    // miss, not added to.
    std::vector<std::string> names{"stale"};
    EXPECT_TRUE(record.TryGetGivenLevelTutorials(5, names));
    EXPECT_EQ(names, (std::vector<std::string>{"Booster"})) << "a level listed twice gives its first entry";
    EXPECT_FALSE(record.TryGetGivenLevelTutorials(4, names));
    EXPECT_TRUE(names.empty());

    ombrix::map::tutorials::TutorialMultiSteps levelPlay;
    levelPlay.tutorialName = "LevelPlay";
    // Given a tutorial object, the lookup goes by its tutorialName: LevelPlay stands only under
    // level 7.
    EXPECT_EQ(schedule->TutorialEntryLevel(levelPlay), 7);
    // A missing name gives -1 here but 0 from the record's own GetTutorialLevel, so a caller must
    // test for the value that belongs to the method it uses.
    EXPECT_EQ(schedule->TutorialEntryLevel("Absent"), -1);
}

TEST_F(TutorialSchedule, AHigherRemoteVersionReplacesTheCachedScheduleAndAnEqualOneDoesNot) {
    // The fetch has already ended before Start, so the record is ready to be saved on the next
    // line.
    remote->finish(false);
    ASSERT_TRUE(Start()->SaveToPersistent()) << "the shipped schedule is the cache of the runs below";
    struct Case {
        int version;
        int expectedLevel;
        const char* line;
    };
    // The cache has version 2. Remote version 2 is not higher, so LevelPlay stays at level 7;
    // version 3 is higher, so its level 9 takes over.
    for (const Case c : {Case{2, 7, " (local is up to date)."}, Case{3, 9, " (remote)."}}) {
        SCOPED_TRACE(c.version);
        remote = std::make_shared<FakeRemoteConfig>();
        remote->strings["TutorialsContainerRemote"] =
            R"({"version": )" + std::to_string(c.version) +
            R"(, "tutorialsRemoteData": [{"level": 9, "tutorials": ["LevelPlay"]}]})";
        // Leaves only this run's lines to count, so the message of one case cannot satisfy the
        // other.
        log.clear();
        const auto schedule = Start();
        remote->finish(true);
        EXPECT_EQ(schedule->TutorialEntryLevel("LevelPlay"), c.expectedLevel);
        EXPECT_EQ(log.countAny(c.line), 1u);
    }
}

TEST_F(TutorialSchedule, ARemoteScheduleWhoseLevelsGoDownIsRefused) {
    // Version 9 is well above the shipped 2, so only the order of the levels, 9 and then 4, can be
    // the cause of the refusal.
    remote->strings["TutorialsContainerRemote"] =
        R"({"version": 9, "tutorialsRemoteData": [{"level": 9, "tutorials": ["A"]}, {"level": 4, "tutorials": ["B"]}]})";
    const auto schedule = Start();
    remote->finish(true);
    // The refused data changes nothing: the shipped schedule remains in use and one error is
    // logged.
    EXPECT_EQ(schedule->CurrentData()->Version(), 2);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to validate remote data"), 1u);
}

}  // namespace
}  // namespace velmora_test
