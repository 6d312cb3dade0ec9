// The conveyor on a real board: loops found from their heads once the board is built, the loop
// advancing one cell per settled move (a closed loop comes round, an open line wraps its last
// piece to the head, a single piece stays), hits on the piece that stands in the cell, broken
// pieces riding on until the whole belt goes, and the controller following boards as they come
// and go.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/obstacles/framework/BoardSetUpSteps.h"
#include "match3/obstacles/group_blocks/Groupblock_Conveyor.h"
#include "match3/obstacles/group_blocks/Groupblock_ConveyorController.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefabs.h"
#include "platform/tween/TweenManager.h"
#include "tests/match3/obstacles/ChipLikeBoard.h"
#include "tests/support/TemplateBodies.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using dataholders::ConveyorSide;

// The same id names the placed content, the goal's content and the type looked for on the board.
constexpr const char* PieceId = "Groupblock_Conveyor";
constexpr int32_t PieceLayerScore = 5;
// More than the settling delay of 0.1 s at 0.02 s a frame.
constexpr int kSettleFrames = 15;

// A closed loop of four round the middle: A points right to B, B down to C, C left to D, D up
// to A; A is the head.
constexpr const char* square = R"(
    r g b y
    g A B r
    b D C g
)";

// The layers travel in one variable and the belt's settings in a second one. The JSON is put
// together by hand, with the side written as its number and the head flag as a bare true or false.
ContentInfoData Piece(int32_t group, ConveyorSide side, bool head, int32_t layers = 1) {
    auto placed = WithLayers(PieceId, layers);
    placed.variablesData.push_back({"{\"groupId\":" + std::to_string(group) +
                                        ",\"conveyorSide\":" + std::to_string(static_cast<int32_t>(side)) +
                                        ",\"isMainObject\":" + (head ? "true" : "false") + "}",
                                    "ConveyorVariable"});
    return placed;
}

// A alone is marked as head. The sides must lead from cell to cell as drawn, since the loop is
// found by following them from the head.
AsciiTable Square(int32_t layers = 1) {
    return {{'A', {Piece(1, ConveyorSide::Right, true, layers)}},
            {'B', {Piece(1, ConveyorSide::Bottom, false, layers)}},
            {'C', {Piece(1, ConveyorSide::Left, false, layers)}},
            {'D', {Piece(1, ConveyorSide::Top, false, layers)}}};
}

struct Conveyors : ObstacleBoard {
    Conveyors() {
        record = AddRecord<dataholders::Groupblock_ConveyorData>();
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = ItemScore;
        // Without a delay, a piece that is meant to go does so promptly, and a piece still alive
        // some frames later is alive because the belt keeps it.
        record->DestroyableData->DestroyingDelay = 0.0f;
        record->LayeredData = std::make_shared<dataholders::LayeredData>();
        // Pieces made by Piece() bring their own layer count, so this number does not decide how
        // many layers they start with.
        record->LayeredData->LayersCount = 3;
        record->LayeredData->LayerScoreReward = PieceLayerScore;
        record->LayeredData->LayerDownEffectPrefabName = "BeltCrack";
        // Effects go to a recorder that keeps their names in the order they were played. It is
        // bound before the controller is resolved and before a board is built.
        sceneContainer.rebindInstance<EffectCreator>(effects);
        conveyors = instantiator->tryResolve<Groupblock_ConveyorController>();
    }

    // A piece's body: its movable part under Child, with one object per layer count and the
    // particle of each count left; and the wrap-around template beside it.
    void GiveBodies() {
        // GiveBodies has to be called before Start, because the board takes its bodies while it is
        // built. Tests that skip it run the belt without bodies.
        prefabs.define("Belt", [](platform::GameObject& root) {
            auto& body = root.addComponent<ConveyorSlotContentBody>();
            auto& child = root.createChild("part");
            auto& part = child.addComponent<ConveyorMovablePart>();
            for (int32_t count = 1; count <= 3; ++count)
                part.layerItems.push_back(&child.createChild("layers" + std::to_string(count)));
            // Indexed by the layers that are left, while layerItems is indexed by the layers less
            // one. A piece going from 2 layers to 1 plays Spark1 and then shows layerItems[0].
            part.particlePrefabNames = {"Spark0", "Spark1", "Spark2"};
            body.Child = &child;
            body.ConveyorMovablePart = &part;
        });
        // The copy has its movable part on the root itself, without a Child below it, so it can be
        // hung under a piece's body as one object.
        prefabs.define("BeltCopy", [](platform::GameObject& root) {
            root.addComponent<SlotContentBody>();
            auto& part = root.addComponent<ConveyorMovablePart>();
            for (int32_t count = 1; count <= 3; ++count)
                part.layerItems.push_back(&root.createChild("layers" + std::to_string(count)));
        });
        record->BodyPrefabName = "Belt";
        // Added last on purpose of order: the test without a template removes it again with
        // pop_back.
        container->prefabs.emplace_back(Groupblock_Conveyor::MovablePartTemplate, "BeltCopy");
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(
            std::make_shared<TemplateBodies>(prefabs, *scene));
    }

