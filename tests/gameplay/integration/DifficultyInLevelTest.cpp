// The default difficulty while a level is played: the debounced judgement at the moves-left
// thresholds, the level it moves to and the events it sends, the colours it retunes on the board
// and on the next board, and when it stops following the moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/difficulty/DefaultDifficulty.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/difficulty/LevelDifficultyInstallers.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/spawning/ChipColorStrategy.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/PlayBoard.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;
using integration::DefaultDifficulty;
using integration::LevelDifficultyDataModel;

// One entry of the difficulty record. `moves` is the moves-left count it applies to, `harden` and
// `easen` are limits for the goal items still to collect, and `discos` is the limit for discos on
// the board.
struct InLevelThreshold {
    int moves, harden, easen, discos;
};

// Builds the JSON text that the initializer loads as the "LevelDifficulty" resource. Doubled
// braces are literal braces to fmt, and {0} is the separator: it is empty for the first entry and
// a comma afterwards, because list.empty() is evaluated before the new text is appended. For {10,
// 6, 100, 0} the entry starts with "RemainingMove":10 and ends with "DiscosThresholdToHarden":0.
std::string InLevelRecord(const std::vector<InLevelThreshold>& thresholds) {
    std::string list;
    for (const auto& t : thresholds)
        list += fmt::format(R"({0}{{"RemainingMove":{1},"MissionObjectsThresholdToHarden":{2},)"
                            R"("MissionObjectsThresholdToEasen":{3},"DiscosThresholdToHarden":{4}}})",
                            list.empty() ? "" : ",", t.moves, t.harden, t.easen, t.discos);
    return R"({"_version":1,"IsActive":true,"DecrementMove":0,"Thresholds":[)" + list + "]}";
}

// Joins a played board to a DefaultDifficulty strategy and the services it follows the level by. A
// test calls Start, then Moved for each change in the moves left, and reads the outcome from the
// strategy, the sent events, the log and the installed colour strategy.
class DifficultyInLevel : public PlayBoard {
protected:
    DifficultyInLevel() {
        // The level range is static, so it is set here for each test instead of relying on values
        // left by another one. Levels 0 to 4 match the five entries of the colour table below,
        // which is indexed by level.
        LevelDifficultyDataModel::MinDifficultyLevel = 0;
        LevelDifficultyDataModel::MaxDifficultyLevel = 4;
        model->SetDifficultyLevel(2);
        runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        const ombrix::gameplay::match3::WeightedChipColorStrategyData table{{0.5f, 0.75f, 1.25f, 1.5f, 2.0f}, 0.4f};
        // Keys and values are parallel lists: the table at index 0 belongs to 10 moves left, index
        // 1 to 9 and index 2 to 5.
        colours->ColorStrategyConfigPerMovesLeft.keys = {10, 9, 5};
        colours->ColorStrategyConfigPerMovesLeft.values = {table, table, table};
        // This strategy is static and outlives the fixture. Clearing it here and in the destructor
        // keeps one test's colours out of the next and lets a null Installed() mean that nothing
        // was installed.
        m3::DefaultChipGenerator::ChipColorStrategy = nullptr;
        bus->DeclareSignal<ombrix::signals::OmbSignalOnFieldGameplayStart>();
    }
    ~DifficultyInLevel() override { m3::DefaultChipGenerator::ChipColorStrategy = nullptr; }

