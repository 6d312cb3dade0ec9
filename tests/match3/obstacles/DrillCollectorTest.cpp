// The drill collector on a real board: it binds to the collector goal of its id, and once the
// goal is complete it draws back, flies along its row or column to the board's edge hitting what
// it passes, and is destroyed. A layered item takes one hit per layer of its kind, a thrower the
// hits it still needs, other contents are destroyed outright; what lies beyond its rear is safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/obstacles/blocks/cell/Box.h"
#include "match3/obstacles/collectors/CollectorBodyHolder.h"
#include "match3/obstacles/collectors/CollectorSlotContentBody.h"
#include "match3/obstacles/collectors/E_Collector_21.h"
#include "match3/obstacles/collectors/P_Gen3_Match2.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/rules/ports/JellyPort.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/TextMesh.h"
#include "tests/match3/obstacles/ChipLikeBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// The goal and a default drill share this id, which is what binds them. A test that wants an
// unbound drill passes CollectorId + 1 instead.
constexpr int32_t CollectorId = 3;
// Upper limit of frames for a whole flight. A drill still alive after that many fails the
// assertion instead of letting the test run on.
constexpr int kFlightFrames = 400;

// Each variable is a pair of JSON text and the name of its variable type. A count of 1 gives
// {"count":1,"all":false}, so destroying a single box completes the goal.
ContentInfoData GoalForDrillBoxes(int count) {
    ContentInfoData goal = Id("ContentCollectionGoalForCollectorItem");
    goal.variablesData.push_back({"{\"contentID\":\"Box\"}", "ContentIDVariable"});
    goal.variablesData.push_back({"{\"count\":" + std::to_string(count) + ",\"all\":false}", "CollectionSizeVariable"});
    goal.variablesData.push_back({"{\"CollectorID\":" + std::to_string(CollectorId) + "}", "CollectorVariable"});
    return goal;
}

// A drill of that size, facing as the flags say, with the collector id of the goal.
ContentInfoData Drill(int width, int height, bool facingDown, bool facingLeft, int collectorId = CollectorId) {
    ContentInfoData drill{"E_Collector_21", {}};
    drill.variablesData.push_back({"{\"CollectorID\":" + std::to_string(collectorId) + "}", "CollectorVariable"});
    // The flags are written as the words true and false because std::to_string would turn a bool
    // into 1 or 0. In these tests a 2 by 1 drill points left or right by IsFacingLeft, and a 1 by
    // 2 drill with IsFacingDown set points to the bottom.
    drill.variablesData.push_back({std::string("{\"IsFacingDown\":") + (facingDown ? "true" : "false") +
                                       ",\"IsFacingLeft\":" + (facingLeft ? "true" : "false") +
                                       ",\"CustomBigBlockXSize\":" + std::to_string(width) +
                                       ",\"CustomBigBlockYSize\":" + std::to_string(height) + "}",
                                   "CustomBigSimpleBlockVariable"});
    return drill;
}

// Jelly lies where the test puts it; every cell the drill offers to the spread is noted.
class NotedJelly final : public InfectionController {
public:
    // The defaulted equality lets a test compare the whole list of offers at once, including their
    // order and repeats.
    struct Offer {
        int2 cell;
        bool infected;
        bool operator==(const Offer&) const = default;
    };
    bool HasAnyInfectionInBoard() const override { return !jelly.empty(); }
    bool SlotHasInfectionNoContentCheck(int2 cell) const override {
        return std::find(jelly.begin(), jelly.end(), cell) != jelly.end();
    }
    // Only records: an offer never adds to the jelly list. An infected offer on a cell without
    // jelly therefore shows what the drill carries with it, not a spread made by this double.
    // Other infection types and hits without a centre are dropped, so the optional is read only
    // when it is set.
    void CheckInfect(const InfectionHitContext& hit) override {
        if (hit.type != InfectionType::Drill || !hit.centerCoordinate) return;
        offers.push_back({*hit.centerCoordinate, hit.isInfected});
    }
    // Empty by default, so a board has no jelly unless the test fills this list after the build
    // and before the flight.
    std::vector<int2> jelly;
    std::vector<Offer> offers;
};

