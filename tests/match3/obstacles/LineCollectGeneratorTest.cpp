// The line-collect generators on a real board: where the ingredients land (the chip generators'
// cells in board order, else down the falling chains, shallowest first, else power-up pieces),
// one layer per blast, the goal held back while a generator stands, and the ingredients that
// find no cell given to the goal without touching any cell. The chocolate generator's random
// cells.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/Effect.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"
#include "match3/obstacles/collectors/Gen4_Match2_22.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/obstacles/slot_layers/Undercollect1.h"
#include "match3/pieces/chips/B_Match1.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/rules/ports/TransitionEffect.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "tests/match3/obstacles/ObstacleBoard.h"
#include "tests/support/HeldEffects.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

constexpr int32_t IngredientScore = 40;

struct Generators : ObstacleBoard {
    Generators() {
        const auto generator = AddRecord<dataholders::Gen3_Linecollect_22Data>();
        generator->LayeredData = std::make_shared<dataholders::LayeredData>();
        generator->LayeredData->LayersCount = 3;
        generator->LayeredData->LayerScoreReward = 5;
        generator->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        generator->DestroyableData->ScoreReward = 20;
        const auto chocolate = AddRecord<dataholders::Gen4_Match2_22Data>();
        chocolate->LayeredData = std::make_shared<dataholders::LayeredData>(*generator->LayeredData);
        AddRecord<dataholders::LineCollectData>()->DestroyableData =
            std::make_shared<dataholders::DestroyableData>(dataholders::DestroyableData{"", IngredientScore, 0.0f});
        AddRecord<dataholders::B_Match1Data>();
    }

    // G a chip generator, M a chip-like piece that keeps a thrown item out, H a rocket, K the
    // generator with one layer left (C the chocolate one), S grass.
    void BuildWith(const std::string& drawing, std::vector<ContentInfoData> extensions = {},
                   const std::vector<ContentInfoData>& goals = {}) {
        AsciiField board{drawing};
        board.extensions = std::move(extensions);
        board.extensions.insert(board.extensions.end(), goals.begin(), goals.end());
        AsciiLevelOptions options;
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board},
                                                 {{'G', {Id("DefaultChipGenerator")}},
                                                  {'M', {Id("B_Match1")}},
                                                  {'H', {Id("RocketH")}},
                                                  {'S', {Id("Grass")}},
                                                  {'K', {WithLayers("Gen3_Linecollect_22", 1)}},
                                                  {'C', {WithLayers("Gen4_Match2_22", 1)}}},
                                                 options)));
    }
    std::shared_ptr<ContentCollectionGoal> Goal(const std::string& id) const {
        return field->fieldContext->Get<ContentCollectionGoal>(
            [&id](const ContentCollectionGoal& goal) { return goal.contentID == id; });
    }
    // Breaks the generator whose lower left cell that is with one blast, and lets the throw run.
    void Break(int x, int y) {
        ASSERT_TRUE(ContentAt<Gen3_Linecollect_22>(x, y));
        HitCell(x, y);
        Frames(10);
    }
    // The cells holding an ingredient, in board order.
    std::vector<int2> IngredientCells() const {
        std::vector<int2> cells;
        for (const auto& [coordinate, slot] : field->slots->all)
            if (slot->GetContent<LineCollect>()) cells.push_back(coordinate);
        return cells;
    }
};

TEST_F(Generators, FourReplaceableGeneratorCellsAndThreeIngredients_TheFirstThreeInBoardOrderTakeThem) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        [Gr] [Gg] [Gb] [Gy]
         g    b    _    _
         y    p    K    _
         r    o    g    b
    )"));
    const auto red = ContentAt(0, 3);
    const auto lastChip = ContentAt(3, 3);
    ASSERT_NO_FATAL_FAILURE(Break(2, 1));
    EXPECT_EQ(IngredientCells(), (std::vector<int2>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_TRUE(red->destroying()) << "the chip in a target cell gives way to the ingredient";
    EXPECT_EQ(ContentAt(3, 3), lastChip);
    EXPECT_FALSE(lastChip->destroying());
}

TEST_F(Generators, WithNoReplaceableGeneratorCellTheIngredientsFallDownTheChainsShallowestFirst) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        [GM] [GM] _ _
         r    g   _ _
         b    y   K _
         g    p   _ _
    )"));
    ASSERT_NO_FATAL_FAILURE(PrepareFalling());
    ASSERT_NO_FATAL_FAILURE(Break(2, 1));
    // Depth one under both generators first, then depth two under the first.
    EXPECT_EQ(IngredientCells(), (std::vector<int2>{{0, 2}, {1, 2}, {0, 1}}));
    EXPECT_TRUE(ContentAt<B_Match1>(0, 3)) << "a cell whose piece cannot give way keeps it";
    EXPECT_FALSE(ContentAt(1, 1)->destroying());
}

