#pragma once
// Routines owned by a scene behaviour, as the engine runs them on the main frame loop's
// RoutineScheduler: the first step runs inside the start, and a routine stops for good once its
// behaviour or its object is being destroyed or its object is deactivated (disabling the
// behaviour alone does not stop it). Without a main loop nothing can run: the start answers none.
#include <memory>

#include "platform/routine/IEnumerator.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Component.h"

namespace ombrix::utilities::common {

class BehaviourRoutines {
public:
    static std::shared_ptr<platform::Coroutine> StartCoroutine(platform::Component& behaviour,
                                                               platform::Enumerator routine);
    static void StopCoroutine(platform::Component& behaviour, const std::shared_ptr<platform::Coroutine>& routine);
    // Stops the behaviour's routines started with this body.
    static void StopCoroutine(platform::Component& behaviour, const platform::Enumerator& body);
    static void StopAllCoroutines(platform::Component& behaviour);
};

}  // namespace ombrix::utilities::common
