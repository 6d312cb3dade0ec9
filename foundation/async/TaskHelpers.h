#pragma once
// Waits on several tasks without letting one failure stop the others: each task's outcome
// becomes a Result, and every failure is logged once. A cancellation token only decides whether
// a task is still awaited (not when the token is cancelled already) and how its failure reads.
#include <exception>
#include <vector>

#include "platform/task/Task.h"

namespace ombrix::utilities::common {

class TaskHelpers {
public:
    struct Result {
        std::exception_ptr Exception;
        bool IsSuccess() const { return !Exception; }
    };

    // One result per task, in input order; never fails because a task failed.
    static platform::Task<std::vector<Result>> WhenAllSettled(std::vector<platform::Task<>> tasks,
                                                              platform::CancellationToken token = {});
    // Ends when the task has ended, whatever the outcome, or at once when the token is cancelled.
    static platform::Task<Result> WrapTaskResult(platform::Task<> task, platform::CancellationToken token = {});

    // Whether the failure is a cancellation (a cancelled token or a time-out).
    static bool IsCancellation(const std::exception_ptr& error);
    // The error line of a group of tasks that failed: "Operation(s) timed out for task group #N:
    // ..." for a cancellation while the token is cancelled, else "Caught exception for task
    // group #N: ...".
    static void LogGroupFailure(int group, const std::exception_ptr& error, const platform::CancellationToken& token);
};

}  // namespace ombrix::utilities::common
