#pragma once
// The joined look of a belt's pieces, as the pieces need it from the board's presentation (which
// stands above the obstacles): a piece joins the registry once its board is built, drawn with
// the pieces of its board and group around it, and leaves it as it is destroyed. The belt moves
// its pieces from cell to cell of the same cells, so what the registry knows by cell stays
// whole. The presentation implements it over its seamless controller and puts it in the board's
// context; a board without one shows every piece on its own.
namespace ombrix::gameplay::match3 {

class Groupblock_Conveyor;

class IConveyorSeams {
public:
    virtual ~IConveyorSeams() = default;
    // Registers the piece, then redraws it and its eight neighbours of its kind.
    virtual void Join(Groupblock_Conveyor& piece) = 0;
    // Unregisters the piece and redraws its eight neighbours as if it were gone.
    virtual void Leave(Groupblock_Conveyor& piece) = 0;
};

}  // namespace ombrix::gameplay::match3