// Two falling chains that meet reach the same cell; it takes one ingredient, and the one that
// found no cell goes to the goal at once instead of pushing the first out of its cell.
TEST_F(Generators, ChainsThatMeetThrowOneIngredientIntoTheirCommonCell) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(
        R"(
        [GM] [GM] _ _
         r    M   _ _
         g    b   K _
    )",
        {Gravity({{{0, 2}, Side::Bottom}, {{1, 2}, Side::Bottom}, {{0, 1}, Side::Bottom}, {{1, 1}, Side::Left}})},
        {ContentGoal("LineCollect", 5)}));
    ASSERT_NO_FATAL_FAILURE(PrepareFalling());
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Break(2, 0));
    EXPECT_EQ(IngredientCells(), (std::vector<int2>{{0, 1}, {0, 0}}));
    EXPECT_EQ(log.countAny("left alive in no slot"), 0u);
    const auto goal = Goal("LineCollect");
    ASSERT_TRUE(goal);
    EXPECT_TRUE(RunUntil([&] { return goal->collected == 1; }, 30));
}

// The generator is gone as soon as its throw is under way; its ingredients land when their
// flights end, their cells kept from gravity and the board from settling until then.
TEST_F(Generators, ThrownIngredientsLandWhenTheirFlightsEndAfterTheGeneratorHasGone) {
    const auto flights = std::make_shared<HeldEffects>();
    sceneContainer.rebindInstance<EffectCreator>(flights);
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        [Gr] [Gg] [Gb] _
         g    b    _   _
         y    p    K   _
    )"));
    const std::weak_ptr<SlotContent> generator = ContentAt<Gen3_Linecollect_22>(2, 0);
    // The board's matching pool, as a played board has it.
    const auto pool = MatchingPool::Get(field->fieldContext);
    ASSERT_TRUE(pool);
    ASSERT_NO_FATAL_FAILURE(Break(2, 0));
    EXPECT_EQ(flights->names, (std::vector<std::string>(3, "TeddyEmitEffect")));
    const auto board = generator.lock();
    EXPECT_TRUE(!board || !board->IsAlive()) << "the generator has gone";
    EXPECT_TRUE(IngredientCells().empty());
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(SlotAt(x, 2)->Locked) << x;
        EXPECT_TRUE(SlotAt(x, 2)->IsMarkedForPowerUpOrItemSpawn()) << x;
        EXPECT_FALSE(SlotAt(x, 2)->CanThrowable) << x;
    }
    const auto openTickets = [&] {
        const std::string log = pool->GetDebugLog();
        size_t count = 0;
        for (size_t at = log.find(Gen3_Linecollect_22::EmitTicket); at != std::string::npos;
             at = log.find(Gen3_Linecollect_22::EmitTicket, at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(openTickets(), 3u) << "the board does not settle while pieces fly";
    flights->LandAll();
    Frames(2);
    EXPECT_EQ(IngredientCells(), (std::vector<int2>{{0, 2}, {1, 2}, {2, 2}}));
    for (int x = 0; x < 3; ++x) {
        EXPECT_FALSE(SlotAt(x, 2)->Locked) << x;
        EXPECT_FALSE(SlotAt(x, 2)->IsMarkedForPowerUpOrItemSpawn()) << x;
        EXPECT_TRUE(SlotAt(x, 2)->CanThrowable) << x;
    }
    EXPECT_EQ(openTickets(), 0u);
}

TEST_F(Generators, ABlastOverTwoOfItsCellsTakesOneLayer) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        r g _ _
        b y K _
    )"));
    const auto generator = ContentAt<Gen3_Linecollect_22>(2, 0);
    ASSERT_TRUE(generator);
    generator->SetLayer(3);
    const auto blast = std::make_shared<HitContext>(
        field->fieldContext, std::vector<std::shared_ptr<Slot>>{SlotAt(2, 0), SlotAt(3, 1)}, HitReason::BombExplosion,
        ItemColorInfo{}, nullptr, nullptr, false, false, false, MixHitType::Null);
    EXPECT_EQ(SlotAt(2, 0)->Hit(blast), 5);
    EXPECT_EQ(SlotAt(3, 1)->Hit(blast), 0);
    EXPECT_EQ(generator->layer(), 2);
    EXPECT_EQ(HitCell(3, 0), 5) << "a new blast takes the next layer";
    EXPECT_EQ(generator->layer(), 1);
}

TEST_F(Generators, TheIngredientGoalCannotCompleteWhileTheGeneratorStands) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        [Gr] [Gg] [Gb] _
         g    b    _   _
         y    p    K   _
    )",
                                      {}, {ContentGoal("LineCollect", 1)}));
    const auto goal = Goal("LineCollect");
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->hasDynamicObject, 1);
    goal->collected = goal->count;
    EXPECT_FALSE(goal->IsComplete()) << "items are still to come from the generator";
    ASSERT_NO_FATAL_FAILURE(Break(2, 0));
    EXPECT_EQ(goal->hasDynamicObject, 0);
    EXPECT_EQ(goal->count, 1) << "a generator that is not dynamic does not raise the goal";
    EXPECT_TRUE(goal->IsComplete());
}

