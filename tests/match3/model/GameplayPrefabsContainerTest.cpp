/*
 * Checks the table that ties content ids to settings records and prefab names, from its lookups to
 * its stored form and its loader. The lookup tests share one hand-made container and compare the
 * exact text each failure logs, since a failed lookup returns false and gives its cause only in
 * the log. The stored-form tests send records through JSON, where a class name inside each record
 * decides what gets built. The loader tests read a whole container from a content store, once from
 * the source tree's assets and once from a temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "platform/base/Log.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using dataholders::LevelContentData;
using dataholders::MatchThreeGameplayData;
using dataholders::SimpleChipData;

// "Chip" has both a record and a prefab, while "Hollow" and "NULL" are keys whose record pointer
// is null. The lookups tell these two apart: a null behind "Hollow" is logged, but "NULL" fails
// without a line. "Rocket", used by the tests below, must stay out of this list, because it stands
// for an id that is not found.
GameplayPrefabsContainer Container() {
    GameplayPrefabsContainer container;
    auto chip = std::make_shared<SimpleChipData>();
    chip->ID = "Chip";
    container.scriptables = {{"Chip", chip}, {"Hollow", nullptr}, {"NULL", nullptr}};
    container.prefabs = {{"Chip", "ChipBody"}, {"Hollow", ""}, {"NULL", ""}};
    return container;
}

TEST(GameplayPrefabsContainer, TryGetDataFindsARecordOfTheAskedKind) {
    const auto container = Container();
    platform::LogCapture log;
    std::shared_ptr<SimpleChipData> chip;
    EXPECT_TRUE(container.TryGetData("Chip", chip));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->ID, "Chip");
    // The same record is also found when asked for by its base class, so a caller need not know
    // the concrete kind.
    std::shared_ptr<LevelContentData> any;
    EXPECT_TRUE(container.TryGetData("Chip", any));
    EXPECT_TRUE(log.entries().empty());
}

TEST(GameplayPrefabsContainer, TryGetDataReportsEachFailure) {
    const auto container = Container();
    // A null message means the lookup must fail without logging anything.
    struct Case {
        const char* id;
        const char* message;
    };
    // "Chip" is stored, but as SimpleChipData, so asking for MatchThreeGameplayData fails with the
    // same "contentData is null" text as the null record of "Hollow".
    for (const Case& c : {
             Case{"", "EXCEPTION! GameplayPrefabsContainer: TryGetData: contentId cannot be null or empty!"},
             Case{"Rocket",
                  "EXCEPTION! GameplayPrefabsContainer: TryGetData: Could not find scriptable data for given "
                  "contentId: 'Rocket'"},
             Case{"Chip",
                  "EXCEPTION! GameplayPrefabsContainer: TryGetData: contentData is null for given contentId: 'Chip'"},
             Case{"Hollow",
                  "EXCEPTION! GameplayPrefabsContainer: TryGetData: contentData is null for given contentId: 'Hollow'"},
             Case{"NULL", nullptr},
         }) {
        SCOPED_TRACE(c.id);
        // A new capture for each case keeps the count of one entry from including lines of the
        // case before.
        platform::LogCapture log;
        // Starts non-null on purpose: the pointer must come back empty, which shows that a failed
        // lookup clears it instead of leaving the caller's old record.
        std::shared_ptr<MatchThreeGameplayData> gameplay = std::make_shared<MatchThreeGameplayData>();
        EXPECT_FALSE(container.TryGetData(c.id, gameplay));
        EXPECT_FALSE(gameplay);
        if (c.message == nullptr) {
            EXPECT_TRUE(log.entries().empty());
        } else {
            ASSERT_EQ(log.entries().size(), 1u);
            EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Exception);
            EXPECT_EQ(log.entries()[0].text, c.message);
        }
    }
}

TEST(GameplayPrefabsContainer, TryGetPrefabReportsEachFailure) {
    const auto container = Container();
    // Shared by the whole test: the successful lookup leaves "ChipBody" in it, so the first
    // failing case has an old value to clear.
    std::string prefab;
    {
        platform::LogCapture log;
        EXPECT_TRUE(container.TryGetPrefab("Chip", prefab));
        EXPECT_EQ(prefab, "ChipBody");
        EXPECT_TRUE(log.entries().empty());
    }
    struct Case {
        const char* id;
        const char* message;
    };
    for (const Case& c : {
             Case{"", "EXCEPTION! GameplayPrefabsContainer: TryGetPrefab: contentId cannot be null or empty!"},
             Case{"Rocket",
                  "EXCEPTION! GameplayPrefabsContainer: TryGetPrefab: Could not find prefab for given contentId: "
                  "'Rocket'"},
             Case{"Hollow",
                  "EXCEPTION! GameplayPrefabsContainer: TryGetPrefab: Prefab is null for given contentId: 'Hollow'"},
             Case{"NULL", nullptr},
         }) {
        SCOPED_TRACE(c.id);
        platform::LogCapture log;
        EXPECT_FALSE(container.TryGetPrefab(c.id, prefab));
        EXPECT_TRUE(prefab.empty());
        if (c.message == nullptr) {
            EXPECT_TRUE(log.entries().empty());
        } else {
            ASSERT_EQ(log.entries().size(), 1u);
            EXPECT_EQ(log.entries()[0].text, c.message);
        }
    }
}

TEST(GameplayPrefabsContainer, StoredFormRoundTripsWithRecordClasses) {
    GameplayPrefabsContainer container;
    auto gameplay = std::make_shared<MatchThreeGameplayData>();
    gameplay->ID = "MatchThreeGameplay";
    gameplay->HintDelay = 4.5f;
    // Count is 5 and the weight 9. A weight other than 0 is needed here, or reading 0 back below
    // would not show that it was dropped.
    gameplay->Combinations.push_back(dataholders::CombinationData{"Bomb", dataholders::CombinationType::Cross, 5, 9});
    container.scriptables = {{"MatchThreeGameplay", gameplay}};
    container.prefabs = {{"MatchThreeGameplay", "NULL"}};
    const auto json = platform::toJson(container);
    // Records of different classes sit in one list behind a common base, so each carries its class
    // name for the reader to build the right one.
    EXPECT_EQ(json["scriptables"]["valueData"][0]["$type"], "MatchThreeGameplayData");
    // The weight belongs to the rules and never reaches the asset.
    EXPECT_FALSE(json["scriptables"]["valueData"][0]["Combinations"][0].contains("Weight"));

    GameplayPrefabsContainer back;
    ASSERT_TRUE(platform::readJsonValue(json, back));
    std::shared_ptr<MatchThreeGameplayData> loaded;
    ASSERT_TRUE(back.TryGetData("MatchThreeGameplay", loaded));
    EXPECT_FLOAT_EQ(loaded->HintDelay, 4.5f);
    ASSERT_EQ(loaded->Combinations.size(), 1u);
    EXPECT_EQ(loaded->Combinations[0].Count, 5);
    EXPECT_EQ(loaded->Combinations[0].Weight, 0);
    // Writing the loaded container again must give identical JSON, which also covers the members
    // not compared one by one above.
    EXPECT_EQ(platform::toJson(back), json);
}

TEST(GameplayPrefabsContainer, AnUnknownRecordClassReadsAsNoRecord) {
    GameplayPrefabsContainer container;
    platform::LogCapture log;
    // The read as a whole succeeds and the key "X" stays, but with a null record, so one unknown
    // class does not cost the rest of the container.
    ASSERT_TRUE(platform::fromJsonText(
        R"({"scriptables":{"keyData":["X"],"valueData":[{"$type":"TeleporterData","ID":"X"}]}})", container));
    ASSERT_EQ(container.scriptables.size(), 1u);
    EXPECT_FALSE(container.scriptables[0].second);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "no settings record class 'TeleporterData'"), 1u);
}

TEST(GameplayPrefabsContainerLoader, LoadsOnceAndReportsAFailure) {
    // Reads the real assets of the source tree, so this test also needs them to keep a "Chip"
    // record.
    const auto root = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    GameplayPrefabsContainerLoader loader(std::make_shared<platform::ContentStore>(std::vector{root}));
    const auto first = loader.Load();
    ASSERT_TRUE(first);
    // Shared pointers compare by address, so this holds only if the second call hands out the same
    // container and not an equal new one.
    EXPECT_EQ(loader.Load(), first);
    std::shared_ptr<LevelContentData> chip;
    EXPECT_TRUE(first->TryGetData("Chip", chip));

    // Needs a loader of its own, since the first one already keeps its loaded container. The store
    // is rooted one directory lower, where the key is not found.
    GameplayPrefabsContainerLoader empty(std::make_shared<platform::ContentStore>(std::vector{root / "levels"}));
    platform::LogCapture log;
    EXPECT_FALSE(empty.Load());
    EXPECT_EQ(log.count(platform::LogLevel::Error,
                        "Failed to load GameplayPrefabsContainer. no asset with key 'GameplayPrefabsContainer'"),
              1u);
}

TEST(GameplayPrefabsContainerLoader, AMemberOfTheWrongKindKeepsItsDefaultWithALine) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    const auto root = std::filesystem::temp_directory_path() / ("velmora-prefabs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    {
        // The stream lives in its own block so that it is closed, and its text written out, before
        // the loader opens the file.
        std::ofstream file(root / "GameplayPrefabsContainer.json", std::ios::binary | std::ios::trunc);
        file
            << R"({"scriptables":{"keyData":["MatchThreeGameplay"],"valueData":[)"
               R"({"$type":"MatchThreeGameplayData","ID":"MatchThreeGameplay","HintDelay":"x","MaxConsecutiveHints":4}]}})";
    }
    GameplayPrefabsContainerLoader loader(std::make_shared<platform::ContentStore>(std::vector{root}));
    platform::LogCapture log;
    const auto container = loader.Load();
    // Removed before the first ASSERT, which would leave the test on failure and the directory
    // behind.
    std::filesystem::remove_all(root);
    ASSERT_TRUE(container);
    std::shared_ptr<MatchThreeGameplayData> gameplay;
    ASSERT_TRUE(container->TryGetData("MatchThreeGameplay", gameplay));
    // The text "x" cannot become a number, so HintDelay keeps the record's default of 10, while
    // MaxConsecutiveHints, written after it, is still read as 4.
    EXPECT_FLOAT_EQ(gameplay->HintDelay, 10.0f);
    EXPECT_EQ(gameplay->MaxConsecutiveHints, 4);
    // Counts all warnings first, so an extra one with another text fails the test too.
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Warning,
                        "GameplayPrefabsContainer: scriptables['MatchThreeGameplay'].HintDelay is \"x\", not a number "
                        "within float range; the default is kept"),
              1u);
}

}  // namespace
}  // namespace velmora_test
