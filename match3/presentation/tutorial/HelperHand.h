#pragma once
// The hand that shows a suggested move: it slides back and forth between the move's two slots,
// eased in and out, until the player makes the next move, then hides.
#include <memory>

#include "match3/rules/matching/Move.h"
#include "match3/runtime/context/ContextedBehaviour.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class Field;

class HelperHand : public platform::Cloneable<HelperHand, ContextedBehaviour> {
public:
    // Slides per second through one leg without a sampler; with one, one back-and-forth takes
    // 4/3 of its clip.
    static constexpr float Speed = 3.0f;

    // Runs on the board's scheduler; a move whose slots are not both on the board shows nothing.
    void Animate(const Move& move, Field& field);

    platform::Routine Animation(Move move, std::weak_ptr<Field> field);
};

}  // namespace ombrix::gameplay::match3
