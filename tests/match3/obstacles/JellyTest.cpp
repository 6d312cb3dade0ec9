// The jelly: where it lies and shows, how each kind of hit spreads it, the rays of the
// board-wide blast, and the jelly goal that counts jelly added.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/BoosterField.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/jelly/InfectionController.h"
#include "match3/obstacles/jelly/InfectionHelper.h"
#include "match3/obstacles/jelly/NodeBombNodeBombMergeInfectionHelper.h"
#include "match3/obstacles/jelly/Spread.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "platform/render/Renderers.h"
#include "tests/match3/obstacles/ChipLikeBoard.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using obstacles::InfectionController;
using obstacles::Spread;
using Cells = std::set<std::pair<int, int>>;

// A square board of random chips with jelly drawn as 'J' under a chip, or 'j' alone.
std::string Square(int size, const Cells& jellyUnderChip, const Cells& jellyAlone = {}) {
    std::string drawing;
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            if (jellyUnderChip.count({x, y}))
                drawing += "[J?]";
            else if (jellyAlone.count({x, y}))
                drawing += "J";
            else
                drawing += "?";
        }
        drawing += "\n";
    }
    return drawing;
}

// The fixture for boards with jelly. The jelly's data record is added on construction, so it is
// there before BuildJelly makes the board.
struct Jelly : ObstacleBoard {
    Jelly() { AddRecord<dataholders::SpreadData>(); }

    // Tests call this again and again and rely on getting the same controller, since its map and
    // its waiting cells must carry over from one hit to the next.
    std::shared_ptr<InfectionController> jelly() const { return instantiator->tryResolve<InfectionController>(); }
    void BuildJelly(const std::string& drawing, AsciiTable table = {}, std::vector<m3::ContentInfoData> goals = {}) {
        // This replaces whatever the caller's table holds under 'J', so a test can't use that
        // letter for another item.
        table['J'] = {Id("Spread")};
        AsciiField board{drawing};
        for (auto& goal : goals) board.extensions.push_back(std::move(goal));
        Build(AsciiLevel({board}, table));
        // The board in play, as showing it makes it.
        m3::GPBoosterField::CurrentField = field;
        // The level's jelly registers once it stands in its cells.
        Frames(2);
    }
    // Gives null both for a cell without a slot and for a slot without jelly, so tests can use the
    // result as a yes or no. It stops at the first piece and can't reveal a second one in the same
    // cell.
    std::shared_ptr<Spread> JellyPieceAt(int x, int y) const {
        const auto slot = SlotAt(x, y);
        if (!slot) return nullptr;
        for (const auto& content : slot->GetAllContent())
            if (auto piece = std::dynamic_pointer_cast<Spread>(content)) return piece;
        return nullptr;
    }
    // Every cell that holds a jelly piece, mapped yet or not.
    Cells JellyCells() const {
        // Looks at the slots themselves, so a piece counts as soon as it is laid. MappedCells asks
        // the controller instead and shows the piece only after it has registered, which is why
        // tests run frames between the two.
        Cells cells;
        for (const auto& [at, slot] : field->slots->all)
            if (JellyPieceAt(at.X(), at.Y())) cells.insert({at.X(), at.Y()});
        return cells;
    }
    Cells MappedCells() const {
        Cells cells;
        // The controller may give a null map for the board; that reads as no cells.
        if (const auto* map = jelly()->InfectionsOf(*field))
            for (const auto& [at, piece] : *map) cells.insert({at.X(), at.Y()});
        return cells;
    }
    std::vector<std::shared_ptr<Slot>> Group(const Cells& cells) const {
        std::vector<std::shared_ptr<Slot>> group;
        // Coordinates without a slot are dropped silently. The set orders the group by x and then
        // by y, not in the order the test wrote it.
        for (const auto& [x, y] : cells)
            if (auto slot = SlotAt(x, y)) group.push_back(slot);
        return group;
    }
    // The cells of the square of that reach around the centre that lie on the board.
    std::vector<std::shared_ptr<Slot>> Blast(int cx, int cy, int reach) const {
        std::vector<std::shared_ptr<Slot>> group;
        // The square is walked column by column, and cells off the board yield no slot. On a full
        // 9 by 9 board, Blast(4, 4, 2) gives 25 slots, while Blast(0, 0, 4) also gives 25 because
        // only x and y from 0 to 4 remain of its 81 cells.
        for (int x = cx - reach; x <= cx + reach; ++x)
            for (int y = cy - reach; y <= cy + reach; ++y)
                if (auto slot = SlotAt(x, y)) group.push_back(slot);
        return group;
    }
    InfectionHitContext Hit(InfectionType type, int cx, int cy, std::vector<std::shared_ptr<Slot>> group,
                            bool infected = false) const {
        // The wait scope is left for the test to set, as only some rocket tests need one. The
        // centre is passed twice, as a slot and as a coordinate.
        return InfectionHitContext{type, SlotAt(cx, cy), std::move(group), infected, m3::int2(cx, cy)};
    }
    std::shared_ptr<ContentCollectionGoal> Goal() const { return field->fieldContext->Get<ContentCollectionGoal>(); }
};

