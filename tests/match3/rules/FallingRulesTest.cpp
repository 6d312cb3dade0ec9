// The falling rules on a plain board: which cell a chip is sent to next, how a gap's own column
// decides whether chips slide into it from the side, and how portals carry chips across.
#include <gtest/gtest.h>

#include <memory>

#include "RulesBoard.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/Level.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/chips/ChipGenerator.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/falling/Portal.h"
#include "match3/rules/falling/RealisticChipPhysic.h"
#include "match3/rules/falling/StraightChipPhysic.h"
#include "match3/rules/ports/CoverPort.h"
#include "match3/rules/ports/GroupblockPort.h"
#include "match3/rules/ports/IChipToLand.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/Space.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// The smallest space a field can be created in for these tests: its completion routine ends at
// once and items added to it are ignored, so nothing but the rules under test acts on the board.
class FallSpace : public SpaceOf<FallSpace> {
public:
    static constexpr const char* TypeName = "FallSpace";

protected:
    platform::Routine Complete() override { co_return; }
    void OnAddItemToSpace(GameEntity&) override {}
};

// A chip that takes part in falling and lets a test see that it was marked to land. The flags go
// straight into the chip's gravity flags, which decide the ways out it may use.
class FallChip : public Chip, public IChipToLand {
public:
    // By default a chip may fall straight and slide both ways; passing Side::Bottom alone rules
    // out the slides.
    explicit FallChip(Side flags = Side::Bottom | Side::BottomLeft | Side::BottomRight) { _gravityFlags = flags; }
    bool CanHitUnderCollectOnHit() const override { return false; }
    void MarkToLand() override { marked = true; }
    std::string ClassName() const override { return "FallChip"; }
    bool marked = false;
};

class FallBlock : public Block {
public:
    std::string ClassName() const override { return "FallBlock"; }
};
class FallGroupblock : public Groupblock {};
class FallCover : public Cover {};
class FallGenerator : public ChipGenerator {
public:
    std::string ClassName() const override { return "FallGenerator"; }
};

// Stands in for the soil groups: a single group id at a time counts as destroyed, and a test picks
// it by setting destroyedGroup.
class Soil : public GroupblockController {
public:
    bool IsSoilGroupDestroyed(int32_t groupId) const override { return groupId == destroyedGroup; }
    // The start value differs from the group id 5 used below, so that group counts as standing
    // until a test says otherwise.
    int32_t destroyedGroup = -1;
};

// A board of 4 columns by 5 rows with y growing upwards, so a chip at (1, 2) falls to (1, 1). Most
// tests place contents, call Prepare and ask Next for a single answer without running a frame; the
// portal tests run frames instead.
struct Falling : ::testing::Test {
    static constexpr float dt = 0.02f;

