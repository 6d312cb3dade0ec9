// The stacked group block on a real board: the chain found from its source once the board is
// built (only pieces of the source's number and of one chain, never branching), a child that
// takes every child after it when it goes, the source that takes them all, and the images and
// turning of the pieces' looks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/framework/LayerTriggers.h"
#include "match3/obstacles/group_blocks/GroupBlock_Stacked3.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "platform/base/EulerAngles.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefabs.h"
#include "tests/match3/obstacles/MultiSlotBoard.h"
#include "tests/support/TemplateBodies.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Hits single cells of one six by three board and checks how far the damage travels along a chain.
// Two helpers write the source number and the side into a piece's variables; BuildChain places
// those pieces and keeps the four linked ones in order, so chain[i] stands at (i + 1, 1). The
// layer counts passed to BuildChain decide whether a hit wears a piece down or destroys it.
// Destruction spreads over frames, so tests wait with RunUntil before they read the child list,
// the end flags and the goal. The last three tests use detached objects and no board.
constexpr const char* SourceId = "GroupBlock_Stacked3Source";
constexpr const char* ChildId = "GroupBlock_Stacked3";

// The source at (0, 1) with a chain of four to its right; B is a piece of the same source on
// another chain, C one of another source.
constexpr const char* board = R"(
    g b g b C g
    S A A A A B
    r g b y r g
)";

// The number travels as JSON text in the placed piece's variables: SourcePiece(1, 2) adds
// {"sourceId":1} under the name SourceVariable. Children are matched to it by their own
// sourceParentId.
ContentInfoData SourcePiece(int32_t source, int32_t layers) {
    auto placed = WithLayers(SourceId, layers);
    placed.variablesData.push_back({"{\"sourceId\":" + std::to_string(source) + "}", "SourceVariable"});
    return placed;
}

// Two numbers decide which chain a child joins. The A pieces carry source 1 and side 1, B carries
// source 1 and side 2, C carries source 2 and side 1, so B and C each differ from A in just one of
// the two.
ContentInfoData ChainPiece(int32_t source, int32_t side, int32_t layers) {
    auto placed = WithLayers(ChildId, layers);
    placed.variablesData.push_back(
        {"{\"sourceParentId\":" + std::to_string(source) + ",\"sideId\":" + std::to_string(side) + "}",
         "SourceChildVariable"});
    return placed;
}

