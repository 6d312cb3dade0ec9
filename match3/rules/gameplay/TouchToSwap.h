#pragma once
// The reader that follows one finger over the board from its press: it remembers the slot and
// the board point where the finger came down, highlights a touched chip, and at each report of
// the finger decides whether the touch has become a tap on that slot or a drag of more than a
// third of a slot towards a neighbour, which it hands to the player's swap. Once it has decided,
// or found the touch unusable, it ignores the rest of the touch.
#include <memory>
#include <optional>

#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/base/Vector.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class AudioController;
class MatchThreeGameplay;
class Slot;
class TouchStory;

class TouchToSwap {
public:
    // The drag length past which a touch is a swap: one third of a slot.
    static constexpr float DragThreshold = 0.23333333f;

    // A reader that follows nothing; a subclass supplies its own steps.
    TouchToSwap() = default;
    TouchToSwap(const std::shared_ptr<MatchThreeGameplay>& gameplay, std::shared_ptr<TouchStory> touch,
                std::shared_ptr<AudioController> audioController);
    virtual ~TouchToSwap() = default;

    // One step of following the touch, at each report of its finger.
    virtual void Step();
    // Whether later reports of the touch still matter.
    bool IsFollowing() const { return static_cast<bool>(logic) && !logic.done(); }

    platform::Routine logic;
    std::shared_ptr<TouchStory> touch;
    std::weak_ptr<MatchThreeGameplay> gameplay;
    CoroutineCore::RoutinePtr vortexAnimCor;
    std::shared_ptr<AudioController> _audioController;

private:
    static platform::Routine Logic(TouchToSwap* self);
    void StopVortex();
    // The board point under the finger now, in the coordinates of the board's slots.
    platform::Vector2 CurrentPoint(const MatchThreeGameplay& mode) const;
};

}  // namespace ombrix::gameplay::match3