    Falling() : mainLoop(loop) {
        // The content storage is shared by the binary; it must see the classes the other board
        // tests register, whichever test loads it first.
        velmora_test::RegisterRules();
        instantiator.registerClass<FallSpace, Space>();
        sceneContainer.rebindInstance(scene);
        GlobalCoroutine::Instance();
        space = Space::Create<FallSpace>(instantiator);
        space->SetEnabled(true);
        field = Field::Create(space, 0, 7);
        level->size = int2(4, 5);
        field->fieldContext->SetArgument<Level>(level);
        grid = std::make_shared<Slots>();
        field->fieldContext->SetArgument<Slots>(grid);
        field->AddContent(grid);
        field->slots = grid;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 5; ++y) MakeSlot(x, y);
        // Baked after the loops, when all twenty cells are in the map.
        grid->Bake();
        // The soil is handed over before the physic joins the field, so the rules have it from
        // their first question.
        physic->groupblockController = soil;
        field->AddContent(physic);
    }
    // The spaces and the coroutine core are reached through static calls and outlive the fixture,
    // so they are emptied here; otherwise one test's routines could carry over into the next. The
    // field is killed first, while both still exist.
    ~Falling() override {
        if (field) field->Kill();
        Space::ResetAll();
        GlobalCoroutine::GetCore().Clear();
    }

    void MakeSlot(int x, int y) {
        auto slot = std::make_shared<Slot>();
        slot->coordinate = int2(x, y);
        // Positions are cell centres: cell (1, 2) sits at 1.5 and 2.5 times Slot::Offset. The
        // tests on distance from the centre measure from this point.
        slot->SetPosition({(x + 0.5f) * Slot::Offset, (y + 0.5f) * Slot::Offset});
        grid->all.insert_or_assign(slot->coordinate, slot);
        field->AddContent(slot);
    }
    // Looks the cell up by its key in the map, not by the coordinate the slot carries, so a cell
    // whose coordinate was changed is still found under its old place. The result is dereferenced
    // unchecked: x must be 0 to 3 and y 0 to 4.
    std::shared_ptr<Slot> At(int x, int y) const { return *grid->all.tryGet(int2(x, y)); }
    template <class T, class... Args>
    std::shared_ptr<T> Place(int x, int y, Args&&... args) {
        auto content = std::make_shared<T>(std::forward<Args>(args)...);
        // The content starts exactly on the cell's centre. A chip placed off centre could be sent
        // back to its own cell instead of onwards, which would hide the answer a test asks for.
        content->SetPosition(At(x, y)->position());
        field->AddContent(content);
        At(x, y)->AddContent(content, false);
        return content;
    }
    // The cell at (x, y) is where chips come out; source is the cell they are taken from.
    std::shared_ptr<Portal> PlacePortal(int x, int y, int2 source) {
        auto portal = std::make_shared<Portal>();
        // Set before the portal joins the field, because the portal resolves its source cell from
        // this coordinate.
        portal->sourceCoord = source;
        field->AddContent(portal);
        At(x, y)->AddContent(portal, false);
        return portal;
    }
    // The links between cells are laid first and the flows made after them. Portals and generators
    // that should shape the links have to be placed before this call; chips, blocks and covers
    // placed later still change the answers.
    void Prepare() {
        physic->SetIncomingSlotForAllSlots();
        physic->UpdateFlows();
    }
    // Asks where the chip would go from the cell it is in now. It moves nothing, so a test can
    // change the board and ask again about the same chip.
    std::shared_ptr<Slot> Next(const std::shared_ptr<FallChip>& chip) {
        return physic->GetFallingSlot(chip->currentSlot(), *chip);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.step(dt);
    }

    platform::FrameLoop loop;
    // Built from loop in the constructor's initializer, so loop has to stay declared above it;
    // destruction in reverse order then lets loop outlive it.
    platform::ScopedMainLoop mainLoop;
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    platform::DiContainer sceneContainer;
    // A reference into sceneContainer, which must therefore be declared first.
    platform::Instantiator& instantiator = sceneContainer.instantiator();
    std::shared_ptr<Space> space;
    std::shared_ptr<Field> field;
    std::shared_ptr<Level> level = std::make_shared<Level>();
    std::shared_ptr<Slots> grid;
    std::shared_ptr<Soil> soil = std::make_shared<Soil>();
    std::shared_ptr<RealisticChipPhysic> physic = std::make_shared<RealisticChipPhysic>();
};

TEST_F(Falling, EachCellIsFedByTheCellAboveAndAGeneratorByNothing) {
    Place<FallGenerator>(2, 4);
    Prepare();
    EXPECT_EQ(At(1, 1)->incoming.tryGet(Side::Top)->lock(), At(1, 2));
    EXPECT_EQ(At(1, 3)->incoming.tryGet(Side::Top)->lock(), At(1, 4));
    // An entry that exists but leads nowhere is different from no entry: the generator's cell
    // keeps its Top link, and that link is empty.
    ASSERT_NE(At(2, 4)->incoming.tryGet(Side::Top), nullptr);
    EXPECT_EQ(At(2, 4)->incoming.tryGet(Side::Top)->lock(), nullptr);
    EXPECT_EQ(At(2, 3)->incoming.tryGet(Side::Top)->lock(), At(2, 4));
}

