/*
 * Runs a record source over real level files in a temporary folder and checks, by comparing
 * pointers, when a second load of a key hands back the record already held and when it makes a new
 * one. The fixture's files go through a content store with one root, and a load is asked for,
 * carried over one loop step and then read out. Record text is compared separately from identity,
 * so a new object with the same content can be told from the kept one. The captured log is part of
 * the rule: the one record kept here loads without a warning, while the one that warns is never
 * handed out twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "level_entry/loading/ContentLevelRecordSource.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/json/Json.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "tests/match3/model/LevelRecordFixture.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using ombrix::systems::levels::ContentLevelRecordSource;
using ombrix::systems::levels::LevelRecordLoad;

// A level that loads without a line logged: one 2x2 field, every cell a slot.
std::string CleanLevel(int moves) {
    // The move count sits inside a JSON text that is itself a string value, which is why the
    // quotes around it are escaped: 18 gives additionalData the text {"count":18}. LevelNumber
    // stays 7 whatever file the text is written to, so the tests tell the records apart by their
    // moves.
    return R"({"LevelNumber": 7, "VersionNumber": 2,
  "PresetColorSettingsData": {"colorPaletteData": "CandyColors", "colorIDs": [0, 2, 4]},
  "ExtensionsData": [
    {"referenceID": "ColorCollectionGoal", "variablesData": []},
    {"referenceID": "Movements", "variablesData": [
      {"additionalData": "{\"count\":)" +
           std::to_string(moves) + R"(}", "variableTypeID": "CountVariable"}]}],
  "FieldsData": [
    {"size": {"_x": 2, "_y": 2}, "gameplay": "MatchThreeGameplay", "physics": "RealisticChipPhysic",
     "slotsData": [
       {"coordinates": {"_x": 0, "_y": 0}, "blockingType": 0, "contentsInfoData": [
         {"referenceID": "Chip", "variablesData": [
           {"additionalData": "{\"itemColorInfoData\":{\"colorType\":1,\"colorID\":2}}",
            "variableTypeID": "ColoredVariable"}]}]},
       {"coordinates": {"_x": 1, "_y": 0}, "blockingType": 0, "contentsInfoData": []},
       {"coordinates": {"_x": 0, "_y": 1}, "blockingType": 0, "contentsInfoData": []},
       {"coordinates": {"_x": 1, "_y": 1}, "blockingType": 0, "contentsInfoData": []}]}]})";
}

// Replaces the whole file and makes missing folders first. The stream is a temporary that closes
// at the end of its statement, so the full text is on disk before the next load looks for it.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct RecordSourceFixture : ::testing::Test {
    RecordSourceFixture() {
        // The members are already built when this body runs, so the store got its root before the
        // folder held any file. Levels 7 and 8 differ in moves, 18 against 12, so a mix-up of keys
        // would show.
        Write(folder.path() / "shipped" / "Level_7.json", CleanLevel(18));
        Write(folder.path() / "shipped" / "Level_8.json", CleanLevel(12));
        Write(folder.path() / "shipped" / "Level_42.json", platform::dumpJson(LevelRecordJson()));
    }

    // The record the source answers for the key, a frame after it was asked for.
    LevelRecordLoad Load(ContentLevelRecordSource& from, const std::string& key = "Level_7") {
        // The load must not finish within the call; one step of the loop brings the answer. The
        // checks are EXPECT because a function that returns a value cannot use ASSERT, and an
        // unfinished load gives back a default result instead of asking the task for one it does
        // not have.
        auto load = from.LoadAsync(key);
        EXPECT_FALSE(load.isCompleted()) << "a record is answered on the next frame";
        loop.step(0.02f);
        EXPECT_TRUE(load.isCompleted());
        return load.isCompleted() ? load.result() : LevelRecordLoad{};
    }
    // Lets two separate record objects be compared by content. A load without a record gives an
    // empty text.
    static std::string TextOf(const LevelRecordLoad& loaded) {
        return loaded.level ? platform::toJsonText(*loaded.level) : std::string();
    }

    // The order of these members matters: the store takes its root from the folder, the tasks are
    // built on the loop, and the source needs the store, the container and the tasks.
    TempDataFolder folder;
    std::shared_ptr<platform::ContentStore> store =
        std::make_shared<platform::ContentStore>(std::vector<std::filesystem::path>{folder.path() / "shipped"});
    std::shared_ptr<const GameplayPrefabsContainer> container =
        std::make_shared<const GameplayPrefabsContainer>(LevelRecordContainer());
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    ContentLevelRecordSource source{store, container, tasks};
    platform::LogCapture log;
};

TEST_F(RecordSourceFixture, ARecordReadAgainIsTheOneKeptAndTheSameAsAFreshRead) {
    const LevelRecordLoad first = Load(source);
    ASSERT_TRUE(first.level) << first.error;
    EXPECT_EQ(first.level->GetMoves(), 18);
    const LevelRecordLoad again = Load(source);
    // Compares the pointers, so an equal copy would not pass.
    EXPECT_EQ(again.level, first.level) << "the kept record";
    EXPECT_TRUE(again.error.empty());
    // A second source over the same store and container keeps its own record: its pointer differs
    // from the first one's while the JSON text is equal.
    ContentLevelRecordSource fresh{store, container, tasks};
    const LevelRecordLoad read = Load(fresh);
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_NE(read.level, first.level);
    EXPECT_EQ(TextOf(again), TextOf(read));
    EXPECT_EQ(log.count(platform::LogLevel::Warning) + log.count(platform::LogLevel::Error), 0u);
}

// Whatever changes the text the store gives the key is read afresh, and a read that fails lets
// the kept record go.
TEST_F(RecordSourceFixture, AChangedSourceIsReadAfresh) {
    // The folder of this path is not a root yet; the second step writes the file and then adds the
    // root.
    const auto shadow = folder.path() / "bundle" / "Level_7.json";
    // The steps build on each other and must stay in this order. Moves go from 18 to 25 in the
    // shipped file, then to 30 from the shadowing one, which is removed, restored and left in
    // place for the last step.
    const struct {
        const char* what;
        std::function<void()> change;
        int moves;  // 0: the read fails
    } steps[] = {
        {"the file rewritten", [&] { Write(folder.path() / "shipped" / "Level_7.json", CleanLevel(25)); }, 25},
        {"a root added that shadows it",
         [&] {
             Write(shadow, CleanLevel(30));
             store->addRoot(folder.path() / "bundle");
         },
         30},
        {"the shadowing file removed", [&] { std::filesystem::remove(shadow); }, 0},
        {"and written back as it was", [&] { Write(shadow, CleanLevel(30)); }, 30},
        {"another key read between",
         [&] {
             // Level_7 does not change in this step, yet its next load must be a new object: the
             // source holds on to one record, and reading Level_8 takes its place. An ASSERT in
             // here leaves just the lambda, not the test.
             const LevelRecordLoad other = Load(source, "Level_8");
             ASSERT_TRUE(other.level) << other.error;
             EXPECT_EQ(other.level->GetMoves(), 12);
         },
         30},
    };
    LevelRecordLoad kept = Load(source);
    ASSERT_TRUE(kept.level) << kept.error;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const LevelRecordLoad read = Load(source);
        if (step.moves == 0) {
            EXPECT_FALSE(read.level);
            EXPECT_FALSE(read.error.empty());
            // The record from before the failure stays as the one to compare with. The next step
            // writes the very same text back, and the load must still give a new object, since the
            // failed read dropped the old one.
            continue;
        }
        ASSERT_TRUE(read.level) << read.error;
        EXPECT_NE(read.level, kept.level);
        EXPECT_EQ(read.level->GetMoves(), step.moves);
        kept = read;
    }
}

// A record whose check drops parts of it logs them on every read, as a record read afresh does.
TEST_F(RecordSourceFixture, ARecordWithDroppedPartsIsReadAfreshAndLogsThemEachTime) {
    const LevelRecordLoad first = Load(source, "Level_42");
    ASSERT_TRUE(first.level) << first.error;
    const size_t dropped = log.count(platform::LogLevel::Warning);
    // Without this guard a record that logs nothing would pass the doubling check below, as twice
    // zero is zero.
    ASSERT_GT(dropped, 0u);
    const LevelRecordLoad again = Load(source, "Level_42");
    ASSERT_TRUE(again.level) << again.error;
    EXPECT_NE(again.level, first.level);
    // The log is not cleared between the loads, so the second one has to add exactly as many
    // warnings as the first.
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 2 * dropped);
    EXPECT_EQ(TextOf(again), TextOf(first));
}

}  // namespace
}  // namespace velmora_test
