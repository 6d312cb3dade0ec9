#pragma once
// A candidate move of the move finding: a swap of two neighbouring cells, or a tap of a power-up
// (then B is the cell (-1, -1) and there is no B slot), with the pieces it uses and its rating.
#include <cstdint>
#include <memory>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

class MatchThreeGameplaySolution;
class Slot;

struct Move {
    // The B of a tap: an ordinary coordinate off every board, not the null coordinate.
    static constexpr int2 TapB{-1, -1};

    int2 A;
    int2 B;
    std::shared_ptr<Slot> ASlot;
    std::shared_ptr<Slot> BSlot;
    std::shared_ptr<MatchThreeGameplaySolution> solution;
    int32_t potencial = 0;

    bool IsTap() const { return BSlot == nullptr; }
};

}  // namespace ombrix::gameplay::match3