Cells Union(Cells a, const Cells& b) {
    // The first set is taken by value, so the caller's own set stays as it was.
    a.insert(b.begin(), b.end());
    return a;
}

TEST_F(Jelly, TheLevelsJellyRegistersOnceInPlaceAndABoardWithoutJellyHasNone) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(3, {{0, 0}}, {{2, 2}})));
    EXPECT_EQ(MappedCells(), (Cells{{0, 0}, {2, 2}}));
    // The board has jelly both under a chip and alone; both kinds must register.
    EXPECT_TRUE(jelly()->HasAnyInfectionInBoard());
    EXPECT_FALSE(JellyPieceAt(0, 0)->PlayAddParticle()) << "the level's jelly plays no appearing particle";
    EXPECT_TRUE(JellyPieceAt(0, 0)->registered());
    // Jelly takes no hits.
    EXPECT_EQ(JellyPieceAt(2, 2)->Hit(HitOf(2, 2)), 0);
    EXPECT_FALSE(JellyPieceAt(2, 2)->CanBeHit(*HitOf(2, 2)));
}

TEST_F(Jelly, ABoardWithoutJellyIgnoresEveryHit) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(3, {})));
    EXPECT_FALSE(jelly()->HasAnyInfectionInBoard());
    // This hit carries jelly and covers the whole board, yet it must lay none: without jelly on
    // the board the controller passes over it.
    jelly()->CheckInfect(Hit(InfectionType::Match, 1, 1, Blast(1, 1, 1), true));
    Frames(2);
    EXPECT_TRUE(JellyCells().empty());
}

// What a cell's current content does with the jelly under it, and with new jelly.
TEST_F(Jelly, TheCurrentContentDecidesWhetherJellyShowsSpreadsAndMayBeLaid) {
    // Six cells in one row, so each case's x is its place in the drawing. The box is the content
    // that hides the jelly under it and refuses new jelly.
    ASSERT_NO_FATAL_FAILURE(BuildJelly("[J?] J [JX] ? X _", {{'X', {Id("Box")}}}));
    struct Case {
        int x;
        const char* standing;
        // Four separate answers: the cell is registered, its jelly shows through the content
        // check, it can start a spread, and new jelly may be laid there. Jelly alone is the case
        // that parts the second from the third: it fails the content check but still starts a
        // spread.
        bool mapped, shows, source, canGet;
    };
    for (const Case& c :
         {Case{0, "a chip over jelly", true, true, true, false}, Case{1, "jelly alone", true, false, true, false},
          Case{2, "a box over jelly", true, false, false, false}, Case{3, "a chip", false, false, false, true},
          Case{4, "a box", false, false, false, false}, Case{5, "nothing", false, false, false, true}}) {
        SCOPED_TRACE(c.standing);
        const m3::int2 at(c.x, 0);
        EXPECT_EQ(jelly()->SlotHasInfectionNoContentCheck(at), c.mapped);
        EXPECT_EQ(jelly()->SlotHasInfection(at), c.shows);
        // Passing true skips the content check, so the answer must equal the one from
        // SlotHasInfectionNoContentCheck.
        EXPECT_EQ(jelly()->SlotHasInfection(at, true), c.mapped);
        // The box's cell gives 0 although it is mapped, so being registered is not enough to be a
        // source.
        EXPECT_EQ(jelly()->GetHasInfectionSlots({SlotAt(c.x, 0)}).size(), c.source ? 1u : 0u);
        EXPECT_EQ(jelly()->CanSlotGetInfected(at), c.canGet);
    }
}

TEST_F(Jelly, OneContextIsActedOnOnceAndANewOneWithEqualContentsAgain) {
    // A column of seven with jelly two below the centre: the rocket's cells wait for its wave.
    ASSERT_NO_FATAL_FAILURE(BuildJelly("?\n?\n?\n?\n[J?]\n?\n?"));
    // The board is one cell wide, so of the square with reach 3 only the seven cells of the column
    // remain.
    const auto column = Blast(0, 3, 3);
    const InfectionHitContext rocket = Hit(InfectionType::LinedBombVertical, 0, 4, column);
    jelly()->CheckInfect(rocket);
    // The count itself is not fixed here; it only has to be above zero, so that the later
    // comparisons mean something.
    const size_t waiting = jelly()->WaitingCount();
    EXPECT_GT(waiting, 0u);
    jelly()->CheckInfect(rocket);
    EXPECT_EQ(jelly()->WaitingCount(), waiting) << "the same hit told twice counts once";
    // The copy lives at another address, so the controller can't be telling hits apart by where
    // the context object stands.
    const InfectionHitContext copy = rocket;
    jelly()->CheckInfect(copy);
    EXPECT_EQ(jelly()->WaitingCount(), waiting) << "a copy is the same hit";
    // Built anew from the same values, this context is a separate hit, and its cells are added
    // beside those still waiting from the first.
    jelly()->CheckInfect(Hit(InfectionType::LinedBombVertical, 0, 4, column));
    EXPECT_EQ(jelly()->WaitingCount(), 2 * waiting) << "a new hit with the same contents counts again";
}