    // A board with one disco and a goal of five red chips, in the game scene, following moves.
    void Start(const std::vector<InLevelThreshold>& thresholds, bool withBoard = true, bool sameRun = false) {
        // Ends the following of the earlier strategy before another one starts; both would
        // otherwise hear the static OnMoveChange and judge the same move. With sameRun the
        // disposed strategy is itself used again, and ApplyDifficulty has to bring it back to
        // work.
        if (strategy) strategy->Dispose();
        // This branch ignores `thresholds` and `withBoard`: record, board and strategy stay those
        // of the previous Start, which must therefore have been called.
        if (sameRun) {
            // The next level of the run: the one strategy loads it and follows the game scene again.
            strategy->ApplyDifficulty(ombrix::gameplay::match3::ScriptableLevel{});
            loader->OnSceneLoaded.raise(ombrix::systems::SceneLoadEventArgs("Map", "Game"));
            return;
        }
        // A new recorder for each Start, so EventNames() holds just the events sent since then.
        analytics = std::make_shared<velmora_test::RecordingAnalyticsEvent>();
        // Must be set before the initializer runs, since the resource lookup reads `shipped` at
        // the moment of loading.
        shipped = InLevelRecord(thresholds);
        initializer = std::make_shared<integration::Match3LevelDifficultyInitializer>(
            timers, integration::Match3LevelDifficultyInitializer::DefaultPath(), remote);
        started.push_back(initializer->InitializeAsync());
        // The runner is passed as a shared_ptr with an empty owner: it points at the component but
        // does not own it, because the scene object does. Deleting it through this pointer would
        // destroy it twice.
        strategy = std::make_shared<DefaultDifficulty>(
            model, colours, initializer, bus, analytics,
            std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(
                std::shared_ptr<void>{}, runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>()),
            loader);
        // Start can run several times in one test, and the game state needs to be bound just once.
        if (!instantiator->tryResolve<integration::GameStateManager>())
            sceneContainer.rebindInstance<integration::GameStateManager>(gameState);
        // The board is built on the first Start that wants one and shared by later ones, so the
        // cases of a loop all meet the same five goal items and one disco.
        if (withBoard && !field) {
            AsciiLevelOptions options;
            options.extensions = {Moves(20)};
            AsciiField board{"r g b y\nD g b y\nb y r g"};
            board.extensions = {ColourGoal(0, 5)};
            Build(AsciiLevel({board}, {{'D', {Id("Disco")}}}, options));
            space->context()->SetArgument<m3::Field>(field);
            Play();
        }
        ombrix::gameplay::match3::ScriptableLevel record;
        record.LevelNumber = 31;
        // The level is applied first and the scene event follows, as in play: the first tells the
        // strategy which level it is, and the arrival in "Game" starts its following of the moves.
        strategy->ApplyDifficulty(record);
        loader->OnSceneLoaded.raise(ombrix::systems::SceneLoadEventArgs("Map", "Game"));
    }
    // A move change, then the frames of its judgement.
    void Moved(int32_t movesLeft) {
        m3::LevelMovements::OnMoveChange.raise(movesLeft);
        Frames(4);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& sent : analytics->sent()) names.push_back(sent.eventName);
        return names;
    }
    // Returns null both when no strategy is installed and when the installed one is of another
    // type.
    const m3::ChipColorStrategyWeightedRandom* Installed() const {
        return dynamic_cast<const m3::ChipColorStrategyWeightedRandom*>(
            m3::DefaultChipGenerator::ChipColorStrategy.get());
    }

    TempDataFolder folder;
    std::string shipped;
    // The lookup captures `this` and answers with the current `shipped`, so each Start can serve a
    // different record. Other paths get null.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        return path == "LevelDifficulty" ? std::make_shared<platform::TextAsset>(shipped) : nullptr;
    }}};
    // Members are initialised in the order they are declared. `timers` and `scenes` must stay
    // above `loader`, which is constructed from both.
    platform::FrameTasks timers{loop};
    platform::SceneManager scenes{loop};
    std::shared_ptr<ombrix::systems::SceneLoader> loader =
        std::make_shared<ombrix::systems::SceneLoader>(10.0, scenes, timers);
    platform::GameObject& runnerObject = scene->createGameObject("Runner");
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<velmora_test::RecordingAnalyticsEvent> analytics =
        std::make_shared<velmora_test::RecordingAnalyticsEvent>();
    std::shared_ptr<LevelDifficultyDataModel> model = std::make_shared<LevelDifficultyDataModel>();
    std::shared_ptr<integration::LevelDifficultyConfig> colours =
        std::make_shared<integration::LevelDifficultyConfig>();
    std::shared_ptr<integration::GameStateManager> gameState = std::make_shared<integration::GameStateManager>();
    std::shared_ptr<integration::Match3LevelDifficultyInitializer> initializer;
    std::shared_ptr<DefaultDifficulty> strategy;
    // Holds the initializers' tasks for as long as the fixture lives.
    std::vector<platform::Task<>> started;
};

