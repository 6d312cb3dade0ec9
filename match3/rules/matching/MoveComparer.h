#pragma once
// The equality by which repeated moves are dropped: a swap is the same move whichever of its two
// cells comes first, and a tap of a piece found twice (once per direction the search walks) is
// one tap. The hash orders the two cells the same way, so that equal moves hash alike.
#include <cstddef>

#include "match3/rules/matching/Move.h"

namespace ombrix::gameplay::match3 {

class MoveComparer {
public:
    // Both absent counts as equal, one absent does not.
    bool Equals(const Move* x, const Move* y) const;
    bool Equals(const Move& x, const Move& y) const { return Equals(&x, &y); }
    size_t GetHashCode(const Move& move) const;
};

}  // namespace ombrix::gameplay::match3