    // Cells drawn in a window have sprites where they stand; the pieces measure their
    // neighbours' distance again once the cells have them.
    void GiveCellsSprites() {
        // This needs the built board, so it is called after Start.
        for (const auto& [coordinate, slot] : field->slots->all) {
            auto& drawn = scene->createGameObject("cell");
            drawn.transform().setPosition({slot->position().x, slot->position().y, 0.0f});
            slot->SpriteRenderer = &drawn.addComponent<platform::SpriteRenderer>();
        }
        // A second pass, because a piece measures the distance to its neighbours. Every cell must
        // have its sprite before the first piece measures.
        for (const auto& [coordinate, slot] : field->slots->all)
            if (auto piece = std::dynamic_pointer_cast<Groupblock_Conveyor>(slot->GetCurrentContent()))
                piece->InitConveyorController();
    }
    // With a goal count of 0 the level has no collection goal, and the goal field stays null.
    void Start(const std::string& drawing, const AsciiTable& table, int32_t goalCount = 0) {
        AsciiField drawn{drawing};
        if (goalCount > 0) drawn.extensions = {ContentGoal(PieceId, goalCount)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({drawn}, table)));
        if (goalCount > 0) goal = field->fieldContext->Get<ContentCollectionGoal>();
    }
    // The four of the square, from the head round the loop.
    std::vector<std::shared_ptr<Groupblock_Conveyor>> SquarePieces() const {
        // Clockwise from the upper left: A, B, C, D. The list is read by cell, so calling it again
        // after a move shows which piece stands where, with null for a cell that holds no piece.
        return {ContentAt<Groupblock_Conveyor>(1, 1), ContentAt<Groupblock_Conveyor>(2, 1),
                ContentAt<Groupblock_Conveyor>(2, 0), ContentAt<Groupblock_Conveyor>(1, 0)};
    }
    // One accepted move, then frames enough for it to settle.
    void Move() {
        // Fifteen frames of 0.02 s are 0.3 s, which covers the settling delay of 0.1 s and the
        // slide of 0.2 s.
        gameplay->OnNextTurn();
        Frames(kSettleFrames);
    }
    // Hits the cell, not a certain piece, so whatever the belt has brought there takes it. The
    // result is the score earned.
    int32_t Blast(int x, int y) { return HitCell(x, y); }

    std::shared_ptr<dataholders::Groupblock_ConveyorData> record;
    std::shared_ptr<NamedEffects> effects = std::make_shared<NamedEffects>();
    std::shared_ptr<Groupblock_ConveyorController> conveyors;
    std::shared_ptr<ContentCollectionGoal> goal;
    platform::Prefabs prefabs;
};

// ---- loops and moves ----------------------------------------------------------------------

TEST_F(Conveyors, TheHeadBuildsItsLoopInLoopOrderOnceTheBoardIsBuilt) {
    ASSERT_NO_FATAL_FAILURE(Start(square, Square()));
    const auto pieces = SquarePieces();
    const ConveyorListData* loop = conveyors->Loop(*field, 1);
    ASSERT_NE(loop, nullptr);
    std::vector<std::shared_ptr<Groupblock_Conveyor>> linked;
    // The loop holds its pieces weakly, so each one is locked before it is compared.
    for (const auto& each : loop->ConveyorItemsLinkedList) linked.push_back(each.lock());
    EXPECT_EQ(linked, pieces) << "a closed loop stops where it meets its head again";
    // One side per piece, in the same order as the pieces: the direction in which that piece hands
    // on to the next.
    EXPECT_EQ(loop->ConveyorSides, (std::vector<ConveyorSide>{ConveyorSide::Right, ConveyorSide::Bottom,
                                                              ConveyorSide::Left, ConveyorSide::Top}));
    EXPECT_TRUE(conveyors->IsBound(*field));
}