TEST_F(Falling, AChipFallsStraightWhenItCanAndOtherwiseDownLeftBeforeDownRight) {
    const auto chip = Place<FallChip>(1, 2);
    Prepare();
    EXPECT_EQ(Next(chip), At(1, 1));

    // With the cell below taken, (0, 1) and (2, 1) remain. The following steps close them one at a
    // time, so each answer has one cause: a block on the left sends the chip right, and a cover on
    // the right leaves it no way out.
    Place<FallChip>(1, 1);
    EXPECT_EQ(Next(chip), At(0, 1)) << "both diagonals are open: the first one wins";
    Place<FallBlock>(0, 1);
    EXPECT_EQ(Next(chip), At(2, 1));
    Place<FallCover>(2, 1);
    EXPECT_EQ(Next(chip), nullptr) << "a cover seals its cell";
}

TEST_F(Falling, TheFlowsBelongToTheCellNotToItsCoordinate) {
    const auto chip = Place<FallChip>(1, 2);
    Prepare();
    // A cell given another coordinate after the flows were made keeps its own flows, and one
    // that was not on the board then has none.
    At(1, 2)->coordinate = int2(3, 4);
    // The cell now calls itself (3, 4) but still sends its chip to (1, 1), the flow made for it at
    // (1, 2).
    EXPECT_EQ(Next(chip), At(1, 1));
    const auto stranger = std::make_shared<Slot>();
    // Carries the coordinate the real cell was built with. If flows were looked up by coordinate,
    // this slot would wrongly get an answer.
    stranger->coordinate = int2(1, 2);
    EXPECT_EQ(physic->GetFallingSlot(stranger, *chip), nullptr);
}

// The chip below and the block at (2, 1) leave (0, 1) as the single gap, so a null answer can only
// mean that the slide into it is refused. The next tests use the same arrangement.
TEST_F(Falling, NoSlideIntoAGapWhoseColumnStillSuppliesIt) {
    const auto chip = Place<FallChip>(1, 2);
    Place<FallChip>(1, 1);
    Place<FallBlock>(2, 1);
    Prepare();
    ASSERT_EQ(Next(chip), At(0, 1));

    // A chip two cells above the gap, through an empty cell, will come straight down.
    const auto above = Place<FallChip>(0, 3);
    EXPECT_EQ(Next(chip), nullptr);
    // The chip is taken away again so that the generator alone explains the second refusal.
    above->BreakParent(false);
    // So will a generator at the top of the column.
    Place<FallGenerator>(0, 4);
    EXPECT_EQ(Next(chip), nullptr);
}

TEST_F(Falling, ABlockAboveTheGapLetsChipsSlideUnlessItsSoilGroupIsGone) {
    const auto chip = Place<FallChip>(1, 2);
    Place<FallChip>(1, 1);
    Place<FallBlock>(2, 1);
    auto group = Place<FallGroupblock>(0, 3);
    group->GroupID = 5;
    Prepare();
    EXPECT_EQ(Next(chip), At(0, 1));
    // Nothing on the board changes here, only the controller's answer for group 5, and the slide
    // must still be refused at the next question.
    soil->destroyedGroup = 5;
    EXPECT_EQ(Next(chip), nullptr) << "the opening group block will fill the gap";
}