struct DrillBoard : ObstacleBoard {
    DrillBoard() {
        // All bindings and records are made in the constructor because the board is built later,
        // in BuildWith. The shared members have default initialisers, so they already exist when
        // this body runs.
        sceneContainer.rebindInstance<InfectionController>(jelly);
        AddRecord<dataholders::LineCollectData>()->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        auto drill = AddRecord<dataholders::E_Collector_21Data>();
        drill->BodyPrefabName = "E_Collector_21";
        AddRecord<dataholders::ContentCollectionGoalForCollectorItemData>();
        boxes = AddRecord<dataholders::BoxData>();
        boxes->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        boxes->DestroyableData->ScoreReward = 10;
        boxes->DestroyableData->DestroyingDelay = 0.0f;
        boxes->LayeredData = std::make_shared<dataholders::LayeredData>();
        // The layer count of the kind, separate from the layers a single box is given through
        // WithLayers. The layered tests rely on the two being different.
        boxes->LayeredData->LayersCount = 3;
        boxes->LayeredData->LayerScoreReward = 1;
        auto thrower = AddRecord<dataholders::P_Gen3_Match2Data>();
        thrower->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        thrower->EmitContentID = "Match1";
        // Three charges make one throw, so a single hit before the flight leaves two still needed.
        thrower->ChargeSize = 3;
        thrower->EmitCount = 1;
        auto thrown = AddRecord<dataholders::Match1Data>();
        thrown->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        // Builds the parts the tests look at: the count text, the child that is turned to the
        // drill's facing, and an animator that knows both triggers, so that its trigger record can
        // be compared.
        bodies->descriptions["E_Collector_21"] = [](platform::GameObject& root) {
            auto& shown = root.addComponent<CollectorSlotContentBody>();
            shown.collectText = &root.createChild("Count").addComponent<platform::TextMesh>();
            auto& holder = root.addComponent<CollectorBodyHolder>();
            holder.bodyObject = &root.createChild("Turned").transform();
            auto& look = root.createChild("Look").addComponent<platform::Animator>();
            look.addTrigger("_OnCollect");
            look.addTrigger("_OnFly");
        };
        sceneContainer.rebindInstance<EffectCreator>(effects);
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(bodies);
    }
    // The drawing with 'D' the drill's anchor (its lowest, leftmost cell) and 'X' the goal's box.
    void BuildWith(const std::string& drawing, const ContentInfoData& drill, AsciiTable table = {}) {
        AsciiField board{drawing};
        board.extensions.push_back(GoalForDrillBoxes(1));
        // emplace keeps an entry that is already there, so a table that brings its own 'D' or 'X'
        // wins over these defaults.
        table.emplace('D', std::vector{drill});
        table.emplace('X', std::vector{WithLayers("Box", 1)});
        // A fatal assertion inside a helper only returns from that helper. The wrapper makes this
        // one stop too, and callers wrap BuildWith for the same reason.
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, table)));
        collector = field->fieldContext->Get<E_Collector_21>();
        ASSERT_TRUE(collector);
        // The lambda reads the collector member when a hit happens, not when it is registered. A
        // test may therefore point collector at another drill after the build, and the hits of
        // that one are counted.
        watch = field->fieldContext->GetArgument<LevelEvents>()->onHit.Add([this](HitContext& hit) {
            // The cast to GameEntity comes first because a base subobject can have another address
            // than the whole object. Only then are the two compared as plain addresses.
            if (hit.driver.get() == static_cast<const void*>(static_cast<GameEntity*>(collector.get()))) ++drillHits;
        });
    }
    // Destroys the goal's box in that cell: the goal is complete and the drill takes off.
    void CompleteGoal(int x, int y) {
        // A positive result means the box took the hit. The wait that follows ends as soon as the
        // flight has started, so the caller still has to wait for the drill to be killed.
        ASSERT_GT(HitCell(x, y), 0);
        ASSERT_TRUE(RunUntil([&] { return collector->FlyEffectStarted(); }, 100));
    }
    // The drill hits of its slots; the flight's shared hit context is announced once as it starts.
    int SlotHits() const { return drillHits - 1; }

    std::shared_ptr<NotedJelly> jelly = std::make_shared<NotedJelly>();
    std::shared_ptr<dataholders::BoxData> boxes;
    std::shared_ptr<E_Collector_21> collector;
    int drillHits = 0;
    platform::Connection watch;
    std::shared_ptr<NamedEffects> effects = std::make_shared<NamedEffects>();
    std::shared_ptr<DescribedBodies> bodies = std::make_shared<DescribedBodies>(*scene);
};