// A test that wants looks must call GiveChildrenBodies before BuildChain, because the pieces get
// their bodies from the records as the board is built. Both use fatal assertions, which leave only
// the function they stand in, so callers wrap them in ASSERT_NO_FATAL_FAILURE.
struct StackedBlocks : MultiSlotBoard {
    StackedBlocks() {
        Add<dataholders::GroupBlock_Stacked3Data>(2);
        Add<dataholders::GroupBlock_Stacked3SourceData>(2);
        // Bodies are made from this fixture's own prefabs, so a template defined there can be
        // reached through a record's BodyPrefabName.
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(
            std::make_shared<TemplateBodies>(prefabs, *scene));
    }
    // A child's body as the art lays it out: one child-object trigger per layer, each making its
    // look from a template that carries the chain images of that layer and a part that turns.
    void GiveChildrenBodies() {
        prefabs.define("StackChild", [&](platform::GameObject& root) {
            root.addComponent<SlotContentBody>();
            for (const int32_t layer : {1, 2}) {
                const std::string name = "L" + std::to_string(layer);
                auto& look = root.createChild(name + "Look");
                look.setActive(false);
                auto& holder = look.addComponent<PlanePotChildBodyHolder>();
                // This is the look's first child, so it is the part that the look test finds with
                // child(0) when it measures the turn.
                look.createChild("turned");
                holder.itemImage = &look.addComponent<platform::SpriteRenderer>();
                // The place in the chain selects a key by remainder: with three mid images place 2
                // gives key 2 and place 3 gives key 0; with two end images place 4 gives key 0.
                // The layer prefix in the name shows which layer's look is on display.
                for (int32_t key = 0; key < 3; ++key)
                    holder.itemRepeatedMidImages[key] = {name + "mid" + std::to_string(key)};
                for (int32_t key = 0; key < 2; ++key)
                    holder.itemRepeatedEndImages[key] = {name + "end" + std::to_string(key)};
                auto& trigger = root.createChild(name + "Trigger").addComponent<ChildObjectLayerTrigger>();
                trigger.layer = layer;
                trigger.layerPrefab = &look;
            }
        });
        // The copied pointer shares the record with the container, so setting BodyPrefabName below
        // changes what the board will read. Without a record of the child's id it stays null and
        // the assertion stops before it is used.
        std::shared_ptr<dataholders::LevelContentData> record;
        for (auto& [id, each] : container->scriptables)
            if (id == ChildId) record = each;
        ASSERT_TRUE(record);
        record->BodyPrefabName = "StackChild";
    }
    // The pieces with that many layers each, and a goal of the chain's pieces.
    void BuildChain(int32_t childLayers, int32_t sourceLayers = 2) {
        AsciiField drawn{board};
        // The target of 20 is more than the six child pieces drawn, so the goal cannot complete
        // during a test and collected can be compared directly.
        drawn.extensions = {ContentGoal(ChildId, 20)};
        AsciiLevelOptions options;
        options.extensions = {Moves(20)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({drawn},
                                                 {{'S', {SourcePiece(1, sourceLayers)}},
                                                  {'A', {ChainPiece(1, 1, childLayers)}},
                                                  {'B', {ChainPiece(1, 2, childLayers)}},
                                                  {'C', {ChainPiece(2, 1, childLayers)}}},
                                                 options)));
        source = ContentAt<GroupBlock_Stacked3Source>(0, 1);
        ASSERT_TRUE(source);
        // Filled from left to right, the direction in which the chain leaves the source; every
        // comparison by index in the tests depends on this order.
        for (int x = 1; x <= 4; ++x) {
            chain.push_back(ContentAt<GroupBlock_Stacked3>(x, 1));
            ASSERT_TRUE(chain.back());
        }
        const auto goals = field->fieldContext->GetAll<ContentCollectionGoal>();
        ASSERT_EQ(goals.size(), 1u);
        goal = goals[0];
    }
    // One flag per piece in chain order, so a failed comparison shows which part of the chain was
    // cut.
    std::vector<bool> Alive() const {
        std::vector<bool> alive;
        for (const auto& child : chain) alive.push_back(child->IsAlive());
        return alive;
    }
    std::vector<bool> Ends() const {
        std::vector<bool> ends;
        for (const auto& child : chain) ends.push_back(child->isEnd());
        return ends;
    }

    platform::Prefabs prefabs;
    // These are strong references, so a piece can still be asked about its state after it has left
    // the board. A test about releasing the pieces has to drop them first.
    std::shared_ptr<GroupBlock_Stacked3Source> source;
    std::vector<std::shared_ptr<GroupBlock_Stacked3>> chain;
    std::shared_ptr<ContentCollectionGoal> goal;
};

