// The dynamic difficulty outside a level: the moves a strategy takes off a loaded record, the
// persisted level with its bounds and the steps that move it, the easing after an absence, and
// the remote switch that rebinds the strategy the level loader gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/async/IInitializeAsync.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/difficulty/DefaultDifficulty.h"
#include "gameplay/integration/difficulty/LevelDifficultyAdjuster.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/difficulty/LevelDifficultyInstallers.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "gameplay/integration/difficulty/NoDifficulty.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;
using integration::DefaultDifficulty;
using integration::LevelDifficultyDataModel;
using integration::LevelDifficultyMatch3Installer;
using integration::Match3LevelDifficultyInitializer;
using Level = ombrix::gameplay::match3::ScriptableLevel;
using LevelStrategy = integration::ILevelDifficultyStrategy<Level>;

// Builds a level with a single extension, "Movements", whose one variable holds the move count as
// JSON text. For 25 moves the text is {"count":25}.
Level DifficultyTestLevel(int number, int moves) {
    Level level;
    level.LevelNumber = number;
    ombrix::gameplay::match3::ContentInfoData movements;
    movements.referenceID = "Movements";
    movements.variablesData.push_back({R"({"count":)" + std::to_string(moves) + "}", "CountVariable"});
    level.ExtensionsData.push_back(movements);
    return level;
}

// Builds the difficulty record as JSON text. The thresholds are spliced in unquoted, so the caller
// has to pass a complete JSON array.
std::string DifficultyRecord(int version, bool active, int decrement, const std::string& thresholds = "[]") {
    return R"({"_version":)" + std::to_string(version) + R"(,"IsActive":)" + (active ? "true" : "false") +
           R"(,"DecrementMove":)" + std::to_string(decrement) + R"(,"Thresholds":)" + thresholds + "}";
}

// A clock that stands still unless a test changes `seconds`. The other readings are derived from
// that one field, so they cannot disagree with each other.
class DifficultyTestClock final : public ombrix::utilities::common::IDateTimeNowProvider {
public:
    int64_t seconds = 1'800'000'000;
    int64_t utcNowTimestamp() const override { return seconds; }
    platform::DateTime utcNow() const override { return platform::DateTime::FromUnixMicrosUtc(seconds * 1'000'000); }
    platform::DateTime now() const override { return utcNow(); }
    platform::DateTime today() const override { return now().date(); }
    bool isUsingNetworkTime() const override { return true; }
};

// Keeps the last value per property name. An empty map means that nothing has been reported yet.
class DifficultyTestAnalytics final : public integration::AnalyticsUserProperty {
public:
    std::map<std::string, std::string> properties;
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
};

// A start-up step that ends when the test completes its task. Both members read the same task, so
// the flag and the awaited result change together.
class DifficultyTestStartUp final : public ombrix::utilities::common::IInitializeAsync {
public:
    platform::TaskCompletionSource<> done;
    bool IsInitialized() const override { return done.task().isCompleted(); }
    platform::Task<> InitializeAsync() override { return done.task(); }
};