TEST_F(DrillBoard, AtTheEdgeFacingOutItHitsOnlyItsOwnSlotsAndIsDestroyedTwoStepsOutside) {
    // Facing left from the left edge: nothing lies ahead; the chips behind it stay.
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        r g b X
        D _ r g
    )",
                                      Drill(2, 1, false, true)));
    EXPECT_EQ(collector->side, Side::Left);
    // The plan is asked for while the goal is still open, so the route can be checked without any
    // flight under way.
    const auto plan = collector->PlanFlight();
    ASSERT_EQ(plan.hitGroup.size(), 2u) << "its own two slots only";
    EXPECT_EQ(plan.backSlot->coordinate, int2(1, 0)) << "the rear is the cell against its facing";
    // The cell width is measured between two neighbouring slots, so the expected end does not
    // depend on a fixed cell size. With a width of 1 and the last hit slot at x = 0, the flight
    // would end at x = -2.
    const float step = SlotAt(1, 0)->position().x - SlotAt(0, 0)->position().x;
    EXPECT_FLOAT_EQ(plan.lastPosition.x, plan.hitGroup.back()->position().x - 2 * step);

    // Held by shared pointer before the flight, so its state can still be asked after the board
    // has changed.
    const auto behind = ContentAt(2, 0);
    ASSERT_TRUE(behind);
    ASSERT_NO_FATAL_FAILURE(CompleteGoal(3, 1));
    ASSERT_TRUE(RunUntil([&] { return collector->isKilled(); }, kFlightFrames));
    EXPECT_EQ(SlotHits(), 0) << "its own slots hold only itself, which it passes over";
    EXPECT_FALSE(behind->destroying()) << "behind its rear nothing is touched";
    EXPECT_EQ(ContentAt<E_Collector_21>(0, 0), nullptr);
    EXPECT_EQ(ContentAt<E_Collector_21>(1, 0), nullptr);
}

// The name becomes the suffix of the generated test, so it has to be unique and free of spaces.
struct LayeredCase {
    const char* name;
    int32_t layersLeft;
};

// Adds the parameter interface to the board fixture, which is what lets TEST_P use its helpers and
// GetParam together.
struct DrillThroughLayers : DrillBoard, ::testing::WithParamInterface<LayeredCase> {};

TEST_P(DrillThroughLayers, ALayeredItemTakesAsManyHitsAsItsKindHasLayersAndIsDestroyed) {
    const auto& c = GetParam();
    // Facing right: the crate (3 layers in its record) and then a chip after a gap.
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        r g b X r
        D _ C . g
    )",
                                      Drill(2, 1, false, false), {{'C', {WithLayers("Box", c.layersLeft)}}}));
    const auto crate = ContentAt<Box>(2, 0);
    const auto chip = ContentAt(4, 0);
    ASSERT_TRUE(crate && chip);
    ASSERT_NO_FATAL_FAILURE(CompleteGoal(3, 1));
    ASSERT_TRUE(RunUntil([&] { return collector->isKilled(); }, kFlightFrames));
    // Both cases expect 3, even when only one layer is left. The chip at the end is destroyed
    // without a counted hit, and the gap adds none either.
    EXPECT_EQ(SlotHits(), 3) << "the count of its kind's layers, not the layers left";
    // Either state will do, since an item may have finished its destruction by the time the drill
    // is killed.
    EXPECT_TRUE(crate->destroying() || crate->isKilled());
    EXPECT_TRUE(chip->destroying() || chip->isKilled()) << "a gap does not stop the drill";
}

INSTANTIATE_TEST_SUITE_P(DrillCollector, DrillThroughLayers,
                         ::testing::Values(LayeredCase{"OneLayerLeft", 1}, LayeredCase{"AllThreeLeft", 3}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DrillBoard, AThrowerThatNeedsTwoMoreHitsGetsExactlyTwoAndThrows) {
    // Facing down from the top: a chip, then the thrower charged once of three. An empty cell
    // on the line would take a hit of its own, so there is none.
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        _ r X
        D g b
        g b r
        T r g
    )",
                                      Drill(1, 2, true, false), {{'T', {Id("P_Gen3_Match2")}}}));
    EXPECT_EQ(collector->side, Side::Bottom);
    const auto thrower = ContentAt<P_Gen3_Match2>(0, 0);
    ASSERT_TRUE(thrower);
    // This hit does not come from the drill, so drillHits stays as it is and the later count
    // covers the flight alone.
    HitCell(0, 0);
    ASSERT_EQ(thrower->ChargeHitNeedCount(), 2) << "one charge of three";
    ASSERT_NO_FATAL_FAILURE(CompleteGoal(2, 3));
    ASSERT_TRUE(RunUntil([&] { return collector->isKilled(); }, kFlightFrames));
    // The chip at (0, 1) lies in the path as well but adds no counted hit, so both belong to the
    // thrower. Together with the earlier charge they make 1 + 2 = 3, a full charge.
    EXPECT_EQ(SlotHits(), 2);
    EXPECT_EQ(thrower->charge, 0) << "the second hit threw and the charge began again";
}

