/*
 * Checks level records as typed values: how they are read, copied and given other move counts, and
 * how validation repairs or refuses them. Most tests start from the stored Level 42, change one
 * part and validate it against a small container. Validation edits the level it is given, so the
 * tests look at the level as well as at the result and the log. Slots and fields that do not fit
 * are dropped with a warning, while a level that cannot be played is refused with an error.
 */
#include <gtest/gtest.h>

#include "LevelRecordFixture.h"
#include "match3/model/level/LevelValidation.h"
#include "platform/base/Log.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

// Writes a coordinate the way the validation messages do, "(1, 0)", so expected texts can be put
// together from it.
std::string CoordinateText(const int2& c) { return "(" + std::to_string(c._x) + ", " + std::to_string(c._y) + ")"; }

SlotInfoData SlotAt(int2 coordinate) {
    SlotInfoData slot;
    slot.coordinates = coordinate;
    return slot;
}

const std::filesystem::path& fixtures = velmora_test::levelFixtures;

GameplayPrefabsContainer SmallContainer() { return velmora_test::LevelRecordContainer(); }

// Reads the record without validating it, so the repeated slot and the one off the board are still
// in it. Each caller gets its own level to change.
ScriptableLevel LoadFixture() {
    ScriptableLevel level;
    EXPECT_TRUE(platform::readJsonValue(velmora_test::LevelRecordJson(), level));
    return level;
}

TEST(ScriptableLevel, LoadsATwoFieldRecordFromDisk) {
    const ScriptableLevel level = LoadFixture();
    EXPECT_EQ(level.LevelNumber, 42);
    EXPECT_EQ(level.VersionNumber, 3);
    ASSERT_TRUE(level.PresetColorSettingsData);
    EXPECT_EQ(level.PresetColorSettingsData->colorIDs, (std::vector<int32_t>{0, 2, 4}));
    ASSERT_EQ(level.FieldCount(), 2);
    const FieldData& first = level.FieldsData[0];
    EXPECT_EQ(first.Width(), 2);
    EXPECT_EQ(first.Height(), 2);
    ASSERT_TRUE(first.slotsData);
    // All four stored slots, with the repeated one and the outside one still among them.
    EXPECT_EQ(first.slotsData->size(), 4u);
    EXPECT_EQ((*first.slotsData)[1].blockingType, BlockingType::Hole);
    EXPECT_EQ((*first.slotsData)[0].contentsInfoData[0].referenceID, "Chip");
    // A record stored without lists reads them as absent, and unknown members are passed over.
    const FieldData& second = level.FieldsData[1];
    EXPECT_EQ(second.Width(), 3);
    EXPECT_FALSE(second.slotsData);
    EXPECT_FALSE(second.extensionsData);
    EXPECT_EQ(level.GetMoves(), 18);
}

TEST(ScriptableLevel, ACopyTakesTheMoveChangeAlone) {
    const ScriptableLevel original = LoadFixture();
    ScriptableLevel copy = original.Copy();
    // 18 - 3 = 15, written back into the copy's payload text; the original keeps 18, so the two
    // share no payload.
    ASSERT_TRUE(copy.AddMoves(-3));
    EXPECT_EQ(copy.GetMoves(), 15);
    EXPECT_EQ(original.GetMoves(), 18);
    // The first variable is rewritten in place; the second stays as it was.
    EXPECT_EQ(copy.ExtensionsData[1].variablesData[0].additionalData, R"({"count":15})");
    EXPECT_EQ(copy.ExtensionsData[1].variablesData[1].additionalData, R"({"count":99})");
    // The original has no slot list in field 1. Copying turns the absent list into one that is
    // present and empty.
    EXPECT_TRUE(copy.FieldsData[1].slotsData);
    EXPECT_TRUE(copy.FieldsData[1].slotsData->empty());
}

TEST(ScriptableLevel, AssetKeysAndFileNames) {
    EXPECT_EQ(ScriptableLevel::GetAssetKeyFor(7), "Level_7");
    EXPECT_EQ(ScriptableLevel::GetFileNameFor(7), "Level_7.json");
    EXPECT_EQ(ScriptableLevel::GetAssetKeyFor(120), "Level_120");
}