TEST_F(Conveyors, AClosedLoopOfFourStepsOnePlacePerMoveAndIsBackAfterFour) {
    ASSERT_NO_FATAL_FAILURE(Start(square, Square()));
    const auto start = SquarePieces();
    Move();
    // Each piece stands where its successor stood.
    EXPECT_EQ(SquarePieces(), (std::vector{start[3], start[0], start[1], start[2]}));
    // The first move was made above, so this runs moves 2, 3 and 4. After four steps on four cells
    // each piece is back where it began.
    for (int move = 2; move <= 4; ++move) Move();
    EXPECT_EQ(SquarePieces(), start);
}

TEST_F(Conveyors, TheLoopWaitsForTheMoveToSettleAndTwoMoveEventsAdvanceItOnce) {
    ASSERT_NO_FATAL_FAILURE(Start(square, Square()));
    const auto start = SquarePieces();
    gameplay->OnNextTurn();
    EXPECT_EQ(SquarePieces(), start) << "nothing moves before the settling delay";
    // The second event arrives while the first is still waiting out its delay. Together they give
    // one step, not two.
    gameplay->OnNextTurn();
    Frames(kSettleFrames);
    EXPECT_EQ(SquarePieces(), (std::vector{start[3], start[0], start[1], start[2]}));
    // More frames without a new move: a second step still waiting to run would show up here.
    Frames(kSettleFrames);
    EXPECT_EQ(SquarePieces(), (std::vector{start[3], start[0], start[1], start[2]}));
}

TEST_F(Conveyors, ALoopOfOnePieceNeverMoves) {
    // The piece points at a plain chip, so the line from the head ends at once with the head
    // itself.
    ASSERT_NO_FATAL_FAILURE(Start("r A g\ng b r", {{'A', {Piece(1, ConveyorSide::Right, true)}}}));
    const auto piece = ContentAt<Groupblock_Conveyor>(1, 1);
    ASSERT_TRUE(piece);
    ASSERT_NE(conveyors->Loop(*field, 1), nullptr);
    // The loop does exist, with one entry. The piece stays because there is no place to go, not
    // because it was left out.
    EXPECT_EQ(conveyors->Loop(*field, 1)->ConveyorItemsLinkedList.size(), 1u);
    Move();
    Move();
    EXPECT_EQ(ContentAt<Groupblock_Conveyor>(1, 1), piece);
}

TEST_F(Conveyors, AGroupWithoutAHeadNeverMovesAndAPieceOfAnotherGroupEndsTheLine) {
    // A, B of group 1 in a line; C of group 2 stands where B points.
    ASSERT_NO_FATAL_FAILURE(Start("A B C\ng b r", {{'A', {Piece(1, ConveyorSide::Right, true)}},
                                                   {'B', {Piece(1, ConveyorSide::Right, false)}},
                                                   {'C', {Piece(2, ConveyorSide::Left, false)}}}));
    ASSERT_NE(conveyors->Loop(*field, 1), nullptr);
    // C stands exactly where B points, yet it belongs to group 2, so the line stops at two pieces.
    // Group 2 has no head and therefore gets no loop.
    EXPECT_EQ(conveyors->Loop(*field, 1)->ConveyorItemsLinkedList.size(), 2u);
    EXPECT_EQ(conveyors->Loop(*field, 2), nullptr);
    const auto c = ContentAt<Groupblock_Conveyor>(2, 1);
    Move();
    EXPECT_EQ(ContentAt<Groupblock_Conveyor>(2, 1), c);
}

