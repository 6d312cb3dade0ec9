#pragma once
// The board's view of the power-up pieces: chips the shuffle may move, and whose presence makes
// it give up building a ready match.
#include "match3/model/ports/Chip.h"
#include "match3/model/ports/Shuffled.h"

namespace ombrix::gameplay::match3 {

class BombChipBase : public Chip, public IShuffled {
public:
    std::string ClassName() const override { return "BombChipBase"; }
};

}  // namespace ombrix::gameplay::match3