TEST(FieldData, ConstructorDefaults) {
    const FieldData field;
    EXPECT_EQ(field.Width(), 6);
    EXPECT_EQ(field.Height(), 6);
    EXPECT_TRUE(field.gameplay.empty());
    EXPECT_TRUE(field.physics.empty());
    EXPECT_FALSE(field.slotsData);
    EXPECT_FALSE(field.extensionsData);
}

TEST(ScriptableLevel, WithoutAMoveLimitThereAreNoMoves) {
    ScriptableLevel level;
    EXPECT_FALSE(level.GetMoves());
    // AddMoves reports false when there is no count to change, and it does not create one.
    EXPECT_FALSE(level.AddMoves(2));
    // The extension alone is not enough: without a variable that carries a count there is still no
    // move limit.
    level.ExtensionsData.push_back(ContentInfoData{"Movements", {}});
    EXPECT_FALSE(level.GetMoves());
}

// Faulty slots do not make a level unplayable. They are taken out of the level passed in, so its
// four slots become two, and each one removed is told in `dropped` and in the log.
TEST(LevelValidation, DropsDuplicateAndOutsideSlots) {
    ScriptableLevel level = LoadFixture();
    platform::LogCapture log;
    const auto result = ValidateLevel(level, SmallContainer());
    EXPECT_TRUE(result.playable());
    ASSERT_EQ(result.dropped.size(), 2u);
    EXPECT_EQ(result.dropped[0], "field 0: slot (1, 0) is given twice; the later one is dropped");
    EXPECT_EQ(result.dropped[1], "field 0: slot (2, 1) lies outside the 2x2 board");
    ASSERT_EQ(level.FieldsData[0].slotsData->size(), 2u);
    // The entry kept for (1, 0) is the earlier one, the Hole.
    EXPECT_EQ((*level.FieldsData[0].slotsData)[1].blockingType, BlockingType::Hole);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "dropped field 0"), 2u);
}

