/*
 * Drives LevelLoader over a scripted record source and checks what each kind of load does to the
 * state around it: the cache, the carrier, the revision and sub-level values in the core model,
 * and the loaded signal. LoadAsync touches all of them, while the middle-of-level load only hands
 * back a record. The source normally answers at once, so a task is complete when the call returns;
 * the overlap tests hold the answers and release them with EndAll.
 */
#include <gtest/gtest.h>

#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/loading/LevelLoader.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "tests/level_entry/LevelEntryFakes.h"

namespace velmora_test {
namespace {

using ombrix::systems::levels::LevelLoader;
using Loaded = ombrix::signals::ILevelLoadedEvents::OnLevelLoaded;

struct LoaderFixture : ::testing::Test {
    // The signal is declared before it is subscribed to. The handler keeps the revision of each
    // signal, so the list shows both how often the loader signalled and with what.
    LoaderFixture() {
        bus->DeclareSignal<Loaded>();
        subscription =
            bus->Subscribe<Loaded>([this](const Loaded& signal) { revisions.push_back(signal.RevisionNumber); });
        // Level number, revision and board count are all different, so a value written to the
        // wrong place shows up.
        source->records["Level_5"] = EntryLevel(5, 17, 3);
        source->records["Level_6"] = EntryLevel(6, 2, 1);
    }