TEST_F(Falling, APortalTargetIsSuppliedFromThePortalsSource) {
    const auto chip = Place<FallChip>(1, 2);
    Place<FallChip>(1, 1);
    Place<FallBlock>(2, 1);
    // The gap's column (0, 1)..(0, 4) is fed at its top by a portal from (3, 0).
    Place<FallBlock>(0, 3);
    PlacePortal(0, 2, int2(3, 0));
    Prepare();
    EXPECT_EQ(Next(chip), At(0, 1)) << "nothing waits at the portal's source";
    // The chip is one cell above the source, not in it. Its way is (3, 1), (3, 0), through the
    // portal to (0, 2), then down to (0, 1), so the trace has to go on past the portal.
    Place<FallChip>(3, 1);
    EXPECT_EQ(Next(chip), nullptr) << "a chip above the source will come through the portal";
}

TEST_F(Falling, AChainOfPortalsThatRunsInACircleEndsTheTrace) {
    const auto chip = Place<FallChip>(1, 2);
    Place<FallChip>(1, 1);
    Place<FallBlock>(2, 1);
    // (0, 1) takes from (3, 3), which is fed by (3, 4), whose portal takes from (0, 1) again.
    PlacePortal(0, 1, int2(3, 3));
    PlacePortal(3, 4, int2(0, 1));
    Prepare();
    EXPECT_EQ(Next(chip), At(0, 1)) << "a circle with nothing in it supplies nothing";
    // A chip on the circle is found before the trace comes round again: from (3, 4) it can fall to
    // (3, 3) and pass through the portal into (0, 1).
    Place<FallChip>(3, 4);
    EXPECT_EQ(Next(chip), nullptr);
}

// A slide's answer reads the gap and its column. Filings of other cells leave it standing; a
// change of a cell it read, or any change the table does not see as one cell's filing (a content
// linked into a cell of a big piece), is asked anew.
struct ChangeOfARead {
    // Used as the test's name suffix, so it may hold just letters, digits and underscores and must
    // differ from the other cases.
    const char* name;
    // A plain function pointer, so the lambdas cannot capture; whatever they need comes through
    // board.
    void (*change)(Falling& board);
};

class AKeptSlide : public Falling, public ::testing::WithParamInterface<ChangeOfARead> {};

