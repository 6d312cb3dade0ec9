#pragma once
// Bounding a wait by a token or a time-out, and handing over a task nobody awaits. The bounded
// forms never cancel the given task: when the token or the time-out comes first the returned
// task ends cancelled and the given one runs on unwatched; when the task ends first its result,
// its error or its cancellation passes through unchanged. Time-outs count real time on the
// frame loop's timers.
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Event.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace platform {
class Coroutine;
class RoutineBehaviour;
}  // namespace platform

namespace ombrix::utilities::common::extensions::async {

class TaskExtensions {
public:
    // The given task itself when the token cannot be cancelled or the task has ended; a task
    // cancelled with the token when the token is cancelled already.
    template <class T>
    static platform::Task<T> WithCancellation(platform::Task<T> task, platform::CancellationToken token) {
        if (!token.canBeCanceled() || task.isCompleted()) return task;
        if (token.isCancellationRequested()) return platform::Task<T>::fromCanceled(token);
        return WithCancellationInternal(std::move(task), std::move(token));
    }

    template <class T>
    static platform::Task<T> WithCancellation(platform::Task<T> task, double timeoutSeconds,
                                              platform::FrameTasks& timers) {
        if (task.isCompleted()) return task;
        return WithTimeoutInternal(std::move(task), timeoutSeconds, timers);
    }

    // Writes "Fire & Forget task was unsuccessful ({0}): {1}" once, on the main thread, when a
    // task that is still running ends faulted or cancelled; a task that has ended already, or
    // that completes, writes nothing.
    static void FireAndForget(platform::Task<> task);

    // A routine on the behaviour that ends once the task has ended, whatever its outcome
    // (tested at once, then once a frame).
    static std::shared_ptr<platform::Coroutine> ToCoroutine(platform::Task<> task,
                                                            platform::RoutineBehaviour& behaviour);

private:
    template <class T>
    static platform::Task<T> WithCancellationInternal(platform::Task<T> task, platform::CancellationToken token) {
        platform::TaskCompletionSource<bool> first;
        platform::CancellationRegistration registration =
            token.registerCallback([first]() mutable { first.trySetResult(false); });
        task.onCompleted([first]() mutable { first.trySetResult(true); });
        const bool taskFirst = co_await first.task();
        registration.dispose();
        if (!taskFirst) throw platform::OperationCanceledError(token);
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            co_return co_await task;
        }
    }

    template <class T>
    static platform::Task<T> WithTimeoutInternal(platform::Task<T> task, double timeoutSeconds,
                                                 platform::FrameTasks& timers) {
        auto source = std::make_shared<platform::CancellationTokenSource>();
        platform::Connection timeout =
            timers.schedule(timeoutSeconds, platform::DelayType::Realtime, [source] { source->cancel(); });
        if constexpr (std::is_void_v<T>) {
            co_await WithCancellationInternal(std::move(task), source->token());
        } else {
            co_return co_await WithCancellationInternal(std::move(task), source->token());
        }
    }
};

}  // namespace ombrix::utilities::common::extensions::async