TEST_F(DifficultyInLevel, AtTenMovesLeftTheGoalsAndDiscosMoveTheLevelFromThePersistedOne) {
    // The cases add up from level 2, with 5 goal items and 1 disco. In the first, 5 is under 6 and
    // 1 disco is over 0, so two steps up give 4. In the second, 5 is over 4, one step down to 1.
    // In the third both goal limits are met, and hardening wins: 3, not 2. In the last nothing
    // applies. One disco against a limit of 1 does not count, so that limit has to be exceeded.
    struct Case {
        InLevelThreshold threshold;
        int32_t expected;
        const char* event;
    };
    // Five goal items and one disco on the board; the persisted level is 2.
    for (const Case c : {Case{{10, 6, 100, 0}, 4, "Harden10"}, Case{{10, 0, 4, 1}, 1, "Easen10"},
                         Case{{10, 6, 4, 1}, 3, "Harden10"}, Case{{10, 0, 100, 1}, 2, "Stable10"}}) {
        SCOPED_TRACE(c.event);
        Start({c.threshold});
        Moved(10);
        EXPECT_EQ(strategy->ModifiedDifficulty(), c.expected);
        // The remaining goal count is sent before the verdict, and both names end in the moves
        // left of the threshold.
        ASSERT_EQ(EventNames(), (std::vector<std::string>{"RemainingTarget10", c.event}));
        const auto& remaining = analytics->sent().front();
        EXPECT_EQ(remaining.longParameters, (velmora_test::RecordingAnalyticsEvent::EventListsData::LongList{
                                                {"RemainingTargets", 5}, {"level_name", 0}, {"level", 31}}));
        EXPECT_EQ(analytics->sent().back().longParameters,
                  (velmora_test::RecordingAnalyticsEvent::EventListsData::LongList{{"level_name", 0}, {"level", 31}}));
        ASSERT_NE(Installed(), nullptr) << "the colours are retuned also when the level stays";
        // Index 0 is the table for 10 moves, and the level picks the entry: the cases expect 2.0,
        // 0.75, 1.5 and 1.25 in turn. Neighbouring cases differ, so a strategy left over from the
        // case before would be noticed even though it is not cleared in between.
        EXPECT_FLOAT_EQ(Installed()->generatorSpawnRateModifier(),
                        colours->ColorStrategyConfigPerMovesLeft.values[0].Data[static_cast<size_t>(c.expected)]);
        EXPECT_FLOAT_EQ(Installed()->maxSpawnProbability(), 0.4f);
        // The running board must hold the very same strategy object as the static default, or its
        // refills would keep the old colours.
        EXPECT_EQ(gameplay->ChipColorStrategy, m3::DefaultChipGenerator::ChipColorStrategy);
    }
}

TEST_F(DifficultyInLevel, OnlyTheLastOfChangesWithinThreeFramesIsJudgedWithItsOwnValue) {
    Start({{10, 0, 100, 5}, {9, 0, 100, 5}});
    platform::LogCapture log;
    // By the first check three frames have passed since the change to 10 but just two since the
    // change to 9. No judgement at that point shows that the second change restarted the wait and
    // did not merely replace the value.
    m3::LevelMovements::OnMoveChange.raise(10);
    Frame();
    m3::LevelMovements::OnMoveChange.raise(9);
    Frames(2);
    EXPECT_EQ(log.countAny("Threshold hit"), 0u) << "not before three frames have passed";
    Frames(2);
    EXPECT_EQ(log.countAny("DefaultDifficulty: Threshold hit with moves left: '9'. (Level 31)"), 1u);
    EXPECT_EQ(log.countAny("Threshold hit with moves left: '10'"), 0u);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"RemainingTarget9", "Stable9"}));
}

