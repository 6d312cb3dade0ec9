#include "foundation/async/AsyncOperationExtensions.h"

#include <memory>

namespace ombrix::utilities::common::extensions::async {

platform::Task<> AsyncOperationExtensions::ToTask(platform::AsyncOperation& operation) {
    if (operation.isDone()) return platform::completedTask();
    platform::TaskCompletionSource<> source;
    // The handler owns its own connection (the event keeps the handler), so the subscription
    // lasts until the handler ends it, which it does before completing the task.
    auto subscription = std::make_shared<platform::Connection>();
    *subscription = operation.completed.connect([source, subscription]() mutable {
        subscription->disconnect();
        source.trySetResult();
    });
    return source.task();
}

}  // namespace ombrix::utilities::common::extensions::async