TEST_F(Conveyors, AnOpenLineWrapsItsLastPieceToTheHeadWithTwoSlidingCopies) {
    GiveBodies();
    // Head at the left end, the line running right.
    ASSERT_NO_FATAL_FAILURE(Start("A B C\ng b r", {{'A', {Piece(1, ConveyorSide::Right, true, 2)}},
                                                   {'B', {Piece(1, ConveyorSide::Right, false, 2)}},
                                                   {'C', {Piece(1, ConveyorSide::Right, false, 2)}}}));
    const auto a = ContentAt<Groupblock_Conveyor>(0, 1);
    const auto b = ContentAt<Groupblock_Conveyor>(1, 1);
    const auto c = ContentAt<Groupblock_Conveyor>(2, 1);
    ASSERT_TRUE(a && b && c && c->slotContentBody());
    // Needed for the slide: the distance between cells is measured from their sprites, and the
    // copies travel that distance.
    GiveCellsSprites();
    EXPECT_GT(c->DiffWorldPos.x, 0.0f);
    EXPECT_GT(c->DiffWorldPos.y, 0.0f);
    platform::GameObject& cBody = c->slotContentBody()->gameObject();
    // Also the index of the first copy, as new children are added behind those already there.
    const size_t childrenBefore = cBody.childCount();

    gameplay->OnNextTurn();
    // Six frames are 0.12 s, so the slide is 0.02 s old and the copies are still on their way.
    Frames(6);  // past the 0.1 s delay, inside the 0.2 s slide
    // The pieces change cells as the slide begins, not when it ends. The model already shows the
    // wrapped order while the bodies are still moving.
    EXPECT_EQ(ContentAt<Groupblock_Conveyor>(0, 1), c);
    EXPECT_EQ(ContentAt<Groupblock_Conveyor>(1, 1), a);
    EXPECT_EQ(ContentAt<Groupblock_Conveyor>(2, 1), b);
    ASSERT_EQ(cBody.childCount(), childrenBefore + 2) << "one copy leaves the last cell, one enters the head's";
    EXPECT_FALSE(c->slotContentBody()->Child->activeSelf()) << "the part itself hides while the copies slide";
    for (size_t i = childrenBefore; i < cBody.childCount(); ++i) {
        const auto* part = cBody.child(i).getComponent<ConveyorMovablePart>();
        ASSERT_NE(part, nullptr);
        // Two layers show as index 1. The copy has to take on the piece's state, or the belt would
        // change its look for the length of the slide.
        EXPECT_TRUE(part->layerItems[1]->activeSelf()) << "a copy shows the piece's two layers";
        EXPECT_FALSE(part->layerItems[0]->activeSelf());
    }
    // The copy entering the head's cell comes from one cell to the left of it, along the head's side.
    const platform::Vector3 head = SlotAt(0, 1)->WorldPosition();
    // The copies are added in order, the one leaving the last cell first, so the one entering the
    // head's cell is at childrenBefore + 1.
    const float entering = cBody.child(childrenBefore + 1).transform().position().x;
    // Early in the slide the copy is between its starting point, one cell width left of the head's
    // cell, and the head's cell itself. The small margin allows for rounding.
    EXPECT_LT(entering, head.x);
    EXPECT_GT(entering, head.x - c->DiffWorldPos.x - 0.001f);

    Frames(kSettleFrames);
    EXPECT_TRUE(c->slotContentBody()->Child->activeSelf());
    // The real part has jumped to the head's cell while it was hidden, and has to stand exactly
    // there when it shows again.
    const platform::Vector3 at = c->slotContentBody()->Child->transform().position();
    EXPECT_NEAR(at.x, head.x, 1e-4f);
    EXPECT_NEAR(at.y, head.y, 1e-4f);
    EXPECT_TRUE(a->slotContentBody()->Child->activeSelf()) << "neighbour moves make no copies";
}

TEST_F(Conveyors, AMissingWrapTemplateOnlySkipsTheCopies) {
    GiveBodies();
    // Takes away the wrap-around template that GiveBodies added last; the pieces' own body stays.
    container->prefabs.pop_back();
    ASSERT_NO_FATAL_FAILURE(Start("A B C\ng b r", {{'A', {Piece(1, ConveyorSide::Right, true)}},
                                                   {'B', {Piece(1, ConveyorSide::Right, false)}},
                                                   {'C', {Piece(1, ConveyorSide::Right, false)}}}));
    const auto c = ContentAt<Groupblock_Conveyor>(2, 1);
    ASSERT_TRUE(c && c->slotContentBody());
    const size_t childrenBefore = c->slotContentBody()->gameObject().childCount();
    Move();
    Frames(kSettleFrames);
    // The wrap happens in the model with or without copies, so the last piece still reaches the
    // head's cell.
    EXPECT_EQ(ContentAt<Groupblock_Conveyor>(0, 1), c);
    EXPECT_EQ(c->slotContentBody()->gameObject().childCount(), childrenBefore);
    EXPECT_TRUE(c->slotContentBody()->Child->activeSelf()) << "the part arrives and shows at the end of its move";
}

