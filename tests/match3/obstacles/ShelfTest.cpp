// Shelves on a real board: each item takes one hit, counts for its goal at once and stays in
// its cell; the whole shelf goes together 0.3 s after its last item is hit, never counting
// again; a hit item is refused, untargetable, silent and rated 0; items join their look only
// with items of their own shelf.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/group_blocks/Groupblock_Divided.h"
#include "match3/obstacles/group_blocks/Groupblock_DividedController.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/runtime/space/SpaceTime.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Used both to place the items and as the goal's content ID, so the goal counts exactly what the
// drawing puts on the board.
constexpr const char* ShelfItemId = "Groupblock_Divided";
// Small against the 0.3 s delay, so that the start of the removal can be timed to within one
// frame.
constexpr float FineStep = 0.005f;

// The shelf number travels as stored JSON text next to the name of its variable type, the way a
// level carries it. ShelfItem(3) thus ends up as an item whose ShelfId() is 3.
ContentInfoData ShelfItem(int32_t shelf) {
    ContentInfoData placed = Id(ShelfItemId);
    placed.variablesData.push_back({"{\"shelfId\":" + std::to_string(shelf) + "}", "Groupblock_DividedVariable"});
    return placed;
}

// Shelf 1 of three items in the middle row, shelf 2 of one beside it and one above its end.
constexpr const char* shelves = R"(
    g b S T
    J J J T
    r g b y
)";

// Fixture with the three items of shelf 1 in jars, indexed by column from left to right.
// BuildShelves must run first, as it fills the controller, the goal and the jars.
struct Shelves : ObstacleBoard {
    Shelves() {
        const auto record = AddRecord<dataholders::Groupblock_DividedData>();
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        // A reward above zero, so that a hit returning 0 shows that the item does not pay it.
        record->DestroyableData->ScoreReward = 30;
        // With no delay of the item's own, the time from the last hit to the removal is the
        // controller's shelf delay alone.
        record->DestroyableData->DestroyingDelay = 0.0f;
    }
    void BuildShelves(const std::string& drawing = shelves) {
        AsciiField drawn{drawing};
        // The board holds six shelf items, so a goal of 20 cannot fill up and interfere.
        drawn.extensions = {ContentGoal(ShelfItemId, 20)};
        AsciiLevelOptions options;
        options.extensions = {Moves(20)};
        ASSERT_NO_FATAL_FAILURE(
            Build(AsciiLevel({drawn}, {{'J', {ShelfItem(1)}}, {'S', {ShelfItem(3)}}, {'T', {ShelfItem(2)}}}, options)));
        controller = instantiator->resolve<Groupblock_DividedController>();
        ASSERT_TRUE(controller);
        const auto goals = field->fieldContext->GetAll<ContentCollectionGoal>();
        ASSERT_EQ(goals.size(), 1u);
        goal = goals[0];
        for (int x = 0; x < 3; ++x) {
            jars.push_back(ContentAt<Groupblock_Divided>(x, 1));
            ASSERT_TRUE(jars.back());
        }
        // Each accepted hit on shelf 1 raises the counter. The score cannot tell an accepted hit
        // from a refused one, because both return 0.
        for (const auto& jar : jars)
            connections.push_back(jar->OnGetHit().connect([this](IGroupblock_Divided&) { ++getHits; }));
    }
    // Gathers the three states into one value, so a test can compare the whole shelf at once.
    std::vector<bool> Alive() const {
        std::vector<bool> alive;
        for (const auto& jar : jars) alive.push_back(jar->IsAlive());
        return alive;
    }
    // Clock and loop advance by the same step. Moving just one of them would let the measured time
    // and the frames drift apart.
    void FineFrame() {
        clock.advanceSeconds(FineStep);
        loop.step(FineStep);
    }

    std::shared_ptr<Groupblock_DividedController> controller;
    std::shared_ptr<ContentCollectionGoal> goal;
    std::vector<std::shared_ptr<Groupblock_Divided>> jars;
    std::vector<platform::Connection> connections;
    int getHits = 0;
};

// Hits the two ends first and the middle last, so the shelf is complete only with the third hit,
// and measures the time from there to the start of the removal.
TEST_F(Shelves, TwoHitsLeaveTwoHitItemsInPlaceAndTheThirdTakesTheShelfAShortWhileLater) {
    ASSERT_NO_FATAL_FAILURE(BuildShelves());
    EXPECT_EQ(HitCell(0, 1), 0) << "an item earns nothing of its own";
    EXPECT_EQ(HitCell(2, 1), 0);
    // These frames are longer than the fine step of 0.005 s, so 60 of them outlast the 0.3 s
    // delay. A shelf that wrongly started after two hits would be gone by now.
    Frames(60);
    EXPECT_EQ(Alive(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(jars[0]->IsGetHit);
    EXPECT_FALSE(jars[1]->IsGetHit);
    EXPECT_EQ(ContentAt<Groupblock_Divided>(0, 1), jars[0]) << "a hit item keeps blocking its cell";
    EXPECT_EQ(goal->collected, 2) << "counted at the hit";

    EXPECT_EQ(HitCell(1, 1), 0);
    // Read straight after the hit, before a frame moves the time on.
    const float hitAt = jars[1]->time()->AbsoluteTime;
    EXPECT_EQ(goal->collected, 3);
    float started = -1.0f;
    // Gives up after 200 steps of 0.005 s, one second in all, more than three times the delay. A
    // negative start means the removal was not seen.
    for (int frame = 0; frame < 200 && started < 0.0f; ++frame) {
        FineFrame();
        if (jars[0]->destroying()) started = jars[0]->time()->AbsoluteTime;
    }
    ASSERT_GE(started, 0.0f);
    // The state is sampled once per frame, so the start may be seen up to one step late. The extra
    // 1e-4 absorbs float rounding.
    EXPECT_NEAR(started - hitAt, Groupblock_DividedController::ShelfDestroyDelay, FineStep + 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return Alive() == std::vector<bool>{false, false, false}; }, 100));
    Frames(5);
    // The items were counted at their hits, so their removal must leave the goal at 3.
    EXPECT_EQ(goal->collected, 3) << "never counted again when it goes";
    EXPECT_TRUE(ContentAt<Groupblock_Divided>(3, 1)->IsAlive()) << "another shelf stays";
    // Shelf 1 is still looked up after it went, and its list must be empty.
    EXPECT_FALSE(controller->shelfItemsDictionary.at(1).size()) << "the items left their shelf";
}