TEST_F(Generators, TargetsHoldingPowerUpsLoseThemWithoutABlast) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        [GH] [GH] [GH] _ _
         M    M    M   K _
    )"));
    ASSERT_NO_FATAL_FAILURE(PrepareFalling());
    const auto rocket = ContentAt(0, 1);
    ASSERT_TRUE(rocket && rocket->kinds().powerUp);
    ASSERT_NO_FATAL_FAILURE(Break(3, 0));
    EXPECT_EQ(IngredientCells(), (std::vector<int2>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_FALSE(rocket->IsAlive());
    for (int x = 0; x < 3; ++x) {
        const auto below = ContentAt<B_Match1>(x, 0);
        ASSERT_TRUE(below) << x;
        EXPECT_FALSE(below->destroying()) << "no rocket went off over " << x;
    }
}

// No cell for the ingredients: the goal is given them at once. The board's first cell, with a
// chip on grass, is left as it was, and no ingredient is left in any cell. Without the goal the
// pieces wait for one.
struct NoCellForIngredients : Generators, ::testing::WithParamInterface<bool> {};

TEST_P(NoCellForIngredients, AreCountedForTheGoalWithoutTouchingTheFirstCell) {
    const bool withGoal = GetParam();
    std::vector<ContentInfoData> goals{ContentGoal("Grass", 5)};
    if (withGoal) goals.push_back(ContentGoal("LineCollect", 3));
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        [Sr] g _ _
         b   y K _
    )",
                                      {}, goals));
    const auto first = field->slots->all.begin()->second;
    ASSERT_EQ(first->coordinate, int2(0, 1));
    const auto chip = first->GetCurrentContent();
    const auto grass = first->GetContent<Undercollect1>();
    ASSERT_TRUE(chip && grass);
    const auto generator = ContentAt<Gen3_Linecollect_22>(2, 0);
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Break(2, 0));
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Level da LineCollect atacak hiç bir slot yok"), 1u);
    EXPECT_EQ(log.countAny("left alive in no slot"), 0u);
    EXPECT_EQ(first->GetCurrentContent(), chip);
    EXPECT_FALSE(chip->destroying());
    EXPECT_TRUE(grass->IsAlive());
    EXPECT_FALSE(grass->destroying());
    ASSERT_TRUE(Goal("Grass"));
    EXPECT_EQ(Goal("Grass")->collected, 0);
    EXPECT_TRUE(IngredientCells().empty());
    if (withGoal) {
        const auto goal = Goal("LineCollect");
        ASSERT_TRUE(goal);
        EXPECT_TRUE(RunUntil([&] { return goal->collected == 3; }, 30));
        EXPECT_FALSE(generator->isAnyContentMissing);
    } else {
        EXPECT_TRUE(generator->isAnyContentMissing) << "kept for a goal that may still come";
        EXPECT_EQ(generator->missingContentCount, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Generators, NoCellForIngredients, ::testing::Bool());

TEST_F(Generators, TheChocolateGeneratorPicksFourRandomCellsThatMayGiveWay) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        r g b M _ _
        b H y M C _
    )"));
    const auto generator = ContentAt<Gen4_Match2_22>(4, 0);
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->emitContentID, "Chocolate");
    EXPECT_EQ(generator->emitCount, 4);
    // Empty cells and ordinary chips may give way; the rocket only tops up a short list.
    const std::set<int2> giveWay{{0, 1}, {1, 1}, {2, 1}, {0, 0}, {2, 0}};
    std::set<int2> seen;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        platform::Random::InitState(seed);
        const auto targets = generator->GetTargetChip();
        ASSERT_EQ(targets.size(), 4u);
        std::set<int2> distinct;
        for (const auto& slot : targets) {
            EXPECT_TRUE(giveWay.count(slot->coordinate)) << slot->coordinate.ToString();
            distinct.insert(slot->coordinate);
            seen.insert(slot->coordinate);
        }
        EXPECT_EQ(distinct.size(), 4u);
    }
    EXPECT_GT(seen.size(), 4u) << "the cells are drawn, not taken in board order";
    EXPECT_FALSE(generator->isAnyContentMissing);
}

TEST_F(Generators, TheChocolateGeneratorTopsUpWithPowerUpsAndCountsWhatIsStillMissing) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        M H r _ _
        M H M C _
    )"));
    const auto generator = ContentAt<Gen4_Match2_22>(3, 0);
    ASSERT_TRUE(generator);
    // The block covers the four cells at the right; only the red chip may give way.
    platform::LogCapture log;
    const auto targets = generator->GetTargetChip();
    std::set<int2> cells;
    for (const auto& slot : targets) cells.insert(slot->coordinate);
    EXPECT_EQ(cells, (std::set<int2>{{2, 1}, {1, 1}, {1, 0}}));
    EXPECT_TRUE(generator->isAnyContentMissing);
    EXPECT_EQ(generator->missingContentCount, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Level da Chocolate atacak hiç bir slot yok"), 1u);
}

}  // namespace
}  // namespace velmora_test
