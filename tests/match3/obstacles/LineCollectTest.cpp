// The ingredient and its exit: an ingredient is claimed only centred in an exit's cell and while
// that cell is not locked, refuses every hit before, is held by a chip-keeping block until the
// block goes, and the exit's arrow turns to its cell's falling direction.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/blocks/cell/B_Blocker.h"
#include "match3/obstacles/slot_layers/Exit_LineCollect.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Small boards bring an ingredient and an exit together and run frames until the exit claims it or
// a fixed wait shows that it does not. Ingredients come from the drawing or are put in by hand,
// which allows a position off the cell's centre. The claim sets `collected`, after which the
// ingredient can be destroyed, leaves its slot and dies. The last tests look at the exit alone:
// its arrow's rotation and its cell's bounds.
struct Ingredients : ObstacleBoard {
    Ingredients() {
        AddRecord<dataholders::IngredientTargetData>();
        AddRecord<dataholders::LineCollectData>()->DestroyableData =
            std::make_shared<dataholders::DestroyableData>(dataholders::DestroyableData{"", 40, 0.0f});
    }
    // Gives null both for a missing slot and for a slot without an ingredient, so tests can also
    // use it to check that one has left.
    std::shared_ptr<LineCollect> IngredientAt(int x, int y) const {
        const auto slot = SlotAt(x, y);
        return slot ? slot->GetContent<LineCollect>() : nullptr;
    }
    // An ingredient put into a cell by hand, off its centre by `offset`.
    std::shared_ptr<LineCollect> PutIngredient(int x, int y, platform::Vector2 offset = {}) {
        const auto ingredient = Make<LineCollect>("LineCollect");
        field->AddContent(ingredient);
        SlotAt(x, y)->AddContent(ingredient, false);
        // The position is set last, once the slot holds the ingredient; zero means the cell's
        // centre.
        ingredient->SetLocalPosition(offset);
        return ingredient;
    }
};

TEST_F(Ingredients, AnUnclaimedIngredientIgnoresBlastsAndDiscosButPassesHitsDown) {
    ASSERT_NO_FATAL_FAILURE(Build("[GI] r", {{'G', {Id("Grass")}}, {'I', {Id("LineCollect")}}}));
    const auto ingredient = IngredientAt(0, 0);
    ASSERT_TRUE(ingredient);
    EXPECT_FALSE(ingredient->CanSwipeableWithDisco());
    // The score of 20 is the grass's alone; the ingredient's own reward would be 40.
    EXPECT_EQ(HitCell(0, 0, HitReason::BombExplosion), 20) << "the grass under it takes the blast";
    EXPECT_FALSE(ingredient->destroying());
    EXPECT_TRUE(ingredient->IsAlive());
    // Marking it collected is what lets a hit through: the same ingredient that ignored the blast
    // now returns its 40 and starts to be destroyed.
    ingredient->MarkAsCollected();
    EXPECT_EQ(ingredient->Hit(HitOf(0, 0)), 40);
    EXPECT_TRUE(ingredient->destroying());
}

TEST_F(Ingredients, AnExitClaimsAnIngredientOnlyOnceItIsCentredAndItsCellIsNotLocked) {
    ASSERT_NO_FATAL_FAILURE(Build("E g", {{'E', {Id("Exit_LineCollect")}}}));
    const auto cell = SlotAt(0, 0);
    // The lock lasts as long as this handle. The ingredient is put in centred, so for the first
    // ten frames only the lock can hold the claim back.
    auto lock = field->slots->Lock({cell});
    const auto ingredient = PutIngredient(0, 0);
    Frames(10);
    EXPECT_FALSE(ingredient->collected) << "a locked cell keeps its ingredient";

    // The ingredient is moved off centre and the lock released with no frame between, so from here
    // on only the offset stands in the way.
    ingredient->SetLocalPosition({0.0f, 0.5f});
    lock.reset();
    Frames(10);
    EXPECT_FALSE(ingredient->collected) << "an ingredient off its cell's centre is not claimed yet";
    EXPECT_FALSE(ingredient->destroying());

    ingredient->SetLocalPosition({0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return ingredient->destroying(); }, 10));
    EXPECT_TRUE(ingredient->collected);
    // Leaving the slot and dying are waited for separately, since the ingredient may be out of its
    // cell before it is dead.
    ASSERT_TRUE(RunUntil([&] { return !IngredientAt(0, 0); }, 50));
    EXPECT_TRUE(RunUntil([&] { return !ingredient->IsAlive(); }, 50));
}

TEST_F(Ingredients, AnIngredientFallingOntoAnExitIsCollected) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        I g
        _ b
        E r
    )",
                                  {{'E', {Id("Exit_LineCollect")}}, {'I', {Id("LineCollect")}}}));
    // The ingredient starts in the top row, two cells above the exit at (0, 0). The pointer is
    // kept because its cell will change as it falls.
    const auto ingredient = IngredientAt(0, 2);
    ASSERT_TRUE(ingredient);
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(RunUntil([&] { return ingredient->destroying(); }, 300));
    EXPECT_FALSE(IngredientAt(0, 2));
    ASSERT_TRUE(FallAndSettle());
    EXPECT_FALSE(ingredient->IsAlive());
}