TEST_F(Jelly, AJellyCellWithoutItsChipIsStillASourceForAMatch) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("J ? ? ?"));
    // The match's group holds the bare jelly cell and two chips; the fourth chip is not in it.
    jelly()->CheckInfect(Hit(InfectionType::Match, 1, 0, Group({{0, 0}, {1, 0}, {2, 0}})));
    // The fourth chip stays without jelly: a match spreads within its group, not to neighbours.
    EXPECT_EQ(JellyCells(), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(JellyPieceAt(1, 0)->PlayAddParticle()) << "spread jelly plays its appearing particle";
    // The piece already lies in the slot here, but it has not registered with the controller, so
    // the controller's answer is still no.
    EXPECT_FALSE(jelly()->SlotHasInfection(m3::int2(1, 0))) << "it counts only once in place";
    // Registering takes place while frames run; without this the map would still hold only (0, 0).
    Frames(2);
    EXPECT_EQ(MappedCells(), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    // A match that touches no jelly lays none.
    jelly()->CheckInfect(Hit(InfectionType::Match, 3, 0, Group({{3, 0}})));
    EXPECT_FALSE(JellyPieceAt(3, 0));
}

TEST_F(Jelly, AHitCarryingJellyCoversItsGroupButOnlyTheDrillLaysItUnderABox) {
    // The jelly at x = 0 is in no hit's group. It is there because a board without jelly ignores
    // hits, even those that carry jelly.
    ASSERT_NO_FATAL_FAILURE(BuildJelly("J X ? X", {{'X', {Id("Box")}}}));
    jelly()->CheckInfect(Hit(InfectionType::JumpingBombLand, 1, 0, Group({{1, 0}, {2, 0}}), true));
    EXPECT_EQ(JellyCells(), (Cells{{0, 0}, {2, 0}})) << "the box's cell takes no jelly by the general rule";
    // The box at x = 3 refuses jelly by the general rule, as the one at x = 1 just did. The drill
    // lays it all the same, so its rule must not go through that check.
    jelly()->CheckInfect(Hit(InfectionType::Drill, 3, 0, Group({{3, 0}}), true));
    EXPECT_TRUE(JellyPieceAt(3, 0));
    // A drill that does not carry jelly yet lays none.
    jelly()->CheckInfect(Hit(InfectionType::Drill, 1, 0, Group({{1, 0}}), false));
    EXPECT_FALSE(JellyPieceAt(1, 0));
}

TEST_F(Jelly, ACellTakesOneJellyPieceEvenWhenTwoHitsReachItBeforeItRegisters) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("J ?"));
    jelly()->CheckInfect(Hit(InfectionType::Match, 1, 0, Group({{0, 0}, {1, 0}}), true));
    // No frame runs between the two hits, so the first piece is not in the controller's map yet.
    // The guard against a second piece has to look further than that map.
    jelly()->CheckInfect(Hit(InfectionType::Match, 1, 0, Group({{0, 0}, {1, 0}}), true));
    // Counted in the slot's contents, because JellyPieceAt would return the first piece and hide a
    // duplicate.
    const auto contents = SlotAt(1, 0)->GetAllContent();
    const auto pieces = std::count_if(contents.begin(), contents.end(),
                                      [](const auto& c) { return std::dynamic_pointer_cast<Spread>(c) != nullptr; });
    EXPECT_EQ(pieces, 1);
}

TEST_F(Jelly, TheGoalCountsJellyAddedUpToItsCount) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("J J ? ? ? ?", {}, {ContentGoal("Spread", 4)}));
    const auto goal = Goal();
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->collected, 2) << "the level's own jelly counts";
    // The source is the jelly at x = 1, and four new cells follow. Uncapped, the goal would go
    // from 2 to 6; it must stop at 4 while the spreading goes on.
    jelly()->CheckInfect(Hit(InfectionType::Match, 2, 0, Group({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}})));
    Frames(2);
    EXPECT_EQ(MappedCells().size(), 6u) << "jelly is laid past the goal's count";
    EXPECT_EQ(goal->collected, 4);
    EXPECT_TRUE(goal->IsComplete());
}

// ---- The bomb ----

struct BlastCase {
    const char* name;
    Cells jellyAt;
    Cells added;
};