// The common ground of the difficulty tests: a temporary data folder, a shipped record, a fake
// remote configuration, a fixed clock and the services a container needs. The order of the members
// matters, since the timers, the scene manager and the loader are built from members declared
// above them.
struct DifficultyFixture : ::testing::Test {
    TempDataFolder folder;
    std::map<std::string, std::string> shipped{{"LevelDifficulty", DifficultyRecord(1, true, 3)}};
    // The lookup reads `shipped` each time it is called, so a test can replace or clear the record
    // after the fixture is built. A path that is not listed gives null.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        const auto found = shipped.find(path);
        return found == shipped.end() ? nullptr : std::make_shared<platform::TextAsset>(found->second);
    }}};
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<DifficultyTestClock> clock = std::make_shared<DifficultyTestClock>();
    std::shared_ptr<ombrix::data::CoreDataModel> progress = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<integration::LevelDifficultyConfig> activeColours =
        std::make_shared<integration::LevelDifficultyConfig>();
    std::shared_ptr<integration::LevelDifficultyConfig> inactiveColours =
        std::make_shared<integration::LevelDifficultyConfig>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::Scene scene;
    ombrix::utilities::common::CoroutineRunner& runner =
        scene.createGameObject("Runner").addComponent<ombrix::utilities::common::CoroutineRunner>();
    platform::SceneManager scenes{loop};
    std::shared_ptr<ombrix::systems::SceneLoader> loader =
        std::make_shared<ombrix::systems::SceneLoader>(10.0, scenes, timers);

    // Preferences are not tied to the fixture object, so they are wiped before and after each
    // test. Otherwise a switch remembered by one test would decide which strategy the next one
    // starts with.
    DifficultyFixture() { platform::PlayerPrefs::DeleteAll(); }
    ~DifficultyFixture() override { platform::PlayerPrefs::DeleteAll(); }

    // The application container with the level installer's bindings, started.
    std::unique_ptr<platform::DiContainer> Project() {
        auto project = std::make_unique<platform::DiContainer>();
        // The pointer is built with an empty owner, so the container does not delete the timers,
        // which are a member of the fixture. The same is done for the runner below. The container
        // therefore has to be gone before the fixture, which holds because tests keep it in a
        // local variable.
        project->bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &timers));
        project->bindInstance<ombrix::config::IRemoteConfig>(remote);
        project->bindInstance(progress);
        project->bindInstance<ombrix::utilities::common::IDateTimeNowProvider>(clock);
        // What the active strategy follows the level in play with.
        project->bindInstance(bus);
        project->bindInstance<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent>(
            std::make_shared<RecordingAnalyticsEvent>());
        project->bindInstance(
            std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(std::shared_ptr<void>{}, &runner));
        project->bindInstance(loader);
        integration::LevelDifficultyInstaller installer;
        installer.InstallBindings(*project);
        // Started last, when the fixture's services and the installer's bindings are all in place.
        project->start();
        return project;
    }
    // Gives a strategy whose shipped record has the wanted decrement and thresholds. The record is
    // put in place before the initializer starts reading it, and the tests use the result without
    // stepping a frame.
    std::shared_ptr<DefaultDifficulty> Loaded(int decrement, const std::string& thresholds = "[]") {
        shipped["LevelDifficulty"] = DifficultyRecord(1, true, decrement, thresholds);
        auto initializer = std::make_shared<Match3LevelDifficultyInitializer>(
            timers, Match3LevelDifficultyInitializer::DefaultPath(), remote);
        // The task is kept in the fixture, so it is not dropped when this function returns.
        started.push_back(initializer->InitializeAsync());
        return std::make_shared<DefaultDifficulty>(std::make_shared<LevelDifficultyDataModel>(), activeColours,
                                                   initializer);
    }
    std::vector<platform::Task<>> started;
};

// Gives -1 when the level has no readable move count. No test expects that number, so a lost count
// shows up as a failure.
int MovesOf(const Level& level) { return level.GetMoves().value_or(-1); }

using DifficultyOnLoad = DifficultyFixture;

TEST_F(DifficultyOnLoad, TheDecrementComesOffACopyAndNeverLeavesLessThanOneMove) {
    struct Case {
        int moves, decrement, expected;
        bool problem;
    };
    // 25 - 3 = 22 is the plain case. 3 - 5 = -2 is raised to 1. 4 - 3 and 2 - 1 come to exactly 1
    // and raise the alarm too, so it depends on the result and not on whether it was raised. 5 - 3
    // = 2 is the lowest result without an alarm.
    for (const Case c : {Case{25, 3, 22, false}, Case{25, 0, 25, false}, Case{3, 5, 1, true}, Case{4, 3, 1, true},
                         Case{2, 1, 1, true}, Case{5, 3, 2, false}}) {
        platform::LogCapture log;
        const auto strategy = Loaded(c.decrement);
        const Level source = DifficultyTestLevel(7, c.moves);
        const Level loaded = strategy->ApplyDifficulty(source);
        EXPECT_EQ(MovesOf(loaded), c.expected) << c.moves << " - " << c.decrement;
        EXPECT_EQ(MovesOf(source), c.moves) << "the given record is untouched";
        EXPECT_EQ(log.countAny(fmt::format("DefaultDifficulty: Decremented move count by '{0}. Before '{1}', after "
                                           "'{2}'. (Level 7)",
                                           c.decrement, c.moves, c.expected)),
                  1u);
        EXPECT_EQ(log.count(platform::LogLevel::Exception,
                            "DefaultDifficulty: MOVE COUNT FOR LEVEL IS 1. THAT IS DEFINITELY A PROBLEM!!!!"),
                  c.problem ? 1u : 0u)
            << c.moves << " - " << c.decrement;
    }
}

