// The shared ASCII board notation: every board test relies on its coordinates and contents.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/level/LevelValidation.h"
#include "platform/content/ContentStore.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using velmora_test::AsciiLevelOptions;
using velmora_test::Id;

namespace {

// Searches the stored slots one by one and returns null for a cell without a slot. The pointer
// leads into the field's own list, so it is good only while the level exists and its slots stay
// unchanged.
const SlotInfoData* SlotAt(const FieldData& field, int x, int y) {
    for (const auto& slot : *field.slotsData)
        if (slot.coordinates == int2(x, y)) return &slot;
    return nullptr;
}

// Loads the raw data into a ContentInfo to read its colour variable. A content without one gives
// None, so a comparison fails instead of dereferencing null.
ItemColorInfo ColorOf(const ContentInfoData& data) {
    ContentInfo info;
    info.LoadData(data);
    const auto colored = info.GetVariable<ColoredVariable>();
    return colored ? colored->info : ItemColorInfo::None();
}

TEST(AsciiLevel, RowsAreDrawnTopDownAndCellsLeftToRight) {
    const auto level = AsciiLevel({AsciiField{R"(
        r g b
        . _ y
    )"}});
    ASSERT_EQ(level.FieldCount(), 1);
    const FieldData& field = level.FieldsData[0];
    // The blank lines and the indentation around the drawing do not count: what remains is three
    // columns by two rows.
    EXPECT_EQ(field.size, int2(3, 2));
    // Six cells less the one gap; the empty slot still counts as a slot.
    EXPECT_EQ(field.slotsData->size(), 5u);
    EXPECT_EQ(SlotAt(field, 0, 0), nullptr) << "'.' is a gap";
    ASSERT_NE(SlotAt(field, 1, 0), nullptr);
    EXPECT_TRUE(SlotAt(field, 1, 0)->contentsInfoData.empty()) << "'_' is an empty slot";

    // y grows upwards, so the first drawn row is y = 1 and the last is y = 0.
    const auto* red = SlotAt(field, 0, 1);
    ASSERT_NE(red, nullptr);
    ASSERT_EQ(red->contentsInfoData.size(), 1u);
    EXPECT_EQ(red->contentsInfoData[0].referenceID, "Chip");
    EXPECT_EQ(ColorOf(red->contentsInfoData[0]), ItemColorInfo::ByID(0));
    // The letters stand for fixed colour ids: r is 0, b is 2 and y is 3.
    EXPECT_EQ(ColorOf(SlotAt(field, 2, 1)->contentsInfoData[0]), ItemColorInfo::ByID(2));
    EXPECT_EQ(ColorOf(SlotAt(field, 2, 0)->contentsInfoData[0]), ItemColorInfo::ByID(3));
}

TEST(AsciiLevel, LettersAndBracketsPlaceTheTablesContentsBottomToTop) {
    const auto level =
        AsciiLevel({AsciiField{"[Gp] I ?"}}, {{'G', {Id("DefaultChipGenerator")}}, {'I', {Id("Ice"), Id("Box")}}});
    const FieldData& field = level.FieldsData[0];
    // Brackets make one cell of several symbols, so "[Gp] I ?" is three cells wide and not five.
    EXPECT_EQ(field.size, int2(3, 1));
    const auto& stacked = SlotAt(field, 0, 0)->contentsInfoData;
    ASSERT_EQ(stacked.size(), 2u);
    EXPECT_EQ(stacked[0].referenceID, "DefaultChipGenerator");
    // Inside the brackets the table's G and the built-in p stack in written order: the generator
    // is at index 0 and the chip of colour 4 lies above it.
    EXPECT_EQ(ColorOf(stacked[1]), ItemColorInfo::ByID(4));
    const auto& lettered = SlotAt(field, 1, 0)->contentsInfoData;
    ASSERT_EQ(lettered.size(), 2u);
    // One letter can stand for a whole stack, kept in the table's order: Ice at index 0, then Box
    // at index 1.
    EXPECT_EQ(lettered[1].referenceID, "Box");
    EXPECT_EQ(ColorOf(SlotAt(field, 2, 0)->contentsInfoData[0]).type, ItemColor::KnownRandom);
}

TEST(AsciiLevel, MistakesInTheDrawingAreRefused) {
    // Among these are rows of unequal length, a letter that is neither built in nor in the table,
    // a bracket never closed and one never opened. Each must throw, so a typing slip in a test's
    // board cannot turn into a different board.
    for (const char* drawing : {"r g\nr", "r X", "[r g", "r ] g", ""}) {
        EXPECT_THROW(AsciiLevel({AsciiField{drawing}}), std::invalid_argument) << drawing;
    }
}

TEST(AsciiLevel, SeveralBoardsMakeAPlayableLevel) {
    AsciiLevelOptions options;
    options.levelNumber = 7;
    // The move limit comes from this extension, and GetMoves() reads the 15 back below.
    options.extensions = {velmora_test::Moves(15)};
    // The boards of one level may differ in size, here 2 by 2 and 3 by 1. The table is empty
    // because only built-in symbols are drawn.
    auto level = AsciiLevel({AsciiField{"r g\nb y"}, AsciiField{"? ? ?"}}, {}, options);
    EXPECT_EQ(level.LevelNumber, 7);
    EXPECT_EQ(level.FieldCount(), 2);
    EXPECT_EQ(level.FieldsData[1].size, int2(3, 1));
    EXPECT_EQ(level.GetMoves(), 15);

    // Loads the project's real assets from the source tree, so this test also depends on the
    // contents the notation names being present there.
    const auto assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    GameplayPrefabsContainerLoader loader(std::make_shared<platform::ContentStore>(std::vector{assets}));
    const auto container = loader.Load();
    ASSERT_TRUE(container);
    const LevelValidation validation = ValidateLevel(level, *container);
    EXPECT_TRUE(validation.playable());
    // Playable alone would not be enough: nothing from the drawing may be dropped either.
    EXPECT_TRUE(validation.dropped.empty());
}

}  // namespace

}  // namespace velmora_test
