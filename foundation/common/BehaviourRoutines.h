#pragma once
// Routines owned by a scene behaviour: the scene layer's `ComponentRoutines` under the name the
// game's helpers use.
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::utilities::common {

using BehaviourRoutines = platform::ComponentRoutines;

}  // namespace ombrix::utilities::common