TEST_F(DrillBoard, PastTheFirstJellyEveryCellIsOfferedInfectedAndAnIngredientIsPassedOver) {
    // Jelly under the chip at (2, 0); an empty cell, then an ingredient at the end of the row.
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        r g b X r
        D _ r _ I
    )",
                                      Drill(2, 1, false, false), {{'I', {Id("LineCollect")}}}));
    // Placed after the build and before the goal is completed, so the drill meets it on the way.
    jelly->jelly = {int2(2, 0)};
    const auto ingredient = ContentAt<LineCollect>(4, 0);
    ASSERT_TRUE(ingredient);
    ASSERT_NO_FATAL_FAILURE(CompleteGoal(3, 1));
    ASSERT_TRUE(RunUntil([&] { return collector->isKilled(); }, kFlightFrames));
    using Offer = NotedJelly::Offer;
    // The drill's own cells come first and are offered as not infected. The jelly at (2, 0)
    // switches the flag on, and it stays on for (3, 0) and (4, 0) although no jelly lies there.
    EXPECT_EQ(jelly->offers,
              (std::vector<Offer>{
                  {{0, 0}, false}, {{1, 0}, false}, {{2, 0}, true}, {{3, 0}, true}, {{3, 0}, true}, {{4, 0}, true}}))
        << "the empty cell is offered after its own hit and again at the end of its step";
    EXPECT_TRUE(collector->IsInfected());
    EXPECT_EQ(SlotHits(), 1) << "only the empty cell is hit";
    EXPECT_FALSE(ingredient->destroying()) << "ingredients are passed over";
}

TEST_F(DrillBoard, TheCounterShowsWhatIsMissingAndTheFlightWaitsForTheGoal) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        r g b X
        D _ r g
    )",
                                      Drill(2, 1, false, false)));
    ASSERT_TRUE(collector->collectorSlotContentBody);
    EXPECT_EQ(collector->collectorSlotContentBody->collectText->text, "1");
    // For a turn about the z axis this component is the sine of half the angle, here sin(-45°),
    // about -0.71. Its sign tells a turn to the right from one to the left.
    EXPECT_FLOAT_EQ(collector->BodyHolder->bodyObject->localRotation().z,
                    platform::Quaternion::Euler(0.0f, 0.0f, -90.0f).z)
        << "turned to face right";
    // Time alone must not start the flight while the goal still misses its box.
    Frames(20);
    EXPECT_FALSE(collector->FlyEffectStarted());
    EXPECT_EQ(HitCell(0, 0), 0) << "hits never damage it";
    ASSERT_NO_FATAL_FAILURE(CompleteGoal(3, 1));
    EXPECT_EQ(collector->collectorSlotContentBody->collectText->text, "0");
    const auto played = collector->GetAnimator()->triggerRecord();
    EXPECT_EQ(played, std::vector<std::string>{"_OnFly"}) << "reaching 0 plays no collect, only the flight";
}

TEST_F(DrillBoard, AnotherDrillOnTheLineIsPassedOverAndTheChipsBeyondItAreDestroyed) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        r g b X r r
        D _ E _ r g
    )",
                                      Drill(2, 1, false, false),
                                      {{'E', {Drill(2, 1, false, false, CollectorId + 1)}}}));
    // With two drills on the board the lookup in BuildWith does not say which one it returns, so
    // the drill under test is picked by its cell. The hit watcher follows this change.
    collector = ContentAt<E_Collector_21>(0, 0);
    // Its id is 4 while the goal has 3, so completing the goal launches only the first drill. It
    // covers (2, 0) and (3, 0), right in the way.
    const auto other = ContentAt<E_Collector_21>(2, 0);
    const auto beyond = ContentAt(5, 0);
    ASSERT_TRUE(collector && other && beyond && other != collector);
    ASSERT_NO_FATAL_FAILURE(CompleteGoal(3, 1));
    ASSERT_TRUE(RunUntil([&] { return collector->isKilled(); }, kFlightFrames));
    EXPECT_EQ(SlotHits(), 0);
    EXPECT_TRUE(other->IsAlive());
    EXPECT_FALSE(other->destroying());
    EXPECT_TRUE(beyond->destroying() || beyond->isKilled());
}

TEST_F(DrillBoard, ADrillWithoutAGoalOfItsIdIsReportedShowsNoCountAndNeverFlies) {
    // The capture has to exist before the build, because the missing goal is reported while the
    // board is being set up.
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(BuildWith(R"(
        r g b X
        D _ r g
    )",
                                      Drill(2, 1, false, false, CollectorId + 1)));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Goals does not match with this item!"), 1u);
    EXPECT_EQ(collector->collectorSlotContentBody->collectText->text, "");
    // CompleteGoal cannot be used here, since it asserts that the drill takes off. The box is hit
    // directly, and the 100 frames match the time that helper would allow for a start.
    ASSERT_GT(HitCell(3, 1), 0);
    Frames(100);
    EXPECT_FALSE(collector->FlyEffectStarted());
    EXPECT_TRUE(collector->IsAlive());
}

}  // namespace
}  // namespace velmora_test
