/*
 * Checks that the registered variable kinds load from stored text and save the same text again,
 * first one by one and then inside a ContentInfo. One payload table drives the registry,
 * round-trip and whole-record cases, so its order and exact spelling are part of what is tested.
 * The remaining cases cover text that holds no usable record, the defaults of new data records and
 * an id that no kind is registered for.
 */
#include <gtest/gtest.h>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "platform/base/Log.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

// One stored payload per registered kind, every member away from its default.
const std::vector<std::pair<std::string, std::string>> kPayloads{
    {"CollectionSizeVariable", R"({"count":25,"all":true})"},
    {"ColoredVariable", R"({"itemColorInfoData":{"colorType":1,"colorID":3}})"},
    {"ContentIDVariable", R"({"contentID":"Box"})"},
    {"CoordinateVariable", R"({"value":{"_x":4,"_y":-2}})"},
    {"CountVariable", R"({"count":7})"},
    {"EachSlotGravitationVariable", R"({"coordinates":[{"_x":1,"_y":2},{"_x":0,"_y":0}],"directions":[8,129]})"},
    {"ExtendedChipGeneratorCasesVariable",
     R"({"value":[{"weight":0.25,"info":{"referenceID":"Chip","variablesData":[{"additionalData":"{\"count\":2}","variableTypeID":"CountVariable"}]}},{"weight":1.0,"info":null}]})"},
    {"LayeredVariable", R"({"layerCount":3})"},
    {"SourceVariable", R"({"sourceId":11})"},
    {"SourceChildVariable", R"({"sourceParentId":11,"sideId":2})"},
    {"CoverVariable", R"({"groupID":5,"isFixedPart":true})"},
    {"Cover_CollectorVariable", R"({"isFixedPart":true})"},
    {"GroupIDVariable", R"({"groupID":9})"},
    {"OpenCloseVariable", R"({"isClose":true})"},
    {"ColoredVariableForCollector", R"({"itemColorInfoData":{"colorType":2,"colorID":1},"CollectorID":4})"},
    {"CollectorVariable", R"({"CollectorID":6})"},
    {"ConveyorVariable", R"({"groupId":3,"conveyorSide":2,"isMainObject":true})"},
    {"Groupblock_DividedVariable", R"({"shelfId":2})"},
    {"CustomBigSimpleBlockVariable",
     R"({"IsFacingDown":true,"IsFacingLeft":true,"CustomBigBlockXSize":3,"CustomBigBlockYSize":1})"},
};

// Compares the registry with the payload table place by place, so a new kind needs a table row at
// the same position. Some tests also pick rows by number, and a row put in the middle shifts
// those.
TEST(ContentInfoVariables, TheRegistryHoldsTheNineteenKindsInOrder) {
    const auto& registry = ContentInfoData::ContentInfoVariablesDictionary();
    ASSERT_EQ(registry.size(), kPayloads.size());
    for (size_t i = 0; i < registry.size(); ++i) {
        EXPECT_EQ(registry[i].TypeID, kPayloads[i].first);
    }
    const ContentInfoVariableType* type = nullptr;
    EXPECT_TRUE(ContentInfoData::GetVariableType("ConveyorVariable", type));
    // The stored id and the class name are separate: "ConveyorVariable" in a record stands for
    // Groupblock_ConveyorVariable.
    EXPECT_EQ(type->ClassName, "Groupblock_ConveyorVariable");
    // A failed lookup also clears the output pointer, which still held the conveyor's type from
    // the call above.
    EXPECT_FALSE(ContentInfoData::GetVariableType("BigSimpleBlockVerticalVariable", type));
    EXPECT_EQ(type, nullptr);
}

