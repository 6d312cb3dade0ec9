// The two-by-two goal collector: it binds to the collector goal of its id when the board is
// initialised, counts the goal's items down on its body, and once the goal is complete plays
// its finishing animation and leaves with a blast over the whole board. Hits never harm it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/obstacles/blocks/cell/Box.h"
#include "match3/obstacles/collectors/CollectorSlotContentBody.h"
#include "match3/obstacles/collectors/E_Collector_22.h"
#include "match3/rules/goals/CollectorItemGoals.h"
#include "match3/rules/ports/TransitionEffect.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Renderers.h"
#include "platform/render/TextMesh.h"
#include "tests/match3/obstacles/ChipLikeBoard.h"
#include "tests/support/HeldEffects.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Given to the body as the length of its destroy animation, so there is a span between the goal's
// completion and the blast in which a test can look.
constexpr float FinishingTime = 0.5f;
// Tests that need a goal for some other collector use this id plus one.
constexpr int32_t GoalCollectorTestId = 7;

// A collector goal for `count` items of a content id, tied to the collector of that id.
ContentInfoData ContentGoalFor(const std::string& contentId, int count, int collectorId) {
    ContentInfoData goal = Id("ContentCollectionGoalForCollectorItem");
    goal.variablesData.push_back({"{\"contentID\":\"" + contentId + "\"}", "ContentIDVariable"});
    goal.variablesData.push_back({"{\"count\":" + std::to_string(count) + ",\"all\":false}", "CollectionSizeVariable"});
    goal.variablesData.push_back({"{\"CollectorID\":" + std::to_string(collectorId) + "}", "CollectorVariable"});
    return goal;
}

// A collector goal for `count` chips of a colour, tied to the collector of that id.
ContentInfoData ColourGoalFor(int32_t colorId, int count, int collectorId) {
    ContentInfoData goal = Id("ColoredCollectionGoalForCollectorItem");
    // The colour is serialised by the variable's own SaveData, so the test does not repeat its
    // text format. The other two variables are simple enough to be written by hand.
    ColoredVariable colour;
    colour.info = ItemColorInfo::ByID(colorId);
    goal.variablesData.push_back(colour.SaveData());
    goal.variablesData.push_back({"{\"count\":" + std::to_string(count) + ",\"all\":false}", "CollectionSizeVariable"});
    goal.variablesData.push_back({"{\"CollectorID\":" + std::to_string(collectorId) + "}", "CollectorVariable"});
    return goal;
}

ContentInfoData CollectorOf(int collectorId) {
    return ContentInfoData{"E_Collector_22",
                           {{"{\"CollectorID\":" + std::to_string(collectorId) + "}", "CollectorVariable"}}};
}

// Boxes of one layer at the bottom left, the collector above them, a chip in the far corner.
constexpr const char* kBoard = R"(
    _ _ g
    C _ _
    X X _
)";

// Collecting flights stay in the air until the test lands them; none is made until a test holds
// them, as when the effect's template has no bodies. Every other effect is only named.
bool GoalCollectorSpark(const std::string& name) { return name == "CollectSpark"; }