TEST_F(Ingredients, AnIngredientHeldInAnExitByACageIsCollectedWhenTheCageGoesWithoutMoving) {
    // This record is needed by this test only, and it is added before the build that creates the
    // cage.
    AddRecord<dataholders::B_BlockerData>();
    ASSERT_NO_FATAL_FAILURE(Build(
        "[ECI] g", {{'E', {Id("Exit_LineCollect")}}, {'I', {Id("LineCollect")}}, {'C', {WithLayers("B_Blocker", 1)}}}));
    const auto ingredient = IngredientAt(0, 0);
    const auto cage = ContentAt<B_Blocker>(0, 0);
    ASSERT_TRUE(ingredient && cage);
    // Ten frames give the exit time to claim the ingredient, so a cage that failed to hold it
    // would show here.
    Frames(10);
    EXPECT_FALSE(ingredient->collected) << "the cage holds it";
    // The cage has one layer, so this single hit is enough to remove it.
    cage->Hit(HitOf(0, 0));
    ASSERT_TRUE(RunUntil([&] { return ingredient->collected; }, 50));
    EXPECT_EQ(ingredient->localPosition().x, 0.0f);
    EXPECT_EQ(ingredient->localPosition().y, 0.0f);
}

// Each cell of the row falls its own way: right, left, up and down (side values 1, 2, 4, 8).
m3::ContentInfoData FourWayGravity() {
    m3::ContentInfoData gravity = Id("Gravitation");
    // The two lists are matched by position: the first cell (0, 0) gets direction 1, the last cell
    // (3, 0) gets 8.
    gravity.variablesData.push_back(
        {R"({"coordinates":[{"_x":0,"_y":0},{"_x":1,"_y":0},{"_x":2,"_y":0},{"_x":3,"_y":0}],"directions":[1,2,4,8]})",
         "EachSlotGravitationVariable"});
    return gravity;
}

TEST_F(Ingredients, AnExitsArrowPointsWhereItsCellFalls) {
    AsciiField board{"E E E E"};
    board.extensions.push_back(FourWayGravity());
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {{'E', {Id("Exit_LineCollect")}}})));
    // The arrow was designed at 30 degrees; a cell falling down keeps that.
    const float angles[] = {90.0f, 270.0f, 180.0f, 30.0f};
    // The list owns the detached bodies until the test ends. Each is allocated on its own, so
    // references to earlier ones stay valid as the list grows.
    std::vector<std::unique_ptr<platform::GameObject>> bodies;
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        const auto exit = SlotAt(x, 0)->GetContent<Exit_LineCollect>();
        ASSERT_TRUE(exit);
        auto& body = *bodies.emplace_back(platform::GameObject::createDetached("ExitBody"));
        auto& arrow = body.createChild("Arrow");
        // The design angle is set before the exit gets the body, so the turn starts from 30
        // degrees. The expected angles for the other sides are whole quarter turns, without the 30
        // added.
        arrow.transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
        exit->SetBody(&body.addComponent<SpaceObject>());
        exit->RotateGravityArrows();
        const platform::Quaternion expected = platform::Quaternion::Euler(0.0f, 0.0f, angles[x]);
        const platform::Quaternion turned = arrow.transform().localRotation();
        // A quaternion and its negative describe the same rotation, so the dot product is compared
        // by size. A turn of 270 degrees and one of -90 give a dot of -1, yet they point the arrow
        // the same way.
        const float dot = turned.x * expected.x + turned.y * expected.y + turned.z * expected.z + turned.w * expected.w;
        EXPECT_NEAR(std::abs(dot), 1.0f, 1e-5f) << "the same rotation";
        // The exit outlives these bodies, so it must let go of its body before the list destroys
        // it.
        exit->SetBody(nullptr);
    }
}

TEST_F(Ingredients, AnExitsCellReachesBelowItSoTheBoardsBoundsTakeInTheArrow) {
    ASSERT_NO_FATAL_FAILURE(Build("E g", {{'E', {Id("Exit_LineCollect")}}}));
    const platform::Rect withExit = SlotAt(0, 0)->GetRect();
    const platform::Rect plain = SlotAt(1, 0)->GetRect();
    // The exit's cell reaches 0.175 further down than its plain neighbour in the same row, while
    // the top edge stays level.
    EXPECT_NEAR(withExit.yMin(), plain.yMin() - 0.175f, 1e-5f);
    EXPECT_NEAR(withExit.yMax(), plain.yMax(), 1e-5f);
}

}  // namespace
}  // namespace velmora_test
