// The level initializer's start: the order of its four steps, the loop type each variant asks
// for, a failed loop build that is logged once without stopping the start, and the game scene's
// bridge that hands it the level record.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/GameSceneManagersInstaller.h"
#include "gameplay/integration/LevelInitializer.h"
#include "gameplay/integration/Match3LevelInitializerMiddleMan.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"

namespace velmora_test {

using namespace ombrix::gameplay::integration;
namespace m3 = ombrix::gameplay::match3;

namespace {

// The manager's side of the start, as a list of what was asked in order.
struct RecordingManager final : IGameLooperManager {
    // The loop type is stored as its number, so expectations compare text such as "SetGameLoop
    // 100". A change to the LevelLoopType values therefore shows up in these strings.
    void SetGameLoop(LevelLoopType type) override {
        calls.push_back("SetGameLoop " + std::to_string(static_cast<int>(type)));
    }
    void BuildGameLoop() override {
        // The call is recorded before the throw, so a failed build still leaves its entry in
        // `calls`. The expected list of the failing test depends on this order.
        calls.push_back("BuildGameLoop");
        if (throwOnBuild) throw std::runtime_error("the template has no builder");
    }
    void InitAllTicks() override { calls.push_back("InitAllTicks"); }
    void StartFirstTimeActions() override { calls.push_back("StartFirstTimeActions"); }

