// Slot tags: how a tag text splits, which cells a rule picking by tag may take, the tag
// variable's missing stored form, and the console colours of the class attribute.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/utilities/TypeRegistry.h"
#include "core/utilities/Utils.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/jelly/Spread.h"
#include "match3/obstacles/slot_layers/Overlay.h"
#include "match3/obstacles/slot_layers/SlotTag.h"
#include "match3/obstacles/slot_layers/SlotTagAttribute.h"
#include "match3/rules/spawning/ChipGeneratorCharge.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Hands the text over through SetupVariable, so the tests exercise the splitting itself and do not
// fill in the tags by hand.
std::shared_ptr<SlotTag> TaggedWith(const std::string& text) {
    auto tag = std::make_shared<SlotTag>();
    auto variable = std::make_shared<TagsVariable>();
    variable->tags = text;
    tag->SetupVariable(variable);
    return tag;
}

TEST(SlotTags, ATagTextSplitsAtSemicolonsAndCommasWithEachPieceTrimmed) {
    struct Case {
        std::string text;
        std::vector<std::string> tags;
    };
    // Empty pieces are kept. Two separators in a row give an empty tag between them, a trailing
    // one gives an empty tag at the end, and an empty text gives one empty tag, not an empty list.
    const std::vector<Case> cases{
        {"a; b , c", {"a", "b", "c"}}, {"a;;b", {"a", "", "b"}}, {"", {""}}, {"  solo\t", {"solo"}}, {"x,", {"x", ""}},
    };
    for (const auto& test : cases) {
        const auto tag = TaggedWith(test.text);
        // Must hold before the list is read, since the tags are optional and absent until a
        // variable is set.
        ASSERT_TRUE(tag->tags().has_value()) << test.text;
        EXPECT_EQ(*tag->tags(), test.tags) << "'" << test.text << "'";
    }
}

TEST(SlotTags, HasTagIsExactAndFalseForEveryTagBeforeAnyVariable) {
    // No variable differs from a variable with an empty text. The first has no tags at all, the
    // second has the empty tag.
    const SlotTag untagged;
    EXPECT_FALSE(untagged.tags().has_value());
    EXPECT_FALSE(untagged.HasTag("a"));
    EXPECT_FALSE(untagged.HasTag("")) << "not even the empty tag";

    const auto tagged = TaggedWith("bombs, Left");
    EXPECT_TRUE(tagged->HasTag("bombs"));
    // The space before "Left" in the text is trimmed away, so the tag is found without it.
    EXPECT_TRUE(tagged->HasTag("Left"));
    EXPECT_FALSE(tagged->HasTag("left")) << "case-sensitive";
    EXPECT_FALSE(tagged->HasTag("bomb"));
    // "bombs, Left" splits into two pieces that both have text, so the empty tag is not among
    // them, unlike in "a;;b" below.
    EXPECT_FALSE(tagged->HasTag(""));
    EXPECT_TRUE(TaggedWith("a;;b")->HasTag(""));
}

TEST(SlotTags, TheTagVariableComesLastAndHasNoStoredForm) {
    const SlotTag tag;
    const auto types = tag.GetVariblesTypes();
    ASSERT_FALSE(types.empty());
    // Other variables may come before it, so the test looks at the last entry and leaves the
    // number of entries open.
    EXPECT_EQ(types.back().type, std::type_index(typeid(TagsVariable)));
    const TagsVariable variable;
    // Saving and loading both throw, so tags cannot come from a level's stored variables. The
    // board test below therefore sets them up by hand.
    EXPECT_THROW(variable.SaveData(), std::logic_error);
    TagsVariable loaded;
    EXPECT_THROW(loaded.LoadData(ContentInfoVariableData{"{}", "TagsVariable"}), std::logic_error);
}

// Registers the slot tag's record before a test builds its board, so that the "SlotTag" entries in
// the drawing can be placed.
struct TaggedCells : ObstacleBoard {
    void SetUp() override { AddRecord<dataholders::SlotTagData>(); }
};

