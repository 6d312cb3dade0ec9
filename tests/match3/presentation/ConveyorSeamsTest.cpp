// The joined look of conveyor belts on a real board: pieces of one belt join each other and no
// piece of another belt, keep joining as the belt carries them on, and leave the registry
// whole and empty when the belt goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/group_blocks/Groupblock_Conveyor.h"
#include "match3/presentation/seams/ConveyorSeams.h"
#include "match3/runtime/context/LiveContext.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using dataholders::ConveyorSide;

// Builds the placement data for one belt piece: two variables, each a JSON text paired with the
// name of its type. Group and side are written as numbers and the head flag as a bare true or
// false, so no value inside the text needs quotes.
ContentInfoData Belt(int32_t group, ConveyorSide side, bool head) {
    ContentInfoData placed = Id("Groupblock_Conveyor");
    placed.variablesData.push_back({"{\"layerCount\":1}", "LayeredVariable"});
    placed.variablesData.push_back({"{\"groupId\":" + std::to_string(group) +
                                        ",\"conveyorSide\":" + std::to_string(static_cast<int32_t>(side)) +
                                        ",\"isMainObject\":" + (head ? "true" : "false") + "}",
                                    "ConveyorVariable"});
    return placed;
}

struct JoinedBelts : ObstacleBoard {
    // A method and not a constructor, since gtest's fatal assertions need a function that returns
    // void. A failure ends only Start, which is why the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE. On the map below y counts up from the bottom row, so the belt runs
    // clockwise: A at (1, 1), B at (2, 1), C at (2, 0), D at (1, 0) and back to A.
    void Start() {
        const auto record = AddRecord<dataholders::Groupblock_ConveyorData>();
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->DestroyingDelay = 0.0f;
        record->LayeredData = std::make_shared<dataholders::LayeredData>();
        record->LayeredData->LayersCount = 1;
        // A square belt of group 1 (head A), and beside it a single piece of group 2.
        ASSERT_NO_FATAL_FAILURE(Build(R"(
            r g b y
            g A B E
            b D C g
        )",
                                      {{'A', {Belt(1, ConveyorSide::Right, true)}},
                                       {'B', {Belt(1, ConveyorSide::Bottom, false)}},
                                       {'C', {Belt(1, ConveyorSide::Left, false)}},
                                       {'D', {Belt(1, ConveyorSide::Top, false)}},
                                       {'E', {Belt(2, ConveyorSide::Left, true)}}}));
        // InitConveyorController takes no argument, so the seams must already be in the field's
        // context when the loop below calls it.
        field->fieldContext->SetArgument<IConveyorSeams>(seams);
        // The pieces join as the board's build ends; this board was given its look after that.
        for (const auto& [cell, slot] : field->slots->all)
            if (auto piece = std::dynamic_pointer_cast<Groupblock_Conveyor>(slot->GetCurrentContent())) {
                piece->InitConveyorController();
                pieces.push_back(piece);
            }
    }
    std::shared_ptr<Groupblock_Conveyor> At(int x, int y) const { return ContentAt<Groupblock_Conveyor>(x, y); }
    // Looks up the board and then one group's pieces, using find so that asking adds no entry. A
    // missing board or group counts as 0, the same as an emptied one.
    size_t Registered(int32_t group) const {
        const auto board = controller->seamlessFieldDictionary.find(field.get());
        if (board == controller->seamlessFieldDictionary.end()) return 0;
        const auto kind = board->second.find(SeamlessIdentifier{typeid(Groupblock_Conveyor), group});
        return kind == board->second.end() ? 0 : kind->second.size();
    }

    // Declared before seams, whose initialiser takes it: members are set up in declaration order.
    std::shared_ptr<SeamlessController> controller = std::make_shared<SeamlessController>();
    std::shared_ptr<ConveyorSeams> seams = std::make_shared<ConveyorSeams>(controller);
    // Shared ownership keeps a piece alive after it has left the board, so a test can still ask
    // the seams about it.
    std::vector<std::shared_ptr<Groupblock_Conveyor>> pieces;
};

TEST_F(JoinedBelts, PiecesJoinTheirOwnBeltOnlyAndKeepJoiningAsTheBeltMoves) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto head = At(1, 1);
    const auto lone = At(3, 1);
    ASSERT_TRUE(head && lone);
    ASSERT_TRUE(seams->SidesOf(*head) && seams->SidesOf(*lone));
    // Up, Down, Right, Left.
    EXPECT_EQ(*seams->SidesOf(*head), (SeamlessSideBools{false, true, true, false}));
    EXPECT_TRUE(seams->CrossesOf(*head)->DownRight);
    EXPECT_EQ(*seams->SidesOf(*lone), SeamlessSideBools{}) << "the next belt's piece is not of this belt";

    gameplay->OnNextTurn();
    Frames(15);
    ASSERT_EQ(At(2, 1), head);
    controller->SetSeamlessLooking();
    // On the square's top right corner the head still joins downwards, but now to the left instead
    // of the right. The cell on its right, (3, 1), holds the lone piece of group 2, so that side
    // stays open.
    EXPECT_EQ(*seams->SidesOf(*head), (SeamlessSideBools{false, true, false, true})) << "drawn for its new cell";
}

TEST_F(JoinedBelts, ABeltThatGoesLeavesNothingOfItInTheRegistry) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Registered(1), 4u);
    EXPECT_EQ(Registered(2), 1u);
    gameplay->OnNextTurn();
    Frames(15);
    // The turn moves the pieces round, but the belt still covers the same four cells, so these
    // hits reach all of group 1 whichever piece is where. One hit per cell is enough because the
    // record gives the pieces a single layer.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 0}, {1, 0}}) HitCell(x, y);
    ASSERT_TRUE(RunUntil([&] { return Registered(1) == 0; }, 50));
    EXPECT_EQ(Registered(2), 1u);
    for (const auto& piece : pieces)
        if (piece->GroupId() == 1) {
            EXPECT_EQ(seams->SidesOf(*piece), nullptr);
        }
}

}  // namespace
}  // namespace velmora_test
