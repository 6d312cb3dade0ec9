// Goal items under the pieces of a cell: which hits reach the flower (the shipped "Grass"), a
// match over grass counting for its goal, and the layered sheet that counts once, as it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/slot_layers/UnderCollect2.h"
#include "match3/obstacles/slot_layers/Undercollect1.h"
#include "match3/pieces/chips/B_Match1.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// A board-wide goal of collecting `count` items of one content id.
m3::ContentInfoData CollectGoal(const std::string& contentId, int count) {
    // Each variable is a pair of JSON text first and variable class name second. For ("Grass", 2)
    // the texts come out as {"contentID":"Grass"} and {"count":2,"all":false}. The id is pasted in
    // unescaped, so it must hold no quotes or backslashes.
    m3::ContentInfoData goal = Id("ContentCollectionGoal");
    goal.variablesData.push_back({"{\"contentID\":\"" + contentId + "\"}", "ContentIDVariable"});
    goal.variablesData.push_back({"{\"count\":" + std::to_string(count) + ",\"all\":false}", "CollectionSizeVariable"});
    return goal;
}

// Finds pieces by class among all modifiers of a cell, so a test can reach an item that another
// piece covers.
struct UnderCollect : ObstacleBoard {
    // The cell's first modifier of that class, wherever it lies among the cell's modifiers.
    template <class T>
    std::shared_ptr<T> ModifierAt(int x, int y) const {
        const auto slot = SlotAt(x, y);
        // A cell that does not exist gives nullopt, the same as a cell without modifiers, so both
        // end in nullptr. The tests rely on that nullptr to tell that an item has left its cell.
        const auto modifiers = slot ? slot->GetAllContent<SlotModifier>() : std::nullopt;
        if (!modifiers) return nullptr;
        for (const auto& modifier : *modifiers)
            if (auto typed = std::dynamic_pointer_cast<T>(modifier)) return typed;
        return nullptr;
    }
    std::shared_ptr<Undercollect1> GrassAt(int x, int y) const { return ModifierAt<Undercollect1>(x, y); }
    // Looked up in the field's context at each call, so it needs a built board.
    std::shared_ptr<ContentCollectionGoal> Goal() const { return field->fieldContext->Get<ContentCollectionGoal>(); }
    void BuildWithGoal(const std::string& drawing, const AsciiTable& table, const std::string& contentId, int count) {
        AsciiField board{drawing};
        // The goal has to be among the board's extensions before the level is made from the board.
        board.extensions.push_back(CollectGoal(contentId, count));
        Build(AsciiLevel({board}, table));
    }
};

TEST_F(UnderCollect, TheShippedGrassTakesItsRewardFromItsRecordAndTakesOneFlight) {
    // A fatal failure inside a helper leaves only the helper; the macro ends the test as well,
    // before it touches a board that was not built.
    ASSERT_NO_FATAL_FAILURE(Build("[G]", {{'G', {Id("Grass")}}}));
    const auto grass = GrassAt(0, 0);
    ASSERT_TRUE(grass);
    EXPECT_EQ(grass->scoreReward(), 20);
    EXPECT_EQ(grass->destroyingEffect(), "GrassCut");
    EXPECT_EQ(grass->GetHitOrdersCount(), 0);
    // The call writes its answer here: starting from 0, the 1 below can only come from the grass,
    // although its hit orders count is 0.
    int32_t allowance = 0;
    EXPECT_TRUE(grass->CanSlotBeTargeted(*SlotAt(0, 0), allowance));
    EXPECT_EQ(allowance, 1);
    EXPECT_EQ(HitCell(0, 0), 20);
    // The shared pointer held by the test keeps the grass readable after the first hit, so its
    // flags can still be checked.
    EXPECT_EQ(HitCell(0, 0), 0) << "a flower goes with its first hit";
    EXPECT_TRUE(grass->destroying());
    EXPECT_FALSE(grass->CanBeTargeted());
}

// What stands in the grass's cell decides whether a hit of the cell reaches it.
TEST_F(UnderCollect, AHitReachesGrassOnlyThroughAPieceThatPassesHitsDownOrWhenItLiesOnTop) {
    AddRecord<dataholders::IngredientTargetData>();
    AddRecord<dataholders::B_Match1Data>();
    // The one-hit chip-like piece keeps the base chip's answer: it passes no hit down.
    ASSERT_NO_FATAL_FAILURE(
        Build("[Gr] [G] [EG] [GM]", {{'G', {Id("Grass")}}, {'E', {Id("Exit_LineCollect")}}, {'M', {Id("B_Match1")}}}));
    // Makes sure the last cell really holds the piece; otherwise the "not collected" case could
    // pass for the wrong reason.
    ASSERT_TRUE(ContentAt<B_Match1>(3, 0));

    struct Case {
        int x;
        const char* standing;
        bool collected;
    };
    // The x of a case is its cell in the drawing: 0 is [Gr], 1 is [G], 2 is [EG], 3 is [GM]. Each
    // case hits its own cell, so none sees the effect of another.
    for (const Case& c : {Case{0, "an ordinary chip", true}, Case{1, "nothing", true},
                          Case{2, "an exit ahead of it", false}, Case{3, "a chip of the base kind", false}}) {
        SCOPED_TRACE(c.standing);
        const auto grass = GrassAt(c.x, 0);
        ASSERT_TRUE(grass);
        SlotAt(c.x, 0)->Hit(HitOf(c.x, 0, HitReason::Matching));
        EXPECT_EQ(grass->destroying(), c.collected);
    }
}

// Red line over grass: the swap at the right end lines up three reds on the middle row.
constexpr const char* kRedsOverGrass = R"(
    g b g y
    [Gr] [Gr] g b
    b g r b
)";

