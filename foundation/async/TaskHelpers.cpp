/*
 * Turns task outcomes into values: WhenAllSettled puts a WrapTaskResult around each task, which
 * catches the error and hands it to failed for logging. The token is read when the failure is
 * handled, so the same cancellation reads as a time-out or as a plain exception depending on the
 * token's state at that moment.
 */
#include "foundation/async/TaskHelpers.h"

#include <string>

#include "platform/base/Log.h"

namespace ombrix::utilities::common {

namespace {

TaskHelpers::Result failed(std::exception_ptr error, const platform::CancellationToken& token) {
    const bool timedOut = TaskHelpers::IsCancellation(error) && token.isCancellationRequested();
    const std::string text = platform::describeError(error);
    platform::Log::error(timedOut ? "Operation timed out for task: " + text : "Caught exception for task: " + text);
    return TaskHelpers::Result{std::move(error)};
}

}  // namespace

// An exception_ptr shows its type only by being rethrown. The pointer must not be null, since
// rethrowing a null one is undefined.
bool TaskHelpers::IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void TaskHelpers::LogGroupFailure(int group, const std::exception_ptr& error,
                                  const platform::CancellationToken& token) {
    const bool timedOut = IsCancellation(error) && token.isCancellationRequested();
    const std::string head = timedOut ? "Operation(s) timed out for task group #" : "Caught exception for task group #";
    platform::Log::error(head + std::to_string(group) + ": " + platform::describeError(error));
}

platform::Task<TaskHelpers::Result> TaskHelpers::WrapTaskResult(platform::Task<> task,
                                                                platform::CancellationToken token) {
    // The task itself is not cancelled here; it runs on, and this wrapper does not report its
    // later outcome.
    if (token.isCancellationRequested())
        co_return failed(std::make_exception_ptr(platform::OperationCanceledError(token)), token);
    std::exception_ptr error;
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    if (error) co_return failed(error, token);
    co_return Result{};
}

platform::Task<std::vector<TaskHelpers::Result>> TaskHelpers::WhenAllSettled(std::vector<platform::Task<>> tasks,
                                                                             platform::CancellationToken token) {
    // Every task is watched from the start, then the results are taken in input order.
    std::vector<platform::Task<Result>> wrapped;
    wrapped.reserve(tasks.size());
    for (const auto& task : tasks) wrapped.push_back(WrapTaskResult(task, token));
    std::vector<Result> results;
    results.reserve(wrapped.size());
    // Waiting in order adds no time, as the wrappers already run: tasks of 1, 3 and 2 seconds are
    // done after about 3.
    for (const auto& task : wrapped) results.push_back(co_await task);
    co_return results;
}

}  // namespace ombrix::utilities::common