// Joins the jelly fixture with the parameter, so each case gets a fresh board.
struct SmallBlast : Jelly, ::testing::WithParamInterface<BlastCase> {};

// A five-by-five blast around (4, 4).
TEST_P(SmallBlast, PushesJellyOneRingOutFromANeighbourOfTheCentre) {
    const BlastCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(9, c.jellyAt)));
    // The group spans x and y from 2 to 6, 25 cells, which is still the small table's size. Jelly
    // at (3, 4) lies at offset (-1, 0) from the centre and is pushed on to (2, 3), (2, 4) and (2,
    // 5).
    jelly()->CheckInfect(Hit(InfectionType::Bomb, 4, 4, Blast(4, 4, 2)));
    EXPECT_EQ(JellyCells(), Union(c.jellyAt, c.added));
}

// The expected result when the centre itself has jelly. It includes (4, 4), which does no harm
// because the sets are merged.
Cells FiveByFive() {
    Cells all;
    for (int x = 2; x <= 6; ++x)
        for (int y = 2; y <= 6; ++y) all.insert({x, y});
    return all;
}

// One case in line with the centre on each axis, two diagonal ones, and two limits: jelly on the
// rim of the blast has no ring left to go to, and jelly on the centre fills the whole blast.
INSTANTIATE_TEST_SUITE_P(Jelly, SmallBlast,
                         ::testing::Values(BlastCase{"left of the centre", {{3, 4}}, {{2, 3}, {2, 4}, {2, 5}}},
                                           BlastCase{"above the centre", {{4, 5}}, {{3, 6}, {4, 6}, {5, 6}}},
                                           BlastCase{"up and left", {{3, 5}}, {{2, 5}, {2, 6}, {3, 6}}},
                                           BlastCase{"down and right", {{5, 3}}, {{6, 3}, {6, 2}, {5, 2}}},
                                           BlastCase{"two away", {{2, 4}}, {}},
                                           BlastCase{"on the centre", {{4, 4}}, FiveByFive()}));

TEST_F(Jelly, ABlastOfMoreThanTwentyFiveCellsUsesTheBigTable) {
    // A reach-3 blast of 49 cells: jelly left of the centre sends jelly three columns out,
    // cut to the blast (x from 1).
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(9, {{3, 4}})));
    // The group spans x and y from 1 to 7. The same jelly under a 25-cell blast would reach only
    // the column x = 2; here the column x = 1 is filled too.
    jelly()->CheckInfect(Hit(InfectionType::Bomb, 4, 4, Blast(4, 4, 3)));
    EXPECT_EQ(JellyCells(), (Cells{{3, 4}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}}));
}

TEST_F(Jelly, ABigBlastCutToTwentyFiveCellsByTheEdgeUsesTheSmallTable) {
    // Reach 4 from the corner: 25 cells on the board.
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(9, {{1, 0}})));
    const auto group = Blast(0, 0, 4);
    // The choice of table goes by the number of slots in the group, not by the reach, so this
    // count is what the test stands on.
    ASSERT_EQ(group.size(), 25u);
    jelly()->CheckInfect(Hit(InfectionType::Bomb, 0, 0, group));
    // Jelly at offset (1, 0) pushes to (2, -1), (2, 0) and (2, 1). The first is off the board and
    // is dropped.
    EXPECT_EQ(JellyCells(), (Cells{{1, 0}, {2, 0}, {2, 1}}));
}

TEST(JellyBombTables, TheBigTableMirrorsItsQuarterAndTheSmallOneIsItsFiveByFiveCut) {
    const obstacles::BombInfectionHelper bomb;
    EXPECT_EQ(bomb.dataDictBig.size(), 48u);
    EXPECT_EQ(bomb.dataDictSmall.size(), 8u);
    // Turned into sets so the comparison does not depend on the order within a table's list.
    const auto cells = [](const std::vector<m3::int2>& list) {
        Cells set;
        for (const auto& c : list) set.insert({c.X(), c.Y()});
        return set;
    };
    // This key and the next are opposite offsets, and so are their lists: (-4, 3) here answers to
    // (4, -3) there.
    EXPECT_EQ(cells(bomb.dataDictBig.at(m3::int2(-2, 1))), (Cells{{-3, 1}, {-4, 1}, {-3, 2}, {-4, 2}, {-4, 3}}));
    EXPECT_EQ(cells(bomb.dataDictBig.at(m3::int2(2, -1))), (Cells{{3, -1}, {4, -1}, {3, -2}, {4, -2}, {4, -3}}));
    // Swapping the coordinates of (-2, 1) leads to the quarter's offset (-1, 2), which has four
    // cells where (-2, 1) has five. One half of a quarter can't be derived from the other.
    EXPECT_EQ(cells(bomb.dataDictBig.at(m3::int2(-1, 2))).size(), 4u) << "the table is not diagonal-symmetric";
    EXPECT_EQ(cells(bomb.dataDictBig.at(m3::int2(-1, 1))).size(), 11u);
    EXPECT_EQ(cells(bomb.dataDictSmall.at(m3::int2(1, -1))), (Cells{{2, -1}, {2, -2}, {1, -2}}));
    EXPECT_EQ(cells(bomb.dataDictSmall.at(m3::int2(0, -1))), (Cells{{-1, -2}, {0, -2}, {1, -2}}));
}