// ---- hits and breaking ----------------------------------------------------------------------

TEST_F(Conveyors, APieceLosesALayerPerHitThenBreaksOnceCountedAndRidesOn) {
    GiveBodies();
    ASSERT_NO_FATAL_FAILURE(Start(square, Square(2), 4));
    ASSERT_TRUE(goal);
    // These pointers stay with the pieces while the cells change, so pieces[0] is the same head
    // after the belt has moved.
    const auto pieces = SquarePieces();
    const auto& head = pieces[0];
    auto* part = head->slotContentBody()->ConveyorMovablePart.get();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->layerItems[1]->activeSelf());

    EXPECT_EQ(Blast(1, 1), PieceLayerScore);
    EXPECT_TRUE(part->layerItems[0]->activeSelf());
    EXPECT_FALSE(part->layerItems[1]->activeSelf());
    // The piece's own particle for the one layer left comes first, then the effect named in the
    // record.
    EXPECT_EQ(effects->names, (std::vector<std::string>{"Spark1", "BeltCrack"}));
    EXPECT_EQ(goal->collected, 0);

    // The second hit takes the last layer. The piece counts for the goal here, not when its object
    // is removed later, and further hits add nothing.
    EXPECT_EQ(Blast(1, 1), 0) << "the breaking hit earns nothing";
    EXPECT_TRUE(head->isItemBroken);
    EXPECT_EQ(goal->collected, 1);
    EXPECT_FALSE(part->layerItems[0]->activeSelf()) << "an empty place on the belt";
    EXPECT_FALSE(head->CanBeTargeted());
    EXPECT_EQ(Blast(1, 1), 0);
    EXPECT_EQ(goal->collected, 1);

    Frames(kSettleFrames);
    EXPECT_TRUE(head->IsAlive()) << "the rest of the loop still has layers";
    // One step takes the head to (2, 1) and brings D from (1, 0) to (1, 1). The hit on (1, 1)
    // therefore scores on D, which drops from 2 layers to 1.
    Move();
    EXPECT_EQ(ContentAt<Groupblock_Conveyor>(2, 1), head) << "a broken piece still rides";
    EXPECT_EQ(Blast(2, 1), 0);
    EXPECT_EQ(Blast(1, 1), PieceLayerScore) << "the piece now in the cell takes the hit";
    EXPECT_EQ(pieces[3]->layer(), 1);
}

TEST_F(Conveyors, TheLastBrokenPieceTakesTheWholeBeltWithoutASecondCount) {
    // A goal of 10 cannot be completed by four pieces, so it keeps counting and a second count
    // would show.
    ASSERT_NO_FATAL_FAILURE(Start(square, Square(1), 10));
    ASSERT_TRUE(goal);
    const auto pieces = SquarePieces();
    // Three of the four single-layer pieces break here. The one at (1, 0) is still whole and holds
    // the entire belt in place.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 0}}) Blast(x, y);
    // With no destroying delay, five frames would be enough for the broken pieces to go if they
    // did not wait for the last one.
    Frames(5);
    EXPECT_EQ(goal->collected, 3);
    for (const auto& piece : pieces) EXPECT_TRUE(piece->IsAlive());
    Blast(1, 0);
    ASSERT_TRUE(RunUntil([&] { return !pieces[0]->IsAlive() && !pieces[3]->IsAlive(); }, 50));
    for (const auto& piece : pieces) EXPECT_FALSE(piece->IsAlive());
    EXPECT_EQ(goal->collected, 4) << "each piece counted once, at its breaking hit";
    // The loop leaves the controller together with its pieces.
    EXPECT_EQ(conveyors->Loop(*field, 1), nullptr);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 0}, {1, 0}})
        EXPECT_EQ(ContentAt<Groupblock_Conveyor>(x, y), nullptr);
}

