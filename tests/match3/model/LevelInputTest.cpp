// Damaged and extreme level files: each is refused with one line naming the record and the
// member, never played as something the designer did not make.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <unistd.h>

#include "LevelRecordFixture.h"
#include "match3/model/level/LevelValidation.h"
#include "platform/base/Log.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Json;

GameplayPrefabsContainer ContainerWithPalette() { return velmora_test::LevelRecordContainer(); }

// Reads the record from disk anew on each call, so the edits of one case cannot reach the next.
// The check is an EXPECT, so a record that fails to load is reported and the test still runs on.
Json Fixture() {
    Json level = velmora_test::LevelRecordJson();
    EXPECT_TRUE(level.is_object());
    return level;
}

// Builds one entry of a "variablesData" list. The payload is JSON kept as text inside the JSON, so
// a damaged payload leaves the outer record well formed and shows up when that text is read in its
// turn.
Json Variable(const char* typeID, const char* payload) {
    return Json{{"additionalData", payload}, {"variableTypeID", typeID}};
}

// The variables of the first content of field 0's slot (0, 0), the "Chip". The reference points
// into `level`, so edits change the caller's record and it must not outlive that record.
Json& ChipVariables(Json& level) {
    return level["FieldsData"][0]["slotsData"][0]["contentsInfoData"][0]["variablesData"];
}
// Payload of the first variable of level extension 1, "Movements"; this is the one the move count
// is taken from. Assigning to it replaces the whole text, not a member within it.
Json& MovesPayload(Json& level) { return level["ExtensionsData"][1]["variablesData"][0]["additionalData"]; }
Json& GoalVariables(Json& level) { return level["ExtensionsData"][0]["variablesData"]; }
Json& GravityVariables(Json& level) { return level["FieldsData"][0]["extensionsData"][0]["variablesData"]; }

// One way to spoil the record. `apply` edits a fresh copy in place; `error` is the full expected
// message without the "Level_42: " that the loader puts in front.
struct Damage {
    const char* name;
    std::function<void(Json&)> apply;
    const char* error;
};