// Three cells in a row: one without a tag, one tagged "bombs", one tagged "rockets". Asking for
// "bombs" must pick the middle one alone.
TEST_F(TaggedCells, ARulePickingByTagNeverTakesACellWithoutThatTag) {
    // A bracketed group puts several contents into one cell, here a slot tag together with a chip.
    ASSERT_NO_FATAL_FAILURE(Build("r [Tg] [Ub]", {{'T', {Id("SlotTag")}}, {'U', {Id("SlotTag")}}}));
    const auto tagged = SlotAt(1, 0)->GetAllContent<SlotModifier>();
    const auto other = SlotAt(2, 0)->GetAllContent<SlotModifier>();
    // Both cells must hold exactly one modifier, so front() below is sure to be the slot tag.
    ASSERT_TRUE(tagged && tagged->size() == 1 && other && other->size() == 1);
    auto variable = std::make_shared<TagsVariable>();
    variable->tags = "bombs";
    tagged->front()->SetupVariable(variable);
    // A new object for the second tag. Changing the text of the first would alter the object
    // already handed to the middle cell.
    variable = std::make_shared<TagsVariable>();
    variable->tags = "rockets";
    other->front()->SetupVariable(variable);

    std::vector<bool> picks;
    for (int x = 0; x < 3; ++x) picks.push_back(SlotTag::CellHasTag(*SlotAt(x, 0), "bombs"));
    EXPECT_EQ(picks, (std::vector<bool>{false, true, false}));
    // Asking for the empty tag means no restriction here, so even the untagged cell passes.
    // SlotTag's own HasTag differs: without a variable it is false for the empty tag too.
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(SlotTag::CellHasTag(*SlotAt(x, 0), "")) << "an empty tag takes any cell";
    // The hit has to reach the chip through the tagged cell. The tag takes no part in it and still
    // answers afterwards.
    HitCell(1, 0);
    EXPECT_TRUE(ContentAt<Chip>(1, 0)->destroying()) << "the hit takes the chip";
    EXPECT_FALSE(tagged->front()->destroying()) << "and passes the tag by";
    EXPECT_TRUE(SlotTag::CellHasTag(*SlotAt(1, 0), "bombs"));
}

TEST(SlotTagAttributes, ConsoleColoursConvertByTheTableAndOthersAreTransparentBlack) {
    struct Case {
        int32_t console;
        platform::Color color;
    };
    // Codes 0 to 15 are the console's colours. 16 and -1 lie just outside on either side and give
    // alpha 0, which tells them apart from code 0, the opaque black.
    const std::vector<Case> cases{
        {0, {0, 0, 0, 1}},
        {1, {0, 0, 0.5f, 1}},
        {4, {0.5f, 0, 0, 1}},
        {6, {0.5f, 0.46f, 0.008f, 1}},
        {8, {0.25f, 0.25f, 0.25f, 1}},
        {11, {0, 1, 1, 1}},
        {14, {1, 0.92156863f, 0.015686275f, 1}},
        {15, {1, 1, 1, 1}},
        {16, {0, 0, 0, 0}},
        {-1, {0, 0, 0, 0}},
    };
    for (const auto& test : cases) {
        // The same code goes in for symbol and background, so one case checks both getters.
        const SlotTagAttribute attribute(test.console, test.console);
        EXPECT_EQ(attribute.GetSymbolColor(), test.color) << test.console;
        EXPECT_EQ(attribute.GetBackgroundColor(), test.color) << test.console;
    }
}

TEST_F(TaggedCells, TheMarkedObstacleClassesCarryTheirColours) {
    namespace bu = brintel::utilities;
    // Finds the attribute through the type registry. The result is null if the type is not
    // registered, so callers assert on it before reading colours.
    const auto marked = [](const std::type_info& type) {
        const auto* info = bu::TypeRegistry::Instance().Find(std::type_index(type));
        return info ? bu::Utils::GetAttribute<SlotTagAttribute>(*info) : nullptr;
    };
    const auto overlay = marked(typeid(Overlay));
    const auto tag = marked(typeid(SlotTag));
    ASSERT_TRUE(overlay && tag);
    EXPECT_EQ(overlay->GetSymbolColor(), platform::Color::red());
    EXPECT_EQ(overlay->GetBackgroundColor(), platform::Color::yellow());
    EXPECT_EQ(tag->GetSymbolColor(), platform::Color::yellow());
    // The same dark red that console code 4 gives in the table above.
    EXPECT_EQ(tag->GetBackgroundColor(), (platform::Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(overlay->priority, 0);

    // The jelly, the chip sources and their charge, by their console colours.
    struct Mark {
        // A reference, because type_info cannot be copied. The objects that typeid yields live
        // until the program ends, so it stays valid.
        const std::type_info& type;
        const char* name;
        int32_t symbol;
        int32_t background;
    };
    // The colours are given as console codes and converted in the loop, symbol first and
    // background second. The conversion itself is checked by the table test above.
    const Mark marks[] = {{typeid(obstacles::Spread), "Spread", 2, 13},
                          {typeid(DefaultChipGenerator), "DefaultChipGenerator", 15, 0},
                          {typeid(ExtendedChipGenerator), "ExtendedChipGenerator", 14, 0},
                          {typeid(ChipGeneratorCharge), "ChipGeneratorCharge", 15, 2}};
    for (const auto& mark : marks) {
        const auto attribute = marked(mark.type);
        ASSERT_TRUE(attribute) << mark.name;
        EXPECT_EQ(attribute->GetSymbolColor(), SlotTagAttribute::FromConsoleColor(mark.symbol)) << mark.name;
        EXPECT_EQ(attribute->GetBackgroundColor(), SlotTagAttribute::FromConsoleColor(mark.background)) << mark.name;
    }
}

}  // namespace
}  // namespace velmora_test
