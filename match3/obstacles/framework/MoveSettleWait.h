#pragma once
// The wait of the obstacles that change with the player's moves (items that open and close or
// regrow a layer): a change must never land in the middle of the swap that made the move or of a
// blast it set off. So after a move was accepted they wait StateChangeDelay of their board's own
// clock, then for as long as the board is swapping, then for as long as any power-up is still
// going off, looking once a frame.
#include <memory>

#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class BombReactionTracker;
class Field;

struct MoveSettleWait {
    // The swap of the move has begun by then, so the swapping flag that follows is the move's.
    static constexpr float StateChangeDelay = 0.1f;

    // Ends once the board's move has settled, or as soon as the board is gone. Without a tracker
    // no bomb counts as reacting; a board outside a space counts the delay in game time.
    static platform::Routine Wait(std::weak_ptr<Field> board, std::weak_ptr<BombReactionTracker> tracker,
                                  float delay = StateChangeDelay);
};

}  // namespace ombrix::gameplay::match3
