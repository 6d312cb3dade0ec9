// At the first move the level in play is compared with the stored record of the player's level:
// "MiddleOfLevelData" carries eight integers in a fixed order; a record that cannot be loaded
// sends nothing and adds no line of its own; an empty carrier and a missing loader are logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/middlemen/MiddleOfLevelEventMiddleMan.h"
#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "platform/base/Log.h"
#include "tests/level_entry/LevelEntryFakes.h"
#include "tests/support/RecordingAnalyticsEvent.h"

namespace velmora_test {
namespace {

using ombanalytics::MiddleOfLevelEventMiddleMan;

// Builds a level record with the three things the report reads: number, version and moves. The
// moves have no field of their own here; they are stored in saved form under the "Movements"
// extension.
std::shared_ptr<m3::ScriptableLevel> MiddleOfLevelRecord(int number, int version, int moves) {
    auto level = std::make_shared<m3::ScriptableLevel>();
    level->LevelNumber = number;
    level->VersionNumber = version;
    m3::CountVariable count;
    count.value = moves;
    // The count is written with the variable's own SaveData, so the stored text has the form that
    // type produces.
    level->ExtensionsData.push_back(m3::ContentInfoData{"Movements", {count.SaveData()}});
    return level;
}

// The loader and the bridge share the carrier, source and core objects through pointers. A test
// may therefore change their contents after they were wired together, and the change is seen.
struct MiddleOfLevel : ::testing::Test {
    MiddleOfLevel() {
        core->SetCurrentLevel(7);
        core->SetCurrentLevelRevision(2);
        // The level in play and the stored record share number 7 but differ in revision, 1 against
        // 2, and in moves, 20 against 25. Mixing up the two sources would change the report.
        carrier->Data = MiddleOfLevelRecord(7, 1, 20);
        // The key is the text "Level_" followed by the level number, the form under which the
        // loader asks for the record.
        source->records["Level_7"] = MiddleOfLevelRecord(7, 2, 25);
    }
    std::unique_ptr<MiddleOfLevelEventMiddleMan> Make(
        std::shared_ptr<ombrix::systems::levels::LevelLoader> withLoader) {
        // The loader is the one part the caller chooses, so a test can pass null for it while the
        // other parts stay those of the fixture.
        return std::make_unique<MiddleOfLevelEventMiddleMan>(core, analytics, std::move(withLoader), bus, carrier,
                                                             input);
    }

    // Declared first, so it is built before the other members and destroyed after them; lines they
    // log in between can be captured.
    platform::LogCapture log;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<RecordingAnalyticsEvent> analytics = std::make_shared<RecordingAnalyticsEvent>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier =
        std::make_shared<m3::DataCarrier<m3::ScriptableLevel>>();
    std::shared_ptr<HeldRecordSource> source = std::make_shared<HeldRecordSource>();
    std::shared_ptr<ombrix::systems::levels::LevelLoader> loader =
        std::make_shared<ombrix::systems::levels::LevelLoader>(
            carrier, core, bus, std::make_shared<StartedContent>(),
            std::make_shared<ombrix::gameplay::integration::UnchangedLevelDifficulty>(), source);
    std::shared_ptr<ombrix::gameplay::integration::GameInputManager> input =
        std::make_shared<ombrix::gameplay::integration::GameInputManager>();
};

TEST_F(MiddleOfLevel, TheFirstMoveSendsBothRecordsInTheirOrder) {
    const auto bridge = Make(loader);
    // Stands for the player's first move. The report is expected as soon as this call returns,
    // with no frames stepped in between.
    input->OnFirstInputReceived();
    ASSERT_EQ(analytics->sent().size(), 1u);
    const auto& sent = analytics->sent()[0];
    EXPECT_EQ(sent.eventName, "MiddleOfLevelData");
    // The first two values come from the core data, the three ending in _SLC from the carrier's
    // level, and the last three from the record loaded out of the source. Hence 20 moves in one
    // place and 25 in the other.
    EXPECT_EQ(sent.longParameters, (RecordingAnalyticsEvent::EventListsData::LongList{{"level", 7},
                                                                                      {"RevisionNumber", 2},
                                                                                      {"TotalMoves_SLC", 20},
                                                                                      {"RevisionNumber_SLC", 1},
                                                                                      {"Level_SLC", 7},
                                                                                      {"Level_No", 7},
                                                                                      {"Level_Revision_No", 2},
                                                                                      {"Level_Moves", 25}}));
    EXPECT_FALSE(sent.parameters);
    EXPECT_FALSE(sent.doubleParameters);
    // The source was asked once and for this key alone, so one report costs one load.
    EXPECT_EQ(source->keys, std::vector<std::string>{"Level_7"});
}

TEST_F(MiddleOfLevel, ARecordThatCannotLoadSendsNothingAndAddsNoLineOfItsOwn) {
    // The carrier still holds its level here, so the failed lookup is the sole reason that nothing
    // is sent.
    source->records.clear();
    const auto bridge = Make(loader);
    input->OnFirstInputReceived();
    EXPECT_TRUE(analytics->sent().empty());
    const auto lines = log.entries();
    // Counts all captured lines and not just the matching ones, so a second message from the
    // bridge would fail the test.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Failed to load level 7. Invalid key Level_7") << "the loader's own line";
}

TEST_F(MiddleOfLevel, AnEmptyCarrierOrAMissingLoaderIsLoggedAndSendsNothing) {
    carrier->Data.reset();
    {
        // This bridge is destroyed at the end of its block, before the next one is built on the
        // same input.
        const auto bridge = Make(loader);
        input->OnFirstInputReceived();
    }
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Probably LevelData data is null exception: "), 1u);
    {
        // The carrier is still empty at this point, so both conditions hold at once, and the
        // missing loader must still get its own message. The level 7 and revision 2 in that text
        // come from the core data.
        const auto bridge = Make(nullptr);
        input->OnFirstInputReceived();
    }
    EXPECT_EQ(
        log.count(platform::LogLevel::Error, "Level loader is null!!! Core Data level Info Level : 7 Revision No: 2"),
        1u);
    EXPECT_TRUE(analytics->sent().empty());
}

TEST_F(MiddleOfLevel, ADisposedBridgeDoesNotReport) {
    const auto bridge = Make(loader);
    bridge->Dispose();
    input->OnFirstInputReceived();
    EXPECT_TRUE(analytics->sent().empty());
    // No key was requested either, so a disposed bridge does not even start a load.
    EXPECT_TRUE(source->keys.empty());
}

}  // namespace
}  // namespace velmora_test
