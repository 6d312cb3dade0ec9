/*
 * Checks the match-3 grid on small boards whose cells are placed one by one or filled in. Bake
 * turns the placed slots into a linked board: it fills each slot's neighbour and falling links and
 * the grid's edge, so tests that read these bake first. Other tests change the grid between steps
 * by locking, hiding or selecting cells and read the counts and lists back. The layer tests need
 * no grid and ask a layer about a plain Level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CellFixture.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/model/slots/SlotLayerBase.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

TEST(Slots, BakingALoneCellGivesItNineEmptyNeighboursAndNoFallingSlot) {
    CellBoard board(1, 1);
    auto slot = board.MakeSlot(0, 0);
    int baked = 0;
    auto connection = board.grid->onBaked.connect([&] { ++baked; });
    board.grid->Bake();
    EXPECT_EQ(baked, 1);
    // The map keeps a key for every direction plus Side::Null even when no cell lies there;
    // absence shows as a weak pointer that locks to null, not as a missing key.
    ASSERT_EQ(slot->nearSlot.size(), 9u);
    std::vector<Side> sides;
    for (const auto& [side, near] : slot->nearSlot) {
        sides.push_back(side);
        EXPECT_FALSE(near.lock());
    }
    // Comparing whole vectors also fixes the iteration order: counter-clockwise from Right, with
    // Null last.
    EXPECT_EQ(sides, (std::vector<Side>{Side::Right, Side::TopRight, Side::Top, Side::TopLeft, Side::Left,
                                        Side::BottomLeft, Side::Bottom, Side::BottomRight, Side::Null}));
    EXPECT_FALSE(slot->falling.at(Side::Bottom).lock());
    EXPECT_EQ(slot->slots.lock(), board.grid);
}

// y grows upwards, so (0, 0) is the bottom left cell and its Top neighbour is (0, 1). That cell in
// turn falls to Bottom, back into the corner.
TEST(Slots, ACornerCellOfAFullBoardHasOnlyItsRightTopRightAndTopNeighbours) {
    CellBoard board;
    board.Fill();
    board.grid->Bake();
    auto corner = board.grid->all.at(int2(0, 0));
    for (Side side : Sides::all) {
        const bool present = side == Side::Right || side == Side::TopRight || side == Side::Top;
        EXPECT_EQ(static_cast<bool>((*corner)[side]), present) << static_cast<int>(side);
    }
    EXPECT_EQ((*corner)[Side::Top]->coordinate, int2(0, 1));
    EXPECT_EQ(board.grid->all.at(int2(0, 1))->falling.at(Side::Bottom).lock(), corner);
}

TEST(Slots, BakingAgainEmptiesTheHiddenCellsLinksButKeepsTheirKeys) {
    CellBoard board(2, 1);
    auto kept = board.MakeSlot(0, 0);
    auto taken = board.MakeSlot(1, 0);
    board.grid->Bake();
    // Moving the slot from all to hidden leaves the links of the first bake in place. The second
    // Bake has to visit hidden slots too, or the taken cell would still point at (0, 0).
    board.grid->all.erase(taken->coordinate);
    board.grid->hidden.insert_or_assign(taken->coordinate, taken);
    board.grid->Bake();
    EXPECT_EQ(taken->nearSlot.size(), 9u);
    for (const auto& [side, near] : taken->nearSlot) EXPECT_FALSE(near.lock());
    EXPECT_FALSE((*kept)[Side::Right]);
}

TEST(Slots, LockedCellsCountOncePerLockAndCoordinate) {
    CellBoard board(3, 1);
    board.Fill();
    auto a = board.grid->all.at(int2(0, 0));
    auto b = board.grid->all.at(int2(1, 0));
    // The list repeats a and holds a null, and the count goes up by 3. A null slot on its own
    // gives no lock at all, as the empty result below shows.
    auto first = board.grid->Lock(std::vector<std::shared_ptr<Slot>>{a, a, nullptr, b});
    EXPECT_EQ(board.grid->currentLockCount, 3);
    auto second = board.grid->Lock(a);
    EXPECT_EQ(board.grid->currentLockCount, 4);
    EXPECT_FALSE(board.grid->Lock(std::shared_ptr<Slot>()));

    // Ending the first lock takes back exactly the 3 it added, 4 - 3 = 1. Cell a stays locked
    // because the second lock still holds it, while b has no other holder.
    first->Dispose();
    EXPECT_TRUE(a->Locked);
    EXPECT_FALSE(b->Locked);
    EXPECT_EQ(board.grid->currentLockCount, 1);
    // Disposing twice must not subtract twice, or the count would fall below the locks still held.
    first->Dispose();
    EXPECT_EQ(board.grid->currentLockCount, 1);
    // Dropping the last pointer to a lock releases it just as Dispose does.
    second.reset();
    EXPECT_FALSE(a->Locked);
    EXPECT_EQ(board.grid->currentLockCount, 0);
}

// A cell's lock is a change of where things stand, which the board's kept answers read: each
// lock or release that turns a cell moves the board's count of such changes, one that only
// doubles or halves a lock turns nothing.
TEST(Slots, ALockThatTurnsACellMovesTheBoardsPlaces) {
    CellBoard board(3, 1);
    board.Fill();
    const BoardVersion& version = *board.field->fieldContext->version();
    auto a = board.grid->all.at(int2(0, 0));
    auto b = board.grid->all.at(int2(1, 0));
    // Declared outside the steps because the lambdas capture them by reference: a lock made in one
    // step is ended in a later one.
    std::shared_ptr<Slots::SlotLock> first, second;
    struct Step {
        const char* what;
        std::function<void()> make;
        bool aLocked, bLocked;
    };
    const Step steps[] = {
        {"a and b are locked",
         [&] {
             first = board.grid->Lock(std::vector<std::shared_ptr<Slot>>{a, b});
         },
         true, true},
        {"a is locked twice", [&] { second = board.grid->Lock(a); }, true, true},
        {"the first lock ends", [&] { first->Dispose(); }, true, false},
        {"the second lock ends", [&] { second->Dispose(); }, false, false},
    };
    // The steps build on each other and must run in this order, since each starts from the locks
    // the previous one left.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const bool aWas = a->Locked, bWas = b->Locked;
        const uint64_t shifts = version.shifts(), value = version.value();
        step.make();
        EXPECT_EQ(a->Locked, step.aLocked);
        EXPECT_EQ(b->Locked, step.bLocked);
        // Counts cells whose Locked flag flipped, not locks: 2 for the first step, 0 when a is
        // locked again, then 1 for b and 1 for a.
        const uint64_t turned = (a->Locked != aWas ? 1 : 0) + (b->Locked != bWas ? 1 : 0);
        // A lower bound, so a turned cell may move the count more than once.
        EXPECT_GE(version.shifts() - shifts, turned);
        EXPECT_EQ(version.value() - value, version.shifts() - shifts) << "nothing but places changed";
        EXPECT_FALSE(board.grid->all.at(int2(2, 0))->Locked);
    }
}

TEST(Slots, EdgeIsTheBoundOfTheCellsOrTheDefaultSquareWithoutCells) {
    CellBoard board;
    // No slot exists yet, so the rectangle falls back to its default size.
    board.grid->CalculateRect();
    EXPECT_FLOAT_EQ(board.grid->edge.width, 3.5f);
    EXPECT_FLOAT_EQ(board.grid->edge.height, 3.5f);
    // Only two cells are placed, yet the bound spans the gaps between them: columns 0 to 2 and
    // rows 0 to 1. That is 2.1 / 3 = 0.7 and 1.4 / 2 = 0.7 per cell.
    board.MakeSlot(0, 0);
    board.MakeSlot(2, 1);
    board.grid->Bake();
    EXPECT_FLOAT_EQ(board.grid->edge.x, 0.0f);
    EXPECT_FLOAT_EQ(board.grid->edge.y, 0.0f);
    EXPECT_FLOAT_EQ(board.grid->edge.width, 2.1f);
    EXPECT_FLOAT_EQ(board.grid->edge.height, 1.4f);
}

TEST(Slots, VisibleCellsLeaveOutHiddenCoordinatesAndSelectionKeepsItsOrder) {
    CellBoard board(3, 1);
    board.Fill();
    auto hidden = board.grid->all.at(int2(1, 0));
    // The slot stays in all as well; being listed in hidden is enough to drop it from the visible
    // cells.
    board.grid->hidden.insert_or_assign(hidden->coordinate, hidden);
    for (const auto& slot : board.grid->GetAllVisible()) EXPECT_NE(slot, hidden);
    EXPECT_EQ(board.grid->GetAllVisible().size(), 2u);

    auto a = board.grid->all.at(int2(0, 0));
    auto c = board.grid->all.at(int2(2, 0));
    board.grid->Select(c);
    board.grid->Select(a);
    // Selecting c again neither adds it twice nor moves it behind a.
    board.grid->Select(c);
    EXPECT_EQ(board.grid->selection, (std::vector<std::shared_ptr<Slot>>{c, a}));
    // An index past the end and a slot that was not selected are both ignored. Index 0 then
    // removes c, the first one selected.
    board.grid->Unselect(5);
    board.grid->Unselect(hidden);
    board.grid->Unselect(0);
    EXPECT_EQ(board.grid->selection, (std::vector<std::shared_ptr<Slot>>{a}));
    board.grid->ClearSelection();
    EXPECT_TRUE(board.grid->selection.empty());
}

TEST(SlotLayer, TheDefaultLayerHoldsExactlyTheCellsInsideTheBoard) {
    Level layout;
    // No cells are added to the layout, so the answer comes from its size alone: x runs from 0 to
    // 3 and y from 0 to 2, and (4, 0) and (0, 3) are the first coordinates outside.
    layout.size = int2(4, 3);
    const AllSlotsLayer layer;
    EXPECT_EQ(layer.ID, "Default");
    EXPECT_TRUE(layer.isDefault);
    EXPECT_TRUE(layer.Contains(layout, int2(3, 2)));
    EXPECT_TRUE(layer.Contains(layout, int2(0, 0)));
    EXPECT_FALSE(layer.Contains(layout, int2(4, 0)));
    EXPECT_FALSE(layer.Contains(layout, int2(-1, 0)));
    EXPECT_FALSE(layer.Contains(layout, int2(0, 3)));
}

TEST(SlotLayer, AnExplicitLayerHoldsTheLayoutsCellsAtItsCoordinates) {
    Level layout;
    for (int x = 0; x < 3; ++x) layout.slots.push_back(std::make_shared<SlotInfo>(int2(x, 0)));
    SlotLayer layer;
    layer.coordinates = {int2(2, 0), int2(0, 0), int2(5, 5)};
    // Initialize trades the coordinates for the layout's own slot objects and clears the list. (5,
    // 5) matches no cell and is dropped, leaving two. They follow the layout's order, so (0, 0)
    // comes first although (2, 0) was named first.
    layer.Initialize(layout);
    EXPECT_TRUE(layer.coordinates.empty());
    ASSERT_EQ(layer.slots.size(), 2u);
    EXPECT_EQ(layer.slots[0], layout.slots[0]);
    EXPECT_TRUE(layer.Contains(layout, int2(2, 0)));
    EXPECT_FALSE(layer.Contains(layout, int2(1, 0)));
    EXPECT_FALSE(layer.Contains(layout, *layout.slots[1]));
    EXPECT_EQ(layer.GetSlots(layout).size(), 2u);

    // An explicit layer without coordinates holds nothing, unlike the default layer, which holds
    // the whole board.
    SlotLayer none;
    none.Initialize(layout);
    EXPECT_FALSE(none.Contains(layout, int2(0, 0)));
}

}  // namespace
}  // namespace velmora_test
