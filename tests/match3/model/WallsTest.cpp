/*
 * Checks how wall marks cut the links that Bake has made between cells. A mark sits at a
 * coordinate: Horizontal closes that cell's left edge, Vertical its bottom edge. Adding the Walls
 * content to the field applies the marks to the baked board, so tests write their marks first, and
 * the cuts are made again on later bakes until the content is removed. Diagonals are judged in a
 * pass over the cells, so the result for some of them depends on the walking order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "CellFixture.h"
#include "match3/model/slots/Walls.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using brintel::utilities::OrientationLine;

// Every set link of the board, as (cell, side) pairs in the map's order.
std::vector<std::pair<int2, Side>> Links(const Slots& grid) {
    std::vector<std::pair<int2, Side>> links;
    for (const auto& [coordinate, slot] : grid.all)
        for (Side side : Sides::all)
            if ((*slot)[side]) links.emplace_back(coordinate, side);
    return links;
}

// A full board of 4 by 3 cells, linked but not yet cut. The walls read the same marks object the
// tests write to, so marks added after SetupVariable still count, as long as they come before
// Build.
struct WalledBoard : CellBoard {
    WalledBoard() : CellBoard(4, 3) {
        Fill();
        grid->Bake();
        walls->SetupVariable(marks);
    }
    void Build() { field->AddContent(walls); }
    // The coordinate must be on the board, since at throws for a missing cell. A side without a
    // neighbour and a side cut by a wall both read as false.
    bool Linked(int x, int y, Side side) const { return static_cast<bool>((*grid->all.at(int2(x, y)))[side]); }

    std::shared_ptr<WallsVariable> marks = std::make_shared<WallsVariable>();
    std::shared_ptr<Walls> walls = std::make_shared<Walls>();
};

TEST(Walls, ALeftEdgeWallCutsTheStraightLinkBothWaysAndTheDiagonalsThroughItsCorners) {
    WalledBoard board;
    // Closes the edge between (1, 1) and (2, 1).
    board.marks->orientations.insert_or_assign(int2(2, 1), OrientationLine::Horizontal);
    board.Build();

    EXPECT_FALSE(board.Linked(1, 1, Side::Right));
    EXPECT_FALSE(board.Linked(2, 1, Side::Left));
    for (Side side : {Side::TopRight, Side::BottomRight}) EXPECT_FALSE(board.Linked(1, 1, side));
    for (Side side : {Side::TopLeft, Side::BottomLeft}) EXPECT_FALSE(board.Linked(2, 1, side));
    // Links that do not touch the wall or its two ends stay, including those of the two walled
    // cells themselves.
    EXPECT_TRUE(board.Linked(1, 1, Side::Top));
    EXPECT_TRUE(board.Linked(2, 1, Side::Bottom));
    EXPECT_TRUE(board.Linked(0, 0, Side::TopRight));
    EXPECT_TRUE(board.Linked(2, 2, Side::Right));

    // Diagonals whose crossing diagonal goes later in the pass still stand: the cells are walked
    // x outer, y inner, so (1, 0) is judged while (1, 1) still reaches (2, 0), and (1, 2) after
    // (1, 1) lost its way to (2, 2).
    EXPECT_TRUE(board.Linked(1, 0, Side::TopRight));
    EXPECT_FALSE(board.Linked(1, 2, Side::BottomRight));
}

TEST(Walls, ABottomEdgeWallCutsTheCellFromTheOneBelow) {
    WalledBoard board;
    // Closes the edge between (1, 2) and (1, 1) below it.
    board.marks->orientations.insert_or_assign(int2(1, 2), OrientationLine::Vertical);
    board.Build();
    EXPECT_FALSE(board.Linked(1, 2, Side::Bottom));
    EXPECT_FALSE(board.Linked(1, 1, Side::Top));
    for (Side side : {Side::BottomLeft, Side::BottomRight}) EXPECT_FALSE(board.Linked(1, 2, side));
    for (Side side : {Side::TopLeft, Side::TopRight}) EXPECT_FALSE(board.Linked(1, 1, side));
    EXPECT_TRUE(board.Linked(1, 2, Side::Left));
    // Judged before (1, 1) lost its way to (0, 2), so it keeps crossing the wall's end.
    EXPECT_TRUE(board.Linked(0, 1, Side::TopRight));
    // Column 2 is walked after column 1, so (1, 1) has already lost its way to (2, 2) when this
    // crossing diagonal is judged, and it goes too.
    EXPECT_FALSE(board.Linked(2, 1, Side::TopLeft));
}

TEST(Walls, AMarkWithoutACellBeyondItCutsNothing) {
    WalledBoard board;
    const auto before = Links(*board.grid);
    // Both marks lie on the board's rim: nothing is left of column 0 and nothing is below row 0.
    // The equal link lists also show that the corner rule takes no diagonal from a full board
    // without cuts.
    board.marks->orientations.insert_or_assign(int2(0, 1), OrientationLine::Horizontal);
    board.marks->orientations.insert_or_assign(int2(3, 0), OrientationLine::Vertical);
    board.Build();
    EXPECT_EQ(Links(*board.grid), before);
}

// A diagonal past a gap in the board has no straight links around its corner: the walls' corner
// rule would take it, but only a board that has walls at all applies that rule.
TEST(Walls, WithoutAVariableEvenDiagonalsPastAGapStay) {
    for (const bool withVariable : {false, true}) {
        // (1, 0) is the gap, so the diagonal from (0, 0) to (1, 1) has no cell on one side of its
        // corner.
        CellBoard board(2, 2);
        board.MakeSlot(0, 0);
        board.MakeSlot(0, 1);
        board.MakeSlot(1, 1);
        board.grid->Bake();
        auto walls = std::make_shared<Walls>();
        // The variable holds no marks. Having one at all is what brings the corner rule in.
        if (withVariable) walls->SetupVariable(std::make_shared<WallsVariable>());
        board.field->AddContent(walls);
        EXPECT_EQ(static_cast<bool>((*board.grid->all.at(int2(0, 0)))[Side::TopRight]), !withVariable) << withVariable;
    }
}

TEST(Walls, CutsSurviveARebakeUntilTheWallsLeaveTheBoard) {
    WalledBoard board;
    board.marks->orientations.insert_or_assign(int2(2, 0), OrientationLine::Horizontal);
    board.Build();
    // Bake links all neighbours afresh, so the walls have to cut again after it for the checks
    // below to hold.
    board.grid->Bake();
    EXPECT_FALSE(board.Linked(1, 0, Side::Right));
    EXPECT_FALSE(board.Linked(2, 0, Side::TopLeft));

    board.field->RemoveContent(*board.walls);
    // The cut links return with this bake, now that the walls no longer take part.
    board.grid->Bake();
    EXPECT_TRUE(board.Linked(1, 0, Side::Right));
    EXPECT_TRUE(board.Linked(2, 0, Side::TopLeft));
}

TEST(Walls, WallPositionsAreKeptAtTheRightAndTheUpperCellOfAPair) {
    WalledBoard board;
    const auto& all = board.grid->all;
    // An edge belongs to two cells but is stored once. The top edge of (1, 1) is the bottom edge
    // of (1, 2) and is kept there as Vertical; its right edge is kept at (2, 1) as Horizontal.
    // Bottom and left edges are kept at the cell itself.
    const auto top = Walls::WallInfo::GetWall(int2(1, 1), Side::Top, all);
    EXPECT_TRUE(top.exist);
    EXPECT_EQ(top.coord, int2(1, 2));
    EXPECT_EQ(top.orientation, OrientationLine::Vertical);
    const auto right = Walls::WallInfo::GetWall(int2(1, 1), Side::Right, all);
    EXPECT_EQ(right.coord, int2(2, 1));
    EXPECT_EQ(right.orientation, OrientationLine::Horizontal);
    EXPECT_EQ(Walls::WallInfo::GetWall(int2(1, 1), Side::Bottom, all).coord, int2(1, 1));
    EXPECT_EQ(Walls::WallInfo::GetWall(int2(1, 1), Side::Left, all).coord, int2(1, 1));
    // A diagonal has no edge of its own, and (3, 1) has no cell to its right, so neither names a
    // wall position.
    EXPECT_FALSE(Walls::WallInfo::GetWall(int2(1, 1), Side::TopRight, all).exist);
    EXPECT_FALSE(Walls::WallInfo::GetWall(int2(3, 1), Side::Right, all).exist);

    // The top edge of (1, 1) is looked up at this same coordinate but needs Vertical. The
    // orientation must match as well, so this mark closes only the left edge of (1, 2).
    board.marks->orientations.insert_or_assign(int2(1, 2), OrientationLine::Horizontal);
    EXPECT_FALSE(Walls::WallInfo::IsWall(int2(1, 1), Side::Top, all, *board.marks));
    EXPECT_TRUE(Walls::WallInfo::IsWall(int2(1, 2), Side::Left, all, *board.marks));
}

TEST(WallsVariable, MovingACellReplacesTheWallsAtTheTargetAndTheVariableHasNoFileForm) {
    WallsVariable walls;
    walls.orientations.insert_or_assign(int2(0, 0), OrientationLine::Horizontal);
    walls.orientations.insert_or_assign(int2(1, 0), OrientationLine::Vertical);
    // The mark travels with the cell and overwrites the one at the target; the source entry is
    // gone afterwards.
    walls.MoveSlot(int2(0, 0), int2(1, 0));
    EXPECT_FALSE(walls.orientations.contains(int2(0, 0)));
    EXPECT_EQ(walls.orientations.at(int2(1, 0)), OrientationLine::Horizontal);
    // Moving a cell onto itself must keep its mark, which writing the target and then erasing the
    // source would lose.
    walls.MoveSlot(int2(1, 0), int2(1, 0));
    EXPECT_EQ(walls.orientations.at(int2(1, 0)), OrientationLine::Horizontal);
    // A source without a mark leaves the target's mark alone.
    walls.MoveSlot(int2(7, 7), int2(1, 0));
    EXPECT_EQ(walls.orientations.size(), 1u);
    walls.RemoveSlot(int2(1, 0));
    EXPECT_TRUE(walls.orientations.empty());

    // Saving and loading both throw instead of quietly producing or accepting empty data.
    EXPECT_THROW(walls.SaveData(), std::logic_error);
    EXPECT_THROW(walls.LoadData(ContentInfoVariableData{}), std::logic_error);
}

}  // namespace
}  // namespace velmora_test
