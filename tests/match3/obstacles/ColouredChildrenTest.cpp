// The blocks whose layers are coloured children on their body, on a real board: which hits take
// a child (a match of its colour, a power-up's random pick), one child per hit context, the
// shell that only a power-up opens, the dynamite box's blast over the whole board at its last
// child, the closing container that ends quietly, a level that asks for more layers than the
// body has children, and a board without bodies whose items play the children their records list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/cell/Box.h"
#include "match3/obstacles/blocks/cell/NG_C_Match4.h"
#include "match3/obstacles/blocks/layers/ColouredChildren.h"
#include "match3/obstacles/blocks/multi_slot/BS_C_Match4_22.h"
#include "match3/obstacles/blocks/multi_slot/E_C_Match8_22.h"
#include "match3/obstacles/group_blocks/C_Match4_22.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "tests/match3/obstacles/MultiSlotBoard.h"
#include "tests/support/TemplateBodies.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// The children's colours: red, green, blue, yellow (the ids of the chip letters r g b y).
const std::vector<int32_t> childColours{0, 1, 2, 3};
// The id of the first entry in childColours, so on an untouched body the red child is childs[0].
constexpr int32_t ChildRed = 0;
// An id that childColours does not hold. A match of it reaches an item without finding a child,
// which separates a refused colour from a refused hit reason.
constexpr int32_t Purple = 4;

// The box at (1, 1) covers (1, 1) to (2, 2); crates of three layers stand in the corners, far
// from it, so a blast over the whole board shows in them.
constexpr const char* colouredChildrenBoard = R"(
    X b g b X
    b _ _ y b
    g K _ y g
    X r g o X
)";

// The constructor registers records and bodies, then BuildWith builds the board and fills item,
// layered, manager and goal. The helpers read those fields without checking them, so a test that
// calls Build itself has to set item and manager first.
struct ChildBlocks : MultiSlotBoard {
    ChildBlocks() {
        AddChildRecord<dataholders::E_C_Match8_22Data>("BoxWithChildren");
        AddChildRecord<dataholders::C_Match4_22Data>("BoxWithChildren");
        // The 1 adds a layer for the shell, which is no child: four children and one shell make
        // five layers.
        AddChildRecord<dataholders::BS_C_Match4_22Data>("ShelledBox", 1);
        AddChildRecord<dataholders::NG_C_Match4Data>("BoxWithChildren");
        DefineBody("BoxWithChildren", false);
        DefineBody("ShelledBox", true);
        // Bodies named in the records now come from the templates defined above. This is done in
        // the constructor so that it is in place before a test builds its board.
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(
            std::make_shared<TemplateBodies>(prefabs, *scene));
        // A power-up picks its child at random. A fixed seed makes each run pick the same ones, so
        // a failure can be repeated.
        platform::Random::InitState(7);
    }

    template <class Record>
    std::shared_ptr<Record> AddChildRecord(const std::string& body, int32_t shells = 0) {
        const auto record = AddRecord<Record>();
        record->BodyPrefabName = body;
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = BlockScore;
        record->LayeredData = std::make_shared<dataholders::LayeredData>();
        // The layer count has to agree with the body: 4 + 0 for the plain kinds, 4 + 1 for the
        // shelled box. Adding a colour to childColours changes both together.
        record->LayeredData->LayersCount = static_cast<int32_t>(childColours.size()) + shells;
        record->LayeredData->LayerScoreReward = LayerScore;
        return record;
    }