// Fixture for a board with one collector. The bindings are set in the constructor and the board is
// built later by BuildWith, so a test can still change bodies and effects in between.
struct GoalCollector : ObstacleBoard {
    GoalCollector() {
        auto record = AddRecord<dataholders::E_Collector_22Data>();
        record->BodyPrefabName = "E_Collector_22";
        // The content goal is the shipped one, with its collecting effect; the colour goal has
        // no shipped record.
        AddRecord<dataholders::ColoredCollectionGoalForCollectorItemData>();
        bodies->descriptions["E_Collector_22"] = [](platform::GameObject& root) {
            auto& shown = root.addComponent<CollectorSlotContentBody>();
            // Without a length of its own the finishing phase could not be told from the blast
            // that follows it.
            shown.destroyAnimationTime = FinishingTime;
            auto& look = root.createChild("Look").addComponent<platform::Animator>();
            look.addTrigger("_Collect");
            look.addTrigger("_Destroy");
            // The body has to be given the animator that sits on its child, since Triggers reads
            // the record through the body.
            shown.SetAnimator(&look);
            shown.collectImage = &root.createChild("Icon").addComponent<platform::SpriteRenderer>();
            shown.collectText = &root.createChild("Count").addComponent<platform::TextMesh>();
            root.addComponent<CollectorSoundContainer>().CollectGoalSound = "CollectorGulp";
        };
        sceneContainer.rebindInstance<EffectCreator>(effects);
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(bodies);
    }
    // Every goal in the list becomes an extension of the field, in the given order. The boxes have
    // one layer, so one hit destroys a box and counts as one item. Callers wrap this in
    // ASSERT_NO_FATAL_FAILURE so that a failed build ends the test.
    void BuildWith(const std::vector<ContentInfoData>& goals, int collectorId = GoalCollectorTestId) {
        AsciiField board{kBoard};
        for (const auto& goal : goals) board.extensions.push_back(goal);
        Build(AsciiLevel({board}, {{'C', {CollectorOf(collectorId)}}, {'X', {WithLayers("Box", 1)}}}));
    }
    // Looks the cell up anew on each call, so the result is null once the collector has left the
    // board. Shown and Triggers use it without a check and must only be called while the collector
    // is still there.
    std::shared_ptr<E_Collector_22> Collector() const { return ContentAt<E_Collector_22>(0, 1); }
    std::string Shown() const { return Collector()->collectorSlotContentBody->collectText->text; }
    std::vector<std::string> Triggers() const {
        return Collector()->collectorSlotContentBody->animator()->triggerRecord();
    }
    // Destroys the box in that cell and lets its destruction reach the goal.
    void CollectBox(int x) {
        ASSERT_GT(HitCell(x, 0), 0);
        // Waits until the box has left its slot, not only until it was hit, so the item has been
        // counted or its flight has been made when this returns.
        ASSERT_TRUE(RunUntil([&] { return !ContentAt<Box>(x, 0); }, 100));
    }

    // Refuses to make any effect by default, so items are counted without a flight. A test that
    // wants flights replaces makes before it builds the board.
    std::shared_ptr<HeldEffects> effects = [] {
        auto held = std::make_shared<HeldEffects>();
        held->makes = [](const std::string&) { return false; };
        return held;
    }();
    std::shared_ptr<DescribedBodies> bodies = std::make_shared<DescribedBodies>(*scene);
};

TEST_F(GoalCollector, TheLastItemPlaysCollectAndDestroyAndThenBlastsTheBoardUnderTheCollectionBoxState) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ContentGoalFor("Box", 2, GoalCollectorTestId)}));
    const auto collector = Collector();
    ASSERT_TRUE(collector);
    const auto goal = field->fieldContext->Get<ContentCollectionGoalForCollectorItem>();
    ASSERT_TRUE(goal);
    // The casts bring both sides to the same pointer type, so the comparison is about the
    // collector object itself.
    EXPECT_EQ(goal->collectorItem.lock(), std::static_pointer_cast<ICollector>(collector));
    EXPECT_EQ(goal->destinationTransform.get(), &collector->body()->transform());
    EXPECT_EQ(collector->goalCount, 2);
    EXPECT_EQ(Shown(), "2");

    // Gets one entry for each announced state change. The exact comparison later also proves that
    // nothing else changed the state in between.
    std::vector<bool> explosionStates;
    const auto watch = field->fieldContext->GetArgument<LevelEvents>()->onStateChanged.Add(
        [&](LevelGameplayState, LevelGameplayState now) {
            explosionStates.push_back(HasFlag(now, LevelGameplayState::CollectionBoxExplosion));
        });

    ASSERT_NO_FATAL_FAILURE(CollectBox(0));
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(Triggers(), std::vector<std::string>{"_Collect"});
    EXPECT_EQ(audio->played, std::vector<std::string>{"GamePlaySounds/CollectorGulp"});

    // The second and last item plays the collect trigger like the first, and the destroy trigger
    // comes right after it. The count is already 0 while the collector is still standing.
    ASSERT_NO_FATAL_FAILURE(CollectBox(1));
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"_Collect", "_Collect", "_Destroy"}));
    EXPECT_FALSE(collector->destroying()) << "the finishing animation runs before the blast";
    EXPECT_TRUE(explosionStates.empty());

    // The chip is fetched before the blast because its cell may be empty afterwards. At (2, 2) it
    // is the cell farthest from the boxes and touches the collector's block only from the side.
    const auto farChip = ContentAt(2, 2);
    ASSERT_TRUE(farChip);
    ASSERT_TRUE(RunUntil([&] { return collector->isKilled(); }, 200));
    EXPECT_EQ(explosionStates, (std::vector<bool>{true, false})) << "the state is on for the blast only";
    EXPECT_TRUE(farChip->destroying() || farChip->isKilled()) << "the blast reaches the far corner";
    EXPECT_FALSE(Collector()) << "the collector has left its slots";
}

