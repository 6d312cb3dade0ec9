#pragma once
// The joined look of the conveyor belts, drawn by the board's seamless controller: each piece
// that joins is registered as a joinable piece of its board, kind and group at the cell it
// stands in, and draws its sprite and corner fillers on its body's SeamlessBehaviour when it has
// one. Leaving unregisters it and redraws its eight former neighbours at once.
//
// The pieces ask for it through their own interface, IConveyorSeams, found in the board's
// context; a board without it shows every piece on its own.
#include <memory>
#include <unordered_map>

#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/group_blocks/IConveyorSeams.h"

namespace ombrix::gameplay::match3 {

class ConveyorSeams final : public IConveyorSeams {
public:
    explicit ConveyorSeams(std::shared_ptr<SeamlessController> controller);
    ~ConveyorSeams() override;

    void Join(Groupblock_Conveyor& piece) override;
    void Leave(Groupblock_Conveyor& piece) override;

    // The flags the piece was last drawn with; none while it is not joined.
    const SeamlessSideBools* SidesOf(const Groupblock_Conveyor& piece) const;
    const SeamlessCrossSideBools* CrossesOf(const Groupblock_Conveyor& piece) const;

private:
    class Piece;

    std::shared_ptr<SeamlessController> controller_;
    std::unordered_map<const Groupblock_Conveyor*, std::unique_ptr<Piece>> pieces_;
};

}  // namespace ombrix::gameplay::match3