    // A body with one child per colour, the animator with the box's triggers on its root, its
    // sounds, and for the shelled box the shell's two looks.
    void DefineBody(const std::string& name, bool shelled) {
        prefabs.define(name, [&](platform::GameObject& root) {
            root.addComponent<SlotContentBody>();
            auto& animator = root.addComponent<platform::Animator>();
            // The animator records the triggers that are set, and Triggers() reads that record
            // back.
            for (const char* trigger : {"_Hit", "_Explosion", "_OnClick"}) animator.addTrigger(trigger);
            auto& sounds = root.addComponent<SlotContentSoundContainer>();
            // Three different names let audio->Count tell a shell that opens, a child that goes
            // and a container that closes apart.
            sounds.itemOpenSound = "ShellOpen";
            sounds.breakSound = "ChildOff";
            sounds.closeSound = "Closed";
            ChildManager* manager = nullptr;
            if (shelled) {
                auto& shell = root.addComponent<BS_C_Match4_22ChildBehaviour>();
                // The shelled box starts in its closed look: layer1 is hidden and layer2 shows.
                // Opening the shell swaps the two.
                shell.layer1 = &root.createChild("opened");
                shell.layer2 = &root.createChild("closed");
                shell.layer1->setActive(false);
                // The shell's component is itself a ChildManager, so the code below fills both
                // kinds of body in the same way, and a lookup by ChildManager finds either.
                manager = &shell;
            } else {
                manager = &root.addComponent<ChildManager>();
            }
            // The item and its manager share one animator, so taking one child leaves two "_Hit"
            // entries in the record, not one.
            manager->animator = &animator;
            // Children are added in the order of childColours. ChildIds() returns them in that
            // order, so the expected lists depend on it.
            for (const int32_t colour : childColours) {
                auto& child = root.createChild("child").addComponent<Child>();
                child.ID = colour;
                // The look and the effect are separate objects because they part ways when the
                // child is taken: the look is hidden, while the effect is switched on and detached
                // from the body.
                child.visualBody = &child.gameObject().createChild("visual");
                child.hitEffect = &child.gameObject().createChild("effect");
                child.hitEffect->setActive(false);
                manager->childs.emplace_back(&child);
            }
        });
    }

    // The assertions in here return from this function alone. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE, otherwise a test would go on with null fields.
    void BuildWith(const std::string& id, int32_t layers) {
        AsciiField drawn{colouredChildrenBoard};
        // A goal of 20 is far above the four children, so collecting them all cannot complete it
        // while a test is still counting.
        drawn.extensions = {ContentGoal(id, 20)};
        AsciiLevelOptions options;
        options.extensions = {Moves(20)};
        ASSERT_NO_FATAL_FAILURE(
            Build(AsciiLevel({drawn}, {{'K', {WithLayers(id, layers)}}, {'X', {WithLayers("Box", 3)}}}, options)));
        item = ContentAt(1, 1);
        ASSERT_TRUE(item && item->body());
        layered = item->kinds().layered;
        ASSERT_TRUE(layered);
        // Looked up on the body's root object, where DefineBody puts the manager. For the shelled
        // box this finds the derived component.
        manager = item->body()->gameObject().getComponent<ChildManager>();
        ASSERT_TRUE(manager);
        const auto goals = field->fieldContext->GetAll<ContentCollectionGoal>();
        ASSERT_EQ(goals.size(), 1u);
        goal = goals[0];
    }

    // A match of that colour beside the box, for that reason.
    std::shared_ptr<HitContext> ColourHit(int32_t colour, HitReason reason = HitReason::Matching) {
        // The hit comes from (1, 0), the cell just below the box's lower left corner. Each call
        // makes a new context, which matters because one context takes at most one child.
        auto hit = MakeHit({{1, 0}}, reason);
        hit->colorInfo = ItemColorInfo::ByID(colour);
        return hit;
    }
    std::vector<int32_t> ChildIds() const {
        std::vector<int32_t> ids;
        for (const auto& child : manager->childs) ids.push_back(child->ID);
        return ids;
    }
    std::vector<std::string> Triggers() const {
        return item->body()->gameObject().getComponent<platform::Animator>()->triggerRecord();
    }
    // The order is lower left, lower right, upper left, upper right. A corner without a crate
    // gives 0, so a destroyed crate shows up as a wrong number in the comparison.
    std::vector<int32_t> CornerLayers() const {
        std::vector<int32_t> layers;
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {4, 0}, {0, 3}, {4, 3}}) {
            const auto crate = ContentAt<Box>(x, y);
            layers.push_back(crate ? crate->layer() : 0);
        }
        return layers;
    }
    // Takes every child left with the player's hits, one new hit context each.
    void TakeAllChildren() {
        // Each round must earn points or the assertion ends the loop, so an item that refuses the
        // hits fails the test and does not hang it. The shelled box needs five rounds: the first
        // opens the shell and the other four take children.
        while (manager->HasChilds() && !item->destroying())
            ASSERT_GT(item->Hit(MakeHit({{2, 2}}, HitReason::Player)), 0);
    }

    platform::Prefabs prefabs;
    std::shared_ptr<SlotContent> item;
    // Both pointers are borrowed, layered from the item and manager from its body. They are good
    // for as long as those live, so tests that wait for the item's end do not use them afterwards.
    ILayered* layered = nullptr;
    ChildManager* manager = nullptr;
    std::shared_ptr<ContentCollectionGoal> goal;
};

