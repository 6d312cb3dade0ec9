// Sacks and the plain layered box on a real board: a sack gives one goal item per accepted hit
// and every sack of its kind goes once its goal is full (when the last item lands, or at the
// next hit while it flies); the blast-only and the finishing sacks; the box worn down by direct
// hits only. Goal items fly through effects the test lands by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChipLikeBoard.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/obstacles/collectors/B_Box.h"
#include "match3/obstacles/collectors/M_Collector.h"
#include "match3/obstacles/collectors/SackController.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/rules/ports/GoalWidgetsPort.h"
#include "match3/rules/ports/TransitionEffect.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/support/HeldEffects.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// The goal's flights are held until the test lands them; other effects are not made.
constexpr const char* SacksFlight = "FlyToGoal";

// Stands in for a goal's widget with one fixed position in the world. The goal needs such a target
// before it sends an item flying.
class Widget final : public MissionObjectUI {
public:
    platform::Vector3 WorldPosition() const override { return {1.0f, 9.0f, 0.0f}; }
};
// Hands out the same widget whatever goal it is asked about. The pointer is read at each call, so
// a test that sets it to null leaves the goals without a target.
class TopBar final : public GameTopBarMissionController {
public:
    std::shared_ptr<MissionObjectUI> GetMissionObjectUI(const std::string&) override { return widget; }
    std::shared_ptr<MissionObjectUI> widget = std::make_shared<Widget>();
};

// A sack's body: an animator for its hit and finish, and its throw and removal sounds.
void SackBody(platform::GameObject& made) {
    // The triggers are declared here because the finishing sack's test later asks its animator
    // whether the finish trigger is set.
    auto& animator = made.addComponent<platform::Animator>();
    animator.addTrigger("_Hit");
    animator.addTrigger("_Finish");
    auto& sounds = made.addComponent<SlotContentSoundContainer>();
    // These two names are what the tests count in the recorded audio: "Throw" once per item given
    // out, "SacksGone" once per removal.
    sounds.throwSound = "Throw";
    sounds.destroySound = "SacksGone";
}

// Fixture for the sack and box tests. The constructor puts records, bodies and container bindings
// in place, and Start builds the level on top of them, so a test changes records or the top bar
// before it calls Start.
struct Sacks : ChipLikeBoard {
    Sacks() {
        // The blast-only and the finishing records are held through pointers to the plain sack's
        // record type, so this loop and ItemsFly treat the three kinds alike.
        for (const auto& record : std::vector<std::shared_ptr<dataholders::M_CollectorData>>{
                 AddRecord<dataholders::M_CollectorData>(), AddRecord<dataholders::BMCollectorData>(),
                 AddRecord<dataholders::PMCollectorData>()}) {
            Describe(record, 0);
            // Bodies are looked up by the record's ID, and the three kinds share one builder.
            bodies->descriptions[record->ID] = &SackBody;
            sackRecords.push_back(record);
        }
        boxRecord = AddRecord<dataholders::B_BoxData>();
        Describe(boxRecord, 3);
        // The icon needs a body of its own name but no components, hence the empty builder.
        bodies->descriptions["SackIcon"] = [](platform::GameObject&) {};
        // The container gets the fixture's own objects, so a test can land the effects and take
        // the widget away. Both members have initialisers and therefore exist before this
        // constructor body runs, although they are declared further down.
        sceneContainer.rebindInstance<EffectCreator>(flights);
        sceneContainer.rebindInstance<GameTopBarMissionController>(topBar);
    }

