#pragma once
// The small pieces the mode's move search, its quick pass and its rating share: what power-up a
// content is, and the line-up test both the colour grid and the colour bytes ask.
#include <cstdint>
#include <memory>
#include <vector>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/ports/chips/PowerUpPort.h"

namespace ombrix::gameplay::match3::move_search {

using Contents = std::vector<std::shared_ptr<SlotContent>>;

inline match3::BombChipBase* PowerUpOf(const SlotContent* content) {
    return content ? content->kinds().powerUp : nullptr;
}

inline bool IsKind(const SlotContent* content, PowerUpKind kind) {
    const auto* powerUp = PowerUpOf(content);
    return powerUp != nullptr && powerUp->powerUpKind() == kind;
}

// The shapes a piece arriving in `cell` may complete there, its partner lying against `away` and
// `across` the grid's step across: a line ahead two cells or across the cell, or a square ahead on
// one side. `joins` says whether a neighbour continues the piece's colour.
template <class Cell, class Joins>
[[gnu::always_inline]] inline bool LinesUpHere(const Cell* cell, int32_t away, int32_t across, bool squares,
                                               const Joins& joins) {
    const bool ahead = joins(cell[away]);
    const bool up = joins(cell[across]);
    const bool down = joins(cell[-across]);
    if (ahead && joins(cell[2 * away])) return true;
    if (up && (down || joins(cell[2 * across]))) return true;
    if (down && joins(cell[-2 * across])) return true;
    return squares && ahead && ((up && joins(cell[away + across])) || (down && joins(cell[away - across])));
}

}  // namespace ombrix::gameplay::match3::move_search