TEST_F(ChildBlocks, AMatchTakesTheChildOfItsColourAndAColourTheBoxLacksDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildWith("E_C_Match8_22", 4));
    EXPECT_EQ(item->Hit(ColourHit(Purple)), 0) << "no purple child";
    EXPECT_EQ(layered->layer(), 4);

    // Taken before the hit, because the manager drops the child from its list when the child goes.
    // Its objects are still there afterwards to be looked at.
    const Child* red = manager->childs[0].get();
    EXPECT_EQ(item->Hit(ColourHit(ChildRed)), LayerScore);
    EXPECT_EQ(ChildIds(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(layered->layer(), 3);
    // The goal counts a child as it is taken, long before the box itself is destroyed.
    EXPECT_EQ(goal->collected, 1);
    EXPECT_FALSE(red->visualBody->activeSelf());
    EXPECT_TRUE(red->hitEffect->activeSelf());
    EXPECT_EQ(red->hitEffect->parent(), nullptr) << "the effect plays on where the child stood";
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"_Hit", "_Hit"})) << "the box's and the manager's animator";
}

TEST_F(ChildBlocks, WhichReasonsTakeAChildFromEachKind) {
    // The cases of one item run one after another on the same item, so childrenLeft is a running
    // count. For the dynamite box it goes 4, 4, 4, 4, 4, 3, 2, 1.
    struct Case {
        HitReason reason;
        int32_t colour;
        int32_t points;
        size_t childrenLeft;
    };
    // Each item hit in turn by fresh contexts: a match of a colour the item lacks takes
    // nothing, the dynamite box takes colours from matches alone, the crate from any reason
    // with the matching bit.
    const std::vector<std::pair<int2, std::vector<Case>>> kinds{
        {{1, 1},
         {{HitReason::Reaction, ChildRed, 0, 4},
          {HitReason::Generator, ChildRed, 0, 4},
          {HitReason::SameColorMatching, ChildRed, 0, 4},
          {HitReason::Matching, Purple, 0, 4},
          {HitReason::Matching, ChildRed, LayerScore, 3},
          {HitReason::BombExplosion, Purple, LayerScore, 2},
          {HitReason::Player, Purple, LayerScore, 1}}},
        {{3, 1},
         {{HitReason::Reaction, ChildRed, LayerScore, 3},
          {HitReason::SameColorMatching, 1, 0, 3},
          {HitReason::Matching, Purple, 0, 3},
          {HitReason::BombExplosion, Purple, LayerScore, 2}}},
    };
    // The dynamite box at (1, 1), the crate with children at (3, 1).
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        g b g b g
        b _ _ y b
        g K _ N g
        b r g o b
    )",
                                  {{'K', {WithLayers("E_C_Match8_22", 4)}}, {'N', {WithLayers("NG_C_Match4", 4)}}}));
    // No list takes an item's last child. This matters most for the dynamite box, which comes
    // first: its blast would otherwise reach the crate before the crate's own cases run.
    for (const auto& [cell, cases] : kinds) {
        item = ContentAt(cell._x, cell._y);
        ASSERT_TRUE(item && item->body());
        SCOPED_TRACE(item->ClassName());
        manager = item->body()->gameObject().getComponent<ChildManager>();
        ASSERT_TRUE(manager);
        for (const auto& each : cases) {
            SCOPED_TRACE("reason " + std::to_string(static_cast<int>(each.reason)));
            EXPECT_EQ(item->Hit(ColourHit(each.colour, each.reason)), each.points);
            EXPECT_EQ(manager->childs.size(), each.childrenLeft);
        }
    }
}