// ---- The rocket ----

TEST_F(Jelly, ARocketFillsItsLineBehindTheNearestJellyAsItsWaveArrives) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(9, {{4, 2}})));
    // The column is gathered outward from the centre: y = 4, 3, 5, 2, 6, 1, 7, 0, 8. Step 0 names
    // the centre twice, and the search keeps it from entering twice.
    std::vector<std::shared_ptr<Slot>> column;
    for (int step = 0; step <= 4; ++step)
        for (int y : {4 - step, 4 + step})
            if (auto slot = SlotAt(4, y); slot && std::find(column.begin(), column.end(), slot) == column.end())
                column.push_back(slot);
    auto rocket = Hit(InfectionType::LinedBombVertical, 4, 4, column);
    // The number inside means nothing; the pointer is the mark of one blast. The scope made a few
    // lines down also holds 0 and must still count as a different blast.
    const auto scope = std::make_shared<const int>(0);
    rocket.waitScope = scope;
    jelly()->CheckInfect(rocket);
    EXPECT_EQ(JellyCells(), (Cells{{4, 2}})) << "nothing before the wave";
    // The jelly at y = 2 lies below the centre, so the cells behind it are y = 1 and y = 0. The
    // cells between it and the centre and the upper half don't wait.
    EXPECT_EQ(jelly()->WaitingCount(), 2u);
    // Another blast's wave does not fill this rocket's cells.
    jelly()->CheckInfectAfterWait(SlotAt(4, 1), true, std::make_shared<const int>(0));
    EXPECT_FALSE(JellyPieceAt(4, 1));
    // The wave passes the whole column, yet jelly is laid only in the cells that wait for it.
    for (const auto& slot : column) jelly()->CheckInfectAfterWait(slot, true, scope);
    EXPECT_EQ(JellyCells(), (Cells{{4, 2}, {4, 1}, {4, 0}}));
    EXPECT_EQ(jelly()->WaitingCount(), 0u);
}

TEST_F(Jelly, CellsARocketNeverReachedGoWithItsHit) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(9, {{4, 2}})));
    {
        // The context lives only in this block, and with it the test's one reference to the scope.
        // When the block ends the scope can expire, provided the controller does not keep it
        // alive.
        auto first = Hit(InfectionType::LinedBombVertical, 4, 4, Blast(4, 4, 4));
        first.waitScope = std::make_shared<const int>(0);
        jelly()->CheckInfect(first);
        ASSERT_GT(jelly()->WaitingCount(), 0u);
    }
    // The first rocket has ended before its wave got there; the next one's wave passes the cell.
    jelly()->CheckInfectAfterWait(SlotAt(4, 1), true, std::make_shared<const int>(0));
    EXPECT_FALSE(JellyPieceAt(4, 1));
    EXPECT_EQ(jelly()->WaitingCount(), 0u);
}

// A rocket set off on the board: its own blast tells the jelly of its line and lays it as its
// wave goes past.
TEST_F(Jelly, APlayedRocketLaysJellyBehindTheJellyOfItsColumnAsItsWavePasses) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("?\n?\n?\n?\nV\n?\n[J?]\n?\n?", {{'V', {Id("RocketV")}}}));
    ASSERT_NO_FATAL_FAILURE(Play());
    // Here the test does not build the jelly hit itself: hitting the rocket's slot has to lead to
    // it. The rocket stands at y = 4 and the jelly at y = 2.
    SlotAt(0, 4)->Hit(std::make_shared<m3::HitContext>(field->fieldContext, SlotAt(0, 4), m3::HitReason::Player));
    // (0, 0) is the farthest cell of the lower arm, so once it has jelly, (0, 1) must have its
    // piece too.
    EXPECT_TRUE(RunUntil([&] { return JellyPieceAt(0, 0) != nullptr; }, 200)) << "the wave reaches the bottom";
    EXPECT_EQ(JellyCells(), (Cells{{0, 2}, {0, 1}, {0, 0}}));
    // The pieces are laid by now but may not have registered; these frames give them time before
    // the map is read.
    Frames(20);
    EXPECT_EQ(MappedCells(), (Cells{{0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(jelly()->WaitingCount(), 0u);
}

TEST_F(Jelly, ARocketWhoseOnlyJellyLiesUnderABoxSpreadsNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("? ? [JX] ? ? ?", {{'X', {Id("Box")}}}));
    jelly()->CheckInfect(
        Hit(InfectionType::LinedBombHorizontal, 4, 0, Group({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}})));
    // The jelly under the box is mapped but is no source, so the row has nothing to spread from
    // and no cell starts to wait.
    EXPECT_EQ(jelly()->WaitingCount(), 0u);
}

// ---- The board-wide blast ----

TEST_F(Jelly, TheBoardWideBlastShootsAThreeWideRayOutwardFromEachJellyDirection) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(9, {{4, 6}})));
    // A reach of 8 from the middle covers the whole 9 by 9 board. The jelly is straight above the
    // centre, so the ray goes up from it: columns 3 to 5 in rows 7 and 8, and nothing between the
    // jelly and the centre.
    jelly()->CheckInfect(Hit(InfectionType::NodeBombNodeBombMerge, 4, 4, Blast(4, 4, 8)));
    Cells expected{{4, 6}};
    for (int x = 3; x <= 5; ++x)
        for (int y = 7; y <= 8; ++y) expected.insert({x, y});
    EXPECT_EQ(JellyCells(), expected);
}