// With bodies the shipped goal flies each item to the collector as its collecting effect: the
// collector counts down when the item lands, and the board waits for the flight.
TEST_F(GoalCollector, EachItemFliesAsTheShippedCollectingEffectAndCountsDownWhenItLands) {
    // An empty description is enough: it gives each box a body, and an item needs one to be flown.
    bodies->descriptions["Box"] = [](platform::GameObject&) {};
    effects->makes = GoalCollectorSpark;
    ASSERT_NO_FATAL_FAILURE(BuildWith({ContentGoalFor("Box", 2, GoalCollectorTestId)}));
    const auto collector = Collector();
    ASSERT_TRUE(collector);
    const auto goal = field->fieldContext->Get<ContentCollectionGoalForCollectorItem>();
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->collectingEffect, "CollectSpark");
    const auto locker = field->fieldContext->GetArgument<ProcessLocker>();
    ASSERT_TRUE(locker);

    for (int box = 0; box < 2; ++box) {
        ASSERT_NO_FATAL_FAILURE(CollectBox(box));
        // One flight for each collected box, with the flights of earlier boxes still in the list.
        // The index of the box is therefore also the index of its flight.
        ASSERT_EQ(effects->effects.size(), static_cast<size_t>(box + 1));
        const auto flight = effects->FlightOf(static_cast<size_t>(box));
        ASSERT_TRUE(flight);
        const auto target = collector->body()->transform().position();
        EXPECT_EQ(flight->destinationPoint, platform::Vector2(target.x, target.y));
        // Read before landing: the box is gone from the board, yet the shown number has not moved.
        // For the first box it stays at 2 and drops to 1 only after onComplete.
        EXPECT_EQ(Shown(), box == 0 ? "2" : "1") << "the collector counts an item when it lands";
        // The test plays the part of the effect system: it hands the flight a body, then ends the
        // flight by hand. The lock is held between these two calls and must be back at zero after
        // the second, or the board would keep waiting.
        flight->setupBody(scene->createGameObject("spark").addComponent<SpaceObject>());
        EXPECT_EQ(locker->Count(), 1u) << "the flight holds the board";
        flight->onComplete();
        EXPECT_EQ(locker->Count(), 0u);
        EXPECT_EQ(Shown(), box == 0 ? "1" : "0");
    }
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"_Collect", "_Collect", "_Destroy"}));
    ASSERT_TRUE(RunUntil([&] { return collector->isKilled(); }, 200)) << "the finished collector leaves";
}