TEST_F(ChildBlocks, ARocketAcrossTwoSlotsOfTheBoxTakesOneRandomChild) {
    ASSERT_NO_FATAL_FAILURE(BuildWith("E_C_Match8_22", 4));
    // Both cells belong to the same box and the rocket carries one hit context. The first cell
    // takes a child and earns the layer score; the second meets the same context again and earns
    // 0.
    EXPECT_EQ(Blast({{1, 1}, {2, 1}}), (std::vector<int32_t>{LayerScore, 0}));
    EXPECT_EQ(manager->childs.size(), 3u);
    EXPECT_EQ(layered->layer(), 3);
}

TEST_F(ChildBlocks, TheLastChildSetsOffABlastThatHitsEveryCellOfTheBoardOnce) {
    ASSERT_NO_FATAL_FAILURE(BuildWith("E_C_Match8_22", 4));
    const auto tracker = instantiator->resolve<BombReactionTracker>();
    ASSERT_TRUE(tracker);
    // The state lasts as long as the blast and is gone by the end of the test, so it has to be
    // sampled in between. Each crate's break signal does that at the moment the blast reaches it,
    // and heard holds the connections until the test ends.
    bool stateSeen = false;
    std::vector<platform::Connection> heard;
    for (const auto& crate : Contents<Box>())
        heard.push_back(crate->OnObjectBreak.connect(
            [&] { stateSeen = HasFlag(field->gameplay->state(), LevelGameplay::State::DynamiteBoxExplosion); }));

    ASSERT_NO_FATAL_FAILURE(TakeAllChildren());
    const auto triggers = Triggers();
    // The size is checked first because the index below subtracts 2 from an unsigned number. The
    // box's trigger is second to last: the manager's own trigger for the same child follows it.
    ASSERT_GE(triggers.size(), 2u);
    EXPECT_EQ(triggers[triggers.size() - 2], "_Explosion") << "the box's trigger as its last child goes";
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "_Explosion"), 1);
    // Three of four children are counted as they go. The fourth is added while the box is being
    // destroyed, which is why the count reads 4 at the end.
    EXPECT_EQ(goal->collected, 3) << "the last is counted by the destruction";
    ASSERT_TRUE(RunUntil([&] { return !item->IsAlive(); }, 100));
    Frames(3);
    // The crates start at three layers. A reading of 3 would mean the blast missed the corner, and
    // 1 that it hit the cell twice.
    EXPECT_EQ(CornerLayers(), (std::vector<int32_t>{2, 2, 2, 2})) << "every cell once, the farthest too";
    EXPECT_TRUE(stateSeen) << "the board holds the dynamite-box state while the blast runs";
    EXPECT_FALSE(HasFlag(field->gameplay->state(), LevelGameplay::State::DynamiteBoxExplosion));
    EXPECT_FALSE(tracker->IsAnyBombReacting());
    EXPECT_EQ(goal->collected, 4);
}

