/*
 * Links components to the main RoutineScheduler, which holds the running routines; nothing is
 * stored here. Each start hands over a liveness test and the component's address as owner key, by
 * which later stops and counts find its routines. Without a main scheduler, stops do nothing and
 * the count is 0.
 */
#include "platform/scene/RoutineBehaviour.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

std::shared_ptr<Coroutine> ComponentRoutines::StartCoroutine(Component& behaviour, Enumerator routine) {
    if (!routine) return nullptr;
    if (!behaviour.isActiveAndEnabled()) {
        Log::error("Coroutine couldn't be started because the the game object '" + behaviour.gameObject().name() +
                   "' is inactive!");
        return nullptr;
    }
    auto* scheduler = RoutineScheduler::Main();
    if (!scheduler) {
        Log::error("Coroutine couldn't be started on '" + behaviour.gameObject().name() + "': no main frame loop runs");
        return nullptr;
    }
    // The test captures a Ref because it can be called after the component is freed; the null
    // check must come first, as the later ones dereference it.
    Ref<Component> owner(behaviour);
    auto alive = [owner] {
        // The enabled flag is left out, so disabling only the behaviour keeps its routines alive.
        return owner && !owner->isDestroying() && !owner->gameObject().isDestroying() &&
               owner->gameObject().activeInHierarchy();
    };
    return scheduler->Start(std::move(routine), std::move(alive), &behaviour);
}

void ComponentRoutines::StopCoroutine(Component&, const std::shared_ptr<Coroutine>& routine) {
    if (auto* scheduler = RoutineScheduler::Main()) scheduler->Stop(routine);
}

void ComponentRoutines::StopCoroutine(Component& behaviour, const Enumerator& body) {
    if (auto* scheduler = RoutineScheduler::Main()) scheduler->Stop(&behaviour, body);
}

void ComponentRoutines::StopAllCoroutines(Component& behaviour) {
    if (auto* scheduler = RoutineScheduler::Main()) scheduler->StopAll(&behaviour);
}

size_t ComponentRoutines::runningCoroutines(const Component& behaviour) {
    const auto* scheduler = RoutineScheduler::Main();
    return scheduler ? scheduler->runningCount(&behaviour) : 0;
}

}  // namespace platform
