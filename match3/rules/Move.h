#pragma once
// A candidate move of the move finding: the two cells a swap would exchange and the match the
// swap would make, with its rating.
#include <cstdint>
#include <memory>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

class MatchThreeGameplaySolution;
class Slot;

struct Move {
    int2 A;
    int2 B;
    std::shared_ptr<Slot> ASlot;
    std::shared_ptr<Slot> BSlot;
    std::shared_ptr<MatchThreeGameplaySolution> solution;
    int32_t potencial = 0;
};

}  // namespace ombrix::gameplay::match3