TEST_F(ChildBlocks, TheClosingContainerLeavesItsSlotsFreeAndHitsNothingAround) {
    // The half-second delay leaves a span between the last child and the container's end, in which
    // the tracker can be asked whether a bomb is reacting. It is set before the board is built.
    const auto record = AddChildRecord<dataholders::C_Match4_22Data>("BoxWithChildren");
    record->DestroyableData->DestroyingDelay = 0.5f;
    ASSERT_NO_FATAL_FAILURE(BuildWith("C_Match4_22", 4));
    const auto tracker = instantiator->resolve<BombReactionTracker>();
    ASSERT_TRUE(tracker);

    ASSERT_NO_FATAL_FAILURE(TakeAllChildren());
    EXPECT_TRUE(tracker->IsAnyBombReacting()) << "a bomb counts as reacting while it waits out its delay";
    bool stateSeen = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The flag gathers over every poll, so a state that came and went between the last
            // child and the end would still be noticed. Looking once at the end would miss it.
            stateSeen |= HasFlag(field->gameplay->state(), LevelGameplay::State::DynamiteBoxExplosion);
            return !item->IsAlive();
        },
        200));
    Frames(3);
    EXPECT_FALSE(tracker->IsAnyBombReacting());
    EXPECT_FALSE(stateSeen);
    // Still the three layers they were built with: nothing was sent out over the board.
    EXPECT_EQ(CornerLayers(), (std::vector<int32_t>{3, 3, 3, 3}));
    // One item covered all four cells, so each of them is checked for a remainder. New chips may
    // have arrived by now, so the test asks that the container is gone, not that the slots are
    // empty.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}})
        EXPECT_FALSE(std::dynamic_pointer_cast<C_Match4_22>(SlotAt(x, y)->GetCurrentContent()));
    EXPECT_GE(audio->Count("Closed"), 1);
}

TEST_F(ChildBlocks, AClosedShellIgnoresMatchesAndOpensToAPowerUpWithoutTakingAChild) {
    ASSERT_NO_FATAL_FAILURE(BuildWith("BS_C_Match4_22", 5));
    // The manager was found through its base type. The cast shows that the body carries the
    // shell's component and gives access to its two looks.
    auto* shell = dynamic_cast<BS_C_Match4_22ChildBehaviour*>(manager);
    ASSERT_TRUE(shell);
    EXPECT_EQ(item->Hit(ColourHit(ChildRed)), 0) << "the shell is closed";

    // The shell costs a layer but no child: the layer count goes from 5 to 4 while all four
    // children stay. From here on layers and children are equal in number.
    EXPECT_EQ(item->Hit(MakeHit({{2, 2}}, HitReason::BombExplosion)), LayerScore);
    EXPECT_TRUE(shell->isFirstChildHit);
    EXPECT_TRUE(shell->layer1->activeSelf());
    EXPECT_FALSE(shell->layer2->activeSelf());
    EXPECT_EQ(manager->childs.size(), 4u);
    EXPECT_EQ(layered->layer(), 4);
    EXPECT_EQ(goal->collected, 0) << "the shell is no goal item";
    EXPECT_EQ(audio->Count("ShellOpen"), 1);

    // The same red match that earned nothing above now takes the red child, so it was the shell
    // that kept it out and not the colour.
    EXPECT_EQ(item->Hit(ColourHit(ChildRed)), LayerScore);
    EXPECT_EQ(ChildIds(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(goal->collected, 1);
    EXPECT_EQ(audio->Count("ChildOff"), 1);
}

TEST_F(ChildBlocks, TheShelledBoxEndsWithoutABlast) {
    ASSERT_NO_FATAL_FAILURE(BuildWith("BS_C_Match4_22", 5));
    const auto tracker = instantiator->resolve<BombReactionTracker>();
    ASSERT_NO_FATAL_FAILURE(TakeAllChildren());
    EXPECT_TRUE(item->destroying());
    // A missing tracker is accepted here and counts as nothing reacting.
    EXPECT_FALSE(tracker && tracker->IsAnyBombReacting());
    ASSERT_TRUE(RunUntil([&] { return !item->IsAlive(); }, 100));
    Frames(3);
    // All corners keep their three layers, which is what sets this box apart from the dynamite
    // box.
    EXPECT_EQ(CornerLayers(), (std::vector<int32_t>{3, 3, 3, 3}));
}

TEST_F(ChildBlocks, MoreLayersThanChildrenAreBroughtDownAsTheItemEntersPlay) {
    struct Case {
        char letter;
        int x;
        const char* id;
        int32_t given;
        int32_t plays;
    };
    // Four children each; the shelled box has its shell on top.
    const std::vector<Case> cases{
        {'K', 0, "E_C_Match8_22", 9, 4},  {'M', 2, "E_C_Match8_22", 4, 4},  {'Q', 4, "E_C_Match8_22", 3, 3},
        {'L', 6, "BS_C_Match4_22", 9, 5}, {'S', 8, "BS_C_Match4_22", 5, 5}, {'N', 10, "NG_C_Match4", 5, 4},
    };
    // The table is made from the same cases that are checked below, so the layers a piece is given
    // and the layers it is expected to play cannot drift apart.
    AsciiTable table;
    for (const auto& each : cases) table[each.letter] = {WithLayers(each.id, each.given)};
    // The capture has to start before Build, since the warnings are written while the items enter
    // play.
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        _ _ _ _ _ _ _ _ _ _ g
        K _ M _ Q _ L _ S _ N
    )",
                                  table));
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.id) + " given " + std::to_string(each.given));
        const auto placed = ContentAt(each.x, 0);
        ASSERT_TRUE(placed && placed->kinds().layered);
        EXPECT_EQ(placed->kinds().layered->layer(), each.plays);
        // The message names both the item and the number it was given, so it can be matched to one
        // case. Items given too many layers warn once; those at or below their limit stay silent,
        // and 3 is not raised to 4.
        EXPECT_EQ(log.countAny(std::string(each.id) + ": layer " + std::to_string(each.given) + " is above"),
                  each.given > each.plays ? 1u : 0u);
    }
}