TEST_F(DifficultyOnLoad, ARecordWithoutAMoveLimitLoadsUnchangedAndADoubledThresholdKeepsTheFirst) {
    // The second threshold repeats the key 10 and is dropped, so 4 stays and not 9. The third
    // gives no number of mission objects and still counts, which makes two in the table.
    const auto strategy = Loaded(
        3,
        R"([{"RemainingMove":10,"MissionObjectsThresholdToHarden":4},{"RemainingMove":10,"MissionObjectsThresholdToHarden":9},
              {"RemainingMove":5}])");
    // The capture opens after the strategy has been made, yet the doubled threshold is expected in
    // it. The thresholds are therefore read later than the construction.
    platform::LogCapture log;
    Level noLimit = DifficultyTestLevel(3, 20);
    // Changing the type of the variable makes the count unreadable as a move limit, while its JSON
    // text stays as it was and can be compared afterwards.
    noLimit.ExtensionsData.front().variablesData.front().variableTypeID = "CollectionSizeVariable";
    const Level loaded = strategy->ApplyDifficulty(noLimit);
    EXPECT_EQ(loaded.ExtensionsData.front().variablesData.front().additionalData, R"({"count":20})");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "has no readable move count"), 1u);
    ASSERT_EQ(strategy->DifficultyThresholds().size(), 2u);
    EXPECT_EQ(strategy->DifficultyThresholds().at(10).MissionObjectsThresholdToHarden, 4);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "A second threshold at 10 moves left is ignored"), 1u);
    // The strategy takes over the level's number even though it could not change the moves.
    EXPECT_EQ(strategy->CurrentLevel(), 3);
}

TEST(NoDifficultyStrategy, LoadsTheRecordAsTheDesignerMadeIt) {
    // This strategy needs no record, no initializer and no model, so the test runs without the
    // fixture.
    integration::NoDifficulty none;
    const Level source = DifficultyTestLevel(4, 18);
    const Level loaded = none.ApplyDifficulty(source);
    EXPECT_EQ(MovesOf(loaded), 18);
    EXPECT_EQ(loaded.LevelNumber, 4);
}

using DifficultyLevel = DifficultyFixture;

TEST_F(DifficultyLevel, AFirstRunStartsAtTheInstallersLevelAndWritesTheFileAtTheFirstChange) {
    const auto file = folder.path() / "PD" / "ldi.json";
    auto project = Project();
    const auto model = project->resolve<LevelDifficultyDataModel>();
    // The starting level comes from the installer and is only read here. Reading must not create
    // the file, which the check below confirms.
    EXPECT_EQ(model->DifficultyLevel(), 2);
    EXPECT_EQ(LevelDifficultyDataModel::MaxDifficultyLevel, 4);
    EXPECT_FALSE(std::filesystem::exists(file));

    model->SetDifficultyLevel(4);
    // Setting the level has just written the file. It is removed so that its presence after the
    // next call can only come from that call.
    std::filesystem::remove(file);
    int changes = 0;
    const auto counted =
        model->OnChanged().connect([&](LevelDifficultyDataModel&, const LevelDifficultyDataModel&) { ++changes; });
    // 9 is cut to the maximum of 4, the level already set. Even so, listeners are told and the
    // file is written again.
    model->SetDifficultyLevel(9);
    EXPECT_EQ(model->DifficultyLevel(), 4);
    EXPECT_EQ(changes, 1) << "an unchanged level is still a change";
    EXPECT_TRUE(std::filesystem::exists(file));
    model->SetDifficultyLevel(-3);
    EXPECT_EQ(model->DifficultyLevel(), 0);

    // The container is released first, then a new provider loads the file. The 0 it finds differs
    // from the 2 of a first run, so it has to come from the saved data.
    project.reset();
    integration::LevelDifficultyDataProvider reloaded;
    EXPECT_EQ(reloaded.Model->DifficultyLevel(), 0);
}