TEST_F(Jelly, OnlyTheNearerOfTwoJellyCellsOnOneRayIsItsSource) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(9, {{4, 6}, {4, 8}}, {{2, 2}})));
    // Seen from (4, 4), the cells (4, 8) and (4, 6) lie in the same direction, at distances 4 and
    // 2. The farther one is passed first, so the filter has to replace it when the nearer one
    // comes.
    const auto sources = obstacles::NodeBombNodeBombMergeInfectionHelper::FilterHasJellySlots(
        jelly()->GetHasInfectionSlots({SlotAt(4, 8), SlotAt(2, 2), SlotAt(4, 6)}), m3::int2(4, 4));
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], SlotAt(4, 6)) << "the nearer takes the farther one's place";
    EXPECT_EQ(sources[1], SlotAt(2, 2));
}

// Runs the ray finder by itself, without a board. Its results may lie outside the 9 by 9 size,
// such as (-1, 0) or (10, 9), so whoever uses them must cope with cells that have no slot.
TEST(JellyRays, EachRayStartsAfreshSoACornerSourceFindsItsOwnCell) {
    struct Case {
        const char* name;
        std::vector<m3::int2> sources;
        Cells expected;
    };
    // The diagonal cases take each cell of the line with two of its side neighbours, as (5, 5)
    // with (6, 5) and (5, 6). The oblique source (6, 5) is offset (2, 1) from the centre: x = 7
    // falls at y = 5.5 and takes rows 5 and 6, x = 8 falls on row 6, and x = 9 takes rows 6 and 7.
    for (const Case& c : {Case{"the corner first", {m3::int2(0, 0)}, {{0, 0}, {-1, 0}, {0, -1}}},
                          Case{"a diagonal staircase",
                               {m3::int2(5, 5)},
                               {{5, 5},
                                {6, 5},
                                {5, 6},
                                {6, 6},
                                {7, 6},
                                {6, 7},
                                {7, 7},
                                {8, 7},
                                {7, 8},
                                {8, 8},
                                {9, 8},
                                {8, 9},
                                {9, 9},
                                {10, 9},
                                {9, 10}}},
                          // Along (1, 0.5): on odd steps the line lies between two rows and takes both.
                          Case{"an oblique ray", {m3::int2(6, 5)}, {{6, 5}, {7, 5}, {7, 6}, {8, 6}, {9, 6}, {9, 7}}}}) {
        SCOPED_TRACE(c.name);
        obstacles::NewJellySlotFinder finder;
        // The centre, the board size and the sources are the finder's inputs and must be set
        // before Execute.
        finder.centerCoordinate = m3::int2(4, 4);
        finder.boardSize = m3::int2(9, 9);
        finder.hasJellySlotCoordinatesInHitGroup = c.sources;
        finder.Execute();
        Cells found;
        for (const auto& cell : finder.newJellySlotsSet) found.insert({cell.X(), cell.Y()});
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(Jelly, TheBoardWideBlastOnJellyFillsTheWholeBoard) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(5, {{2, 2}})));
    // Jelly on the centre gives no direction for a ray, so this case has a rule of its own: the
    // whole group is filled.
    jelly()->CheckInfect(Hit(InfectionType::NodeBombNodeBombMerge, 2, 2, Blast(2, 2, 4)));
    EXPECT_EQ(JellyCells().size(), 25u);
}

TEST_F(Jelly, AnUnknownHitKindIsRefusedAndLaysNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("J ?"));
    // Asked directly, the factory throws for a kind it does not know.
    EXPECT_THROW(jelly()->helperFactory().CreateInfectionHelper(static_cast<InfectionType>(9), nullptr, *jelly(),
                                                                m3::int2::zero, instantiator),
                 std::invalid_argument);
    // The same kind through the controller must not let the exception out, and it lays nothing
    // even though the hit carries jelly and its group holds some.
    jelly()->CheckInfect(Hit(static_cast<InfectionType>(9), 1, 0, Group({{0, 0}, {1, 0}}), true));
    EXPECT_FALSE(JellyPieceAt(1, 0));
}