// Two hits on the same item must count as one, both for the goal and for completing the shelf.
TEST_F(Shelves, ASecondHitOnAHitItemIsRefusedAndRaisesNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildShelves());
    EXPECT_EQ(HitCell(0, 1), 0);
    EXPECT_EQ(getHits, 1);
    EXPECT_EQ(HitCell(0, 1), 0);
    EXPECT_EQ(getHits, 1);
    EXPECT_EQ(goal->collected, 1);
    Frames(60);
    EXPECT_EQ(Alive(), (std::vector<bool>{true, true, true}));
}

TEST_F(Shelves, AHitItemIsNoTargetRatesNothingAndIsSilentWhenTapped) {
    ASSERT_NO_FATAL_FAILURE(BuildShelves());
    jars[0]->SetDefaultRating(8);
    // Starts at a value that is no valid count, so the check below shows that the call wrote it.
    // The result is the number of hits the item can still take: 1 before its hit, 0 after.
    int32_t flights = -1;
    EXPECT_TRUE(jars[0]->CanBeTargeted());
    EXPECT_TRUE(jars[0]->CanSlotBeTargeted(*SlotAt(0, 1), flights));
    EXPECT_EQ(flights, 1);
    // An item that was not hit returns its default rating unchanged. The hit brings it to 0.
    EXPECT_EQ(jars[0]->GetRating(false), 8);
    EXPECT_TRUE(jars[0]->CanPlayOnClickSound());

    HitCell(0, 1);
    EXPECT_FALSE(jars[0]->CanBeTargeted());
    EXPECT_FALSE(jars[0]->CanSlotBeTargeted(*SlotAt(0, 1), flights));
    EXPECT_EQ(flights, 0);
    EXPECT_EQ(jars[0]->GetRating(false), 0);
    EXPECT_FALSE(jars[0]->CanPlayOnClickSound());
    EXPECT_EQ(jars[0]->GetAnimator(), nullptr);
}

// With a single item the first hit is also the last, so the shelf goes by itself. Shelf 1 directly
// below it must stay.
TEST_F(Shelves, AShelfOfOneGoesAfterItsOnlyHit) {
    ASSERT_NO_FATAL_FAILURE(BuildShelves());
    const auto lone = ContentAt<Groupblock_Divided>(2, 2);
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->ShelfId(), 3);
    HitCell(2, 2);
    ASSERT_TRUE(RunUntil([&] { return lone->isKilled(); }, 100));
    EXPECT_EQ(Alive(), (std::vector<bool>{true, true, true}));
}

TEST_F(Shelves, ItemsJoinTheirLookOnlyWithinTheirShelf) {
    ASSERT_NO_FATAL_FAILURE(BuildShelves());
    const auto seamless = instantiator->resolve<SeamlessController>();
    seamless->SetSeamlessLooking();
    // The sides are listed as up, down, right, left. The middle item has shelf mates to its right
    // and left. The end item has one to its left, and the item of shelf 3 above it does not join.
    EXPECT_EQ(jars[1]->seamlessSideBools, (SeamlessSideBools{false, false, true, true}));
    EXPECT_EQ(jars[2]->seamlessSideBools, (SeamlessSideBools{false, false, false, true}))
        << "the item of shelf 2 beside it is not joined";
    const auto other = ContentAt<Groupblock_Divided>(3, 1);
    // The other item of shelf 2 lies above this one, so only the first side is set.
    EXPECT_EQ(other->seamlessSideBools, (SeamlessSideBools{true, false, false, false}));
    EXPECT_EQ(ContentAt<Groupblock_Divided>(2, 2)->seamlessCrossSideBools, SeamlessCrossSideBools{})
        << "shelf 3 has no neighbours of its own";

    // A shelf that went leaves the joined look, so its former neighbours draw without it.
    HitCell(3, 1);
    // Shelf 2 has two items, and the removal starts once both are hit.
    HitCell(3, 2);
    ASSERT_TRUE(RunUntil([&] { return other->isKilled(); }, 100));
    const auto* left = seamless->GetSameTypeDict(jars[0].get());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->size(), 3u);
    // Asking again for the same item must find the same group, not build another one.
    EXPECT_EQ(seamless->GetSameTypeDict(jars[0].get()), left);
    // Shelf 2 may be left as an empty entry or have none at all; both pass. What must not remain
    // is a piece in it.
    for (const auto& [board, kinds] : seamless->seamlessFieldDictionary)
        for (const auto& [id, pieces] : kinds)
            if (id.GroupID == 2) {
                EXPECT_TRUE(pieces.empty());
            }
}

}  // namespace
}  // namespace velmora_test