// Every case spoils one spot of a record that otherwise loads, so the one expected error can come
// from that spot alone. The message has to give the path to the record, the member and the value
// found.
TEST(LevelInput, RefusesWhatCannotBePlayedAsWritten) {
    const std::vector<Damage> cases{
        {"size as text", [](Json& l) { l["FieldsData"][0]["size"] = "6x6"; },
         R"(FieldsData[0].size is "6x6", not a coordinate)"},
        {"half a coordinate", [](Json& l) { l["FieldsData"][0]["slotsData"][0]["coordinates"]["_x"] = "1"; },
         R"(FieldsData[0].slotsData[0].coordinates is {"_x":"1","_y":0}, not a coordinate)"},
        {"level number beyond int64", [](Json& l) { l["LevelNumber"] = 1e300; },
         "LevelNumber is 1e+300, not an integer from -2147483648 to 2147483647"},
        {"move count as text", [](Json& l) { MovesPayload(l) = R"({"count":"20"})"; },
         R"(level extensions content 1 'Movements' CountVariable: count is "20", not an integer from -2147483648 to 2147483647)"},
        {"move count beyond int32", [](Json& l) { MovesPayload(l) = R"({"count":99999999999})"; },
         "level extensions content 1 'Movements' CountVariable: count is 99999999999, not an integer from "
         "-2147483648 to 2147483647"},
        {"blocking type", [](Json& l) { l["FieldsData"][0]["slotsData"][0]["blockingType"] = 99; },
         "field 0 slot (0, 0): blockingType 99 is neither Obstacle (0) nor Hole (1)"},
        {"colour kind",
         [](Json& l) {
             // The kinds run from -1 to 2, so 77 is refused for its kind, although its colorID 0
             // is one of the level's colours.
             ChipVariables(l).push_back(
                 Variable("ColoredVariable", R"({"itemColorInfoData":{"colorType":77,"colorID":0}})"));
         },
         "field 0 slot (0, 0) content 0 'Chip' ColoredVariable: colorType 77 is no colour kind (None -1, "
         "KnownRandom 0, Known 1, Universal 2)"},
        {"colour the level does not play",
         [](Json& l) {
             // Kind 1 is Known, which ties the id to the level's own colours. Id 3 exists in the
             // palette of six but not in [0, 2, 4], so belonging to the palette is not enough.
             ChipVariables(l).push_back(
                 Variable("ColoredVariable", R"({"itemColorInfoData":{"colorType":1,"colorID":3}})"));
         },
         "field 0 slot (0, 0) content 0 'Chip' ColoredVariable: colorID 3 is not one of the level's colours [0, 2, 4]"},
        {"collector colour beyond the palette",
         [](Json& l) {
             // Id 6 is outside both the palette (0 to 5) and the level's colours. The message
             // expected is the one about the level's colours, and it must come once, not once for
             // each list.
             ChipVariables(l).push_back(
                 Variable("ColoredVariableForCollector",
                          R"({"itemColorInfoData":{"colorType":1,"colorID":6},"CollectorID":1})"));
         },
         "field 0 slot (0, 0) content 0 'Chip' ColoredVariableForCollector: colorID 6 is not one of the level's "
         "colours [0, 2, 4]"},
        {"level colour beyond the palette",
         [](Json& l) {
             // Six colours have the ids 0 to 5, so 6 is the first one beyond. Here the level's own
             // list is at fault, and the message names the palette instead of a slot.
             l["PresetColorSettingsData"]["colorIDs"] = {0, 2, 6};
         },
         "PresetColorSettingsData.colorIDs: colour id 6 lies outside the palette 'CandyColors' of 6 colours"},
        {"gravity direction",
         [](Json& l) {
             // Directions are a sum of the bits 1, 2, 4 and 8, so 15 is the largest sum. 255 holds
             // all four plus higher bits, and those higher bits make it invalid.
             GravityVariables(l).push_back(
                 Variable("EachSlotGravitationVariable", R"({"coordinates":[{"_x":0,"_y":0}],"directions":[255]})"));
         },
         "field 0 extensions content 0 'Gravitation' EachSlotGravitationVariable: directions[0] 255 is not made of "
         "Right (1), Left (2), Top (4) and Bottom (8)"},
        {"generator weight",
         [](Json& l) {
             // The first weight is acceptable, so the index in `value[1].weight` shows that the
             // check walks the list and names the entry at fault.
             ChipVariables(l).push_back(
                 Variable("ExtendedChipGeneratorCasesVariable", R"({"value":[{"weight":2},{"weight":-0.5}]})"));
         },
         "field 0 slot (0, 0) content 0 'Chip' ExtendedChipGeneratorCasesVariable: value[1].weight -0.5 is below 0"},
        {"a generator case's own colour",
         [](Json& l) {
             // A case carries a content with variables of its own, whose payload is text inside
             // text. The raw literals keep the backslashes, so the outer payload is parsed first
             // and yields the inner one with plain quotes. The two literals join into one string.
             // The expected path grows by "case 0 'Chip'" to tell this variable from the chip's
             // own.
             ChipVariables(l).push_back(
                 Variable("ExtendedChipGeneratorCasesVariable",
                          R"({"value":[{"weight":1,"info":{"referenceID":"Chip","variablesData":[{"additionalData":)"
                          R"("{\"itemColorInfoData\":{\"colorType\":5}}","variableTypeID":"ColoredVariable"}]}}]})"));
         },
         "field 0 slot (0, 0) content 0 'Chip' ExtendedChipGeneratorCasesVariable case 0 'Chip' ColoredVariable: "
         "colorType 5 is no colour kind (None -1, KnownRandom 0, Known 1, Universal 2)"},
        {"goal count below zero",
         [](Json& l) { GoalVariables(l).push_back(Variable("CollectionSizeVariable", R"({"count":-4,"all":false})")); },
         "level extensions content 0 'ColorCollectionGoal' CollectionSizeVariable: count -4 asks for nothing, so "
         "the goal is complete before the first move"},
        {"conveyor side",
         [](Json& l) { ChipVariables(l).push_back(Variable("ConveyorVariable", R"({"groupId":1,"conveyorSide":9})")); },
         "field 0 slot (0, 0) content 0 'Chip' ConveyorVariable: conveyorSide 9 is no side of a conveyor (Left 0 to "
         "Bottom 3)"},
    };
    const auto container = ContainerWithPalette();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json level = Fixture();
        c.apply(level);
        // Must exist before the load so that it catches the load's lines. It is made anew for each
        // case, so the counts below start from zero.
        platform::LogCapture log;
        const auto result = LoadLevelFromJson(level, "Level_42", container);
        EXPECT_FALSE(result.level);
        // Compares the whole list, so a second error, even a correct one, fails the case.
        EXPECT_EQ(result.validation.errors, std::vector<std::string>{c.error});
        EXPECT_EQ(result.error, std::string("Level_42: ") + c.error);
        // The same message has to reach the caller in `error` and the log in one line, each with
        // its own prefix.
        EXPECT_EQ(log.count(platform::LogLevel::Error, std::string("Level Level_42: refused: ") + c.error), 1u);
        // Counts error lines of any text: together with the check above, the refusal is the sole
        // error logged.
        EXPECT_EQ(log.count(platform::LogLevel::Error), 1u);
    }
}

