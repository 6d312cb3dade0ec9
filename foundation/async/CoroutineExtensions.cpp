/*
 * Links tasks and routines through a completion source that both sides share. A bridge creates the
 * source, starts a routine holding a copy of it, and returns the source's task; the routine sets
 * the result as its last step. ToCoroutine goes the other way and polls a task from a routine.
 */
#include "foundation/async/CoroutineExtensions.h"

#include "foundation/async/TaskExtensions.h"
#include "platform/routine/Routine.h"

namespace ombrix::utilities::common::extensions::async {

namespace {

// Cancels the bridge's task when its routine is dropped before it set the result.
template <class T>
struct CancelUnlessSet {
    platform::TaskCompletionSource<T> source;
    // Runs on a normal end too, but the result is set by then and the attempt changes nothing.
    ~CancelUnlessSet() { source.trySetCanceled(); }
};

// The parameters are taken by value because the routine's frame outlives the bridge call;
// references would dangle at the first resume.
platform::Routine WaitThenSetTrue(platform::Enumerator awaited, platform::TaskCompletionSource<bool> source) {
    CancelUnlessSet<bool> guard{source};
    co_yield awaited;
    source.trySetResult(true);
}

platform::Routine WaitThenComplete(platform::Enumerator awaited, platform::TaskCompletionSource<> source) {
    CancelUnlessSet<void> guard{source};
    co_yield awaited;
    source.trySetResult();
}

platform::Routine DelayFrameCor(int frames, platform::TaskCompletionSource<> source) {
    // Must stand before the first yield, so that a routine dropped while waiting already has its
    // guard.
    CancelUnlessSet<void> guard{source};
    // With frames = 2 it yields at counter 0 and 1 and sets the result on the resume after the
    // second; 0 or less skips the loop and sets it in the first step.
    for (int counter = 0; counter < frames; ++counter) co_yield nullptr;
    source.trySetResult();
}

// Looks at the task once per frame and never awaits it, so a failure is not rethrown here; a
// caller who cares must inspect the task.
platform::Routine WaitForTaskCompletionCor(platform::Task<> task) {
    while (!task.isCompleted()) co_yield nullptr;
}

// Waits one frame, as waiting on a missing routine does.
platform::Routine NextFrame() { co_yield nullptr; }

// A routine the behaviour refuses to start never ran, so its guard never existed.
template <class T>
platform::Task<T> Started(platform::RoutineBehaviour& behaviour, const platform::Routine& routine,
                          platform::TaskCompletionSource<T> source) {
    if (!behaviour.StartCoroutine(routine)) source.trySetCanceled();
    return source.task();
}

}  // namespace

platform::Task<> CoroutineExtensions::ToTask(std::shared_ptr<platform::Coroutine> routine,
                                             platform::RoutineBehaviour& behaviour) {
    // Returns before the behaviour is touched, so this case cannot end cancelled.
    if (!routine) return platform::completedTask();
    platform::TaskCompletionSource<> source;
    return Started(behaviour, WaitThenComplete(std::move(routine), source), source);
}

platform::Task<> CoroutineExtensions::ToTask(platform::Enumerator body, platform::RoutineBehaviour& behaviour) {
    if (!body) return platform::completedTask();
    platform::TaskCompletionSource<> source;
    return Started(behaviour, WaitThenComplete(std::move(body), source), source);
}

platform::Task<bool> CoroutineExtensions::AsTask(std::shared_ptr<platform::Coroutine> routine,
                                                 platform::RoutineBehaviour& behaviour) {
    platform::TaskCompletionSource<bool> source;
    platform::Enumerator awaited = routine ? platform::Enumerator(std::move(routine)) : NextFrame().share();
    return Started(behaviour, WaitThenSetTrue(std::move(awaited), source), source);
}

platform::Task<> BehaviourExtensions::DelayFrame(platform::RoutineBehaviour& behaviour, int frames) {
    platform::TaskCompletionSource<> source;
    return Started(behaviour, DelayFrameCor(frames, source), source);
}

std::shared_ptr<platform::Coroutine> TaskExtensions::ToCoroutine(platform::Task<> task,
                                                                 platform::RoutineBehaviour& behaviour) {
    // The result tests false when the behaviour refuses the routine, as Started relies on.
    return behaviour.StartCoroutine(WaitForTaskCompletionCor(std::move(task)));
}

}  // namespace ombrix::utilities::common::extensions::async