TEST_F(Conveyors, APiecePlacedWithoutLayersBreaksAtItsFirstHitAndIsCountedOnce) {
    GiveBodies();
    // No layer variable: the piece starts at layer 0.
    ContentInfoData bare = Id(PieceId);
    // The piece is a head with no neighbour of its group, so it makes a loop of one. It has the
    // belt's settings but no layer count.
    bare.variablesData.push_back({"{\"groupId\":1,\"conveyorSide\":1,\"isMainObject\":true}", "ConveyorVariable"});
    ASSERT_NO_FATAL_FAILURE(Start("r A g\ng b r", {{'A', {bare}}}, 5));
    const auto piece = ContentAt<Groupblock_Conveyor>(1, 1);
    ASSERT_TRUE(piece);
    ASSERT_EQ(piece->layer(), 0);
    // The first hit breaks the piece although there is no layer to take; the other two find it
    // broken. None of them earns points.
    for (int hit = 0; hit < 3; ++hit) EXPECT_EQ(Blast(1, 1), 0);
    EXPECT_EQ(piece->layer(), 0) << "the count never goes below nothing";
    EXPECT_TRUE(piece->isItemBroken);
    EXPECT_EQ(goal->collected, 1);
    EXPECT_EQ(effects->names, (std::vector<std::string>{"Spark0"})) << "the particle of no layers, once";
    ASSERT_TRUE(RunUntil([&] { return !piece->IsAlive(); }, 50)) << "a loop of one broken piece goes";
}

TEST_F(Conveyors, ANodeBombMixHitsAPieceOncePerCellAndAgainWhereTheBeltTookIt) {
    // Three layers leave room for two scoring hits, 3 to 2 and 2 to 1, without breaking the piece.
    ASSERT_NO_FATAL_FAILURE(Start(square, Square(3)));
    const auto head = SquarePieces()[0];
    // The hit goes straight to the head piece, and x and y say in which cell the mix meets it. The
    // id stays 7 throughout, so the cell is all that changes between calls.
    const auto mix = [&](int x, int y) {
        auto hit = HitOf(x, y);
        hit->IsNodeBombAndBombMix = true;
        hit->nodeBombAndBombMixId = 7;
        hit->nodeBombAndBombMixCurrentHitSlot = SlotAt(x, y);
        return head->Hit(hit);
    };
    EXPECT_EQ(mix(1, 1), PieceLayerScore);
    EXPECT_EQ(mix(1, 1), 0) << "the same mix in the same cell";
    EXPECT_EQ(head->layer(), 2);
    Move();
    ASSERT_EQ(ContentAt<Groupblock_Conveyor>(2, 1), head);
    // Same mix, new cell: what is remembered is the pair of mix and cell, so the piece can be hit
    // again after the belt has carried it on.
    EXPECT_EQ(mix(2, 1), PieceLayerScore);
    EXPECT_EQ(head->layer(), 1);
}

// ---- the controller and its boards ----------------------------------------------------------

TEST_F(Conveyors, AKilledBoardTakesItsLoopsAndItsMovesWithIt) {
    ASSERT_NO_FATAL_FAILURE(Start(square, Square()));
    ASSERT_EQ(conveyors->BoardCount(), 1u);
    // Killing the board is enough to unbind it; the test tells the controller nothing itself.
    field->Kill();
    EXPECT_EQ(conveyors->BoardCount(), 0u);
    EXPECT_FALSE(conveyors->IsBound(*field));
    EXPECT_EQ(conveyors->Loop(*field, 1), nullptr);
}

TEST_F(Conveyors, ClearingBeforeTheNextLevelStopsTheBoardsBeltsAndABoardBindsAgain) {
    ASSERT_NO_FATAL_FAILURE(Start(square, Square()));
    const auto start = SquarePieces();
    // The board itself stays alive here, unlike in the test above. Its pieces remain in their
    // cells while the controller lets go of them.
    BoardSetUpSteps::RunClearSteps(*instantiator);
    EXPECT_EQ(conveyors->BoardCount(), 0u);
    Move();
    EXPECT_EQ(SquarePieces(), start) << "a cleared controller hears no more moves";
    // The board's pieces set themselves up again, as the pieces of a new board do.
    for (const auto& piece : start) piece->InitConveyorController();
    // One step and not two: binding again after clearing leaves a single listener on the board's
    // moves.
    Move();
    EXPECT_EQ(SquarePieces(), (std::vector{start[3], start[0], start[1], start[2]}));
}