TEST_F(DifficultyLevel, AnAbsenceLowersTheLevelOneStepPerTwoWholeDays) {
    // The bounds are static and outlive a single test. This test makes no container, so it sets
    // them itself instead of relying on what ran before.
    LevelDifficultyDataModel::MinDifficultyLevel = 0;
    LevelDifficultyDataModel::MaxDifficultyLevel = 4;
    struct Case {
        int64_t awaySeconds;
        int32_t expected;
        const char* line;
    };
    constexpr int64_t day = 24 * 3600;
    // The step is two days. 1 day 23 h is 47 / 24 = 1.9583 days and changes nothing. 2 days are
    // one step, 3 to 2. 9 days are 9 / 2 = 4 whole steps, and 3 - 4 is held at 0, though the log
    // still reports a decrease of 4. The last case puts the quit five seconds in the future, which
    // is refused.
    for (const Case c : {Case{day + 23 * 3600, 3, "LevelDifficultyAdjuster: Difference is less than 2 days (1.9583"},
                         Case{2 * day, 2,
                              "LevelDifficultyAdjuster: Difference is '2', current difficulty was '3', "
                              "decreased it by '1', new difficulty is '2'"},
                         Case{9 * day, 0,
                              "Difference is '9', current difficulty was '3', decreased it by '4', new "
                              "difficulty is '0'"},
                         Case{-5, 3, "Current date cannot be smaller than last app quit date! Returning..."}}) {
        platform::LogCapture log;
        auto model = std::make_shared<LevelDifficultyDataModel>();
        model->SetDifficultyLevel(3);
        progress->SetLastAppQuitDate(clock->seconds - c.awaySeconds);
        // The adjuster does its work in the constructor, so the quit date and the level have to be
        // set before it is made. The last argument is the number of days per step.
        integration::LevelDifficultyAdjuster adjuster(clock, progress, model, 2);
        EXPECT_EQ(model->DifficultyLevel(), c.expected) << c.awaySeconds;
        EXPECT_EQ(log.countAny(c.line), 1u) << c.line;
    }
    platform::LogCapture log;
    // Zero means that no quit has been recorded. Counted as a real date it would be an absence of
    // over 20,000 days and would take the level to the bottom.
    progress->SetLastAppQuitDate(0);
    auto model = std::make_shared<LevelDifficultyDataModel>();
    model->SetDifficultyLevel(3);
    integration::LevelDifficultyAdjuster adjuster(clock, progress, model, 2);
    EXPECT_EQ(model->DifficultyLevel(), 3);
    EXPECT_EQ(log.countAny("LevelDifficultyAdjuster: Won't adjust because LastAppQuitDate is '0' (Not set yet.)"), 1u);
}

using DifficultySwitch = DifficultyFixture;

TEST_F(DifficultySwitch, ARemoteOffRebindsTheInactiveStrategyRemembersItAndReportsTheInitialLevel) {
    auto project = Project();
    const auto analytics = std::make_shared<DifficultyTestAnalytics>();
    const auto startUp = std::make_shared<DifficultyTestStartUp>();
    project->bindInstance<integration::AnalyticsUserProperty>(analytics);
    project->bindInstance<ombrix::utilities::common::IInitializeAsync>(startUp, "FirebaseInitializer");
    // The level is moved to 3 on purpose. The report expected at the end is 2, which shows that
    // the initial level is sent and not the current one.
    project->resolve<LevelDifficultyDataModel>()->SetDifficultyLevel(3);
    // The installer runs on the child container, but its bindings are resolved from the parent.
    // The strategy therefore belongs to the application and not to one scene.
    auto scene = project->createSubContainer();
    LevelDifficultyMatch3Installer installer(inactiveColours, activeColours);
    installer.InstallBindings(*scene);
    // No "ldlas" yet counts as active.
    const auto held = project->resolve<LevelStrategy>();
    // The strategy is taken before the remote answer arrives, so that the test can later see what
    // happens to a holder of the old one.
    ASSERT_NE(std::dynamic_pointer_cast<DefaultDifficulty>(held), nullptr);
    EXPECT_EQ(installer.defaultDifficulty(), held);
    EXPECT_EQ(project->resolve<integration::LevelDifficultyConfig>("ProjectDefault"), activeColours);

    platform::LogCapture log;
    remote->strings["LevelDifficulty"] = DifficultyRecord(2, false, 3);
    // Completing the fetch has to rebind everything at once, as no frame is stepped before the
    // checks.
    remote->finish(true);
    EXPECT_EQ(
        log.countAny("LevelDifficultyMatch3Installer: Is system active on remote: False, was active in pref: True"),
        1u);
    EXPECT_FALSE(LevelDifficultyMatch3Installer::SystemWasActiveInPref());
    // The fallback of 7 would come back if the key were missing, so reading 0 shows that the
    // switched-off state was really written.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ldlas", 7), 0);
    EXPECT_NE(std::dynamic_pointer_cast<integration::NoDifficulty>(project->resolve<LevelStrategy>()), nullptr);
    EXPECT_EQ(project->resolve<integration::LevelDifficultyConfig>("ProjectDefault"), inactiveColours);
    EXPECT_EQ(project->resolve<integration::LevelDifficultyConfig>("NoDifficulty"), inactiveColours);
    // The strategy held from before still takes its 3 moves off, 10 - 3 = 7, although the
    // container now gives out the one that changes nothing.
    EXPECT_EQ(
        std::dynamic_pointer_cast<DefaultDifficulty>(held)->ApplyDifficulty(DifficultyTestLevel(1, 10)).GetMoves(), 7)
        << "a holder keeps the strategy it got";

    EXPECT_TRUE(analytics->properties.empty()) << "not before the analytics start-up has ended";
    startUp->done.setResult();
    // The report may need some frames after the start-up has ended, so the loop is run until it
    // arrives, within a limit.
    ASSERT_TRUE(loop.runUntil([&] { return !analytics->properties.empty(); }, 5));
    EXPECT_EQ(analytics->properties.at("DifficultyLevel"), "2");

    installer.InstallBindings(*scene);
    EXPECT_NE(std::dynamic_pointer_cast<integration::NoDifficulty>(project->resolve<LevelStrategy>()), nullptr)
        << "a second install does nothing";
}

