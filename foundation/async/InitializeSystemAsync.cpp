#include "foundation/async/InitializeSystemAsync.h"

#include <string>

#include "foundation/async/SyncContextUtil.h"
#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"

namespace ombrix::utilities::common {

using extensions::async::TaskExtensions;

void InitializeSystemAsync::ClearInitializeTask() {
    SetIsInitialized(false);
    _initializeTask = {};
}

platform::Task<> InitializeSystemAsync::WaitInitializationAsync() const {
    if (IsInitialized() || !_initializeTask.valid()) return platform::completedTask();
    return _initializeTask;
}

platform::Task<> InitializeSystemAsync::InitializeInternalWithCancellationAsync(platform::Task<> initializeTask) {
    std::exception_ptr cancelled;
    std::exception_ptr failed;
    try {
        co_await TaskExtensions::WithCancellation(initializeTask, Timeout(), timers_);
        SetIsInitialized(true);
    } catch (const platform::OperationCanceledError&) {
        cancelled = std::current_exception();
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        platform::Log::error("An error occurred during services initialization. " + platform::describeError(failed));
        co_return;
    }
    if (!cancelled) co_return;
    platform::Log::error("Operation canceled: " + platform::describeError(cancelled));
    if (!initializeTask.isCompleted()) TaskExtensions::FireAndForget(WatchAfterCancel(initializeTask));
}

// The late end of a start that outlived its time limit, seen on the main thread.
platform::Task<> InitializeSystemAsync::WatchAfterCancel(platform::Task<> initializeTask) {
    // Only the start's own watcher holds the source: a start that never ends then lets the source,
    // and this wait with it, go when the service goes, instead of the wait holding itself.
    platform::Task<> ended;
    {
        platform::TaskCompletionSource<> source;
        ended = source.task();
        initializeTask.onCompleted(
            [source]() mutable { SyncContextUtil::RunOnMainScheduler([source]() mutable { source.trySetResult(); }); });
    }
    co_await ended;
    if (initializeTask.isCompletedSuccessfully()) SetIsInitialized(true);
    platform::Log::info("Operation status after cancel: " + std::string(platform::toString(initializeTask.status())));
}

}  // namespace ombrix::utilities::common
