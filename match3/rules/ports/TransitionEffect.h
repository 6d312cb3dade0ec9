#pragma once
// The flight of an effect from where it was emitted to a point: the effect hands its body over
// at take-off and calls back when it lands. The board presentation runs the flight; the goals
// emit it with this callback.
#include <functional>

#include "match3/model/ports/EffectCreator.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class SpaceObject;

struct TransitionEffectLogicProvider {
    struct Callback final : IEffectCallback {
        std::function<void(SpaceObject&)> setupBody;
        std::function<void()> onComplete;
        platform::Vector2 destinationPoint;
    };
};

}  // namespace ombrix::gameplay::match3