    bool throwOnBuild = false;
    std::vector<std::string> calls;
};

// Sets the level number and leaves the other fields at their defaults. The number is how the tests
// recognise which record a listener was given.
std::shared_ptr<m3::ScriptableLevel> Record(int32_t number) {
    auto level = std::make_shared<m3::ScriptableLevel>();
    level->LevelNumber = number;
    return level;
}

// Every test gets a fresh manager with an empty call list, and `log` captures from before the test
// body runs, so error counts start at zero.
struct Initializers : ::testing::Test {
    std::shared_ptr<RecordingManager> manager = std::make_shared<RecordingManager>();
    platform::LogCapture log;
};

TEST_F(Initializers, EachVariantAsksForItsOwnLoopTypeAndRunsTheStepsInOrder) {
    Match3LevelInitializer normal;
    Match3GameLiteLevelInitializer lite;
    struct Case {
        // A base pointer lets one loop drive both variants. The lite one differs in the loop type
        // it asks for, 101 instead of 100, while the remaining three steps are the same.
        Match3LevelInitializer* initializer;
        const char* type;
    };
    for (const auto& [initializer, type] : {Case{&normal, "SetGameLoop 100"}, Case{&lite, "SetGameLoop 101"}}) {
        // Both rounds share the fixture's manager. Without this clear, the second comparison would
        // also see the first round's four entries.
        manager->calls.clear();
        initializer->Construct(manager);
        std::vector<std::string> heard;
        auto hook = initializer->AddOnLevelDataLoaded(
            [&](const m3::ScriptableLevel& level) { heard.push_back("loaded " + std::to_string(level.LevelNumber)); });
        // The record has to be handed over before Start, because Start is the moment it is
        // announced to the listeners.
        initializer->ScriptableLevel()(Record(7));
        initializer->Start();
        EXPECT_EQ(heard, std::vector<std::string>{"loaded 7"});
        EXPECT_EQ(manager->calls,
                  (std::vector<std::string>{type, "BuildGameLoop", "InitAllTicks", "StartFirstTimeActions"}));
    }
    // The log is not cleared between rounds, so this covers both variants together.
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
}

TEST_F(Initializers, AThrowingBuildIsLoggedOnceAndTheFirstListStillStarts) {
    manager->throwOnBuild = true;
    Match3LevelInitializer initializer;
    initializer.Construct(manager);
    initializer.ScriptableLevel()(Record(1));
    // Called directly, the step reports the failed build through its return value, and the
    // exception does not reach the caller.
    EXPECT_FALSE(initializer.SetGameLooperType());
    // The direct call above has already logged its error and recorded its calls. Both are dropped
    // here so that the counts below belong to Start alone.
    log.clear();
    manager->calls.clear();
    initializer.Start();
    EXPECT_EQ(log.count(platform::LogLevel::Error), 1u);
    // The total above is one and this text is also found once, so the single error is the one
    // carrying the exception's own message.
    EXPECT_EQ(
        log.count(platform::LogLevel::Error, "Caught exception in SetGameLooperType: the template has no builder"), 1u);
    // The two steps after the failed build are still present, which shows that Start goes on
    // regardless of the false result.
    EXPECT_EQ(manager->calls,
              (std::vector<std::string>{"SetGameLoop 100", "BuildGameLoop", "InitAllTicks", "StartFirstTimeActions"}));
}

TEST_F(Initializers, TheLaterRecordIsAnnouncedOnceAndALateOrRemovedListenerHearsNothing) {
    Match3LevelInitializer initializer;
    initializer.Construct(manager);
    std::vector<int32_t> heard;
    std::vector<int32_t> removedHeard;
    auto hook =
        initializer.AddOnLevelDataLoaded([&](const m3::ScriptableLevel& level) { heard.push_back(level.LevelNumber); });
    // The returned value identifies the listener for RemoveOnLevelDataLoaded. Removal happens
    // before any record is set, so this list has to stay empty.
    auto removed = initializer.AddOnLevelDataLoaded(
        [&](const m3::ScriptableLevel& level) { removedHeard.push_back(level.LevelNumber); });
    initializer.RemoveOnLevelDataLoaded(removed);
    initializer.ScriptableLevel()(Record(3));
    // The second record replaces the first without an announcement in between: the listener hears
    // {4}, not {3, 4}.
    initializer.ScriptableLevel()(Record(4));
    initializer.Start();
    std::vector<int32_t> late;
    auto lateHook =
        initializer.AddOnLevelDataLoaded([&](const m3::ScriptableLevel& level) { late.push_back(level.LevelNumber); });
    // Starting again must neither announce the record to the late listener nor repeat the loop
    // steps. The call count stays at 4 instead of growing to 8.
    initializer.Start();
    EXPECT_EQ(heard, std::vector<int32_t>{4});
    EXPECT_TRUE(removedHeard.empty());
    EXPECT_TRUE(late.empty()) << "the record is announced once, at the start";
    EXPECT_EQ(manager->calls.size(), 4u) << "a second start does nothing";
}

// Covers the announcement with no listener registered, which must not hold up the four loop steps.
TEST_F(Initializers, WithoutListenersTheStartGoesStraightToTheLoop) {
    Match3LevelInitializer initializer;
    initializer.Construct(manager);
    initializer.ScriptableLevel()(Record(2));
    initializer.Start();
    EXPECT_EQ(manager->calls.front(), "SetGameLoop 100");
    EXPECT_EQ(manager->calls.size(), 4u);
}

// The game scene's bridge hands over whatever the application's carrier holds when the scene's
// container is complete; an empty carrier leaves the initialiser without a record, and its start
// then writes one error and starts no list.
TEST_F(Initializers, TheBridgeHandsOverTheCarriersRecordAndAnEmptyCarrierStopsTheLevel) {
    // One row holds the carrier's record and everything expected from it. `errors` serves both as
    // the total error count and as the count of the missing-record line, so in the null row that
    // line must be the sole error.
    struct Case {
        std::shared_ptr<m3::ScriptableLevel> record;
        std::vector<int32_t> heard;
        std::vector<std::string> calls;
        size_t errors;
    };
    const std::vector<Case> cases{
        {Record(12), {12}, {"SetGameLoop 100", "BuildGameLoop", "InitAllTicks", "StartFirstTimeActions"}, 0u},
        {nullptr, {}, {}, 1u},
    };
    for (const auto& [record, heard, calls, errors] : cases) {
        log.clear();
        manager->calls.clear();
        auto carrier = std::make_shared<m3::DataCarrier<m3::ScriptableLevel>>();
        // In the second row the carrier itself exists and its Data is null, which is the case of
        // an application that has no level selected for the scene.
        carrier->Data = record;
        auto initializer = std::make_shared<Match3LevelInitializer>();
        initializer->Construct(manager);
        Match3LevelInitializerMiddleMan bridge;
        // The bridge reads Data during this call. Replacing it afterwards with record 99 changes
        // nothing: the first row still hears 12, and the second still has no record.
        bridge.Constructor(carrier, initializer);
        // What the loader puts into the carrier later is not this scene's record.
        carrier->Data = Record(99);
        std::vector<int32_t> seen;
        // Registering after the handover is early enough, since the announcement waits for Start.
        auto hook = initializer->AddOnLevelDataLoaded(
            [&](const m3::ScriptableLevel& level) { seen.push_back(level.LevelNumber); });
        initializer->Start();
        EXPECT_EQ(seen, heard);
        EXPECT_EQ(manager->calls, calls);
        EXPECT_EQ(log.count(platform::LogLevel::Error), errors);
        EXPECT_EQ(log.count(platform::LogLevel::Error, Match3LevelInitializer::NoLevelRecordLine), errors);
    }
}

}  // namespace

// The game scene's managers answer the initialiser under both names; the light scene's only as
// the light one and its `ILevelInitializer`, and it still holds the application's record once its
// container is complete, before anything starts it.
TEST_F(Initializers, TheManagersInstallersBindTheirScenesInitialiserAndTheLightOneGetsTheRecord) {
    platform::DiContainer app;
    auto carrier = std::make_shared<m3::DataCarrier<m3::ScriptableLevel>>();
    carrier->Data = Record(12);
    // The carrier is bound in the parent under an id, and both scene containers are created from
    // that parent, so the light scene can reach the record without a binding of its own.
    app.bindInstance(carrier, ombrix::signals::DataCarrierIds::ScriptableLevelId);

    const auto game = app.createSubContainer();
    const auto initializer = std::make_shared<Match3LevelInitializer>();
    GameSceneManagersInstaller(*game, std::make_shared<m3::Controller>(),
                               std::make_shared<Match3GameplayDataController>(), initializer);
    game->start();
    EXPECT_EQ(game->resolve<Match3LevelInitializer>(), initializer);
    // Comparing addresses proves that the interface leads to the same object as the concrete name,
    // not to a second initializer.
    EXPECT_EQ(game->resolve<ILevelInitializer<m3::ScriptableLevel>>().get(), initializer.get());
    EXPECT_NE(game->tryResolve<m3::Controller>(), nullptr);

    const auto lite = app.createSubContainer();
    const auto light = std::make_shared<Match3GameLiteLevelInitializer>();
    GameLiteSceneManagersInstaller(*lite, std::make_shared<Match3GameplayDataController>(), light);
    // Installing alone does not deliver the record. It arrives when the container starts, as the
    // check after `lite->start()` confirms.
    EXPECT_EQ(light->scriptableLevel(), nullptr);
    lite->start();
    EXPECT_EQ(lite->resolve<ILevelInitializer<m3::ScriptableLevel>>().get(), light.get());
    // tryResolve gives null for a type that is not bound, so these two lines pin down what the
    // light scene leaves out.
    EXPECT_EQ(lite->tryResolve<Match3LevelInitializer>(), nullptr);
    EXPECT_EQ(lite->tryResolve<m3::Controller>(), nullptr);
    EXPECT_EQ(light->scriptableLevel(), carrier->Data);
    // The recording manager is first used here, so its first entry comes from the light
    // initializer's start.
    light->Construct(manager);
    light->Start();
    EXPECT_EQ(manager->calls.front(), "SetGameLoop 101");
}

}  // namespace velmora_test