TEST_F(DifficultySwitch, TheNextStartBindsTheRememberedInactiveStrategyAtOnce) {
    // Written before the container and the installer exist, as if an earlier run had remembered
    // the system as off.
    LevelDifficultyMatch3Installer::SetSystemWasActiveInPref(false);
    auto project = Project();
    auto scene = project->createSubContainer();
    LevelDifficultyMatch3Installer installer(inactiveColours, activeColours);
    installer.InstallBindings(*scene);
    // The remote has not answered yet, so this binding comes from the remembered preference alone.
    EXPECT_NE(std::dynamic_pointer_cast<integration::NoDifficulty>(project->resolve<LevelStrategy>()), nullptr);
    // With the system remembered as off, the active strategy is not made at install time. It
    // appears when the remote record switches the system on, which is also remembered for the next
    // start.
    EXPECT_EQ(installer.defaultDifficulty(), nullptr);
    remote->strings["LevelDifficulty"] = DifficultyRecord(2, true, 1);
    remote->finish(true);
    EXPECT_NE(std::dynamic_pointer_cast<DefaultDifficulty>(project->resolve<LevelStrategy>()), nullptr);
    EXPECT_TRUE(LevelDifficultyMatch3Installer::SystemWasActiveInPref());
}

TEST_F(DifficultySwitch, NoRecordAnywhereCountsAsTheSystemSwitchedOff) {
    // Cleared before the container is made, so no shipped record can be found, and the failed
    // fetch below brings none either. The preferences are empty and would count as active, so the
    // switch to off has to come from the lack of a record.
    shipped.clear();
    auto project = Project();
    auto scene = project->createSubContainer();
    LevelDifficultyMatch3Installer installer(inactiveColours, activeColours);
    installer.InstallBindings(*scene);
    platform::LogCapture log;
    remote->finish(false);
    EXPECT_NE(std::dynamic_pointer_cast<integration::NoDifficulty>(project->resolve<LevelStrategy>()), nullptr);
    EXPECT_FALSE(LevelDifficultyMatch3Installer::SystemWasActiveInPref());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "No difficulty record; the system counts as off."), 1u);
}

TEST_F(DifficultySwitch, AnInstallerWithoutAParentContainerBindsNothing) {
    platform::DiContainer alone;
    LevelDifficultyMatch3Installer installer(inactiveColours, activeColours);
    // The installer binds into the parent of the container it is given. Here there is no parent,
    // and it must not fall back to binding into the container itself.
    installer.InstallBindings(alone);
    EXPECT_FALSE(alone.hasBinding<LevelStrategy>());
}

}  // namespace

}  // namespace velmora_test
