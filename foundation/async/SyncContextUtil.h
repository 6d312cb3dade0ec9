#pragma once
// The one crossing point from other threads to the main thread. Initialize runs once on the
// main thread before the first scene and captures the main-thread queue (the main thread's
// synchronisation context) and the thread's id; RunOnMainScheduler then runs work on the main
// thread, at once when it is called there, else posted to the queue. Before Initialize the
// calling thread counts as the main thread (start-up code and plain tests).
#include <exception>
#include <functional>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/base/MainThreadQueue.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::common {

class SyncContextUtil {
public:
    static void Initialize(platform::MainThreadQueue& queue);
    // Forgets the captured context (a test that made its own queue ends).
    static void Reset();

    static platform::MainThreadQueue* MainSynchronizationContext() { return context_; }
    static std::thread::id MainThreadId() { return mainThreadId_; }
    static bool IsCurrentlyInMainContext();

    // A failing action posted from another thread is logged by the queue when it runs.
    static void RunOnMainScheduler(std::function<void()> action);
    template <class A>
    static void RunOnMainScheduler(std::function<void(A)> action, A value) {
        RunOnMainScheduler([action = std::move(action), value = std::move(value)] { action(value); });
    }
    // The task completes once the function has run on the main thread: with its result, or
    // faulted with its error (on the posted path too, so it never stays pending).
    template <class F, class T = std::invoke_result_t<F>>
    static platform::Task<T> RunOnMainScheduler(F function) {
        platform::TaskCompletionSource<T> source;
        auto run = [source, function = std::move(function)]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    function();
                    source.trySetResult();
                } else {
                    source.trySetResult(function());
                }
            } catch (...) {
                source.trySetError(std::current_exception());
            }
        };
        if (IsCurrentlyInMainContext())
            run();
        else
            context_->post(std::move(run));
        return source.task();
    }

private:
    static inline platform::MainThreadQueue* context_ = nullptr;
    static inline std::thread::id mainThreadId_{};
};

}  // namespace ombrix::utilities::common
