// Crates on a real board: the layered hit every obstacle shares, matches beside them, the frame
// their cell stays still as they go, and a block's arrival over a chip.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/blocks/cell/B_Blocker.h"
#include "match3/obstacles/blocks/cell/Box.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Notes every layer it is told, with the first-time flag.
class RecordingTrigger : public platform::Cloneable<RecordingTrigger, LayerTrigger> {
public:
    // The calls are kept in order, so a test can check both which layers were announced and that
    // only the first carried the flag.
    void SetLayer(int32_t current, bool firstTime) override { seen.emplace_back(current, firstTime); }
    std::vector<std::pair<int32_t, bool>> seen;
};

struct Crates : ObstacleBoard {
    std::shared_ptr<Box> BoxAt(int x, int y) const { return ContentAt<Box>(x, y); }
};

TEST_F(Crates, ALayeredItemEarnsItsLayerRewardPerLayerThenItsScoreAndTellsItsTriggers) {
    ASSERT_NO_FATAL_FAILURE(Build("_ g b"));
    const auto box = Make<Box>("Box");
    // The body owns the trigger component, and the crate gets only a reference to it. The body
    // therefore stays in a local until the last expectation has read what the trigger saw.
    const auto body = platform::GameObject::createDetached("Body");
    auto& trigger = body->addComponent<RecordingTrigger>();
    // The trigger joins before the layers are set, which is why the starting count shows up in its
    // list as {3, true}.
    box->LayerTriggers().emplace_back(trigger);
    box->SetLayer(3);
    box->SetLayerScoreReward(5);
    box->SetScoreReward(20);
    field->AddContent(box);
    SlotAt(0, 0)->AddContent(box, false);

    std::vector<int32_t> points;
    for (int i = 0; i < 4; ++i) points.push_back(HitCell(0, 0));
    // Three layers take three hits: 3 to 2 and 2 to 1 pay the layer reward of 5 each, the hit on
    // the last layer pays the score of 20 in its place, and a fourth hit on the crate, already
    // going, pays nothing.
    EXPECT_EQ(points, (std::vector<int32_t>{5, 5, 20, 0}));
    // The last hit adds no entry: the triggers hear of layers 3, 2 and 1, but not of zero.
    EXPECT_EQ(trigger.seen, (std::vector<std::pair<int32_t, bool>>{{3, true}, {2, false}, {1, false}}));
    EXPECT_TRUE(box->destroying());
}

TEST_F(Crates, TheShippedCratesTakeTheirLayersFromTheLevelAndTheirRewardsFromTheirRecord) {
    ASSERT_NO_FATAL_FAILURE(Build("X Y", {{'X', {WithLayers("Box", 1)}}, {'Y', {WithLayers("Box2", 2)}}}));
    const auto one = BoxAt(0, 0);
    const auto two = BoxAt(1, 0);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(two->layer(), 2);
    EXPECT_EQ(two->layersCount(), 2);
    EXPECT_EQ(two->layerScoreReward(), 20);
    EXPECT_EQ(two->scoreReward(), 30);
    EXPECT_EQ(two->destroyingEffect(), "BoxBreak");
    EXPECT_EQ(two->layerDownEffect(), "BoxCrack");
    EXPECT_EQ(one->blockingType, BlockingType::Obstacle);
    int32_t allowance = 0;
    EXPECT_TRUE(two->CanBeTargeted());
    EXPECT_TRUE(two->CanSlotBeTargeted(*SlotAt(1, 0), allowance));
    EXPECT_EQ(allowance, 2) << "a seeking piece may send one flight per layer left";
    // Two layers, two hits: the first pays the layer reward of 20, the second the score of 30, and
    // from then on the crate is no target.
    EXPECT_EQ(HitCell(1, 0), 20);
    EXPECT_EQ(HitCell(1, 0), 30);
    EXPECT_FALSE(two->CanBeTargeted());
}

