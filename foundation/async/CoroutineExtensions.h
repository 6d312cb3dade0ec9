#pragma once
// Bridges between routines on a behaviour and tasks. A bridge's routine runs on the behaviour;
// when the behaviour stops taking part while a bridge waits (its object deactivated, the
// behaviour destroyed) the routine is dropped, and the bridge's task ends cancelled rather than
// staying pending for ever.
#include <memory>

#include "platform/scene/RoutineBehaviour.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::common::extensions::async {

class CoroutineExtensions {
public:
    // Ends when the routine ended; completed at once for a missing routine.
    static platform::Task<> ToTask(std::shared_ptr<platform::Coroutine> routine, platform::RoutineBehaviour& behaviour);
    // Runs the body on the behaviour as a nested routine to its end.
    static platform::Task<> ToTask(platform::Enumerator body, platform::RoutineBehaviour& behaviour);
    // Ends with true when the routine ended; for a missing routine one frame later.
    static platform::Task<bool> AsTask(std::shared_ptr<platform::Coroutine> routine,
                                       platform::RoutineBehaviour& behaviour);
};

class BehaviourExtensions {
public:
    // Ends after exactly `frames` frames of the behaviour; already ended for 0 or less.
    static platform::Task<> DelayFrame(platform::RoutineBehaviour& behaviour, int frames = 1);
};

}  // namespace ombrix::utilities::common::extensions::async