TEST_F(ChildBlocks, AClampedBoxCanBeFinished) {
    // Nine layers are brought down to four, one per child. Left at nine, the box would still have
    // five layers after its last child, with nothing left for a hit to take.
    ASSERT_NO_FATAL_FAILURE(BuildWith("E_C_Match8_22", 9));
    ASSERT_NO_FATAL_FAILURE(TakeAllChildren());
    EXPECT_TRUE(item->destroying()) << "its last child was its last layer";
}

TEST_F(ChildBlocks, WithoutABodyEachKindPlaysTheChildrenItsRecordLists) {
    struct Case {
        const char* id;
        int2 cell;
        int32_t layers;
        // A red match while the item is whole: the shelled box's shell keeps it out.
        int32_t redMatchPoints;
    };
    // The dynamite box goes last: its blast would take a child from every item still standing.
    const std::vector<Case> cases{
        {"C_Match4_22", {1, 1}, 4, LayerScore},
        {"BS_C_Match4_22", {4, 1}, 5, 0},
        {"NG_C_Match4", {7, 0}, 4, LayerScore},
        {"E_C_Match8_22", {7, 1}, 4, LayerScore},
    };
    const std::vector<int32_t> listed{ChildRed, 1, 2, 3};
    // No template of this name is defined, so the items get no body and their children come from
    // ChildIDs. The shelled box still has one layer more than it has listed children.
    AddChildRecord<dataholders::E_C_Match8_22Data>("NoBody")->ChildIDs = listed;
    AddChildRecord<dataholders::C_Match4_22Data>("NoBody")->ChildIDs = listed;
    AddChildRecord<dataholders::BS_C_Match4_22Data>("NoBody", 1)->ChildIDs = listed;
    AddChildRecord<dataholders::NG_C_Match4Data>("NoBody")->ChildIDs = listed;
    AsciiField drawn{R"(
        y b g y b g y b g
        b _ _ o _ _ r _ _
        g C _ y S _ b E _
        b r g b o y g N r
    )"};
    AsciiTable table;
    for (const auto& [letter, each] :
         std::vector<std::pair<char, Case>>{{'C', cases[0]}, {'S', cases[1]}, {'N', cases[2]}, {'E', cases[3]}}) {
        table[letter] = {WithLayers(each.id, each.layers)};
        // Each kind gets a goal of its own, so the children of one item cannot hide a wrong count
        // in another.
        drawn.extensions.push_back(ContentGoal(each.id, 20));
    }
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({drawn}, table)));
    const auto goals = field->fieldContext->GetAll<ContentCollectionGoal>();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        // The items are played to their end one at a time, in the order of the cases, before the
        // next is looked at.
        item = ContentAt(each.cell._x, each.cell._y);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->ClassName(), each.id);
        EXPECT_FALSE(item->body()) << "the record names no body the board can make";
        EXPECT_EQ(item->Hit(ColourHit(Purple)), 0) << "no purple child listed";
        EXPECT_EQ(item->Hit(ColourHit(ChildRed)), each.redMatchPoints);
        // A red match that scored has already taken one layer and belongs to the total. The
        // dynamite box takes 1 + 3 = 4, while the shelled box refuses the match and takes 0 + 5 =
        // 5.
        int32_t taken = each.redMatchPoints > 0 ? 1 : 0;
        // Twice the largest layer count in the cases, so an item that will not finish fails the
        // check below and does not loop for ever.
        constexpr int32_t HitBound = 10;
        for (int32_t hits = 0; hits < HitBound && !item->destroying(); ++hits)
            if (item->Hit(MakeHit({each.cell}, HitReason::Player)) > 0) ++taken;
        EXPECT_TRUE(item->destroying()) << "every listed child (and the shell) taken";
        EXPECT_EQ(taken, each.layers);
        ASSERT_TRUE(RunUntil([&] { return !item->IsAlive(); }, 200));
        Frames(3);
        const auto own =
            std::find_if(goals.begin(), goals.end(), [&](const auto& g) { return g->contentID == each.id; });
        ASSERT_NE(own, goals.end());
        // Four for each kind, the shelled box too: its fifth layer is the shell, which is no goal
        // item.
        EXPECT_EQ((*own)->collected, static_cast<int32_t>(listed.size())) << "one goal item per child";
    }
}

