#pragma once
// A task for an engine operation that finishes by itself over frames (a scene or asset load).
#include "platform/routine/IEnumerator.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::common::extensions::async {

class AsyncOperationExtensions {
public:
    // Completed at once, subscribing nothing, for an operation that is done; otherwise it ends
    // when the operation raises its completed event, from which it unsubscribes first. The
    // operation must outlive the wait; one that is dropped undone leaves the task pending.
    static platform::Task<> ToTask(platform::AsyncOperation& operation);
};

}  // namespace ombrix::utilities::common::extensions::async
