/*
 * Passes starts and stops of routines on to the main scheduler, with the component's address as
 * the owner key. Starting and stopping must name the same component, or the owner-based stops will
 * not match. Without a main scheduler a start returns null and a stop does nothing.
 */
#include "foundation/common/BehaviourRoutines.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::utilities::common {

std::shared_ptr<platform::Coroutine> BehaviourRoutines::StartCoroutine(platform::Component& behaviour,
                                                                       platform::Enumerator routine) {
    auto* scheduler = platform::RoutineScheduler::Main();
    if (!scheduler) return nullptr;
    platform::Ref<platform::Component> owner(behaviour);
    // Holds a Ref and tests it first, so the component is not touched once it is gone. An inactive
    // parent object also makes this false.
    auto alive = [owner] {
        return owner && !owner->isDestroying() && !owner->gameObject().isDestroying() &&
               owner->gameObject().activeInHierarchy();
    };
    return scheduler->Start(std::move(routine), std::move(alive), &behaviour);
}

// The handle alone identifies the routine, so the component is not used.
void BehaviourRoutines::StopCoroutine(platform::Component&, const std::shared_ptr<platform::Coroutine>& routine) {
    if (auto* scheduler = platform::RoutineScheduler::Main()) scheduler->Stop(routine);
}

void BehaviourRoutines::StopCoroutine(platform::Component& behaviour, const platform::Enumerator& body) {
    if (auto* scheduler = platform::RoutineScheduler::Main()) scheduler->Stop(&behaviour, body);
}

void BehaviourRoutines::StopAllCoroutines(platform::Component& behaviour) {
    if (auto* scheduler = platform::RoutineScheduler::Main()) scheduler->StopAll(&behaviour);
}

}  // namespace ombrix::utilities::common
