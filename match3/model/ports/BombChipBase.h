#pragma once
// The board's and the rules' view of the power-up pieces: chips the shuffle may move, whose
// presence makes it give up building a ready match, and which the player's tap or swap may set
// off. The power-up pieces are chips of the pieces library that also take this view, so the view
// itself is no chip: a content is asked for it by a cast.
#include "match3/model/dataholders/BombHitData.h"
#include "match3/model/ports/Shuffled.h"

namespace ombrix::gameplay::match3 {

using dataholders::BombActivationType;

constexpr bool HasAll(BombActivationType value, BombActivationType bits) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(bits)) == static_cast<int32_t>(bits);
}

class BombChipBase : public IShuffled {
public:
    // Which player actions may set the piece off; every action until a record says otherwise.
    BombActivationType activationType = BombActivationType::Everything;
};

}  // namespace ombrix::gameplay::match3