TEST_F(DifficultyInLevel, AtFiveTheLevelSetAtTenCarriesOnAndNothingIsJudgedAfterIt) {
    // The first threshold lifts the level from 2 to 4. The second has a harden limit of 0 and a
    // disco limit of 5, so it changes nothing, and the log line with 4 on both sides shows that it
    // started from the result at 10 and not from the persisted 2.
    Start({{10, 6, 100, 0}, {5, 0, 100, 5}});
    Moved(10);
    ASSERT_EQ(strategy->ModifiedDifficulty(), 4);
    // Capturing starts after the judgement at 10, so the single hit counted at the end is the one
    // at 5.
    platform::LogCapture log;
    Moved(5);
    EXPECT_EQ(log.countAny("Difficulty before was '4', modified is '4'."), 1u);
    Moved(10);
    EXPECT_EQ(log.countAny("Threshold hit"), 1u) << "the threshold at 5 ends the following";
}

TEST_F(DifficultyInLevel, OnlyThresholdsAtFiveStartTheRunFromZeroAndLaterLevelsFromTheLastValue) {
    // Without a threshold at 10 the persisted level 2 is not taken as the start. Few goals and one
    // disco are two steps up: 0 becomes 2 in the first level, and the next level of the run goes
    // on from 2 to 4.
    Start({{5, 6, 100, 0}});
    platform::LogCapture log;
    Moved(5);
    EXPECT_EQ(log.countAny("Difficulty before was '0', modified is '2'."), 1u);
    // The last argument keeps the same strategy object, which carries the value from one level to
    // the next. A plain Start would make a new one that begins at 0 again.
    Start({{5, 6, 100, 0}}, true, true);
    Moved(5);
    EXPECT_EQ(log.countAny("Difficulty before was '2', modified is '4'."), 1u);
}

TEST_F(DifficultyInLevel, AWonLevelIsNoLongerJudged) {
    Start({{10, 6, 100, 0}});
    // The state changes after the following has begun, so it has to be looked at when a move is
    // judged and not just when the level starts.
    gameState->SetGameState(integration::GameState::Win);
    Moved(10);
    EXPECT_TRUE(analytics->sent().empty());
    EXPECT_EQ(strategy->ModifiedDifficulty(), 0);
}

TEST_F(DifficultyInLevel, TheNextBoardGetsTheColoursOnlyWhenTheLastJudgementHitAThreshold) {
    Start({{10, 6, 100, 0}});
    Moved(10);
    // Clearing the static strategy first makes the next check prove that the signal installed it,
    // and not the judgement before.
    m3::DefaultChipGenerator::ChipColorStrategy = nullptr;
    bus->Fire(ombrix::signals::OmbSignalOnFieldGameplayStart{});
    ASSERT_NE(Installed(), nullptr);
    // Level 4 selects the last entry of the table, 2.0.
    EXPECT_FLOAT_EQ(Installed()->generatorSpawnRateModifier(), 2.0f);
    m3::DefaultChipGenerator::ChipColorStrategy = nullptr;
    bus->Fire(ombrix::signals::OmbSignalOnFieldGameplayStart{});
    EXPECT_EQ(Installed(), nullptr) << "once per judgement";

    // The judgement at 10 makes the colours ready for the next board again, and the one at 7,
    // which matches no threshold, takes that back before the signal is fired.
    Moved(10);
    Moved(7);  // no threshold there
    m3::DefaultChipGenerator::ChipColorStrategy = nullptr;
    bus->Fire(ombrix::signals::OmbSignalOnFieldGameplayStart{});
    EXPECT_EQ(Installed(), nullptr);
}