// B stands directly to the right of the fourth A and C directly above it, so being a neighbour
// must not be enough to join the chain.
TEST_F(StackedBlocks, TheSourceLinksTheChainOfItsNumberAndSideOnceTheBoardIsBuilt) {
    ASSERT_NO_FATAL_FAILURE(BuildChain(1));
    EXPECT_EQ(source->side(), Side::Right);
    ASSERT_EQ(source->childList().size(), 4u);
    for (size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(source->childList()[i], chain[i]);
        // The distance counts from the source and starts at 1: chain[0] at x = 1 has 1, chain[3]
        // at x = 4 has 4.
        EXPECT_EQ(chain[i]->itemDistance(), static_cast<int32_t>(i) + 1);
        EXPECT_EQ(chain[i]->side(), Side::Right);
        EXPECT_EQ(chain[i]->source(), source);
    }
    EXPECT_EQ(Ends(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(source->isInEnd());
    EXPECT_FALSE(ContentAt<GroupBlock_Stacked3>(5, 1)->source()) << "another chain of the same source";
    EXPECT_FALSE(ContentAt<GroupBlock_Stacked3>(4, 2)->source()) << "a piece of another source";
}

// With one layer the hit destroys the piece at x = 2, and chain[2] and chain[3] follow it. The hit
// returns a single BlockScore, while the goal counts all three pieces.
TEST_F(StackedBlocks, CuttingTheSecondOfFourTakesTheSecondToTheFourth) {
    ASSERT_NO_FATAL_FAILURE(BuildChain(1));
    EXPECT_EQ(HitCell(2, 1, HitReason::Player), BlockScore);
    // The test waits for the far end of the chain to go, then gives three more frames in which a
    // wrong cut of chain[0] or of B would show.
    ASSERT_TRUE(RunUntil([&] { return !chain[3]->IsAlive(); }, 100));
    Frames(3);
    EXPECT_EQ(Alive(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(source->childList().size(), 1u);
    EXPECT_TRUE(chain[0]->isEnd()) << "the first is now the end";
    EXPECT_TRUE(source->IsAlive());
    EXPECT_EQ(goal->collected, 3) << "each piece cut off is collected";
    EXPECT_TRUE(ContentAt<GroupBlock_Stacked3>(5, 1)->IsAlive()) << "another chain is not cut";
}

// The hit takes one of two layers and so returns LayerScore. As the piece survives, neither it nor
// the pieces after it leave the child list.
TEST_F(StackedBlocks, AChildWithLayersLeftStaysInTheChain) {
    ASSERT_NO_FATAL_FAILURE(BuildChain(2));
    EXPECT_EQ(HitCell(2, 1, HitReason::Player), LayerScore);
    Frames(5);
    EXPECT_EQ(Alive(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(source->childList().size(), 4u);
}

// The first hit takes all four children, so the goal already stands at 4 when the source is hit.
// It must still read 4 afterwards: a source with an empty list collects nothing a second time.
TEST_F(StackedBlocks, WithoutItsFirstChildTheSourceIsTheEndAndItsDestructionCutsNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildChain(1, 1));
    HitCell(1, 1, HitReason::Player);
    ASSERT_TRUE(RunUntil([&] { return !chain[3]->IsAlive(); }, 100));
    EXPECT_TRUE(source->childList().empty());
    EXPECT_TRUE(source->isInEnd());

    EXPECT_EQ(HitCell(0, 1, HitReason::Player), BlockScore);
    ASSERT_TRUE(RunUntil([&] { return !source->IsAlive(); }, 100));
    EXPECT_EQ(goal->collected, 4);
}

// The source has one layer and the children two: they go with it whatever layers they have left,
// and each adds one to the goal, not two.
TEST_F(StackedBlocks, TheSourceTakesTheWholeChainWithIt) {
    ASSERT_NO_FATAL_FAILURE(BuildChain(2, 1));
    EXPECT_EQ(HitCell(0, 1, HitReason::Player), BlockScore);
    ASSERT_TRUE(RunUntil([&] { return !chain[3]->IsAlive() && !source->IsAlive(); }, 100));
    Frames(3);
    EXPECT_EQ(Alive(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(goal->collected, 4);
    EXPECT_FALSE(source->CanBeTargeted());
}

// The source holds its chain and each child its source: once all of them have gone, none of
// them may hold another back.
TEST_F(StackedBlocks, TheSourceAndItsChainAreLetGoOnceTheyHaveGone) {
    ASSERT_NO_FATAL_FAILURE(BuildChain(1, 1));
    std::vector<std::weak_ptr<SlotContent>> pieces{source};
    for (const auto& child : chain) pieces.push_back(child);
    // A piece counts as gone when its pointer has expired, or when it is still held but already
    // killed. Expiry is checked separately at the end, so a failure names the piece that is still
    // held.
    const auto all = [&] {
        for (const auto& each : pieces)
            if (const auto held = each.lock(); held && !held->isKilled()) return false;
        return true;
    };
    // The fixture's own references have to go, or no pointer below could expire. From here the
    // pieces are reached only through the board and the weak pointers.
    source.reset();
    chain.clear();
    EXPECT_EQ(HitCell(0, 1, HitReason::Player), BlockScore);
    ASSERT_TRUE(RunUntil(all, 100));
    Frames(5);
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_TRUE(pieces[i].expired()) << "piece " << i << " still held";
}

TEST_F(StackedBlocks, SeekingPiecesSkipAPieceOnItsWayOut) {
    ASSERT_NO_FATAL_FAILURE(BuildChain(2));
    // The call writes its answer here: 2, the number of layers the piece has left.
    int32_t flights = 0;
    EXPECT_TRUE(chain[1]->CanSlotBeTargeted(*SlotAt(2, 1), flights));
    EXPECT_EQ(flights, 2);
    HitCell(2, 1, HitReason::Player);
    HitCell(2, 1, HitReason::Player);
    ASSERT_TRUE(RunUntil([&] { return !chain[1]->IsAlive(); }, 100));
    EXPECT_FALSE(chain[1]->CanBeTargeted());
    // chain[2] was never hit and had both its layers, yet it refuses as soon as the piece before
    // it has gone; the test does not wait for its own death.
    EXPECT_FALSE(chain[2]->CanSlotBeTargeted(*SlotAt(3, 1), flights)) << "cut off with it";
}

TEST_F(StackedBlocks, AChildsLookFollowsItsLayerAndItsPlaceInTheChain) {
    ASSERT_NO_FATAL_FAILURE(GiveChildrenBodies());
    // Two layers let one hit change the look without destroying the piece. chain[1] drops to layer
    // 1 and keeps place 2, so it shows L1mid2; chain[3] keeps end key 4 % 2 = 0 on both layers.
    ASSERT_NO_FATAL_FAILURE(BuildChain(2));
    const auto image = [](const GroupBlock_Stacked3& child) { return child.sourceBody()->itemImage->sprite.name; };
    const auto turn = [](const GroupBlock_Stacked3& child) {
        return platform::EulerAngles(child.sourceBody()->gameObject().child(0).transform().localRotation()).z;
    };
    for (const auto& child : chain) {
        ASSERT_TRUE(child->sourceBody()) << "the look of its current layer";
        EXPECT_NEAR(turn(*child), 270.0f, 0.01f) << "turned towards the chain, to the right";
    }
    EXPECT_EQ(image(*chain[3]), "L2end0") << "the end, fourth in the chain";

    EXPECT_EQ(HitCell(2, 1, HitReason::Player), LayerScore);
    EXPECT_EQ(image(*chain[1]), "L1mid2") << "the next layer's look, second in the chain";
    EXPECT_NEAR(turn(*chain[1]), 270.0f, 0.01f);
    EXPECT_EQ(HitCell(4, 1, HitReason::Player), LayerScore);
    EXPECT_EQ(image(*chain[3]), "L1end0");
}

// The looks.

TEST(StackedLooks, TheChainImagesRepeatAlongTheChainAndTheEndTakesItsOwnTable) {
    auto owner = platform::GameObject::createDetached("layer");
    auto& holder = owner->addComponent<PlanePotChildBodyHolder>();
    holder.itemImage = &owner->addComponent<platform::SpriteRenderer>();
    for (int32_t key = 0; key < 3; ++key) holder.itemRepeatedMidImages[key] = {"mid" + std::to_string(key)};
    holder.itemRepeatedEndImages[0] = {"end0"};
    holder.itemRepeatedEndImages[1] = {"end1"};

    // Five places run over three images: 1 % 3 = 1, 2 % 3 = 2, 3 % 3 = 0, and then 1 and 2 again.
    std::vector<std::string> shown;
    for (int32_t position = 1; position <= 5; ++position) {
        holder.ChangeItemImage(position, false);
        shown.push_back(holder.itemImage->sprite.name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"mid1", "mid2", "mid0", "mid1", "mid2"}));
    // The end table has two entries, so place 3 gives key 3 % 2 = 1.
    holder.ChangeItemImage(3, true);
    EXPECT_EQ(holder.itemImage->sprite.name, "end1");

    // Place 2 would pick end0 from the full table, so end1 still showing proves that the call set
    // nothing.
    holder.itemRepeatedEndImages.clear();
    holder.ChangeItemImage(2, true);
    EXPECT_EQ(holder.itemImage->sprite.name, "end1") << "an empty table leaves the image";
}

// False leaves the sprite that the renderer already has, here pot; true replaces it with
// ItemEndSprite.
TEST(StackedLooks, TheSourceShowsItsEndSpriteOnlyWhenTold) {
    auto owner = platform::GameObject::createDetached("layer");
    auto& holder = owner->addComponent<PlanePotSourceLayerBodyHolder>();
    holder.ItemImage = &owner->addComponent<platform::SpriteRenderer>();
    holder.ItemImage->sprite = {"pot"};
    holder.ItemEndSprite = {"potEnd"};
    holder.SetItemEndSprite(false);
    EXPECT_EQ(holder.ItemImage->sprite.name, "pot");
    holder.SetItemEndSprite(true);
    EXPECT_EQ(holder.ItemImage->sprite.name, "potEnd");
}

TEST(StackedLooks, ThePartTurnsTowardsTheChainAndKeepsItsOtherAngles) {
    struct Case {
        Side side;
        float z;
    };
    // The new angle replaces the starting 45 and is not added to it: Right gives 270, not 315.
    // TopRight and Null are not among the four straight sides, so they leave 45 in place.
    const std::vector<Case> cases{{Side::Right, 270.0f},  {Side::Left, 90.0f},     {Side::Top, 0.0f},
                                  {Side::Bottom, 180.0f}, {Side::TopRight, 45.0f}, {Side::Null, 45.0f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.side));
        auto part = platform::GameObject::createDetached("part");
        part->transform().setLocalEulerAngles({10.0f, 20.0f, 45.0f});
        StackedChain::RotateObject(each.side, part->transform());
        const platform::Vector3 angles = platform::EulerAngles(part->transform().localRotation());
        EXPECT_NEAR(angles.x, 10.0f, 0.01f);
        EXPECT_NEAR(angles.y, 20.0f, 0.01f);
        // The shift brings a negative reading into the range of the table: -90 becomes 270, so
        // either form of the same turn passes.
        EXPECT_NEAR(std::fmod(angles.z + 360.0f, 360.0f), each.z, 0.01f);
    }
}

}  // namespace
}  // namespace velmora_test
