// Soils on a real board: the joined look of a group's touching soils (never diagonal ones), the
// fall that spreads from a broken soil one step every 0.075 s through its touching soils whatever
// layers they have, the group's fallen mark that the falling rules read until the board changes,
// and seeking pieces aimed only at a group's weakest soils.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/group_blocks/Groupblock.h"
#include "match3/obstacles/group_blocks/GroupblockController.h"
#include "match3/rules/falling/RealisticChipPhysic.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using obstacles::Groupblock;
using obstacles::GroupblockController;
using obstacles::SideBools;

// Serves as the ID of the placed soils and of the goal, so the goal counts these soils.
constexpr const char* SoilId = "Groupblock";
// Differs from the layer score, so the value a hit returns tells whether it broke the soil (20) or
// just wore off a layer (5).
constexpr int32_t SoilScore = 20;
constexpr int32_t SoilLayerScore = 5;
// Finer than the board's usual frame, so the spread's steps can be timed closely.
constexpr float SoilFineStep = 0.005f;

// Adds the group number as stored JSON text to a soil with the given layers. Soils touch as one
// group only if this number matches.
ContentInfoData Soil(int32_t group, int32_t layers) {
    auto placed = WithLayers(SoilId, layers);
    placed.variablesData.push_back({"{\"groupID\":" + std::to_string(group) + "}", "GroupIDVariable"});
    return placed;
}

// Fixture for the soil tests. BuildSoils places the soils but does not join them: their neighbours
// stay unknown until a test calls SetLookings on the controller, and the fall spreads along those
// neighbours.
struct Soils : ObstacleBoard {
    Soils() {
        const auto record = AddRecord<dataholders::GroupblockData>();
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = SoilScore;
        record->DestroyableData->DestroyingDelay = 0.1f;
        record->LayeredData = std::make_shared<dataholders::LayeredData>();
        record->LayeredData->LayersCount = 3;
        record->LayeredData->LayerScoreReward = SoilLayerScore;
    }
    // The table's soils: A with 1 layer, B with 3, both of group 1; C of group 1 with 3 layers,
    // D of group 2 with 3 layers.
    void BuildSoils(const std::string& drawing) {
        AsciiField drawn{drawing};
        // The drawings hold far fewer than 20 soils, so the goal does not fill up during a test.
        drawn.extensions = {ContentGoal(SoilId, 20)};
        AsciiLevelOptions options;
        options.extensions = {Moves(20)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel(
            {drawn}, {{'A', {Soil(1, 1)}}, {'B', {Soil(1, 3)}}, {'C', {Soil(1, 3)}}, {'D', {Soil(2, 3)}}}, options)));
        controller = instantiator->resolve<GroupblockController>();
        ASSERT_TRUE(controller);
        const auto goals = field->fieldContext->GetAll<ContentCollectionGoal>();
        ASSERT_EQ(goals.size(), 1u);
        goal = goals[0];
    }
    // Null if the cell is empty or holds something other than a soil.
    std::shared_ptr<Groupblock> SoilOf(int x, int y) const { return ContentAt<Groupblock>(x, y); }
    // True while the controller lists this cell under the group. A broken soil leaves the list
    // when its destruction starts, which gives a test the moment to measure from.
    bool Listed(int32_t group, int2 at) const {
        const auto* soils = controller->soils.tryGet(group);
        return soils != nullptr && soils->contains(at);
    }
    void FineFrame() {
        clock.advanceSeconds(SoilFineStep);
        loop.step(SoilFineStep);
    }
    float FieldTime() const { return SoilOf(0, 1) ? SoilOf(0, 1)->time()->AbsoluteTime : 0.0f; }

    std::shared_ptr<GroupblockController> controller;
    std::shared_ptr<ContentCollectionGoal> goal;
};

// A line of four at the left of the middle row; C touches the line's end only diagonally.
constexpr const char* line = R"(
    g b g b C
    A B B B g
    r g b y r
)";