// Without bodies the same goal has nothing to fly: each item reaches the collector at once.
TEST_F(GoalCollector, AnItemWithNothingToFlyReachesTheCollectorAtOnce) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ContentGoalFor("Box", 2, GoalCollectorTestId)}));
    const auto goal = field->fieldContext->Get<ContentCollectionGoalForCollectorItem>();
    ASSERT_TRUE(goal && Collector());
    EXPECT_EQ(goal->collectingEffect, "CollectSpark");
    // The first box is collected with no place to fly to. The destination is then restored, so
    // that for the second box the missing body is the only reason left for not flying.
    goal->destinationTransform = nullptr;
    ASSERT_NO_FATAL_FAILURE(CollectBox(0));
    EXPECT_EQ(Shown(), "1") << "no destination";
    goal->destinationTransform = &Collector()->body()->transform();
    ASSERT_NO_FATAL_FAILURE(CollectBox(1));
    EXPECT_EQ(Shown(), "0") << "an item without a body";
    // No effect of that name was even asked for, which is stronger than none having been made.
    EXPECT_EQ(std::count(effects->names.begin(), effects->names.end(), "CollectSpark"), 0);
}

TEST_F(GoalCollector, WithoutAGoalOfItsIdItLogsShowsNothingAndNeverFinishes) {
    // Has to be in place before the build, because the mismatch is logged while the collector is
    // set up.
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(BuildWith({ContentGoalFor("Box", 1, GoalCollectorTestId + 1)}));
    const auto collector = Collector();
    ASSERT_TRUE(collector);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Goals does not match with this item!"), 1u);
    EXPECT_EQ(Shown(), "");
    // The icon keeps a default sprite, so nothing of the other goal is shown by mistake.
    EXPECT_EQ(collector->collectorSlotContentBody->collectImage->sprite, platform::Sprite{});

    // The box does complete the goal of the other id. The collector must not take that for its
    // own, so the flag and the trigger list are checked after 50 more frames.
    ASSERT_NO_FATAL_FAILURE(CollectBox(0));
    Frames(50);
    EXPECT_FALSE(collector->destroying());
    EXPECT_FALSE(collector->_animationStarted);
    EXPECT_TRUE(Triggers().empty());
}

TEST_F(GoalCollector, HitsNeverHarmIt) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ContentGoalFor("Box", 2, GoalCollectorTestId)}));
    const auto collector = Collector();
    ASSERT_TRUE(collector);
    // (0, 1) is the anchor of the block and (1, 2) its opposite corner, so a hit is tried on two
    // different cells of the same collector. A result of 0 means the hit took nothing.
    for (const auto reason : {HitReason::Matching, HitReason::BombExplosion, HitReason::Player}) {
        EXPECT_EQ(HitCell(0, 1, reason), 0);
        EXPECT_EQ(HitCell(1, 2, reason), 0);
    }
    // Called directly, because a hit on a neighbouring cell would also change that neighbour.
    collector->OnNearHit(HitOf(0, 1, HitReason::Matching));
    Frames(20);
    EXPECT_FALSE(collector->destroying());
    EXPECT_EQ(Collector(), collector);
}

TEST_F(GoalCollector, CountsAfterTheFinishingBeganChangeTheTextButStartNoSecondFinishing) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ContentGoalFor("Box", 1, GoalCollectorTestId)}));
    const auto collector = Collector();
    ASSERT_TRUE(collector);
    ASSERT_NO_FATAL_FAILURE(CollectBox(0));
    // Ensures the finishing has begun, since the extra count below is only of interest after that
    // point.
    ASSERT_TRUE(collector->_animationStarted);
    // A late count of 0 is sent by hand. It plays another collect but no second destroy, so the
    // finishing is started by the flag's first change only, and the collector still leaves as
    // planned.
    collector->OnCollect(0);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"_Collect", "_Destroy", "_Collect"}));
    ASSERT_TRUE(RunUntil([&] { return collector->isKilled(); }, 200));
}