    std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier =
        std::make_shared<m3::DataCarrier<m3::ScriptableLevel>>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<StartedContent> content = std::make_shared<StartedContent>();
    std::shared_ptr<MarkingDifficulty> difficulty = std::make_shared<MarkingDifficulty>();
    std::shared_ptr<HeldRecordSource> source = std::make_shared<HeldRecordSource>();
    // Members are built in the order they are declared, so the six services it takes have to stay
    // above it.
    LevelLoader loader{carrier, core, bus, content, difficulty, source};
    platform::SignalSubscription subscription;
    std::vector<int> revisions;
    platform::LogCapture log;
};

TEST_F(LoaderFixture, EveryLoadIsRefusedBeforeTheContentSystemHasStarted) {
    content->started = false;
    const auto load = loader.LoadAsync(5);
    const auto silent = loader.LoadSilentAsync(5);
    const auto middle = loader.LoadSilentForMiddleOfLevelAsync(5);
    // Completion is asserted first, since the results are read right after without waiting.
    ASSERT_TRUE(load.isCompleted() && silent.isCompleted() && middle.isCompleted());
    EXPECT_FALSE(load.result());
    EXPECT_EQ(silent.result(), nullptr);
    EXPECT_EQ(middle.result(), nullptr);
    for (const char* line : {LevelLoader::LoadNotInitialized, LevelLoader::LoadSilentNotInitialized,
                             LevelLoader::MiddleOfLevelNotInitialized})
        EXPECT_EQ(log.count(platform::LogLevel::Error, line), 1u) << line;
    // Refusal comes before any asset access, and the carrier stays empty.
    EXPECT_TRUE(source->keys.empty());
    EXPECT_FALSE(carrier->HasData());
}

TEST_F(LoaderFixture, ALoadAppliesTheDifficultyFillsTheCarrierAndTheProgressAndSignals) {
    const auto load = loader.LoadAsync(5);
    ASSERT_TRUE(load.isCompleted());
    EXPECT_TRUE(load.result());
    EXPECT_EQ(source->keys, std::vector<std::string>{"Level_5"});
    ASSERT_TRUE(carrier->HasData());
    EXPECT_EQ(carrier->Data->name, "hardened");
    // Comes from VersionNumber, and the 3 below from the number of FieldsData entries.
    EXPECT_EQ(core->currentLevelRevision(), 17);
    EXPECT_EQ(core->currentLevelSubLevels(), 3);
    EXPECT_EQ(revisions, std::vector<int>{17});
    EXPECT_TRUE(loader.IsLevelCached(5));
    EXPECT_FALSE(loader.IsLevelCached(6));
}

// The cache keeps the record as stored, so the second load hardens the stored record again.
TEST_F(LoaderFixture, ACachedLevelComesBackWithoutAssetAccessYetIsAppliedCarriedAndSignalledAgain) {
    ASSERT_TRUE(loader.LoadAsync(5).result());
    // Wiping the carrier and both values means that what is seen later can only have come from the
    // second load.
    carrier->Data.reset();
    core->SetCurrentLevelRevision(0);
    core->SetCurrentLevelSubLevels(0);
    const auto again = loader.LoadAsync(5);
    ASSERT_TRUE(again.isCompleted());
    EXPECT_TRUE(again.result());
    EXPECT_EQ(source->keys.size(), 1u);
    // Difficulty is applied once per LoadAsync, even when the record comes from the cache.
    EXPECT_EQ(difficulty->applied, 2);
    ASSERT_TRUE(carrier->HasData());
    EXPECT_EQ(carrier->Data->name, "hardened");
    // The silent load returns the cached record with its empty name: hardening did not leak into
    // the cache.
    EXPECT_EQ(loader.LoadSilentAsync(5).result()->name, "");
    EXPECT_EQ(core->currentLevelRevision(), 17);
    EXPECT_EQ(core->currentLevelSubLevels(), 3);
    EXPECT_EQ(revisions, (std::vector<int>{17, 17}));
}

TEST_F(LoaderFixture, AMissingKeyFailsLogsTheReasonEmptiesTheCacheAndLeavesTheCarrier) {
    ASSERT_TRUE(loader.LoadAsync(5).result());
    const auto carried = carrier->Data;
    // Drops the 17 signalled by the first load, so an empty list at the end means the failed load
    // sent nothing.
    revisions.clear();
    const auto load = loader.LoadAsync(900);
    ASSERT_TRUE(load.isCompleted());
    EXPECT_FALSE(load.result());
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Failed to load level 900. Invalid key Level_900"), 1u);
    EXPECT_EQ(carrier->Data, carried);
    EXPECT_EQ(core->currentLevelRevision(), 17);
    EXPECT_TRUE(revisions.empty());
    // A failed load costs the cache its earlier level, although the carrier and the progress still
    // describe level 5.
    EXPECT_FALSE(loader.IsLevelCached(5));
}

TEST_F(LoaderFixture, TheMiddleOfLevelLoadChangesNoCacheCarrierOrCounter) {
    ASSERT_TRUE(loader.LoadAsync(5).result());
    const auto carried = carrier->Data;
    // Level 6 is fetched while 5 is cached, carried and counted; the caller gets the record and
    // everything else stays with 5.
    const auto middle = loader.LoadSilentForMiddleOfLevelAsync(6);
    ASSERT_TRUE(middle.isCompleted());
    ASSERT_NE(middle.result(), nullptr);
    EXPECT_EQ(middle.result()->LevelNumber, 6);
    EXPECT_TRUE(loader.IsLevelCached(5));
    EXPECT_EQ(carrier->Data, carried);
    EXPECT_EQ(core->currentLevelRevision(), 17);
    EXPECT_EQ(revisions.size(), 1u);
    // Failure is a null record plus a log line, and unlike a failed LoadAsync it leaves the cached
    // level in place.
    EXPECT_EQ(loader.LoadSilentForMiddleOfLevelAsync(901).result(), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Failed to load level 901."), 1u);
    EXPECT_TRUE(loader.IsLevelCached(5));
}

TEST_F(LoaderFixture, OverlappingLoadsOfOneLevelMakeOneAssetLoad) {
    source->immediate = false;
    const auto first = loader.LoadAsync(5);
    const auto second = loader.LoadAsync(5);
    // The second call joins the load already running instead of asking the source again.
    EXPECT_EQ(source->keys.size(), 1u);
    source->EndAll();
    ASSERT_TRUE(first.isCompleted() && second.isCompleted());
    EXPECT_TRUE(first.result());
    EXPECT_TRUE(second.result());
    // Sharing the asset load does not merge the calls: each one still signals on its own.
    EXPECT_EQ(revisions.size(), 2u);
}

// A newer load of another level wins the cache: the older record arrives late and stays out.
TEST_F(LoaderFixture, ALoadOfAnotherLevelReplacesTheOneRunning) {
    source->immediate = false;
    const auto five = loader.LoadSilentAsync(5);
    const auto six = loader.LoadSilentAsync(6);
    // Ends 5 and then 6, in request order. Both tasks must complete, so the caller of the replaced
    // load is not left waiting.
    source->EndAll();
    ASSERT_TRUE(five.isCompleted() && six.isCompleted());
    EXPECT_TRUE(loader.IsLevelCached(6));
    EXPECT_FALSE(loader.IsLevelCached(5));
}

}  // namespace
}  // namespace velmora_test