TEST_F(ChildBlocks, ABodyWithChildrenOfItsOwnIsPlayedInsteadOfTheRecordsList) {
    // The list holds purple alone, a colour the body lacks. A purple match that earns 0 and a red
    // one that scores show that the list was left aside.
    AddChildRecord<dataholders::E_C_Match8_22Data>("BoxWithChildren")->ChildIDs = {Purple};
    ASSERT_NO_FATAL_FAILURE(BuildWith("E_C_Match8_22", 4));
    EXPECT_EQ(ChildIds(), childColours);
    EXPECT_EQ(item->Hit(ColourHit(Purple)), 0);
    EXPECT_EQ(item->Hit(ColourHit(ChildRed)), LayerScore);
}

TEST(ColouredChildrenBody, IsMadeFromTheListedColoursAndBoundedInSize) {
    EXPECT_FALSE(ColouredChildren::MakeChildrenBody({}, false, "E_C_Match8_22")) << "nothing listed, no body";

    // The repeated colour is deliberate: the children keep the listed order, and a duplicate makes
    // a second child and is not merged with the first.
    const auto shelled = ColouredChildren::MakeChildrenBody({2, 0, 2}, true, "BS_C_Match4_22");
    ASSERT_TRUE(shelled);
    const auto* shell = shelled->getComponent<BS_C_Match4_22ChildBehaviour>();
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->isFirstChildHit);
    ASSERT_EQ(shell->childs.size(), 3u);
    EXPECT_EQ(shell->childs[0]->ID, 2);
    EXPECT_EQ(shell->childs[1]->ID, 0);
    EXPECT_EQ(shell->childs[2]->ID, 2);

    platform::LogCapture log;
    // Round brackets make MaxChildren + 6 copies of colour 1. The message reports the 70 that were
    // listed, while the body stops at MaxChildren, which is 64.
    const std::vector<int32_t> damaged(ColouredChildren::MaxChildren + 6, 1);
    const auto bounded = ColouredChildren::MakeChildrenBody(damaged, false, "NG_C_Match4");
    ASSERT_TRUE(bounded && bounded->getComponent<ChildManager>());
    EXPECT_EQ(bounded->getComponent<ChildManager>()->childs.size(), ColouredChildren::MaxChildren);
    EXPECT_EQ(log.countAny("NG_C_Match4: 70 children listed"), 1u);
}

}  // namespace
}  // namespace velmora_test