// Counterpart of the refusals: values that sit on the allowed side of a bound or look odd but have
// a meaning. A check made too strict fails here, one made too loose fails above.
TEST(LevelInput, LoadsTheValuesNextToEachBound) {
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> cases{
        {"known colour of the level",
         [](Json& l) {
             // Id 4 is the last of the level's colours [0, 2, 4], where the refused case used 3.
             ChipVariables(l).push_back(
                 Variable("ColoredVariable", R"({"itemColorInfoData":{"colorType":1,"colorID":4}})"));
         }},
        {"colour kinds at both ends",
         [](Json& l) {
             // Kind -1 is the lowest one. It comes with id 9, which neither the level nor the
             // palette has, so the id must not be checked for this kind.
             ChipVariables(l).push_back(
                 Variable("ColoredVariable", R"({"itemColorInfoData":{"colorType":-1,"colorID":9}})"));
             // Kind 2 is the highest one, and it loads with no colorID at all.
             ChipVariables(l).push_back(Variable("ColoredVariable", R"({"itemColorInfoData":{"colorType":2}})"));
         }},
        {"every straight side and none",
         [](Json& l) {
             // 15 is 1 + 2 + 4 + 8, all four sides at once, and 0 is none of them; both are made
             // of known bits.
             GravityVariables(l).push_back(
                 Variable("EachSlotGravitationVariable",
                          R"({"coordinates":[{"_x":0,"_y":0},{"_x":1,"_y":1}],"directions":[15,0]})"));
         }},
        {"a case never drawn",
         [](Json& l) {
             // Weight 0 is the lowest allowed, and a case that leaves its weight out loads as
             // well; a weight has to be below 0 to be refused.
             ChipVariables(l).push_back(
                 Variable("ExtendedChipGeneratorCasesVariable", R"({"value":[{"weight":0},{}]})"));
         }},
        {"a goal of one, and a goal of all",
         [](Json& l) {
             // One is the smallest count that still asks for something.
             GoalVariables(l).push_back(Variable("CollectionSizeVariable", R"({"count":1})"));
             // A count of 0 is accepted here because "all" is true, so the goal does not rest on
             // the count.
             GoalVariables(l).push_back(Variable("CollectionSizeVariable", R"({"count":0,"all":true})"));
         }},
        {"the last colour of the palette",
         [](Json& l) {
             // Id 5 is the last of the palette's six colours, one below the refused 6.
             l["PresetColorSettingsData"]["colorIDs"] = {0, 5};
         }},
        {"a move count written as a whole float", [](Json& l) { MovesPayload(l) = R"({"count":20.0})"; }},
    };
    const auto container = ContainerWithPalette();
    for (const auto& [name, apply] : cases) {
        SCOPED_TRACE(name);
        Json level = Fixture();
        apply(level);
        platform::LogCapture log;
        const auto result = LoadLevelFromJson(level, "Level_42", container);
        // Streams the loader's error, so a failure shows why the record was refused.
        EXPECT_TRUE(result.level) << result.error;
        EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
    }
}

// Takes the good record through text and back, then tries two bad texts: one well formed but too
// deep, one cut short. Each bad text has its own message, so the two causes stay apart.
TEST(LevelInput, ALevelTextIsLoadedWithoutAFileAndBoundedLikeOne) {
    const auto container = ContainerWithPalette();
    const std::string text = platform::dumpJson(Fixture());
    const auto good = LoadLevelFromJsonText(text, "Level_42", container);
    ASSERT_TRUE(good.level) << good.error;
    // 18 is the record's own move count, so the text was really read and not replaced by defaults.
    EXPECT_EQ(good.level->GetMoves(), 18);

    // Starts after the good load, so the total at the end covers the two refusals and nothing
    // else.
    platform::LogCapture log;
    // The 25000 brackets are all closed, so the text is valid JSON and its depth is the one reason
    // to refuse it. The depth has to be caught as an error instead of using up the stack.
    const std::string deep = R"({"LevelNumber":)" + std::string(25000, '[') + std::string(25000, ']') + "}";
    const auto nested = LoadLevelFromJsonText(deep, "Level_42", container);
    EXPECT_FALSE(nested.level);
    EXPECT_EQ(nested.error, "Level_42 nests deeper than 64 levels");
    // Half of the text leaves objects open, so this is refused as a syntax error, not for its
    // depth.
    const auto broken = LoadLevelFromJsonText(text.substr(0, text.size() / 2), "Level_42", container);
    EXPECT_EQ(broken.error, "Level_42 is not valid JSON");
    EXPECT_EQ(log.count(platform::LogLevel::Error), 2u);
}

TEST(LevelInput, AFileBeyondTheBoundsIsRefusedByName) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // directory.
    const auto root = std::filesystem::temp_directory_path() / ("velmora-level-input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // store reads it.
        std::ofstream deep(root / "Level_7.json", std::ios::binary | std::ios::trunc);
        // This is not valid JSON from the second brace on, yet the depth message is expected
        // below, so the nesting limit has to speak before the syntax error does.
        deep << std::string(25000, '{');
    }
    platform::ContentStore store({root});
    platform::LogCapture log;
    const auto result = LoadLevel(store, ContainerWithPalette(), 7);
    EXPECT_FALSE(result.level);
    // The loader's own words come first, then the store's reason with the asset's key.
    EXPECT_EQ(result.error, "Failed to load Level_7. asset 'Level_7' nests deeper than 64 levels");
    EXPECT_EQ(log.count(platform::LogLevel::Error, result.error), 1u);
    // The checks above are EXPECTs, which do not leave the test, so the directory is removed after
    // a failed check too.
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace velmora_test