TEST(ScriptableLevel, AddMovesStopsAtTheEndsOfTheRange) {
    ScriptableLevel level = LoadFixture();
    // 18 plus the maximum would overflow, so the count stops at 2147483647, and the 3 added next
    // changes nothing.
    ASSERT_TRUE(level.AddMoves(std::numeric_limits<int32_t>::max()));
    ASSERT_TRUE(level.AddMoves(3));
    EXPECT_EQ(level.GetMoves(), std::numeric_limits<int32_t>::max());
    // From the maximum this leads to -1, since the minimum is one further from zero. The next one
    // would give -2147483649 and stops at the minimum.
    ASSERT_TRUE(level.AddMoves(std::numeric_limits<int32_t>::min()));
    ASSERT_TRUE(level.AddMoves(std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(level.GetMoves(), std::numeric_limits<int32_t>::min());
}

TEST(LevelValidation, LoadsBoardsOfEverySizeThatHoldsACell) {
    for (const int2 size : {int2(13, 4), int2(5, 13), int2(40, 40), int2(1, 1)}) {
        ScriptableLevel level = LoadFixture();
        level.FieldsData[1].size = size;
        // The slot sits in the far corner, the last cell inside both bounds: (12, 3) on the 13x4
        // board.
        level.FieldsData[1].slotsData = std::vector<SlotInfoData>{SlotAt(int2(size._x - 1, size._y - 1))};
        const auto result = ValidateLevel(level, SmallContainer());
        EXPECT_TRUE(result.playable());
        ASSERT_EQ(level.FieldCount(), 2);
        EXPECT_EQ(level.FieldsData[1].size, size);
        EXPECT_EQ(level.FieldsData[1].slotsData->size(), 1u);
    }
    // A size with a zero or negative side has no cells, so field 1 is removed. Field 0 remains,
    // which keeps the level playable.
    for (const int2 size : {int2(0, 5), int2(4, -1), int2(-3, -3)}) {
        ScriptableLevel level = LoadFixture();
        level.FieldsData[1].size = size;
        platform::LogCapture log;
        const auto result = ValidateLevel(level, SmallContainer());
        EXPECT_TRUE(result.playable());
        EXPECT_EQ(level.FieldCount(), 1);
        // The two texts are parts of the same warning: one names the field, the other gives the
        // reason.
        EXPECT_EQ(log.count(platform::LogLevel::Warning, "field 1: size"), 1u);
        EXPECT_EQ(log.count(platform::LogLevel::Warning, "holds no cell"), 1u);
    }
}

TEST(LevelValidation, KeepsTheSlotsOnTheBoardAndDropsEachOneOff) {
    // Field 1 is 3 wide and 1 high: each bound is met by one coordinate inside and one beyond.
    struct Case {
        int2 coordinate;
        bool kept;
    };
    for (const Case& c : {Case{int2(0, 0), true}, Case{int2(2, 0), true}, Case{int2(3, 0), false},
                          Case{int2(0, 1), false}, Case{int2(-1, 0), false}, Case{int2(0, -1), false}}) {
        SCOPED_TRACE(CoordinateText(c.coordinate));
        ScriptableLevel level = LoadFixture();
        // Gives field 1, which is stored without a slot list, exactly one slot, so the size
        // afterwards tells whether it was kept.
        level.FieldsData[1].slotsData = std::vector<SlotInfoData>{SlotAt(c.coordinate)};
        platform::LogCapture log;
        ValidateLevel(level, SmallContainer());
        EXPECT_EQ(level.FieldsData[1].slotsData->size(), c.kept ? 1u : 0u);
        // A kept slot must log no such warning, and a dropped one exactly one.
        EXPECT_EQ(log.count(platform::LogLevel::Warning,
                            "field 1: slot " + CoordinateText(c.coordinate) + " lies outside the 3x1 board"),
                  c.kept ? 0u : 1u);
    }
}

// Each case changes the typed level, not its JSON, so these errors come from validation and not
// from reading the record.
TEST(LevelValidation, RefusesWhatCannotBePlayed) {
    struct Case {
        const char* name;
        std::function<void(ScriptableLevel&)> damage;
        const char* error;
    };
    // A record of the wrong kind counts as missing: a physics ID given as gameplay gets the same
    // message as an unknown name. An empty physics name has a message of its own.
    const std::vector<Case> cases{
        {"no move limit", [](ScriptableLevel& l) { l.ExtensionsData.pop_back(); },
         "the level has no \"Movements\" extension with a move count"},
        {"unreadable move count",
         [](ScriptableLevel& l) { l.ExtensionsData[1].variablesData[0].additionalData = "seven"; },
         "the level has no \"Movements\" extension with a move count"},
        {"missing gameplay", [](ScriptableLevel& l) { l.FieldsData[0].gameplay = "Elsewhere"; },
         "field 0: gameplay record 'Elsewhere' is missing"},
        {"physics named as gameplay", [](ScriptableLevel& l) { l.FieldsData[1].gameplay = "RealisticChipPhysic"; },
         "field 1: gameplay record 'RealisticChipPhysic' is missing"},
        {"no physics", [](ScriptableLevel& l) { l.FieldsData[1].physics.clear(); },
         "field 1: no physics record is named"},
        {"missing physics", [](ScriptableLevel& l) { l.FieldsData[1].physics = "Elsewhere"; },
         "field 1: physics record 'Elsewhere' is missing"},
        {"gameplay named as physics", [](ScriptableLevel& l) { l.FieldsData[0].physics = "MatchThreeGameplay"; },
         "field 0: physics record 'MatchThreeGameplay' is missing"},
        {"no fields", [](ScriptableLevel& l) { l.FieldsData.clear(); }, "the level has no playable field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptableLevel level = LoadFixture();
        c.damage(level);
        platform::LogCapture log;
        const auto result = ValidateLevel(level, SmallContainer());
        EXPECT_FALSE(result.playable());
        // Stops the test when there is no error, since front() on an empty list is undefined.
        ASSERT_FALSE(result.errors.empty());
        // Looks at the first error only, so a case may bring further ones after it.
        EXPECT_EQ(result.errors.front(), c.error);
        EXPECT_EQ(log.count(platform::LogLevel::Error, c.error), 1u);
    }
}

TEST(LevelValidation, LoadLevelRefusesThroughTheStore) {
    // The store reads the fixtures directory, which has the key Level_42 but not Level_41. The
    // second load therefore fails in the store, before there is anything to validate.
    platform::ContentStore store({fixtures});
    platform::LogCapture log;
    const auto good = LoadLevel(store, SmallContainer(), 42);
    ASSERT_TRUE(good.level) << good.error;
    EXPECT_EQ(good.level->ToString(), "Level_42");
    const auto missing = LoadLevel(store, SmallContainer(), 41);
    EXPECT_FALSE(missing.level);
    EXPECT_EQ(missing.error, "Failed to load Level_41. no asset with key 'Level_41'");
}

}  // namespace
}  // namespace velmora_test