TEST_F(Jelly, TheResetForgetsTheJellyTheWaitingCellsAndTheRules) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(9, {{4, 2}})));
    jelly()->CheckInfect(Hit(InfectionType::LinedBombVertical, 4, 4, Blast(4, 4, 4)));
    // This check and the next make sure there is something to forget; otherwise the zeros after
    // the reset would prove nothing.
    ASSERT_GT(jelly()->WaitingCount(), 0u);
    ASSERT_GT(jelly()->helperFactory().CachedCount(), 0u);
    jelly()->ResetInfectionsData();
    EXPECT_FALSE(jelly()->HasAnyInfectionInBoard());
    EXPECT_EQ(jelly()->WaitingCount(), 0u);
    EXPECT_EQ(jelly()->helperFactory().CachedCount(), 0u);
}

// Jelly with bodies that show its joined look: a sprite for lone jelly and one for jelly with
// a neighbour to the right only, and an appearing particle that starts off.
struct JellyLooks : Jelly {
    JellyLooks() {
        AddRecord<dataholders::SpreadData>()->BodyPrefabName = "Spread";
        auto table = std::make_shared<SeamlessDataHolder>();
        // The key lists the sides in the order up, down, right, left, as the cases of the first
        // test below show. An empty key is jelly with no neighbour on any side.
        table->SeamlessDataDict[{}] = {"JellyAlone"};
        table->SeamlessDataDict[{false, false, true, false}] = {"JellyRightOnly"};
        // The description holds the table through a shared pointer of its own, so the table
        // outlives this constructor.
        bodies->descriptions["Spread"] = [table](platform::GameObject& root) {
            auto& look = root.addComponent<obstacles::InfectionSeamlessBehaviour>();
            look.baseSpriteRenderer = &root.createChild("Jelly").addComponent<platform::SpriteRenderer>();
            look.seamlessDataHolder = table;
            auto& particle = root.createChild("Appear");
            // Starts off so that a test finding it active knows the jelly's appearing switched it
            // on.
            particle.setActive(false);
            look.addParticle = &particle;
        };
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(bodies);
    }
    // The cell must hold jelly, since the piece is used without a check. Jelly without a look ends
    // the test with an exception instead of a null reference.
    obstacles::InfectionSeamlessBehaviour& LookAt(int x, int y) const {
        auto* look = JellyPieceAt(x, y)->seamlessBehaviour();
        if (!look) throw std::logic_error("the jelly has no look");
        return *look;
    }
    // The cells the joined look holds jelly of this board at.
    Cells Joined() const {
        Cells cells;
        // Looked up in two steps, first by the board's address and then by the kind of content. A
        // missing entry at either step reads as no joined jelly, so the result is empty in both
        // cases.
        const auto board = seamless->seamlessFieldDictionary.find(field.get());
        if (board == seamless->seamlessFieldDictionary.end()) return cells;
        const auto kind = board->second.find(SeamlessIdentifier{typeid(Spread), 0});
        if (kind == board->second.end()) return cells;
        for (const auto& [at, piece] : kind->second) cells.insert({at.X(), at.Y()});
        return cells;
    }

    // Members are initialised before the constructor's body runs, although they stand below it, so
    // the body can already fill and bind this object.
    std::shared_ptr<DescribedBodies> bodies = std::make_shared<DescribedBodies>(*scene);
    std::shared_ptr<SeamlessController> seamless = instantiator->tryResolve<SeamlessController>();
};

TEST_F(JellyLooks, TheLevelsJellyJoinsItsEightNeighboursWhateverOrderItRegistersIn) {
    // An L: (1, 1) stands above (1, 0), which stands right of (0, 0).
    ASSERT_NO_FATAL_FAILURE(BuildJelly(Square(3, {}, {{0, 0}, {1, 0}, {1, 1}})));
    ASSERT_TRUE(seamless);
    EXPECT_EQ(Joined(), (Cells{{0, 0}, {1, 0}, {1, 1}}));
    struct Case {
        int x, y;
        SeamlessSideBools sides;
        SeamlessCrossSideBools crosses;
    };
    // Sides are up, down, right, left. Of the crosses, the first is up-right and the last is
    // down-left: (0, 0) sees (1, 1) in the first, and (1, 1) sees (0, 0) in the last.
    const Case cases[] = {
        {0, 0, {false, false, true, false}, {true, false, false, false}},
        {1, 0, {true, false, false, true}, {}},
        {1, 1, {false, true, false, false}, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        const auto piece = JellyPieceAt(c.x, c.y);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->SeamlessSideBools, c.sides) << c.x << "," << c.y;
        EXPECT_EQ(piece->SeamlessCrossSideBools, c.crosses) << c.x << "," << c.y;
    }
    // The jelly up-right of (0, 0) does not change its sprite: the table is keyed by the four
    // sides. The other two pieces have side patterns the table has no entry for, so only this one
    // is checked.
    EXPECT_EQ(LookAt(0, 0).baseSpriteRenderer->sprite.name, "JellyRightOnly");
    EXPECT_FALSE(LookAt(0, 0).addParticle->activeSelf()) << "the level's jelly does not appear";
}