TEST_P(AKeptSlide, StandsThroughFilingsElsewhereAndFallsWithAChangeOfWhatItRead) {
    const auto chip = Place<FallChip>(1, 2);
    Place<FallChip>(1, 1);
    Place<FallBlock>(2, 1);
    Prepare();
    // Asking here also gives the rules an answer they could keep, which the steps below then try
    // to upset.
    ASSERT_EQ(Next(chip), At(0, 1));
    // Cells the slide does not read: the next column over and a chip in it handed on.
    const auto other = Place<FallChip>(3, 3);
    EXPECT_EQ(Next(chip), At(0, 1));
    other->BreakParent(false);
    At(3, 2)->AddContent(other, false);
    ASSERT_EQ(Next(chip), At(0, 1));

    GetParam().change(*this);
    // Each change fills, closes or supplies (0, 1), the one cell left to slide into, so a stale
    // answer would show up as (0, 1).
    EXPECT_EQ(Next(chip), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Falling, AKeptSlide,
    ::testing::Values(ChangeOfARead{"AChipTwoCellsAboveTheGap", [](Falling& board) { board.Place<FallChip>(0, 3); }},
                      ChangeOfARead{"AChipInTheGap", [](Falling& board) { board.Place<FallChip>(0, 1); }},
                      ChangeOfARead{"ABlockLinkedIntoTheGap",
                                    [](Falling& board) {
                                        auto block = std::make_shared<FallBlock>();
                                        board.field->AddContent(block);
                                        // Linked rather than added, so the cell gains a content
                                        // without the filing that the other two cases go through.
                                        board.At(0, 1)->LinkContent(block);
                                    }}),
    [](const ::testing::TestParamInfo<ChangeOfARead>& named) { return std::string(named.param.name); });

// A way out found closed by what its target holds stays closed while the target is not stamped:
// the content that closed it leaving opens it for the very next question.
struct ClosingContent {
    const char* name;
    // Returns the placed content as its base type, so the test can remove it again whatever kind
    // it is.
    std::shared_ptr<SlotContent> (*place)(Falling& board, int x, int y);
};

class AClosedWayOut : public Falling, public ::testing::WithParamInterface<ClosingContent> {};

TEST_P(AClosedWayOut, OpensWhenWhatClosedItLeaves) {
    const auto chip = Place<FallChip>(1, 2);
    // The flows are made on the open board; the contents that close the ways out come afterwards,
    // so they cannot shape the links.
    Prepare();
    const auto below = GetParam().place(*this, 1, 1);
    const auto left = GetParam().place(*this, 0, 1);
    Place<FallBlock>(2, 1);
    ASSERT_EQ(Next(chip), nullptr);
    // The second question is the one a remembered closed way could answer, and it must agree with
    // the first.
    ASSERT_EQ(Next(chip), nullptr) << "asked again with nothing changed";

    At(0, 1)->RemoveContent(left, false);
    EXPECT_EQ(Next(chip), At(0, 1)) << "the slide down left";
    // The left cell is still open at this point, so the answer also shows that the straight fall
    // comes before a slide.
    At(1, 1)->RemoveContent(below, false);
    EXPECT_EQ(Next(chip), At(1, 1)) << "the fall straight down";
}

INSTANTIATE_TEST_SUITE_P(
    Falling, AClosedWayOut,
    ::testing::Values(ClosingContent{"AChip",
                                     [](Falling& board, int x, int y) -> std::shared_ptr<SlotContent> {
                                         return board.Place<FallChip>(x, y);
                                     }},
                      ClosingContent{"ABlock",
                                     [](Falling& board, int x, int y) -> std::shared_ptr<SlotContent> {
                                         return board.Place<FallBlock>(x, y);
                                     }},
                      ClosingContent{"ACover",
                                     [](Falling& board, int x, int y) -> std::shared_ptr<SlotContent> {
                                         return board.Place<FallCover>(x, y);
                                     }},
                      ClosingContent{"AGenerator",
                                     [](Falling& board, int x, int y) -> std::shared_ptr<SlotContent> {
                                         return board.Place<FallGenerator>(x, y);
                                     }}),
    [](const ::testing::TestParamInfo<ClosingContent>& named) { return std::string(named.param.name); });

TEST_F(Falling, ChipsWithoutDiagonalFlagsNeverSlide) {
    // The cell at (0, 1) is open and nothing supplies it, so a chip with the default flags would
    // slide there.
    const auto straight = Place<FallChip>(1, 2, Side::Bottom);
    Place<FallChip>(1, 1);
    Prepare();
    EXPECT_EQ(Next(straight), nullptr);
}

// The limit lies between 0.34 and 0.354 and is measured as a straight distance: 0.25 along both
// axes gives the root of 0.125, about 0.354, which holds the chip although neither axis alone
// reaches the limit.
TEST_F(Falling, AChipFarFromItsCentreIsSentToItsOwnCell) {
    const auto chip = Place<FallChip>(1, 2);
    Prepare();
    const platform::Vector2 centre = At(1, 2)->position();
    chip->SetPosition(centre + platform::Vector2(0.0f, 0.36f));
    EXPECT_EQ(Next(chip), At(1, 2));
    chip->SetPosition(centre + platform::Vector2(0.25f, 0.25f));
    EXPECT_EQ(Next(chip), At(1, 2)) << "0.354 from the centre";
    chip->SetPosition(centre + platform::Vector2(0.0f, 0.34f));
    EXPECT_EQ(Next(chip), At(1, 1));
}

// Checks the bound itself without a board: 0.35 still lets the chip go and 0.351 holds it, so the
// comparison excludes the limit. The offset (-0.3, -0.3) is about 0.424 away, which covers
// negative offsets.
TEST(FallingBand, OnlyTheRealisticRulesHoldAChipFarFromItsCentre) {
    const StraightChipPhysic straight;
    const RealisticChipPhysic realistic;
    const struct {
        platform::Vector2 offset;
        bool realisticHolds;
    } cases[] = {{{0.0f, 0.0f}, false},
                 {{0.0f, 0.35f}, false},
                 {{0.0f, 0.351f}, true},
                 {{-0.3f, -0.3f}, true},
                 {{0.0f, 5.0f}, true}};
    for (const auto& at : cases) {
        EXPECT_EQ(realistic.HeadsForCentre(at.offset), at.realisticHolds) << at.offset.x << ", " << at.offset.y;
        EXPECT_FALSE(straight.HeadsForCentre(at.offset)) << "the straight rules move a chip from anywhere in its cell";
    }
}

TEST_F(Falling, APortalCarriesARestingChipOnlyIntoAFreeUnlockedTarget) {
    const auto portal = PlacePortal(0, 4, int2(3, 0));
    ASSERT_EQ(portal->sourceSlot.lock(), At(3, 0));
    const auto blocker = Place<FallChip>(0, 4);
    const auto chip = Place<FallChip>(3, 0);
    // A little off centre, yet near enough to count as resting. It also gives the last check a
    // meaning, since the carried chip must end exactly on the target's centre.
    chip->SetPosition(At(3, 0)->position() + platform::Vector2(0.1f, 0.0f));
    field->events->onLevelStart();
    Frames(3);
    EXPECT_EQ(chip->currentSlot(), At(3, 0)) << "the target holds a chip";

    // The target is emptied before it is locked, so the lock is the one thing left that can hold
    // the chip back.
    blocker->BreakParent(false);
    At(0, 4)->Locked = true;
    Frames(3);
    EXPECT_EQ(chip->currentSlot(), At(3, 0)) << "the target is locked";

    At(0, 4)->Locked = false;
    Frames(1);
    EXPECT_EQ(chip->currentSlot(), At(0, 4));
    EXPECT_TRUE(chip->marked);
    EXPECT_FLOAT_EQ(chip->localPosition().sqrMagnitude(), 0.0f);
}

TEST_F(Falling, APortalLeavesAChipThatIsStillMovingAtTheSource) {
    PlacePortal(0, 4, int2(3, 0));
    const auto chip = Place<FallChip>(3, 0);
    // An offset of 0.2 upwards is enough to count as moving. The target at (0, 4) is free and
    // unlocked, so nothing else keeps the chip here.
    chip->SetPosition(At(3, 0)->position() + platform::Vector2(0.0f, 0.2f));
    field->events->onLevelStart();
    Frames(3);
    EXPECT_EQ(chip->currentSlot(), At(3, 0));
}

TEST_F(Falling, TheStraightRulesPickAnyFreeTargetAndNoneWhenAllAreTaken) {
    auto straight = std::make_shared<StraightChipPhysic>();
    field->AddContent(straight);
    const auto chip = Place<FallChip>(1, 2);
    // Adds a second way out with an empty target; CalculateFallingSlot then fills it in with the
    // left neighbour, (0, 2).
    At(1, 2)->falling.insert_or_assign(Side::Left, std::weak_ptr<Slot>());
    At(1, 2)->CalculateFallingSlot();
    bool down = false, left = false;
    // The pick varies from call to call, so it is repeated. If both ways are equally likely, the
    // chance that 64 picks all go one way is 2 in 2^64.
    for (int i = 0; i < 64; ++i) {
        const auto next = straight->GetFallingSlot(At(1, 2), *chip);
        down = down || next == At(1, 1);
        left = left || next == At(0, 2);
        ASSERT_TRUE(next == At(1, 1) || next == At(0, 2));
    }
    EXPECT_TRUE(down && left);
    Place<FallChip>(1, 1);
    Place<FallBlock>(0, 2);
    EXPECT_EQ(straight->GetFallingSlot(At(1, 2), *chip), nullptr);
}

}  // namespace
}  // namespace velmora_test