TEST_F(UnderCollect, AMatchOverGrassCollectsItForItsGoal) {
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal(kRedsOverGrass, {{'G', {Id("Grass")}}}, "Grass", 2));
    const auto goal = Goal();
    ASSERT_TRUE(goal);
    ASSERT_TRUE(GrassAt(0, 1) && GrassAt(1, 1));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(ContentAt<Chip>(0, 1), SlotAt(0, 1)->GetContent<Chip>())
        << "the chip, not the grass under it, is the cell's piece";
    // Rows count from the bottom, so this trades the green at (2, 1) for the red at (2, 0), and
    // the middle row reads r r r b. Only two of the three matched cells have grass, hence a goal
    // of 2.
    gameplay->SwapByPlayer(SlotAt(2, 1), SlotAt(2, 0));
    ASSERT_TRUE(RunUntil([&] { return !GrassAt(0, 1) && !GrassAt(1, 1); }, 300)) << "the matched reds take the grass";
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(goal->collected, 2);
    EXPECT_TRUE(goal->IsComplete());
}

TEST_F(UnderCollect, TheLayeredSheetCountsOnceForItsGoalAtItsDestructionAndTakesAFlightPerLayerLeft) {
    auto record = AddRecord<dataholders::UnderCollect2Data>();
    // The two scores differ so that the hits can be told apart: 5 is paid for a lost layer, 9 for
    // the destruction.
    record->LayeredData = std::make_shared<dataholders::LayeredData>(dataholders::LayeredData{2, 5, 0, "SheetCrack"});
    record->DestroyableData =
        std::make_shared<dataholders::DestroyableData>(dataholders::DestroyableData{"SheetGone", 9, 0.0f});
    // With a goal of 1, a count made per layer would already complete it at the first hit.
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal("[S] g", {{'S', {WithLayers("UnderCollect2", 2)}}}, "UnderCollect2", 1));
    const auto sheet = ModifierAt<UnderCollect2>(0, 0);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->layer(), 2);
    EXPECT_EQ(sheet->GetHitOrdersCount(), 2);
    int32_t allowance = 0;
    EXPECT_TRUE(sheet->CanSlotBeTargeted(*SlotAt(0, 0), allowance));
    EXPECT_EQ(allowance, 2);

    EXPECT_EQ(HitCell(0, 0), 5);
    EXPECT_EQ(sheet->layer(), 1);
    // Gives a late count time to arrive before the zero is checked.
    Frames(10);
    EXPECT_EQ(Goal()->collected, 0) << "a lost layer is no goal item";
    EXPECT_EQ(HitCell(0, 0), 9);
    EXPECT_TRUE(sheet->destroying());
    // The sheet leaving its cell and the goal's count are awaited separately, so the test does not
    // depend on both falling in one frame.
    ASSERT_TRUE(RunUntil([&] { return !ModifierAt<UnderCollect2>(0, 0); }, 50));
    ASSERT_TRUE(RunUntil([&] { return Goal()->collected == 1; }, 100)) << Goal()->collected;
    // More frames after the count show that it stays at 1.
    Frames(10);
    EXPECT_EQ(Goal()->collected, 1);
    EXPECT_TRUE(Goal()->IsComplete());
}

// Sheets join the sheets with as many layers left: a two-layer sheet stands apart from its
// one-layer neighbours until a hit takes its second layer.
TEST_F(UnderCollect, ATwoLayerSheetBesideOneLayerSheetsStandsApartAndJoinsThemAfterOneHit) {
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal(
        "[S] [s] [s]\ng r b", {{'S', {WithLayers("UnderCollect2", 2)}}, {'s', {WithLayers("UnderCollect2", 1)}}},
        "UnderCollect2", 3));
    const auto thick = ModifierAt<UnderCollect2>(0, 1);
    const auto middle = ModifierAt<UnderCollect2>(1, 1);
    const auto last = ModifierAt<UnderCollect2>(2, 1);
    ASSERT_TRUE(thick && middle && last);
    ASSERT_EQ(thick->layer(), 2);
    Frames(2);
    // A border between two cells is held as two flags, the Right of one sheet and the Left of the
    // next, and both sides must agree.
    EXPECT_FALSE(thick->SeamlessSideBools.Right) << "two layers stand apart";
    EXPECT_FALSE(middle->SeamlessSideBools.Left);
    EXPECT_TRUE(middle->SeamlessSideBools.Right) << "the one-layer sheets are joined";
    EXPECT_TRUE(last->SeamlessSideBools.Left);

    EXPECT_GT(HitCell(0, 1), 0);
    ASSERT_EQ(thick->layer(), 1);
    // No frame runs between the hit and these checks, so the flags must be renewed within the hit
    // itself, on the neighbour too.
    EXPECT_TRUE(thick->SeamlessSideBools.Right) << "one layer left: it joins its neighbours";
    EXPECT_TRUE(middle->SeamlessSideBools.Left);
    EXPECT_TRUE(middle->SeamlessSideBools.Right);

    EXPECT_GT(HitCell(1, 1), 0);
    // The middle sheet had one layer, so this hit destroys it. The cell is asked rather than the
    // pointer, which stays set; the outer sheets are checked once it has left.
    ASSERT_TRUE(RunUntil([&] { return !ModifierAt<UnderCollect2>(1, 1); }, 50));
    EXPECT_FALSE(thick->SeamlessSideBools.Right) << "the gone sheet's neighbours draw without it";
    EXPECT_FALSE(last->SeamlessSideBools.Left);
}

}  // namespace
}  // namespace velmora_test
