/*
 * Checks how directions stored per cell become the links along which chips fall. A variable lists
 * coordinates with a mask of sides; a gravitation takes that variable, and joining the field makes
 * it rewrite the `falling` map of the board's slots and then signal that it is done. The board
 * tests therefore fill and bake the grid, set the variable and connect their listener before
 * adding the gravitation. The remaining tests cover the gravitation's type and prototype, and how
 * the variable loads, saves and follows cells that move.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CellFixture.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/dataholders/LevelExtensionData.h"
#include "match3/model/field/Gravitation.h"
#include "match3/model/level/Match3ModelTypes.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

// The result follows the map's own order, not the order in which a mask names its sides: Bottom |
// Right comes back as Right, Bottom.
std::vector<Side> FallingSides(const Slot& slot) {
    std::vector<Side> sides;
    for (const auto& [side, target] : slot.falling) sides.push_back(side);
    return sides;
}

// Takes the entries as they are, with no check against a board; an empty list gives a variable
// that names no cell.
std::shared_ptr<EachSlotGravitationVariable> Directions(std::vector<std::pair<int2, Side>> entries) {
    auto variable = std::make_shared<EachSlotGravitationVariable>();
    variable->directions = std::move(entries);
    return variable;
}

TEST(LevelExtensions, EveryExtensionFilesUnderTheExtensionBaseAndGravitationTakesItsVariable) {
    Gravitation gravitation;
    EXPECT_EQ(gravitation.GetContentBaseType(), std::type_index(typeid(LevelExtension)));
    EXPECT_TRUE(gravitation.IsUnique());
    const auto types = gravitation.GetVariblesTypes();
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types.back(), VariableType::Of<EachSlotGravitationVariable>());

    // A variable of another type is ignored, so Info stays null until the matching one arrives,
    // which is then kept as the same object.
    gravitation.SetupVariable(std::make_shared<CountVariable>());
    EXPECT_FALSE(gravitation.Info());
    auto variable = Directions({});
    gravitation.SetupVariable(variable);
    EXPECT_EQ(gravitation.Info(), variable);
}

TEST(LevelExtensions, AGravitationRecordMakesAGravitationPrototype) {
    Match3ModelTypes::Install();
    const auto* entry = LevelContentTypes::Find("Gravitation");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, std::type_index(typeid(Gravitation)));

    auto container = std::make_shared<GameplayPrefabsContainer>();
    auto record = std::make_shared<ombrix::gameplay::match3::dataholders::GravitationData>();
    record->ID = "Gravitation";
    // Filed under its own ID, the same text looked up above and the one the prototype must report.
    container->scriptables.emplace_back(record->ID, record);
    LevelContentStorage storage{nullptr, [container] { return container; }};
    // The container holds a single record, so a request for the base type is enough to reach it;
    // the cast gives null if another kind was made.
    const auto prototype = std::dynamic_pointer_cast<Gravitation>(storage.GetItem<LevelContent>());
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->ID(), "Gravitation");
}

TEST(Gravitation, EachCellFallsOnlyToTheStraightSidesOfItsMask) {
    CellBoard board(3, 3);
    board.Fill();
    board.grid->Bake();
    auto gravitation = std::make_shared<Gravitation>();
    // The middle cell (1, 1) should link to (2, 1) and (1, 0), as y grows upward. The top left
    // cell (0, 2) should keep just its link down to (0, 1).
    gravitation->SetupVariable(Directions(
        {{int2(1, 1), Side::Bottom | Side::Right}, {int2(0, 2), Side::Bottom | Side::TopRight | Side::BottomLeft}}));
    std::vector<std::shared_ptr<Gravitation>> told;
    auto connection = gravitation->OnSlotsGravityCalculated.connect(
        [&](const std::shared_ptr<Gravitation>& which) { told.push_back(which); });

    board.field->AddContent(gravitation);

    const auto& all = board.grid->all;
    const auto& middle = *all.at(int2(1, 1));
    EXPECT_EQ(FallingSides(middle), (std::vector<Side>{Side::Right, Side::Bottom}));
    // The map holds weak pointers, so neighbouring cells do not keep each other alive; lock gives
    // the slot to compare.
    EXPECT_EQ(middle.falling.at(Side::Right).lock(), all.at(int2(2, 1)));
    EXPECT_EQ(middle.falling.at(Side::Bottom).lock(), all.at(int2(1, 0)));
    // Diagonal bits give no direction at all.
    const auto& corner = *all.at(int2(0, 2));
    EXPECT_EQ(FallingSides(corner), (std::vector<Side>{Side::Bottom}));
    EXPECT_EQ(corner.falling.at(Side::Bottom).lock(), all.at(int2(0, 1)));
    // A cell the variable leaves out loses even the downward fall every cell starts with.
    EXPECT_TRUE(all.at(int2(2, 2))->falling.empty());
    EXPECT_TRUE(all.at(int2(0, 0))->falling.empty());
    // Comparing the whole list checks both that the signal came once and that it carried this
    // gravitation.
    EXPECT_EQ(told, (std::vector<std::shared_ptr<Gravitation>>{gravitation}));
}

TEST(Gravitation, WithoutItsVariableNoCellFallsAndTheBoardIsStillTold) {
    CellBoard board(2, 2);
    board.Fill();
    board.grid->Bake();
    auto gravitation = std::make_shared<Gravitation>();
    int told = 0;
    auto connection = gravitation->OnSlotsGravityCalculated.connect([&](const auto&) { ++told; });
    // No variable was set, so the links that Fill gave the cells are cleared with nothing to
    // replace them, yet listeners still get their one signal.
    board.field->AddContent(gravitation);
    for (const auto& [coordinate, slot] : board.grid->all) EXPECT_TRUE(slot->falling.empty());
    EXPECT_EQ(told, 1);
}

TEST(EachSlotGravitationVariable, FiveCoordinatesWithFourDirectionsKeepFourEntriesThatSaveBack) {
    EachSlotGravitationVariable variable;
    // The two lists are paired by index and the shorter one sets the length: (3, 0) gets 12, which
    // is Top and Bottom together, and (4, 0) has no partner and is dropped.
    variable.LoadData(ContentInfoVariableData{
        R"({"coordinates":[{"_x":0,"_y":0},{"_x":1,"_y":0},{"_x":2,"_y":0},{"_x":3,"_y":0},{"_x":4,"_y":0}],)"
        R"("directions":[8,1,2,12]})",
        "EachSlotGravitationVariable"});
    ASSERT_EQ(variable.directions.size(), 4u);
    EXPECT_EQ(variable.directions[3], (std::pair<int2, Side>{int2(3, 0), Side::Top | Side::Bottom}));
    EXPECT_EQ(variable.Find(int2(4, 0)), nullptr);

    EachSlotGravitationVariable copy;
    copy.LoadData(variable.SaveData());
    EXPECT_EQ(copy.directions, variable.directions);
}

TEST(EachSlotGravitationVariable, MovingACellCarriesItsDirectionsAndRemovingDropsThem) {
    auto variable = Directions({{int2(0, 0), Side::Bottom}, {int2(1, 0), Side::Right}});

    // The source (5, 5) has no entry, so the move changes nothing, and the target keeps its own
    // directions.
    variable->MoveSlot(int2(5, 5), int2(0, 0));
    EXPECT_EQ(*variable->Find(int2(0, 0)), Side::Bottom);
    EXPECT_EQ(variable->directions.size(), 2u);

    // The moved entry replaces the one at the target: Bottom takes the place of Right and two
    // entries become one, so a coordinate is never listed twice.
    variable->MoveSlot(int2(0, 0), int2(1, 0));
    EXPECT_EQ(variable->Find(int2(0, 0)), nullptr);
    ASSERT_EQ(variable->directions.size(), 1u);
    EXPECT_EQ(*variable->Find(int2(1, 0)), Side::Bottom);

    // A move onto itself must keep the entry; clearing the target before reading the source would
    // lose it here.
    variable->MoveSlot(int2(1, 0), int2(1, 0));
    EXPECT_EQ(*variable->Find(int2(1, 0)), Side::Bottom);

    // With no entry at the target, the moved one just changes its coordinate and nothing stays at
    // (1, 0).
    variable->MoveSlot(int2(1, 0), int2(2, 3));
    EXPECT_EQ(variable->directions, (std::vector<std::pair<int2, Side>>{{int2(2, 3), Side::Bottom}}));
    variable->RemoveSlot(int2(2, 3));
    EXPECT_TRUE(variable->directions.empty());
}

}  // namespace
}  // namespace velmora_test