// The strategy the level loader gets in the game: made by the activation installer in the
// application container, with every service it follows the level by.
TEST_F(DifficultyInLevel, TheInstallersStrategyFollowsTheLevelItLoaded) {
    // Start is not called here, so the record is set by hand, and it must be there before the
    // project container starts.
    shipped = InLevelRecord({{10, 6, 100, 0}, {5, 0, 100, 5}});
    platform::PlayerPrefs::DeleteAll();  // no remembered decision: the system counts as active
    platform::DiContainer project;
    // Like the runner below, the timers are bound without ownership, since the fixture holds them
    // by value.
    project.bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &timers));
    project.bindInstance<ombrix::config::IRemoteConfig>(remote);
    project.bindInstance(std::make_shared<ombrix::data::CoreDataModel>());
    project.bindInstance(bus);
    project.bindInstance<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent>(analytics);
    project.bindInstance(std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(
        std::shared_ptr<void>{}, runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>()));
    project.bindInstance(loader);
    integration::LevelDifficultyInstaller levels;
    levels.InstallBindings(project);
    project.start();
    // The installer binds a model of its own, so the level 2 given to the fixture's model does not
    // count here and is set again.
    project.resolve<LevelDifficultyDataModel>()->SetDifficultyLevel(2);
    auto scope = project.createSubContainer();
    integration::LevelDifficultyMatch3Installer activation(colours, colours);
    activation.InstallBindings(*scope);
    // The activation installer runs on the sub-container, yet the strategy is resolved from the
    // project container: the binding has to land in the parent, where it can be found from outside
    // the scope. The local name also hides the fixture's `strategy`, which stays null.
    const auto strategy = std::dynamic_pointer_cast<DefaultDifficulty>(
        project.resolve<integration::ILevelDifficultyStrategy<m3::ScriptableLevel>>());
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy, activation.defaultDifficulty());

    // Everything the strategy looks up in the scene, this state and the board, is in place before
    // the scene event that starts the following.
    sceneContainer.rebindInstance<integration::GameStateManager>(gameState);
    AsciiLevelOptions options;
    options.extensions = {Moves(20)};
    AsciiField board{"r g b y\nD g b y\nb y r g"};
    board.extensions = {ColourGoal(0, 5)};
    Build(AsciiLevel({board}, {{'D', {Id("Disco")}}}, options));
    space->context()->SetArgument<m3::Field>(field);
    Play();
    m3::ScriptableLevel record;
    record.LevelNumber = 7;
    strategy->ApplyDifficulty(record);
    platform::LogCapture log;
    loader->OnSceneLoaded.raise(ombrix::systems::SceneLoadEventArgs("Map", "Game"));
    Moved(10);
    Moved(5);
    EXPECT_EQ(log.countAny("DefaultDifficulty: Threshold hit with moves left: '10'. (Level 7)"), 1u);
    EXPECT_EQ(log.countAny("DefaultDifficulty: Threshold hit with moves left: '5'. (Level 7)"), 1u);
    // At 10 the limits 6 and 0 raise the level, hence "Harden10". At 5 neither limit is reached,
    // hence "Stable5".
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"RemainingTarget10", "Harden10", "RemainingTarget5", "Stable5"}));
    ASSERT_NE(Installed(), nullptr);
    EXPECT_EQ(gameplay->ChipColorStrategy, m3::DefaultChipGenerator::ChipColorStrategy);
    // Ends the subscription to the static move event, so this strategy does not judge moves made
    // after the test.
    strategy->Dispose();
}

TEST_F(DifficultyInLevel, WithoutABoardNothingChangesAndAMissingColourTableIsLogged) {
    // Without a board there are no goals to count, so the judgement logs an exception and ends
    // before an event is sent.
    Start({{10, 6, 100, 0}}, false);
    platform::LogCapture log;
    Moved(10);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "DefaultDifficulty: gameplay is null!"), 1u);
    EXPECT_TRUE(analytics->sent().empty());

    // The front table belongs to 10 moves left. Cut to two entries it covers levels 0 and 1, while
    // the judgement arrives at 4, so the lookup has to check the size before indexing.
    colours->ColorStrategyConfigPerMovesLeft.values.front().Data.resize(2);
    Start({{10, 6, 100, 0}});
    Moved(10);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "has no level 4; the colours stay."), 1u);
    EXPECT_EQ(Installed(), nullptr);

    // With the key 10 gone, the judgement finds no table at all, which is a different error from a
    // table that is too short.
    colours->ColorStrategyConfigPerMovesLeft.keys = {9, 5};
    Start({{10, 6, 100, 0}});
    Moved(10);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "No colour table for 10 moves left; the colours stay."), 1u);
    EXPECT_EQ(Installed(), nullptr);
}

}  // namespace

}  // namespace velmora_test