// The comparison is on raw text, so a payload has to list its keys in the order they are saved,
// without spaces and with numbers written as the saver writes them, such as 1.0 for a whole
// weight.
TEST(ContentInfoVariables, EveryKindSavesWhatItLoaded) {
    for (const auto& [typeID, payload] : kPayloads) {
        SCOPED_TRACE(typeID);
        const ContentInfoVariableType* type = nullptr;
        // Stops the test on a missing kind, because type would be null in the next step.
        ASSERT_TRUE(ContentInfoData::GetVariableType(typeID, type));
        auto variable = type->Create();
        variable->LoadData(ContentInfoVariableData{payload, typeID});
        const auto saved = variable->SaveData();
        EXPECT_EQ(saved.variableTypeID, typeID);
        EXPECT_EQ(saved.additionalData, payload);
    }
}

// The round trip above would also pass if a kind merely kept its text, so this case looks at the
// fields themselves.
TEST(ContentInfoVariables, LoadingFillsTheKindsOwnFields) {
    dataholders::Groupblock_ConveyorVariable conveyor;
    conveyor.groupId = 3;
    conveyor.ConveyorSide = dataholders::ConveyorSide::Top;
    conveyor.isMainObject = true;
    const auto saved = conveyor.SaveData();
    EXPECT_EQ(saved.variableTypeID, "ConveyorVariable");
    // The side is stored as its number: ConveyorSide::Top is written as 2.
    EXPECT_EQ(saved.additionalData, R"({"groupId":3,"conveyorSide":2,"isMainObject":true})");

    dataholders::Groupblock_ConveyorVariable back;
    back.LoadData(saved);
    EXPECT_EQ(back.groupId, 3);
    EXPECT_EQ(back.ConveyorSide, dataholders::ConveyorSide::Top);
    EXPECT_TRUE(back.isMainObject);

    // Text that holds no record resets the conveyor.
    back.LoadData(ContentInfoVariableData{"", "ConveyorVariable"});
    // The object held 3, Top and true before, so these values show that loading overwrote them and
    // did not just leave them alone.
    EXPECT_EQ(back.groupId, 0);
    EXPECT_EQ(back.ConveyorSide, dataholders::ConveyorSide::Left);
    EXPECT_FALSE(back.isMainObject);

    ColoredVariableForCollector collector;
    // Row 14, counted from zero, is the ColoredVariableForCollector payload; its colorType 2 with
    // colorID 1 becomes the Universal colour with id 1.
    collector.LoadData(ContentInfoVariableData{kPayloads[14].second, "ColoredVariableForCollector"});
    EXPECT_EQ(collector.info, (ItemColorInfo{ItemColor::Universal, 1}));
    EXPECT_EQ(collector.CollectorID, 4);
}

// What happens on unusable text depends on the kind: the count drops to 0, which is not its
// initial 1, while the gravitation keeps what it had.
TEST(ContentInfoVariables, FallbacksWhenTheTextHoldsNoRecord) {
    CountVariable count;
    EXPECT_EQ(count.value, 1);
    count.LoadData(ContentInfoVariableData{"not json", "CountVariable"});
    EXPECT_EQ(count.value, 0);

    EachSlotGravitationVariable gravitation;
    // Row 5 holds two coordinates and two directions, which gives the two entries that the next
    // load must leave in place.
    gravitation.LoadData(ContentInfoVariableData{kPayloads[5].second, "EachSlotGravitationVariable"});
    ASSERT_EQ(gravitation.directions.size(), 2u);
    gravitation.LoadData(ContentInfoVariableData{"[]", "EachSlotGravitationVariable"});
    EXPECT_EQ(gravitation.directions.size(), 2u);

    // Pairs run up to the shorter list; a repeated coordinate keeps its place, takes the later side.
    gravitation.LoadData(ContentInfoVariableData{
        R"({"coordinates":[{"_x":1,"_y":1},{"_x":2,"_y":1},{"_x":1,"_y":1}],"directions":[1,2,4]})",
        "EachSlotGravitationVariable"});
    // Three pairs leave two entries: (1, 1) comes first with 1, (2, 1) gets 2, and the repeated
    // (1, 1) changes the first entry to 4, which is Side::Top.
    ASSERT_EQ(gravitation.directions.size(), 2u);
    EXPECT_EQ(gravitation.directions[0].second, Side::Top);
    gravitation.LoadData(ContentInfoVariableData{
        R"({"coordinates":[{"_x":1,"_y":1},{"_x":2,"_y":1}],"directions":[8]})", "EachSlotGravitationVariable"});
    // Two coordinates but one direction make a single pair, so (2, 1) is dropped and (1, 1) gets
    // 8, which is Side::Bottom.
    ASSERT_EQ(gravitation.directions.size(), 1u);
    EXPECT_EQ(gravitation.directions[0].second, Side::Bottom);
}