// The one-layer soil at the left end breaks at its first hit. The fall then runs to the right
// through three soils of three layers each, and the test notes when each of them starts to go.
TEST_F(Soils, ALineOfFourFallsOneStepEveryStepOffsetAfterTheBrokenSoilLeavesItsGroup) {
    ASSERT_NO_FATAL_FAILURE(BuildSoils(line));
    // Fills in the neighbours. Without this call the broken soil would fall alone, as a later test
    // shows.
    controller->SetLookings();
    std::vector<std::shared_ptr<Groupblock>> soils;
    for (int x = 0; x < 4; ++x) soils.push_back(SoilOf(x, 1));
    for (const auto& soil : soils) ASSERT_TRUE(soil);

    EXPECT_EQ(HitCell(0, 1), SoilScore);
    float broken = -1.0f;
    std::vector<float> started(4, -1.0f);
    // At most 400 steps of 0.005 s, two seconds, while the last soil is due after 0.225 s. The
    // loop ends early once that soil has started.
    for (int frame = 0; frame < 400 && started[3] < 0.0f; ++frame) {
        FineFrame();
        // Time zero is the frame in which the broken soil has left its group, not the hit, because
        // some time passes between the two. The time is read from the second soil, which is still
        // in place then.
        if (broken < 0.0f && !Listed(1, {0, 1})) broken = soils[1]->time()->AbsoluteTime;
        for (size_t i = 1; i < soils.size(); ++i)
            if (started[i] < 0.0f && soils[i]->destroying()) started[i] = soils[i]->time()->AbsoluteTime;
    }
    ASSERT_GE(broken, 0.0f) << "the broken soil reached its Destroying step";
    for (size_t i = 1; i < soils.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(started[i], 0.0f);
        // The offset grows with the distance from the broken soil: 0.075 s, 0.15 s and 0.225 s for
        // the soils at x = 1, 2 and 3.
        const float expected = GroupblockController::DESTROY_TIME_OFFSET * static_cast<float>(i);
        // Each step waits its full offset from the frame that reached it, so a step may end up
        // to one frame late.
        EXPECT_GE(started[i] - broken, expected - 1e-4f);
        // Lateness adds up along the line, one frame per step. The third soil may start up to
        // 0.015 s late, at about 0.24 s.
        EXPECT_LE(started[i] - broken, expected + SoilFineStep * static_cast<float>(i) + 1e-4f);
    }
    for (size_t i = 1; i < soils.size(); ++i)
        EXPECT_EQ(soils[i]->layer(), 3) << i << ": a soil reached by the fall goes with its layers untouched";
    EXPECT_TRUE(controller->IsSoilGroupDestroyed(1));

    ASSERT_TRUE(RunUntil([&] { return soils[3]->isKilled(); }, 200));
    Frames(5);
    // The soil that was hit and the three that fell with it.
    EXPECT_EQ(goal->collected, 4) << "each soil of the fall counts on its own";
    const auto diagonal = SoilOf(4, 2);
    ASSERT_TRUE(diagonal);
    EXPECT_TRUE(diagonal->IsAlive()) << "a soil touching only diagonally is not joined";
    EXPECT_FALSE(diagonal->Executed);
    EXPECT_TRUE(controller->IsSoilGroupDestroyed(1)) << "the mark outlives the group";
    // The mark is cleared by the board change alone. Up to here it held although the soils were
    // long gone.
    controller->OnFieldChanged();
    EXPECT_FALSE(controller->IsSoilGroupDestroyed(1));
}