    // The drawing with these content goals on its board.
    void Start(const std::string& drawing, const AsciiTable& table, std::vector<ContentInfoData> goals = {}) {
        AsciiField board{drawing};
        // An empty list is the board without goals, on which a sack scores its hits instead of
        // giving items.
        board.extensions = std::move(goals);
        // A failed ASSERT leaves just the function it stands in. Start and its callers therefore
        // wrap the call, so that a failed build ends the test before it touches a missing board.
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, table)));
        // The goals exist once the board is built, so their effect name can be set no earlier than
        // here. It has to be the name that the held effects agree to make.
        for (const auto& goal : field->fieldContext->GetAll<ContentCollectionGoal>())
            goal->collectingEffect = SacksFlight;
    }
    // Each sack gives out an icon that flies until the test lands it.
    void ItemsFly() {
        // The records are shared with the board's set-up, and the tests call this before Start.
        for (const auto& record : sackRecords) record->FlyingEffectPrefabName = "SackIcon";
    }
    // Returns the first goal with this content ID, or null if the board has none. Callers that use
    // the result unchecked ask for an ID they passed to Start themselves.
    std::shared_ptr<ContentCollectionGoal> GoalOf(const std::string& id) const {
        for (const auto& goal : field->fieldContext->GetAll<ContentCollectionGoal>())
            if (goal->contentID == id) return goal;
        return nullptr;
    }
    // Returns the score of the hit. The default reason is a bomb's explosion, which the blast-only
    // sacks accept as well as the plain ones.
    int32_t Blast(int x, int y, HitReason reason = HitReason::BombExplosion) { return HitCell(x, y, reason); }
    // Asks the item, not its cell. A removed sack counts as destroyed some frames before its cell
    // is empty, which is why the tests check this first and then wait for the cell.
    static bool Gone(const std::shared_ptr<SlotContent>& item) { return item->GetIsDestroyed(); }

    std::shared_ptr<HeldEffects> flights = [] {
        auto held = std::make_shared<HeldEffects>();
        // Effects are made for the goal's flight name alone, so the size of the effects list is
        // the number of items sent flying.
        held->makes = [](const std::string& name) { return name == SacksFlight; };
        return held;
    }();
    std::shared_ptr<TopBar> topBar = std::make_shared<TopBar>();
    std::vector<std::shared_ptr<dataholders::M_CollectorData>> sackRecords;
    std::shared_ptr<dataholders::B_BoxData> boxRecord;
};

// Two sacks of one kind, a blast-only sack beside them.
const char* const kThreeSacks = "M N B\nr g b";
// M and N are two letters for the same content. The ID decides which sacks go together, not the
// letter in the drawing.
const AsciiTable kSackTable{{'M', {Id("M_Collector")}}, {'N', {Id("M_Collector")}}, {'B', {Id("BMCollector")}}};

struct Arrival {
    // Becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits and underscores, as gtest demands.
    const char* name;
    bool flies;
    // True by default, so the list of cases spells it out just for the one without a top bar.
    bool topBar = true;
    // Only an item with somewhere to fly waits in the air until the test lands it.
    bool InTheAir() const { return flies && topBar; }
};
// Sacks is already a gtest fixture, so this adds the parameter interface alone. Deriving from
// TestWithParam as well would bring in a second Test base.
struct FullGoal : Sacks, ::testing::WithParamInterface<Arrival> {};