TEST(ContentInfoVariables, NewDataRecordsHoldTheirDefaults) {
    const dataholders::CollectionSizeVariableData size;
    EXPECT_EQ(size.count, 10);
    EXPECT_FALSE(size.all);
    const dataholders::CustomBigSimpleBlockVariableData big;
    EXPECT_EQ(platform::toJsonText(big),
              R"({"IsFacingDown":false,"IsFacingLeft":false,"CustomBigBlockXSize":2,"CustomBigBlockYSize":2})");
    const dataholders::ExtendedChipGeneratorCaseData generatorCase;
    // A new case has weight 1.0 and writes its absent info as null, so the key stays in the text.
    EXPECT_EQ(platform::toJsonText(generatorCase), R"({"weight":1.0,"info":null})");
    EXPECT_EQ(platform::toJsonText(dataholders::BoosterSetVariableData{}), R"({"ids":[]})");
}

// The unknown record sits between two known ones, which shows that it neither stops the loading
// nor moves its neighbours: the list keeps three places and the middle one is null. Code that
// walks Variables() has to expect such null entries.
TEST(ContentInfo, AnUnregisteredVariableLeavesAnEmptyPlace) {
    for (const std::string missing : {"WallsVariable", "BigSimpleBlockVerticalVariable"}) {
        SCOPED_TRACE(missing);
        ContentInfoData data{
            "Box",
            {ContentInfoVariableData{R"({"layerCount":2})", "LayeredVariable"}, ContentInfoVariableData{"{}", missing},
             ContentInfoVariableData{R"({"groupID":1})", "GroupIDVariable"}}};
        platform::LogCapture log;
        ContentInfo info;
        // The container is empty, so the id "Box" is not found either. That is reported separately
        // from the variables, which load all the same.
        info.Construct(nullptr, std::make_shared<GameplayPrefabsContainer>());
        info.LoadData(data);
        ASSERT_EQ(info.Variables().size(), 3u);
        EXPECT_TRUE(info.Variables()[0]);
        EXPECT_FALSE(info.Variables()[1]);
        EXPECT_TRUE(info.Variables()[2]);
        EXPECT_EQ(
            log.count(platform::LogLevel::Exception,
                      "EXCEPTION! ContentInfo.LoadData: Could not find variable type with given id '" + missing + "'"),
            1u);
        // One report among the variables; the others are about the content id no container holds.
        EXPECT_EQ(log.countAny("ContentInfo.LoadData"), 1u);
        // The group variable stands after the empty place, so the lookup by type has to get past a
        // null entry to reach it.
        EXPECT_EQ(info.GetVariable<GroupIDContentInfo>()->GroupID, 1);
        EXPECT_EQ(info.GetVariable<LayeredVariable>()->count, 2);
        // A kind that the record does not hold gives null, not a default object.
        EXPECT_FALSE(info.GetVariable<CountVariable>());
    }
}

// Loads all the kinds into one info, and the saved record must match in id, order and text. The
// container is empty here as well, so "Chip" survives although no reference could be made for it.
TEST(ContentInfo, SavesTheRecordItLoadedForEveryRegisteredKind) {
    ContentInfoData data{"Chip", {}};
    for (const auto& [typeID, payload] : kPayloads) {
        data.variablesData.push_back(ContentInfoVariableData{payload, typeID});
    }
    ContentInfo info;
    info.Construct(nullptr, std::make_shared<GameplayPrefabsContainer>());
    info.LoadData(data);
    EXPECT_EQ(info.SaveData(), data);
}

}  // namespace
}  // namespace velmora_test