TEST_F(JellyLooks, JellySpreadDuringPlayJoinsItsNeighbourAndAppears) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("J ? ?"));
    // Checked before the hit, so the change of sprite below is known to come from the new
    // neighbour.
    EXPECT_EQ(LookAt(0, 0).baseSpriteRenderer->sprite.name, "JellyAlone");
    jelly()->CheckInfect(Hit(InfectionType::Match, 1, 0, Group({{0, 0}, {1, 0}}), true));
    Frames(2);
    ASSERT_TRUE(JellyPieceAt(1, 0));
    EXPECT_EQ(JellyPieceAt(1, 0)->SeamlessSideBools, (SeamlessSideBools{false, false, false, true}));
    EXPECT_EQ(JellyPieceAt(0, 0)->SeamlessSideBools, (SeamlessSideBools{false, false, true, false}))
        << "the registry redrew the jelly already there";
    EXPECT_EQ(LookAt(0, 0).baseSpriteRenderer->sprite.name, "JellyRightOnly");
    // Only the piece laid by the hit appears. Redrawing the older neighbour must not set off its
    // particle.
    EXPECT_TRUE(LookAt(1, 0).addParticle->activeSelf());
    EXPECT_FALSE(LookAt(0, 0).addParticle->activeSelf());
}

TEST_F(JellyLooks, JellyThatGoesLeavesTheJoinedLook) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("J J ?"));
    // The test keeps its own reference, so the piece object survives its destruction. Leaving the
    // joined look therefore can't depend on the object being freed.
    const auto right = JellyPieceAt(1, 0);
    ASSERT_TRUE(right);
    right->Destroying();
    EXPECT_EQ(Joined(), (Cells{{0, 0}}));

    // A piece killed without its destruction leaves too: the registry holds it only by address.
    JellyPieceAt(0, 0)->Kill();
    // Drawing comes after this check on purpose: an address left in the registry would be used by
    // the call that follows.
    EXPECT_EQ(Joined(), Cells{});
    seamless->SetSeamlessLooking();  // nothing is left to draw, and nothing dangles
}

TEST_F(Jelly, ACopiedJellyBodyDrawsOnItsOwnPartsNotTheTemplates) {
    auto& original = scene->createGameObject("JellyTemplate");
    auto& look = original.addComponent<obstacles::InfectionSeamlessBehaviour>();
    // The children are created in the order Jelly, UpRight, Appear, which makes them children 0, 1
    // and 2 of the copy as well.
    look.baseSpriteRenderer = &original.createChild("Jelly").addComponent<platform::SpriteRenderer>();
    look.crossHelperSpriteRendererUpRight = &original.createChild("UpRight");
    look.addParticle = &original.createChild("Appear");

    auto& copy = scene->instantiate(original);
    auto* copied = copy.getComponent<obstacles::InfectionSeamlessBehaviour>();
    ASSERT_TRUE(copied);
    // All three references must be set before they are followed below.
    ASSERT_TRUE(copied->baseSpriteRenderer && copied->crossHelperSpriteRendererUpRight && copied->addParticle);
    // The addresses are compared, not the names: a copied reference still pointing at the
    // template's child would have the same name and would draw on the wrong body.
    EXPECT_EQ(&copied->baseSpriteRenderer->gameObject(), &copy.child(0));
    EXPECT_EQ(copied->crossHelperSpriteRendererUpRight.get(), &copy.child(1));
    EXPECT_EQ(copied->addParticle.get(), &copy.child(2));
}

TEST_F(Jelly, TheJellysBodyKnowsThePieceItShows) {
    ASSERT_NO_FATAL_FAILURE(BuildJelly("J"));
    const auto piece = JellyPieceAt(0, 0);
    ASSERT_TRUE(piece);
    auto& shown = scene->createGameObject("JellyBody").addComponent<obstacles::InfectionSlotContentBody>();
    int added = 0;
    // Connected before SetBody, because the event is raised during that call.
    auto listening = shown.OnInfectionSlotContentAdded.connect([&] { ++added; });
    piece->SetBody(&shown);
    // The body must lead back to this very piece, and the event must come exactly once for one
    // body.
    EXPECT_EQ(shown.spreadSlotContent(), piece);
    EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace velmora_test
