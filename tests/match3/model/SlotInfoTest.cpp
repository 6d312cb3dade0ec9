/*
 * Checks that a cell's saved record loads into contents filed by base type rather than by record
 * order, and saves back in that filed order. Contents arrive either from records through LoadData
 * or as made objects through AddContent, and both ways end in the same filing. The tests register
 * the cell fakes before making a SlotInfo, because the ids in the records are looked up in a
 * storage. Where a list of ids is compared, its order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CellFixture.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/SlotInfo.h"
#include "platform/di/DiContainer.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

// Without variables the record carries only its id, which is enough for contents that have no
// colour. The list is taken by value so that it can be moved into the record.
ContentInfoData Record(const std::string& id, std::vector<ContentInfoVariableData> variables = {}) {
    return ContentInfoData{id, std::move(variables)};
}

// The variable is written by ColoredVariable itself, so a test record has the same form as a saved
// one and no test spells that form out.
ContentInfoVariableData Colour(int32_t id) {
    ColoredVariable colour;
    colour.info = ItemColorInfo::ByID(id);
    return colour.SaveData();
}

// Keeps the order of Content() and repeats an id for each content that has it, so both a wrong
// order and a wrong count show in the comparison.
std::vector<std::string> Ids(const SlotInfo& info) {
    std::vector<std::string> ids;
    for (const auto& content : info.Content()) ids.push_back(content->ID());
    return ids;
}

TEST(SlotInfo, LoadsContentsInFilingOrderWhateverTheRecordOrder) {
    RegisterCellFakes();
    SlotInfoData record{int2(3, 4),
                        BlockingType::Hole,
                        {Record("Chip", {Colour(2)}), Record("Modifier"), Record("Blocker"), Record("Overlay")}};
    SlotInfo info;
    info.LoadData(record);
    EXPECT_EQ(info.coordinate, int2(3, 4));
    EXPECT_EQ(info.BlockingType, BlockingType::Hole);
    EXPECT_EQ(Ids(info), (std::vector<std::string>{"Overlay", "Blocker", "Chip", "Modifier"}));
    EXPECT_EQ(info.GetCurrentContent()->ID(), "Overlay");
    // The overlay carries no colour, so the cell's current colour is none.
    EXPECT_EQ(info.GetCurrentColor(), ItemColorInfo::None());
    // The question is about the family, not the id: the content recorded as "Blocker" answers for
    // Block.
    EXPECT_TRUE(info.HasBaseContent<Block>());
    EXPECT_FALSE(info.HasBaseContent<ChipGenerator>());

    const SlotInfoData saved = info.SaveData();
    ASSERT_EQ(saved.contentsInfoData.size(), 4u);
    // Saving follows the filed order, not the record's: the overlay was given last and is saved
    // first. The chip moves from place 0 to place 2, where its single variable is the colour it
    // was loaded with.
    EXPECT_EQ(saved.contentsInfoData[0].referenceID, "Overlay");
    EXPECT_EQ(saved.contentsInfoData[2].variablesData.size(), 1u);
}

TEST(SlotInfo, ASecondChipReplacesTheFirstAndModifiersAreKeptOncePerRecord) {
    RegisterCellFakes();
    SlotInfo info(int2(0, 0));
    // Both records have the same id, so only the colour tells which chip stayed: 4 means the later
    // one.
    info.LoadData(
        SlotInfoData{int2(0, 0), BlockingType::Obstacle, {Record("Chip", {Colour(1)}), Record("Chip", {Colour(4)})}});
    ASSERT_EQ(info.Content().size(), 1u);
    EXPECT_EQ(info.GetCurrentColor(), ItemColorInfo::ByID(4));
    EXPECT_EQ(info.SaveData().contentsInfoData.size(), 1u);

    // Repeats are judged by object, not by id. The same pointer added twice is listed once, while
    // a second object with the id "Grass" is listed beside it, which gives one chip and two
    // grasses.
    auto grass = std::make_shared<ContentInfo>();
    grass->LoadData(Record("Grass"));
    info.AddContent(grass);
    info.AddContent(grass);
    auto more = std::make_shared<ContentInfo>();
    more->LoadData(Record("Grass"));
    info.AddContent(more);
    EXPECT_EQ(Ids(info), (std::vector<std::string>{"Chip", "Grass", "Grass"}));

    // Removal by pointer takes out that one object and leaves the other "Grass"; the form below
    // chooses by a condition instead.
    info.RemoveContent(grass.get());
    EXPECT_EQ(Ids(info), (std::vector<std::string>{"Chip", "Grass"}));
    info.RemoveContent([](const ContentInfo& content) { return content.ID() == "Chip"; });
    EXPECT_EQ(Ids(info), (std::vector<std::string>{"Grass"}));
}

TEST(SlotInfo, IdsWithoutASlotContentLeaveNoPlacedContent) {
    RegisterCellFakes();
    SlotInfo info;
    // The unknown id is passed over without stopping the load, so the record after it is still
    // placed.
    info.LoadData(SlotInfoData{int2(0, 0), BlockingType::Obstacle, {Record("NoSuchContent"), Record("Portal")}});
    EXPECT_EQ(Ids(info), (std::vector<std::string>{"Portal"}));
    // The unranked portal gets its entry after the ranked families.
    EXPECT_EQ(info.content.size(), SlotInfo::ContentBaseTypes().size() + 1);
}

TEST(SlotInfo, TheCurrentColourIsReadAndSetThroughItsColourVariable) {
    RegisterCellFakes();
    SlotInfo info;
    info.LoadData(SlotInfoData{int2(0, 0), BlockingType::Obstacle, {Record("Chip", {Colour(1)})}});
    info.SetCurrentColorID(5);
    EXPECT_EQ(info.GetCurrentColor(), ItemColorInfo::ByID(5));

    // With no colour variable to write to, setting a colour changes nothing and the colour still
    // reads as none.
    SlotInfo plain;
    plain.LoadData(SlotInfoData{int2(0, 0), BlockingType::Obstacle, {Record("Blocker")}});
    plain.SetCurrentColorID(5);
    EXPECT_EQ(plain.GetCurrentColor(), ItemColorInfo::None());
}

// A placed content is what its record made: its own reference and base type, not the storage's
// prototype of the same content id.
TEST(SlotInfo, PlacedContentsAreFiledByTheirOwnReferenceAndBaseType) {
    RegisterCellFakes();
    SlotInfo info;
    auto loose = std::make_shared<FakeChip>();
    loose->SetID("NotInTheStorage");
    // The cast picks the AddContent that takes a bare content, which wraps it in an entry; the
    // cover below is handed over already wrapped.
    info.AddContent(std::static_pointer_cast<SlotContent>(loose));
    auto cover = std::make_shared<ContentInfo>(std::make_shared<FakeCover>());
    info.AddContent(cover);
    // The cover was added last but is listed first, since its base type ranks ahead of Chip.
    ASSERT_EQ(Ids(info), (std::vector<std::string>{"", "NotInTheStorage"}));
    EXPECT_EQ(info.GetCurrentContent(), cover);
    EXPECT_EQ(info.GetContent<FakeChip>()->Reference, loose);
    // Looking up by object finds the entry whose Reference is that very object.
    EXPECT_EQ(info.GetContent(*loose)->Reference, loose);
    EXPECT_TRUE(info.HasBaseContent<FakeCover>());
    EXPECT_TRUE(info.HasBaseContent<Chip>());

    // A reference that is no slot content is not placed.
    info.AddContent(std::make_shared<ContentInfo>(std::make_shared<Slot>()));
    EXPECT_EQ(info.Content().size(), 2u);
    info.RemoveContent(cover.get());
    EXPECT_EQ(Ids(info), (std::vector<std::string>{"NotInTheStorage"}));
}

// With a container, loading makes its records through it, so they read the injected templates
// rather than the process's storage.
TEST(SlotInfo, LoadingMakesItsRecordsThroughTheInjectedContainer) {
    RegisterCellFakes();
    auto templates = std::make_shared<GameplayPrefabsContainer>();
    auto record = std::make_shared<dataholders::B_BlockerData>();
    record->ID = "OnlyInTheTemplates";
    templates->scriptables.emplace_back("OnlyInTheTemplates", record);
    const auto sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    // Shares ownership with the scope while pointing at its instantiator, so holding the
    // instantiator keeps the whole container alive.
    auto instantiator = std::shared_ptr<platform::Instantiator>(sceneScope, &sceneScope->instantiator());
    instantiator->registerClass<ContentInfo>();
    // The container is given a pointer with an empty deleter because an owning one would make it
    // hold itself, and it would never be freed.
    sceneContainer.rebindInstance(std::shared_ptr<platform::Instantiator>(instantiator.get(), [](auto*) {}));
    sceneContainer.rebindInstance(templates);

    SlotInfo info;
    // The instantiator has to be in place before LoadData, which makes the records through it.
    info.Construct(instantiator);
    info.LoadData(SlotInfoData{int2(1, 1), BlockingType::Obstacle, {Record("OnlyInTheTemplates"), Record("Chip")}});
    // "Chip" is dropped here because the templates lack it. The plain SlotInfo below loads the
    // same two records and keeps the opposite one.
    ASSERT_EQ(Ids(info), (std::vector<std::string>{"OnlyInTheTemplates"}));
    EXPECT_NE(std::dynamic_pointer_cast<FakeBlock>(info.GetCurrentContent()->Reference), nullptr);

    SlotInfo plain;
    plain.LoadData(SlotInfoData{int2(1, 1), BlockingType::Obstacle, {Record("OnlyInTheTemplates"), Record("Chip")}});
    EXPECT_EQ(Ids(plain), (std::vector<std::string>{"Chip"}));
}

TEST(SlotInfo, TheFilingOrderListsRankedClassesByRank) {
    RegisterCellFakes();
    const auto& types = SlotInfo::ContentBaseTypes();
    // A type that is not listed yields the list's size, so the last check, which expects exactly
    // that, says the portal has no rank.
    const auto at = [&](std::type_index type) { return std::find(types.begin(), types.end(), type) - types.begin(); };
    ASSERT_NE(at(typeid(FakeCover)), static_cast<long>(types.size()));
    EXPECT_LT(at(typeid(SlotOverlay)), at(typeid(Block)));
    EXPECT_LT(at(typeid(FakeCover)), at(typeid(Block)));
    EXPECT_LT(at(typeid(Block)), at(typeid(Chip)));
    EXPECT_LT(at(typeid(Chip)), at(typeid(SlotModifier)));
    EXPECT_LT(at(typeid(SlotModifier)), at(typeid(ChipGenerator)));
    EXPECT_EQ(at(typeid(FakePortal)), static_cast<long>(types.size()));
}

}  // namespace
}  // namespace velmora_test
