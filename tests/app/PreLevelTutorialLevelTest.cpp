// The level the pre-level power-ups' provider is given: the remote tutorial schedule's level of
// their tutorial, -1 without an entry, and the container's error without a schedule.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "offers/playon/LevelEndServices.h"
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

// Builds the whole setup anew for each schedule, so no level carries over from one call to the
// next, and reads the level through the same call the game's provider uses.
int32_t LevelWithSchedule(const std::string& schedule) {
    platform::LogCapture quiet;
    TempDataFolder folder;
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    // Answers a single path with the schedule and gives null for the rest, so an initializer
    // asking for another asset would find nothing.
    platform::ScopedResources resources{platform::ResourcesInfo{[&](const std::string& path) {
        return path == "TutorialsContainerRemote" ? std::make_shared<platform::TextAsset>(schedule) : nullptr;
    }}};
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->finish(false);
    auto initializer = std::make_shared<ombrix::map::tutorials::TutorialsContainerRemoteInitializer>(
        timers,
        ombrix::config::PathData{"tutorialsContainerRemote", "TutorialsContainerRemote", "TutorialsContainerRemote"},
        remote);
    // The loop is not stepped in this helper, so the schedule must already be readable when this
    // call returns.
    auto started = initializer->InitializeAsync();
    platform::DiContainer app;
    app.bindInstance(initializer);
    // The initializer is bound in the parent and the level asked of the child, so the lookup has
    // to reach upwards.
    const auto scene = app.createSubContainer();
    return ombrix::playon::PreLevelTutorialLevel(*scene);
}

}  // namespace

TEST(PreLevelTutorialLevel, IsTheSchedulesLevelOfTheTutorialOrMinusOne) {
    // The tutorial sits in the second entry, so 7 shows a search by name and not the first entry's
    // 3.
    EXPECT_EQ(LevelWithSchedule(R"({"version": 1, "tutorialsRemoteData": [
        {"level": 3, "tutorials": ["DailyReward"]}, {"level": 7, "tutorials": ["MenuPlayPowerUps"]}]})"),
              7);
    EXPECT_EQ(LevelWithSchedule(R"({"version": 1, "tutorialsRemoteData": [{"level": 3, "tutorials": ["Other"]}]})"),
              -1);
    platform::DiContainer bare;
    EXPECT_THROW(ombrix::playon::PreLevelTutorialLevel(bare), std::runtime_error);
}

}  // namespace velmora_test