TEST_F(Crates, AnUnreadableLayerCountIsLoggedAndTheCrateKeepsItsRecordsCount) {
    // The capture is opened before the board is built, so that a warning given while the crate
    // reads its variables is counted too.
    platform::LogCapture log;
    m3::ContentInfoData broken = Id("Box2");
    broken.variablesData.push_back(m3::ContentInfoVariableData{"layers: lots", "LayeredVariable"});
    ASSERT_NO_FATAL_FAILURE(Build("X", {{'X', {broken}}}));
    const auto box = BoxAt(0, 0);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->layer(), 2) << "not 999 hits, which no level has moves for";
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "LayeredVariable: unreadable layer count 'layers: lots'"), 1u);
}

// Top row: a crate of two layers above the left end of the row that the swap turns red.
constexpr const char* kCrateAboveALine = R"(
    X g b g
    r r g r
    g b r b
)";

TEST_F(Crates, AMatchBesideACrateTakesOneLayer) {
    ASSERT_NO_FATAL_FAILURE(Build(kCrateAboveALine, {{'X', {WithLayers("Box2", 2)}}}));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    const auto box = BoxAt(0, 2);
    ASSERT_TRUE(box);
    // The swap turns the middle row from r r g r into r r r g. Of the three matched cells only (0,
    // 1) touches the crate at (0, 2), so the crate loses one layer, from 2 to 1.
    gameplay->SwapByPlayer(SlotAt(2, 1), SlotAt(3, 1));
    ASSERT_TRUE(RunUntil([&] { return !ContentAt<Chip>(0, 1); }, 200)) << "the red line is matched";
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(box->layer(), 1);
    EXPECT_EQ(BoxAt(0, 2), box);
}

TEST_F(Crates, ACrateKeepsNoGuardSoEachNearHitOfOneMatchTakesALayer) {
    ASSERT_NO_FATAL_FAILURE(Build("X r", {{'X', {WithLayers("Box2", 2)}}}));
    const auto box = BoxAt(0, 0);
    ASSERT_TRUE(box);
    // Both near hits share this one context. A run of blinds would step once for it, but the crate
    // counts each delivery, so its two layers are gone after the second.
    const auto match = HitOf(1, 0, HitReason::Matching);
    box->OnNearHit(match);
    box->OnNearHit(match);
    EXPECT_TRUE(box->destroying());
}

TEST_F(Crates, ABrokenCrateKeepsItsCellStillForOneFrameAsItGoes) {
    ASSERT_NO_FATAL_FAILURE(Build("X g", {{'X', {WithLayers("Box", 1)}}}));
    const auto box = BoxAt(0, 0);
    ASSERT_TRUE(box);
    const auto cell = SlotAt(0, 0);
    EXPECT_EQ(HitCell(0, 0), 30);
    // The wait ends on the very frame the cell empties. The lock lasts only that frame, so it has
    // to be checked before another one runs.
    ASSERT_TRUE(RunUntil([&] { return !cell->GetCurrentContent(); }, 50));
    EXPECT_TRUE(cell->Locked) << "the frame the crate leaves, its cell is locked";
    Frame();
    EXPECT_FALSE(cell->Locked);
    // The lock must also be gone from the board's shared collection, not just from this cell's
    // flag.
    EXPECT_TRUE(field->slots->locks.empty());
}

TEST_F(Crates, ABlockArrivingOverAChipKillsItUnlessItKeepsChips) {
    AddRecord<dataholders::B_BlockerData>();
    ASSERT_NO_FATAL_FAILURE(Build("r g"));
    // Both chips are held from before the blocks arrive, so their state can be read afterwards
    // whatever their cells hold by then.
    const auto red = ContentAt<Chip>(0, 0);
    const auto green = ContentAt<Chip>(1, 0);
    ASSERT_TRUE(red && green);

    const auto box = Make<Box>("Box");
    const auto cage = Make<B_Blocker>("B_Blocker");
    // Entering play over a cell's chip: the content's module is that cell's.
    box->TurnOnTempSwap(SlotAt(0, 0)->GetTempModule());
    // The block is not added to the slot itself here. It knows its cell only through this module,
    // so the module is handed over before the block joins the field.
    field->AddContent(box);
    cage->TurnOnTempSwap(SlotAt(1, 0)->GetTempModule());
    field->AddContent(cage);
    EXPECT_FALSE(red->IsAlive());
    EXPECT_TRUE(green->IsAlive());
}

}  // namespace
}  // namespace velmora_test