// Five hits spread over two sacks fill one goal of five, which shows that the kind shares its
// progress. The sacks must go when the fifth item arrives: after the landing if it flies, within
// the hit if it does not.
TEST_P(FullGoal, TheFifthItemRemovesEverySackOfItsKindAndNoOther) {
    if (GetParam().flies) ItemsFly();
    if (!GetParam().topBar) topBar->widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(Start(kThreeSacks, kSackTable, {ContentGoal("M_Collector", 5)}));
    // The test keeps its own pointers, because the cells no longer lead to the sacks once those
    // are removed.
    const auto first = ContentAt<M_Collector>(0, 1);
    const auto second = ContentAt<M_Collector>(1, 1);
    const auto other = ContentAt<BMCollector>(2, 1);
    ASSERT_TRUE(first && second && other);
    const auto goal = GoalOf("M_Collector");
    ASSERT_TRUE(goal);
    // Each item lands before the next hit, as they do in play; with nothing to fly it arrives at
    // once.
    const auto land = [&](size_t flight) {
        if (!GetParam().InTheAir()) return;
        // Landed effects stay in the list, so before flight number n is landed the list must hold
        // exactly n + 1 entries. A hit that sent no item, or two, fails here.
        ASSERT_EQ(flights->effects.size(), flight + 1);
        flights->Land(flight);
    };
    size_t flight = 0;
    // The first sack gives three items and the second gives one, four in total. The fifth comes
    // from the second sack below.
    for (const int x : {0, 0, 1, 0}) {
        EXPECT_EQ(Blast(x, 1), 0) << "a sack gives an item, it scores nothing";
        land(flight++);
    }
    EXPECT_FALSE(Gone(first) || Gone(second)) << "four items of five";
    // The goal still lacks an item when this hit arrives, so the hit gives the item and scores
    // nothing, like the four before it.
    EXPECT_EQ(Blast(1, 1), 0);
    // The item counts at the hit, not at the landing: in the flying case the fifth is still in the
    // air here and the goal already reads 5.
    EXPECT_EQ(goal->collected, 5);
    EXPECT_EQ(audio->Count("Throw"), 5);
    if (!GetParam().topBar) {
        EXPECT_TRUE(flights->effects.empty()) << "nowhere to fly to";
    }
    if (GetParam().InTheAir()) {
        EXPECT_FALSE(Gone(first) || Gone(second)) << "the fifth item is still on its way";
        land(flight);
    }
    EXPECT_TRUE(Gone(first)) << "a sack of the kind that did not give the last item";
    EXPECT_TRUE(Gone(second));
    EXPECT_FALSE(Gone(other)) << "a sack of another kind stays";
    // Two sacks go but the sound plays once, for the removal as a whole.
    EXPECT_EQ(audio->Count("SacksGone"), 1);
    // The sacks are already destroyed at this point. Their cells become empty over the following
    // frames.
    ASSERT_TRUE(RunUntil([&] { return !ContentAt(0, 1) && !ContentAt(1, 1); }, 100));
    EXPECT_EQ(goal->collected, 5) << "the removal itself is no item";
    EXPECT_EQ(ContentAt(2, 1), other);
}