TEST_F(GoalCollector, AColourGoalAndAContentGoalOfOneIdBindTheColourGoalOnly) {
    // The content goal stands first in the list, so the colour goal does not win merely by its
    // place. The counts differ, 2 against 3, so the number shown also tells which goal was bound.
    ASSERT_NO_FATAL_FAILURE(
        BuildWith({ContentGoalFor("Box", 2, GoalCollectorTestId), ColourGoalFor(1, 3, GoalCollectorTestId)}));
    const auto collector = Collector();
    ASSERT_TRUE(collector);
    const auto colour = field->fieldContext->Get<ColoredCollectionGoalForCollectorItem>();
    const auto content = field->fieldContext->Get<ContentCollectionGoalForCollectorItem>();
    ASSERT_TRUE(colour && content);
    EXPECT_EQ(collector->activeGoalBase.lock(), std::static_pointer_cast<CollectionGoal>(colour));
    EXPECT_EQ(colour->collectorItem.lock(), std::static_pointer_cast<ICollector>(collector));
    EXPECT_FALSE(content->collectorItem.lock()) << "the content goal gets no collector";
    EXPECT_EQ(Shown(), "3");
}

// The finished collector keeps its blast, whose cells hold the board's pieces; nothing of the
// board may hold the collector back once it is gone, or the board and it outlive each other.
TEST_F(GoalCollector, AFinishedCollectorIsLetGoOnceItHasLeftTheBoard) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ContentGoalFor("Box", 1, GoalCollectorTestId)}));
    // Only a weak pointer is kept, since a shared one in the test would itself keep the collector
    // alive and spoil the check.
    std::weak_ptr<E_Collector_22> gone = Collector();
    ASSERT_FALSE(gone.expired());
    ASSERT_NO_FATAL_FAILURE(CollectBox(0));
    ASSERT_TRUE(RunUntil(
        [&] {
            // The strong pointer lives only for this one call. An already expired collector counts
            // as done, which also avoids reading a null pointer.
            const auto held = gone.lock();
            return !held || held->isKilled();
        },
        200));
    // A few more frames let the board drop what it still holds for the current step before the
    // pointer is checked.
    Frames(5);
    EXPECT_TRUE(gone.expired()) << "held after it was killed";
}

// Two collectors of one id: the goal's destination and collector are those set up last.
TEST_F(GoalCollector, TwoCollectorsOfOneIdLeaveTheGoalWithTheOneSetUpLast) {
    // Built directly because BuildWith knows only the drawing with a single collector. The blocks
    // cover columns 0 to 1 and 2 to 3, and the one box completes the goal.
    AsciiField board{R"(
        _ _ _ _
        C _ D _
        X _ _ _
    )"};
    board.extensions.push_back(ContentGoalFor("Box", 1, GoalCollectorTestId));
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {{'C', {CollectorOf(GoalCollectorTestId)}},
                                                       {'D', {CollectorOf(GoalCollectorTestId)}},
                                                       {'X', {WithLayers("Box", 1)}}})));
    const auto first = ContentAt<E_Collector_22>(0, 1);
    const auto second = ContentAt<E_Collector_22>(2, 1);
    ASSERT_TRUE(first && second);
    const auto goal = field->fieldContext->Get<ContentCollectionGoalForCollectorItem>();
    const auto bound = goal->collectorItem.lock();
    // Which collector is set up last is left open: the test accepts either and works out the other
    // from it. What it does require is that the goal's collector and its destination belong to the
    // same one.
    ASSERT_TRUE(bound == std::static_pointer_cast<ICollector>(first) ||
                bound == std::static_pointer_cast<ICollector>(second));
    const auto last = bound == std::static_pointer_cast<ICollector>(first) ? first : second;
    const auto other = last == first ? second : first;
    EXPECT_EQ(goal->destinationTransform.get(), &last->body()->transform());

    ASSERT_GT(HitCell(0, 0), 0);
    ASSERT_TRUE(RunUntil([&] { return last->isKilled(); }, 300));
    // The collector that lost the goal must not start finishing, although it has the same id and
    // was set up for the same goal.
    EXPECT_FALSE(other->_animationStarted);
}

}  // namespace
}  // namespace velmora_test