TEST_F(Conveyors, EachBoardAdvancesOnlyItsOwnLoops) {
    ASSERT_NO_FATAL_FAILURE(Start(square, Square()));
    const auto first = SquarePieces();
    // A second board of the same level beside the first, with a loop of the same group number.
    auto secondLayout = std::make_shared<Level>();
    // Built from the same field data, so both boards have a loop with group number 1. Loops
    // therefore have to be kept by board as well as by group.
    secondLayout->LoadData(carrier->Data->FieldsData[0]);
    auto second = Field::Create(instantiator, container, nullptr, secondLayout, space, &controller, 1);
    ASSERT_TRUE(second);
    // The second board's build runs over several frames, and its loop is there once the build is
    // complete.
    const auto build = space->core->Run(second->BuildStage());
    ASSERT_TRUE(RunUntil([&] { return build->IsComplete(); }));
    ASSERT_EQ(conveyors->BoardCount(), 2u);
    const auto secondHead = std::dynamic_pointer_cast<Groupblock_Conveyor>(
        second->slots->all.tryGet(int2(1, 1)) ? (*second->slots->all.tryGet(int2(1, 1)))->GetCurrentContent()
                                              : nullptr);
    ASSERT_TRUE(secondHead);
    ASSERT_NE(conveyors->Loop(*second, 1), nullptr);

    // Each board raises its own move event. The second moves first here, and the first board's
    // pieces must not stir.
    second->gameplay->OnNextTurn();
    Frames(kSettleFrames);
    EXPECT_EQ(SquarePieces(), first) << "the first board's belt did not hear the second board's move";
    EXPECT_EQ(secondHead->currentSlot()->coordinate, int2(2, 1));

    // Now the other way round: the first belt makes its step, and the second head stays at (2, 1),
    // where its single move took it.
    gameplay->OnNextTurn();
    Frames(kSettleFrames);
    EXPECT_EQ(SquarePieces(), (std::vector{first[3], first[0], first[1], first[2]}));
    EXPECT_EQ(secondHead->currentSlot()->coordinate, int2(2, 1));
    // Ending one board leaves the other bound.
    second->Kill();
    EXPECT_EQ(conveyors->BoardCount(), 1u);
}

TEST(ConveyorSides, MapToTheBoardsSidesAndBack) {
    struct Case {
        ConveyorSide belt;
        Side board;
    };
    // Each pair is checked in both directions, so a side that maps one way but not back would be
    // found.
    for (const Case& each : {Case{ConveyorSide::Left, Side::Left}, Case{ConveyorSide::Right, Side::Right},
                             Case{ConveyorSide::Top, Side::Top}, Case{ConveyorSide::Bottom, Side::Bottom}}) {
        EXPECT_EQ(ConveyorSideExtensions::ToSide(each.belt), each.board);
        EXPECT_EQ(ConveyorSideExtensions::ToConveyorSide(each.board), each.belt);
    }
    // A number that is no belt side gives Side::Null and does not throw, unlike the way back,
    // which throws for sides it cannot place.
    EXPECT_EQ(ConveyorSideExtensions::ToSide(static_cast<ConveyorSide>(7)), Side::Null);
    // With several sides set the first in the order of testing wins: Left before Right, and Top
    // before Bottom.
    EXPECT_EQ(ConveyorSideExtensions::ToConveyorSide(Side::Right | Side::Left), ConveyorSide::Left) << "Left first";
    EXPECT_EQ(ConveyorSideExtensions::ToConveyorSide(Side::Top | Side::Bottom), ConveyorSide::Top);
    // A diagonal is not read as Top or Right; it matches none of the four sides and throws, as an
    // empty side does.
    EXPECT_THROW(ConveyorSideExtensions::ToConveyorSide(Side::TopRight), std::out_of_range);
    EXPECT_THROW(ConveyorSideExtensions::ToConveyorSide(Side::Null), std::out_of_range);
}

}  // namespace
}  // namespace velmora_test