// The third case has an icon but no target. InTheAir is then false, so the test lands nothing and
// expects the item to arrive at once, as in the second case.
INSTANTIATE_TEST_SUITE_P(Sacks, FullGoal,
                         ::testing::Values(Arrival{"ItemsThatFly", true}, Arrival{"ItemsWithNothingToFly", false},
                                           Arrival{"ItemsWithNoTopBarToFlyTo", true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The goal is full after five hits, but with no item landed nothing has started the removal. The
// sixth hit finds the goal full and starts it, for both sacks, before any landing.
TEST_F(Sacks, AHitOnceTheGoalIsFullButItsLastItemStillFliesRemovesTheSacksAtOnce) {
    ItemsFly();
    ASSERT_NO_FATAL_FAILURE(Start(kThreeSacks, kSackTable, {ContentGoal("M_Collector", 5)}));
    const auto first = ContentAt<M_Collector>(0, 1);
    const auto second = ContentAt<M_Collector>(1, 1);
    ASSERT_TRUE(first && second);
    // All five items come from the first sack, so the second one, hit next, has given none and
    // goes all the same.
    for (int hit = 0; hit < 5; ++hit) Blast(0, 1);
    EXPECT_FALSE(Gone(first));
    EXPECT_EQ(Blast(1, 1), ItemScore) << "a full goal: the hit scores";
    EXPECT_TRUE(Gone(first));
    EXPECT_TRUE(Gone(second));
    ASSERT_TRUE(RunUntil([&] { return !ContentAt(0, 1) && !ContentAt(1, 1); }, 100));
    // The count is taken after the removal and compared after the landings. Five arrivals at a
    // goal that is already full must not play the sound again.
    const int sounds = audio->Count("SacksGone");
    for (size_t flight = 0; flight < flights->effects.size(); ++flight) flights->Land(flight);
    EXPECT_EQ(audio->Count("SacksGone"), sounds) << "the late landings start no second removal";
    // The hit goes to the sack object itself, since its cell is empty by now and a hit on the cell
    // would not reach it.
    EXPECT_EQ(first->Hit(HitOn(0, 1, HitReason::BombExplosion)), 0) << "a sack on its way out takes no more hits";
}

TEST_F(Sacks, ABlastOnlySackGivesItemsForBlastsAndThePlayerOnly) {
    // The goal of 20 stays far from full with the three items this test collects, so the single
    // sack survives all seven hits.
    ASSERT_NO_FATAL_FAILURE(Start("B g\nr b", {{'B', {Id("BMCollector")}}}, {ContentGoal("BMCollector", 20)}));
    const auto goal = GoalOf("BMCollector");
    ASSERT_TRUE(goal);
    struct Case {
        HitReason reason;
        bool givesAnItem;
    };
    // An unknown reason gives an item too, so the sack turns away the listed match, reaction and
    // generator reasons and does not insist on a known one.
    const std::vector<Case> cases{
        {HitReason::Matching, false},     {HitReason::Reaction, false},
        {HitReason::Generator, false},    {HitReason::SameColorMatching, false},
        {HitReason::BombExplosion, true}, {HitReason::Player, true},
        {HitReason::Unknown, true},
    };
    for (const auto& [reason, givesAnItem] : cases) {
        // The goal keeps its count from case to case, so each case looks at the difference its own
        // hit makes.
        const int32_t before = goal->collected;
        Blast(0, 1, reason);
        EXPECT_EQ(goal->collected - before, givesAnItem ? 1 : 0) << "reason " << static_cast<int>(reason);
    }
}

TEST_F(Sacks, AFullBlastOnlyGoalRemovesEveryBlastOnlySackButNoPlainOne) {
    // The blast-only sack is a plain sack underneath: its kind must still be told apart from the
    // kind it grows from, or its full goal would take the plain sacks along.
    ItemsFly();
    // B and C are the same blast-only kind on either side of a plain sack. The goal of two takes
    // one item from each of them.
    ASSERT_NO_FATAL_FAILURE(Start("B M C\nr g b",
                                  {{'B', {Id("BMCollector")}}, {'M', {Id("M_Collector")}}, {'C', {Id("BMCollector")}}},
                                  {ContentGoal("BMCollector", 2), ContentGoal("M_Collector", 9)}));
    const auto first = ContentAt<BMCollector>(0, 1);
    const auto plain = ContentAt<M_Collector>(1, 1);
    const auto second = ContentAt<BMCollector>(2, 1);
    ASSERT_TRUE(first && plain && second);
    Blast(0, 1);
    ASSERT_EQ(flights->effects.size(), 1u);
    flights->Land(0);
    // The second item comes from a player's hit, so both accepted sources add to the same goal.
    Blast(2, 1, HitReason::Player);
    ASSERT_EQ(flights->effects.size(), 2u);
    EXPECT_FALSE(Gone(first) || Gone(second)) << "the second item is still on its way";
    flights->Land(1);
    EXPECT_TRUE(Gone(first));
    EXPECT_TRUE(Gone(second));
    EXPECT_FALSE(Gone(plain)) << "the plain sack's own goal is far from full";
    ASSERT_TRUE(RunUntil([&] { return !ContentAt(0, 1) && !ContentAt(2, 1); }, 100));
    EXPECT_EQ(ContentAt(1, 1), plain);
    // Neither the two hits nor the removal of the blast-only sacks may count towards the plain
    // kind's goal.
    EXPECT_EQ(GoalOf("M_Collector")->collected, 0);
}

// One hit fills the goal of one. The item has no icon to fly with, so the finish starts within
// that hit and can be checked before a frame runs.
TEST_F(Sacks, AFinishingSackPlaysItsFinishAndStaysAsABlockThatTakesNothingMore) {
    ASSERT_NO_FATAL_FAILURE(Start("P g\nr b", {{'P', {Id("PMCollector")}}}, {ContentGoal("PMCollector", 1)}));
    const auto sack = ContentAt<PMCollector>(0, 1);
    ASSERT_TRUE(sack);
    EXPECT_TRUE(sack->CanBeTargeted());
    EXPECT_FALSE(sack->CanUnderCollectAddable());
    Blast(0, 1);
    // The sack refuses hits from the moment its goal is full, before its finish has had time to
    // play.
    EXPECT_FALSE(sack->canHit);
    const platform::Animator* shown = sack->GetAnimator();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsTriggerSet(PMCollector::FinishTrigger));
    // Gives a removal time to show, if one had wrongly been started.
    Frames(10);
    EXPECT_EQ(ContentAt<PMCollector>(0, 1), sack) << "it stays in its cell";
    EXPECT_FALSE(Gone(sack));
    // The second hit neither scores nor counts: the goal still reads 1 at the end.
    EXPECT_EQ(Blast(0, 1), 0);
    EXPECT_FALSE(sack->CanBeTargeted());
    EXPECT_EQ(GoalOf("PMCollector")->collected, 1);
}

TEST_F(Sacks, ASackWithoutAGoalScoresEveryHitAMatchBesideItIncludedAndStays) {
    ASSERT_NO_FATAL_FAILURE(Start("M g\nr b", {{'M', {Id("M_Collector")}}}));
    const auto sack = ContentAt<M_Collector>(0, 1);
    ASSERT_TRUE(sack);
    // Counts how often the destroyed event is raised. It comes with every scored hit here,
    // although the sack itself stays.
    int destroyedEvents = 0;
    auto counting = sack->OnObjectDestroyed.connect([&] { ++destroyedEvents; });
    EXPECT_EQ(Blast(0, 1), ItemScore);
    EXPECT_EQ(Blast(0, 1), ItemScore);
    // A match in the neighbouring cell is reported to the sack directly, so no real match has to
    // be played.
    sack->OnNearHit(HitOn(1, 1, HitReason::Matching));
    // Two direct hits and one from beside make three events.
    EXPECT_EQ(destroyedEvents, 3);
    Frames(10);
    EXPECT_EQ(ContentAt<M_Collector>(0, 1), sack);
    EXPECT_FALSE(Gone(sack));
}

// The list holds sacks of both kinds on the board, two plain and one blast-only, hence the three.
// No goal is needed for a sack to be listed.
TEST_F(Sacks, TheControllerKnowsTheLevelsSacksUntilItsListIsReset) {
    ASSERT_NO_FATAL_FAILURE(Start(kThreeSacks, kSackTable));
    const auto controller = instantiator->resolve<SackController>();
    ASSERT_EQ(controller->Sacks.size(), 3u);
    // The capture has to start before the reset, or it would miss the line that the reset writes.
    platform::LogCapture log;
    controller->ResetList();
    EXPECT_TRUE(controller->Sacks.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "SackController Sack list reset"), 1u);
}

// The box starts with three layers. A real match in the row below leaves it whole, then three
// direct hits take it from 3 to 2 to 1 and away.
TEST_F(Sacks, ABoxLosesOneLayerPerDirectHitNothingToAMatchBesideItAndHoldsItsCellForAFrame) {
    ASSERT_NO_FATAL_FAILURE(Start("X g b\nr r r", {{'X', {WithLayers("B_Box", 3)}}}));
    const auto box = ContentAt<B_Box>(0, 1);
    ASSERT_TRUE(box);
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(RunUntil([&] { return !ContentAt<Chip>(0, 0); }, 200)) << "the red line under it is matched";
    // The board must be at rest before the hits, so that what follows is the work of the hits
    // alone.
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(box->layer(), 3) << "a match beside it does not reach it";
    EXPECT_EQ(Blast(0, 1), LayerScore);
    EXPECT_EQ(Blast(0, 1), LayerScore);
    EXPECT_EQ(box->layer(), 1);
    // The hit on the last layer pays the item's score instead of the layer's.
    EXPECT_EQ(Blast(0, 1), ItemScore);
    const auto cell = SlotAt(0, 1);
    // Stops at the first frame in which the cell is empty. The lock must be checked right there,
    // because one more frame opens the cell.
    ASSERT_TRUE(RunUntil([&] { return !cell->GetCurrentContent(); }, 50));
    EXPECT_TRUE(cell->Locked) << "the frame the box leaves, its cell is locked";
    Frame();
    EXPECT_FALSE(cell->Locked);
}

}  // namespace
}  // namespace velmora_test