TEST_F(Soils, TheLookJoinsStraightNeighboursOfTheGroupOnlyAndPicksTheSpriteOfThoseSides) {
    // B at (1, 1) has A to its left, B to its right and C above; D below is of another group.
    ASSERT_NO_FATAL_FAILURE(BuildSoils(R"(
        g C g b
        A B B g
        r D b y
    )"));
    const auto middle = SoilOf(1, 1);
    ASSERT_TRUE(middle);
    // The look is attached by hand to an object outside the board. The handler, its renderer and
    // the soil are linked by plain pointers, so this object has to live as long as the look is
    // being set.
    auto shown = platform::GameObject::createDetached("look");
    auto* handler = &shown->addComponent<obstacles::SoilSeamlessLookingHandler>();
    handler->baseSpriteRenderer = &shown->addComponent<platform::SpriteRenderer>();
    handler->baseSpriteRenderer->sprite = {"template"};
    auto sprites = std::make_shared<obstacles::SoilSeamlessSpriteHolder>();
    // Holds the one combination the middle soil needs. The sides are listed as up, down, right,
    // left, and the soil below belongs to another group, so the second is false.
    sprites->SpriteContainer.push_back({SideBools{true, false, true, true}, {"up-right-left"}});
    handler->soilSeamlessSpriteHolder = sprites;
    // Has to be set before SetLookings, which is what picks the sprite.
    middle->seamlessLookingHandler = handler;

    controller->SetLookings();
    EXPECT_EQ(middle->sideBools, (SideBools{true, false, true, true}));
    // The neighbours are listed in the order up, right, left.
    EXPECT_EQ(middle->NeighbourCoordinates, (std::vector<int2>{{1, 2}, {2, 1}, {0, 1}}));
    EXPECT_EQ(handler->baseSpriteRenderer->sprite.name, "up-right-left");
    EXPECT_EQ(SoilOf(1, 0)->sideBools, SideBools{}) << "another group's soil joins nobody";

    // A second look lists the neighbours again, which changes nothing of the fall.
    controller->SetLookings();
    // Three neighbours, listed twice: the second call adds to the list and does not start it
    // afresh.
    EXPECT_EQ(middle->NeighbourCoordinates.size(), 6u);
    // With no combination left to match, the next look finds no sprite and must leave the shown
    // one alone.
    sprites->SpriteContainer.clear();
    handler->baseSpriteRenderer->sprite = {"kept"};
    controller->SetLookings();
    EXPECT_EQ(handler->baseSpriteRenderer->sprite.name, "kept") << "a missing combination keeps the sprite";
}

// SetLookings is deliberately not called here, so the broken soil knows no neighbours and the
// other soils of its group stand.
TEST_F(Soils, ASoilBrokenBeforeTheLookFallsAloneAndMarksNoGroup) {
    ASSERT_NO_FATAL_FAILURE(BuildSoils(line));
    EXPECT_EQ(HitCell(0, 1), SoilScore);
    ASSERT_TRUE(RunUntil([&] { return SoilOf(0, 1) == nullptr; }, 200)) << "no look yet: it has no neighbours";
    // These frames are longer than 0.005 s, so 30 of them last over 0.15 s, at least two steps of
    // the fall. A fall that spread would have reached the next soil by now.
    Frames(30);
    for (int x = 1; x < 4; ++x) EXPECT_TRUE(SoilOf(x, 1) && SoilOf(x, 1)->IsAlive()) << x;
    EXPECT_FALSE(controller->IsSoilGroupDestroyed(1));
}

// The soil at (4, 2) shares its group with the line but meets it only at a corner, so it has no
// neighbours even after the look is set.
TEST_F(Soils, ASoilWithNoTouchingSoilOfItsGroupFallsAloneAndMarksNoGroup) {
    ASSERT_NO_FATAL_FAILURE(BuildSoils(line));
    controller->SetLookings();
    const auto lone = SoilOf(4, 2);
    ASSERT_TRUE(lone);
    EXPECT_TRUE(lone->NeighbourCoordinates.empty());
    // Three layers need three hits: two pay the layer score, and the third breaks the soil and
    // pays the full score.
    EXPECT_EQ(HitCell(4, 2), SoilLayerScore);
    EXPECT_EQ(HitCell(4, 2), SoilLayerScore);
    EXPECT_EQ(HitCell(4, 2), SoilScore);
    ASSERT_TRUE(RunUntil([&] { return lone->isKilled(); }, 200));
    Frames(30);
    EXPECT_FALSE(controller->IsSoilGroupDestroyed(1));
    EXPECT_TRUE(SoilOf(3, 1) && SoilOf(3, 1)->IsAlive()) << "the diagonal soil of the line stands";
}

// In group 1 the weakest soils have one layer, so the one with three is left out until the group
// is forgotten. The soil of group 2 is compared with its own group alone.
TEST_F(Soils, OnlyTheWeakestSoilsOfAGroupAreTargeted) {
    ASSERT_NO_FATAL_FAILURE(BuildSoils(R"(
        g b g b
        B A A D
        r g b y
    )"));
    EXPECT_FALSE(SoilOf(0, 1)->CanBeTargeted()) << "3 layers beside soils of 1";
    EXPECT_TRUE(SoilOf(1, 1)->CanBeTargeted());
    EXPECT_TRUE(SoilOf(2, 1)->CanBeTargeted()) << "ties are allowed";
    EXPECT_TRUE(SoilOf(3, 1)->CanBeTargeted()) << "the only soil of its group";
    // The question about the slot does not apply the weakest rule: it accepts the same soil that
    // was refused above and reports one flight per layer.
    int32_t flights = 0;
    EXPECT_TRUE(SoilOf(0, 1)->CanSlotBeTargeted(*SlotAt(0, 1), flights));
    EXPECT_EQ(flights, 3);

    // With its group no longer listed, the soil has nobody to be compared with and may be targeted
    // again.
    controller->ClearSoils();
    EXPECT_TRUE(SoilOf(0, 1)->CanBeTargeted()) << "a soil of no known group";
    SoilOf(0, 1)->Executed = true;
    EXPECT_FALSE(SoilOf(0, 1)->CanBeTargeted()) << "nor one the fall has reached";
}

// The soil has three layers and loses two, which adds 2 x 2 = 4 to its base rating of 10.
TEST_F(Soils, AWornSoilRatesTwoPerLostLayerAboveItsBase) {
    ASSERT_NO_FATAL_FAILURE(BuildSoils(line));
    const auto soil = SoilOf(1, 1);
    soil->SetDefaultRating(10);
    soil->MissionMultiplier = 1.5f;
    // Without the mission flag the multiplier of 1.5 is left out, and an unworn soil rates just
    // its base.
    EXPECT_EQ(soil->GetRating(false), 10);
    EXPECT_EQ(HitCell(1, 1), SoilLayerScore);
    EXPECT_EQ(HitCell(1, 1), SoilLayerScore);
    ASSERT_EQ(soil->layer(), 1);
    EXPECT_EQ(soil->GetRating(false), 14);
    // The base gives 10 x 1.5 = 15 and the lost layers give 4 x 1.5 = 6, together 21.
    EXPECT_EQ(soil->GetRating(true), 21) << "15 and 6, both with the mission's multiplier";
}

TEST_F(Soils, TheFallingRulesAskTheScenesSoilController) {
    ASSERT_NO_FATAL_FAILURE(BuildSoils(line));
    const auto physic = field->fieldContext->Get<RealisticChipPhysic>();
    ASSERT_TRUE(physic);
    // The rules hold the controller through another type, so the cast brings both pointers to that
    // type before they are compared. They must be the same object, or the rules would not see the
    // fallen mark.
    EXPECT_EQ(physic->groupblockController.get(), static_cast<m3::GroupblockController*>(controller.get()));
    EXPECT_EQ(std::static_pointer_cast<m3::Groupblock>(SoilOf(0, 1))->GroupID, 1)
        << "the rules read the soil's group through their own view of it";
}

}  // namespace
}  // namespace velmora_test
