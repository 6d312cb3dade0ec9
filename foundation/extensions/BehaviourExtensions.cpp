/*
 * Stops, starts and delays routines on behalf of a behaviour. Both StartSingleCoroutine forms stop
 * what the caller's slot holds before starting the new body, so a slot written only through them
 * has one routine at a time.
 */
#include "foundation/extensions/BehaviourExtensions.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace ombrix::utilities::common::extensions {

namespace detail {

double scaledTime() {
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    return loop ? loop->time().time() : 0.0;
}

platform::Routine RunDelayedCoroutine(float delay, std::function<void()> callback) {
    // Called at 10.0 with a delay of 2.5, the end is 12.5. A delay of zero or less skips the loop,
    // so the callback runs without a yield.
    const double end = scaledTime() + delay;
    while (scaledTime() < end) co_yield nullptr;
    callback();
}

void destroyBehaviour(platform::Component& behaviour) {
    // A behaviour whose object is in no scene is left alone.
    if (platform::Scene* scene = behaviour.gameObject().scene()) scene->destroy(behaviour);
}

void destroyObject(platform::GameObject& object) { object.destroy(); }

}  // namespace detail

void BehaviourExtensions::SafeStopCoroutine(platform::Component& behaviour, const platform::Enumerator& routine) {
    if (routine) BehaviourRoutines::StopCoroutine(behaviour, routine);
}

void BehaviourExtensions::SafeStopCoroutine(platform::Component& behaviour,
                                            const std::shared_ptr<platform::Coroutine>& routine) {
    if (routine) BehaviourRoutines::StopCoroutine(behaviour, routine);
}

std::shared_ptr<platform::Coroutine> BehaviourExtensions::StartSingleCoroutine(platform::Component& behaviour,
                                                                               platform::Enumerator& stored,
                                                                               platform::Enumerator routine) {
    SafeStopCoroutine(behaviour, stored);
    // Copied into the slot before the start, so a body that runs at once already finds itself
    // stored.
    stored = routine;
    return BehaviourRoutines::StartCoroutine(behaviour, std::move(routine));
}

std::shared_ptr<platform::Coroutine> BehaviourExtensions::StartSingleCoroutine(
    platform::Component& behaviour, std::shared_ptr<platform::Coroutine>& stored, platform::Enumerator routine) {
    SafeStopCoroutine(behaviour, stored);
    // Here the slot keeps the old handle until StartCoroutine returns, so a body running inside
    // that call must not rely on it.
    stored = BehaviourRoutines::StartCoroutine(behaviour, std::move(routine));
    return stored;
}

}  // namespace ombrix::utilities::common::extensions
